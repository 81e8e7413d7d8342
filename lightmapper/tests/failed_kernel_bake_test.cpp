// A bake whose kernel launch fails leaves the light map already on disk untouched.
#include "BakeFixture.h"
#include "LightMapMethodRTOctree.h"
#include "LightMapMethodRadiosity.h"
#include "LightMapMethodRayTracing.h"

#include <CL/cl.h>

#include <atomic>
#include <dlfcn.h>
#include <functional>

// This program supplies clEnqueueNDRangeKernel itself: while g_FailLaunches is set
// every launch fails as a device out of resources would; otherwise the real one runs.
namespace {
std::atomic<bool> g_FailLaunches{false};
}

extern "C" CL_API_ENTRY cl_int CL_API_CALL clEnqueueNDRangeKernel(cl_command_queue queue, cl_kernel kernel,
                                                                  cl_uint dimensions, const size_t* offset,
                                                                  const size_t* global, const size_t* local,
                                                                  cl_uint waitCount, const cl_event* waitList,
                                                                  cl_event* event)
{
    if (g_FailLaunches.load())
        return CL_OUT_OF_RESOURCES;
    using Launch = cl_int(CL_API_CALL*)(cl_command_queue, cl_kernel, cl_uint, const size_t*, const size_t*,
                                        const size_t*, cl_uint, const cl_event*, cl_event*);
    static const auto real = reinterpret_cast<Launch>(dlsym(RTLD_NEXT, "clEnqueueNDRangeKernel"));
    return real(queue, kernel, dimensions, offset, global, local, waitCount, waitList, event);
}

namespace ns_zarn::test {
namespace {

constexpr uint32_t SIZE = 16;

class FailedKernelBake : public BakeFixture {
protected:
    ~FailedKernelBake() override { g_FailLaunches.store(false); }
};

TEST_F(FailedKernelBake, EveryMethodLeavesTheStoredMapByteIdentical)
{
    struct Method {
        const char* name;
        ENUM_LIGHTMAP_METHOD number;
        std::function<LightMapGenerator::LightMapMethod*()> make;
    };
    const Method methods[] = {
        {"ray tracing", LIGHTMAP_METHOD_RAYTRACING, [] { return new LightMapMethodRayTracing(); }},
        {"octree ray tracing", LIGHTMAP_METHOD_RTOCTREE, [] { return new LightMapMethodRTOctree(); }},
        {"radiosity", LIGHTMAP_METHOD_RADIOSITY, [] { return new LightMapMethodRadiosity(); }},
    };
    for (const Method& method : methods) {
        SCOPED_TRACE(method.name);
        m_Generator.reset(); // its graphics singletons go before the next one's come
        m_Generator = std::make_unique<LightMapGenerator>();
        m_Generator->AddMethod(method.number, method.make());
        MakeFloorAndOccluder();
        AddDirectionalLight(-1.0f, 0.0f, -1.0f);
        const std::vector<uint32_t> baked = m_Generator->GenerateLightMaps(method.number, SIZE, SIZE);
        ASSERT_EQ(baked.size(), 2u);
        ASSERT_NE(baked[0], NOT_MADE);
        const std::string before = ReadWholeFile(MapPath(baked[0]));
        ASSERT_FALSE(before.empty());

        // A bake at another size would store another map; a failed launch must store nothing.
        g_FailLaunches.store(true);
        const std::vector<uint32_t> failed = m_Generator->GenerateLightMaps(method.number, 2 * SIZE, 2 * SIZE);
        g_FailLaunches.store(false);
        EXPECT_EQ(failed, (std::vector<uint32_t>{NOT_MADE, NOT_MADE}));
        EXPECT_EQ(ReadWholeFile(MapPath(baked[0])), before);

        // The device is usable again afterwards.
        const std::vector<uint32_t> again = m_Generator->GenerateLightMaps(method.number, 2 * SIZE, 2 * SIZE);
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0], baked[0]);
        EXPECT_NE(ReadWholeFile(MapPath(again[0])), before);
    }
}

} // namespace
} // namespace ns_zarn::test
