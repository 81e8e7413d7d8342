// Tests that the kernels read the host's records with the same layout.
#include "GpuRecords.h"
#include "KdTree.h"
#include "KernelRun.h"
#include "OctreeKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ns_zarn {
namespace {

// Each probe copies every field of three records, in declaration order, as 32-bit
// words: the host compares them with the words at the field offsets of its records.
const char* const KD_RECORD_PROBE = R"CL(
__kernel void Dump(__global VertexD* vertexes, __global TriangleD* triangles, __global PixelD* pixels,
                   __global KDNodeD* nodes, __global uint* out) {
    int w = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) out[w++] = as_uint(vertexes[i].pos[k]);
        out[w++] = as_uint(vertexes[i].nx); out[w++] = as_uint(vertexes[i].ny); out[w++] = as_uint(vertexes[i].nz);
        out[w++] = as_uint(vertexes[i].u); out[w++] = as_uint(vertexes[i].v);
    }
    for (int i = 0; i < 3; ++i) { out[w++] = triangles[i].ix; out[w++] = triangles[i].iy; out[w++] = triangles[i].iz; }
    for (int i = 0; i < 3; ++i) {
        out[w++] = pixels[i].t; out[w++] = as_uint(pixels[i].a); out[w++] = as_uint(pixels[i].b);
        out[w++] = as_uint(pixels[i].c); out[w++] = pixels[i].p;
    }
    for (int i = 0; i < 3; ++i) {
        out[w++] = as_uint(nodes[i].left); out[w++] = as_uint(nodes[i].right);
        for (int k = 0; k < 3; ++k) out[w++] = as_uint(nodes[i].BL[k]);
        for (int k = 0; k < 3; ++k) out[w++] = as_uint(nodes[i].BH[k]);
        out[w++] = as_uint(nodes[i].SP); out[w++] = as_uint(nodes[i].PA); out[w++] = as_uint(nodes[i].Triangles);
        for (int k = 0; k < 6; ++k) out[w++] = as_uint(nodes[i].RopeIndex[k]);
    }
}
)CL";

// The parameters of Dump, in its order.
namespace DumpArgument {
// These are the argument slots of Dump, in the order of its parameters. BufferArgument binds each
// buffer by this index.
enum : int { VERTICES, TRIANGLES, PIXELS, NODES, OUT };
}

// Copies 15 words for each light: pos and attenuation and spotlight_params with 4 each, and dir
// with 3.
const char* const LIGHT_RECORD_PROBE = R"CL(
__kernel void DumpLights(__global const LightInfo* lights, __global uint* out) {
    int w = 0;
    for (int i = 0; i < 3; ++i) {
        out[w++] = as_uint(lights[i].pos.x); out[w++] = as_uint(lights[i].pos.y);
        out[w++] = as_uint(lights[i].pos.z); out[w++] = as_uint(lights[i].pos.w);
        out[w++] = as_uint(lights[i].dir.x); out[w++] = as_uint(lights[i].dir.y); out[w++] = as_uint(lights[i].dir.z);
        out[w++] = as_uint(lights[i].attenuation.x); out[w++] = as_uint(lights[i].attenuation.y);
        out[w++] = as_uint(lights[i].attenuation.z); out[w++] = as_uint(lights[i].attenuation.w);
        out[w++] = as_uint(lights[i].spotlight_params.x); out[w++] = as_uint(lights[i].spotlight_params.y);
        out[w++] = as_uint(lights[i].spotlight_params.z); out[w++] = as_uint(lights[i].spotlight_params.w);
    }
}
)CL";

// The parameters of DumpLights, in its order.
namespace DumpLightsArgument {
// These are the argument slots of DumpLights, in the order of its parameters.
enum : int { LIGHTS, OUT };
}

// Fills records with distinct words so that a shifted field cannot match.
template <typename Record>
std::vector<Record> DistinctRecords(uint32_t seed)
{
    std::vector<Record> records(3);
    // Word i of the three records is seed + i * 7919, so no two words are equal and a field read
    // at a shifted offset yields a wrong word.
    std::vector<uint32_t> words(sizeof(Record) * 3 / 4);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = seed + uint32_t(i) * 7919u;
    // The raw bytes fill every field, float or integer alike. Both sides compare bit patterns,
    // since the kernel copies floats with as_uint.
    std::memcpy(records.data(), words.data(), sizeof(Record) * 3);
    return records;
}

