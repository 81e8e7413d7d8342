// Benchmarks of the light-map bakes on an analytic scene.
#include "GraphicsLightObject.h"
#include "ImageSerializer.h"
#include "LightMapGenerator.h"
#include "LightMapMethodRTOctree.h"
#include "LightMapMethodRadiosity.h"
#include "LightMapMethodRayTracing.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <benchmark/benchmark.h>

namespace ns_zarn {
namespace {

using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;

// A resource root for the maps and a generator holding the analytic scene: the unit
// floor and a quad above it, one light travelling along (-1, 0, -1).
class BakeSetup {
public:
    // Sets up the bake scene in a fixed order: the resource script is written into the test
    // folder, the manager is started on that folder and given the image serializer, the three bake
    // methods are registered under their enum keys, then the light, the map names and the geometry
    // are added.
    BakeSetup()
    {
        test::WriteWholeFile(m_root / "ResourceScript.script",
                             R"({ "ResourceType" : { "texture/png" : 13 },
                                  "ResourceFileSystem" : { "permanent" : { "texture/png" : "lightmaps" } } })");
        m_manager.Initilize(m_root.Path());
        m_manager.AddResourceSerializer(&m_serializer);
        m_generator->AddMethod(LIGHTMAP_METHOD_RADIOSITY, new LightMapMethodRadiosity());
        m_generator->AddMethod(LIGHTMAP_METHOD_RAYTRACING, new LightMapMethodRayTracing());
        m_generator->AddMethod(LIGHTMAP_METHOD_RTOCTREE, new LightMapMethodRTOctree());
        auto* sun = new GraphicsLightObject("sun", GraphicsLightObject::TYPE_DIRECTIONAL);
        sun->SetDirection(Vector3(-1.0f, 0.0f, -1.0f));
        m_generator->AddLight(sun);
        // Two names, one for each map: the floor triangles carry 0 in their last field and the
        // quad's carry 1, and Bake expects two ids back.
        m_generator->SetLightMapNames({"floor", "occluder"});
        m_generator->SetNeedLightList({0, 1});
        ResetGeometry();
    }
    // The generator is freed before the manager is shut down with Uninitilize(true); the test
    // folder, declared first, goes last.
    ~BakeSetup()
    {
        m_generator.reset();
        m_manager.Uninitilize(true);
    }

    // Radiosity subdivides the lists in place; each bake starts from the scene.
    void ResetGeometry()
    {
        // Indices 0 to 3 are the unit floor at z = 0; indices 4 to 7 are a half-size quad at z =
        // 0.5 over its middle. The last two values go (0,0), (1,0), (1,1), (0,1) round each quad.
        std::vector<Vertex> vertices = {{{0, 0, 0}, 0, 0, 1, 0, 0},
                                        {{1, 0, 0}, 0, 0, 1, 1, 0},
                                        {{1, 1, 0}, 0, 0, 1, 1, 1},
                                        {{0, 1, 0}, 0, 0, 1, 0, 1},
                                        {{0.25f, 0.25f, 0.5f}, 0, 0, 1, 0, 0},
                                        {{0.75f, 0.25f, 0.5f}, 0, 0, 1, 1, 0},
                                        {{0.75f, 0.75f, 0.5f}, 0, 0, 1, 1, 1},
                                        {{0.25f, 0.75f, 0.5f}, 0, 0, 1, 0, 1}};
        // Each quad is two triangles fanned from its first corner; the last field puts the floor
        // in group 0 and the quad in group 1.
        std::vector<Triangle> triangles = {{0, 1, 2, 0}, {0, 2, 3, 0}, {4, 5, 6, 1}, {4, 6, 7, 1}};
        m_generator->SetGeometry(vertices, triangles);
    }
    LightMapGenerator& Generator() { return *m_generator; }

private:
    test::TestFolder m_root;
    ResourceManager m_manager;
    ImageSerializer m_serializer;
    std::unique_ptr<LightMapGenerator> m_generator = std::make_unique<LightMapGenerator>();
};

// Each run gets a fresh BakeSetup, and the geometry is put back untimed before every bake. The one
// argument gives both sides of the map, so Arg(256) bakes 256 x 256.
template <ENUM_LIGHTMAP_METHOD Method>
void Bake(benchmark::State& state)
{
    BakeSetup setup;
    const unsigned int size = unsigned(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        setup.ResetGeometry();
        state.ResumeTiming();
        const std::vector<uint32_t> ids = setup.Generator().GenerateLightMaps(Method, size, size);
        // Any count other than two, or a first id of 0xFFFFFFFF, marks the run as failed.
        if (ids.size() != 2 || ids[0] == 0xFFFFFFFF)
            state.SkipWithError("the bake made no map");
    }
}

void BakeRadiosity(benchmark::State& state)
{
    Bake<LIGHTMAP_METHOD_RADIOSITY>(state);
}
void BakeRayTracing(benchmark::State& state)
{
    Bake<LIGHTMAP_METHOD_RAYTRACING>(state);
}
void BakeOctree(benchmark::State& state)
{
    Bake<LIGHTMAP_METHOD_RTOCTREE>(state);
}

// Each method runs at 256 and 1024 with a fixed number of iterations: two for the ray-tracing
// methods and one for radiosity.
BENCHMARK(BakeRayTracing)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BakeOctree)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BakeRadiosity)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace ns_zarn