// The words at the given byte offsets of each record, in order.
template <typename Record>
void Expect(std::vector<uint32_t>& expected, const std::vector<Record>& records, std::initializer_list<size_t> offsets)
{
    // Words are gathered record by record and, within a record, in the order of the offsets given.
    // This matches the kernel's loops, which go over one record type at a time and copy fields in
    // declaration order.
    for (const Record& record : records) {
        for (size_t offset : offsets) {
            uint32_t word;
            // Copying the word out by memcpy reads it at any byte offset without reinterpreting
            // the record's storage as integers.
            std::memcpy(&word, reinterpret_cast<const char*>(&record) + offset, 4);
            expected.push_back(word);
        }
    }
}

class RecordLayout : public ::testing::Test {
protected:
    // Each test starts the OpenCL singleton, and TearDown destroys it again, so the tests do not
    // share device state.
    void SetUp() override { ASSERT_TRUE(OpenCLUtil::GetSingletonPtr()->Init()); }
    void TearDown() override { OpenCLUtil::GetSingletonPtr()->Destroy(); }
};

TEST_F(RecordLayout, KdTreeRecordsReadTheSameInTheKernel)
{
    auto vertexes = DistinctRecords<KdTree::VertexD>(1);
    auto triangles = DistinctRecords<KdTree::TriangleD>(100001);
    auto pixels = DistinctRecords<KdTree::PixelD>(200001);
    auto nodes = DistinctRecords<KdTree::KDNodeD>(300001);
    std::vector<uint32_t> expected;
    // VertexD is read as 8 words: pos[3], nx, ny, nz, u and v. TriangleD is read as 3 words,
    // PixelD as 5, and KDNodeD as 17: left, right, BL[3], BH[3], SP, PA, Triangles and
    // RopeIndex[6].
    Expect(expected, vertexes, {0, 4, 8, 12, 16, 20, 24, 28});
    Expect(expected, triangles, {0, 4, 8});
    Expect(expected, pixels, {0, 4, 8, 12, 16});
    Expect(expected, nodes, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64});
    // out starts zeroed, so a word the kernel never writes shows up as a mismatch unless the
    // expected word is also 0.
    std::vector<uint32_t> out(expected.size(), 0);
    {
        // The tree's search code is prepended so that the probe kernel compiles against the same
        // record declarations the search kernels use.
        KernelRun run(*OpenCLUtil::GetSingletonPtr(), KdTree::GetGPUSearchCode(1) + KD_RECORD_PROBE, "Dump");
        ASSERT_TRUE(run.SetArguments(
            {BufferArgument(DumpArgument::VERTICES, OpenCLUtil::MEMORY_READ_ONLY, 3 * sizeof(KdTree::VertexD),
                            vertexes.data()),
             BufferArgument(DumpArgument::TRIANGLES, OpenCLUtil::MEMORY_READ_ONLY, 3 * sizeof(KdTree::TriangleD),
                            triangles.data()),
             BufferArgument(DumpArgument::PIXELS, OpenCLUtil::MEMORY_READ_ONLY, 3 * sizeof(KdTree::PixelD),
                            pixels.data()),
             BufferArgument(DumpArgument::NODES, OpenCLUtil::MEMORY_READ_ONLY, 3 * sizeof(KdTree::KDNodeD),
                            nodes.data()),
             BufferArgument(DumpArgument::OUT, OpenCLUtil::MEMORY_WRITE_ONLY, out.size() * 4, out.data())}));
        ASSERT_TRUE(run.Launch(1, false));
    }
    EXPECT_EQ(out, expected);
}

TEST_F(RecordLayout, LightInfoReadsTheSameInTheOctreeKernel)
{
    auto lights = DistinctRecords<LightInfo>(5);
    std::vector<uint32_t> expected;
    // dir is read only at offsets 16, 20 and 24. attenuation starts at 32, so the word at 28 is
    // padding after the three-component dir and is never compared.
    Expect(expected, lights, {0, 4, 8, 12, 16, 20, 24, 32, 36, 40, 44, 48, 52, 56, 60});
    std::vector<uint32_t> out(expected.size(), 0);
    {
        // The octree source supplies the kernel's own LightInfo declaration, which the probe
        // reads.
        KernelRun run(*OpenCLUtil::GetSingletonPtr(), std::string(OCTREE_RAY_TRACE_SOURCE) + LIGHT_RECORD_PROBE,
                      "DumpLights");
        ASSERT_TRUE(run.SetArguments(
            {BufferArgument(DumpLightsArgument::LIGHTS, OpenCLUtil::MEMORY_READ_ONLY, 3 * sizeof(LightInfo),
                            lights.data()),
             BufferArgument(DumpLightsArgument::OUT, OpenCLUtil::MEMORY_WRITE_ONLY, out.size() * 4, out.data())}));
        ASSERT_TRUE(run.Launch(1, false));
    }
    EXPECT_EQ(out, expected);
}

} // namespace
} // namespace ns_zarn
