// Tests of the octree kernel's walk on a hand-made octree.
#include "GpuRecords.h"
#include "KdTree.h"
#include "KernelRun.h"
#include "OctreeKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ns_zarn {
namespace {

constexpr uint32_t LEAF = 0xFFFFFFFF;
constexpr uint32_t END = 0xFFFFFFFF;

// A hand-made octree whose first child is an inner node with only empty slots,
// followed by a leaf holding an occluder above the one texel. The walk must go on
// past the childless node to find the occluder.
TEST(OctreeKernel, TheWalkGoesOnPastAnInnerNodeWithoutNonEmptyChildren)
{
    // Node 0: root, children in slots 1..8. Slot 1: inner, children 9..16 all empty.
    // Slot 2: the leaf. Leaves are numbered from node 2 on.
    std::vector<uint32_t> nodeMap(17, 0);
    std::vector<uint32_t> nextNodeMap(17, END);
    nodeMap[0] = 1;
    nodeMap[1] = 9;
    nodeMap[2] = LEAF;
    nextNodeMap[1] = 2;
    std::vector<float> boxMin, boxMax;
    for (int node = 0; node < 17; ++node) {
        boxMin.insert(boxMin.end(), {-10, -10, -10, 0});
        boxMax.insert(boxMax.end(), {10, 10, 10, 0});
    }
    int lastOffset = 2;
    std::vector<uint32_t> triNum(15, 0), triOffset(15, 0), lookTable = {0};
    triNum[0] = 1;
    std::vector<KdTree::VertexD> vertices = {
        {{-1, -1, 1}, 0, 0, -1, 0, 0}, {{2, -1, 1}, 0, 0, -1, 0, 0}, {{-1, 2, 1}, 0, 0, -1, 0, 0}};
    std::vector<KdTree::TriangleD> triangles = {{0, 1, 2}};
    LightInfo sun;
    std::memset(&sun, 0, sizeof(sun));
    const float travel[4] = {0, 0, -1, 0};
    std::memcpy(sun.pos, travel, sizeof(travel));
    std::memcpy(sun.dir, travel, sizeof(travel));
    const float spot[4] = {1, 0, 0, 1};
    std::memcpy(sun.spotlight_params, spot, sizeof(spot));
    std::vector<float> position = {0, 0, 0, 1}, normal = {0, 0, 1, 1}, res = {0.0f};
    int num = 1, offset = 0, light = 0;

    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    ASSERT_TRUE(util->Init());
    {
        KernelRun run(*util, OCTREE_RAY_TRACE_SOURCE, "ray_trace");
        const auto in = OpenCLUtil::MEMORY_READ_ONLY;
        namespace Argument = OctreeRayTraceArgument;
        ASSERT_TRUE(run.SetArguments(
            {BufferArgument(Argument::POSITIONS, in, 16, position.data()),
             BufferArgument(Argument::NORMALS, in, 16, normal.data()),
             BufferArgument(Argument::VERTICES, in, 3 * sizeof(KdTree::VertexD), vertices.data()),
             BufferArgument(Argument::TRIANGLES, in, sizeof(KdTree::TriangleD), triangles.data()),
             BufferArgument(Argument::NODE_MAP, in, 17 * 4, nodeMap.data()),
             BufferArgument(Argument::NEXT_NODE_MAP, in, 17 * 4, nextNodeMap.data()),
             BufferArgument(Argument::NODE_BOX_MIN, in, 17 * 16, boxMin.data()),
             BufferArgument(Argument::NODE_BOX_MAX, in, 17 * 16, boxMax.data()),
             BufferArgument(Argument::TRIANGLE_NUMBERS, in, 15 * 4, triNum.data()),
             BufferArgument(Argument::TRIANGLE_OFFSETS, in, 15 * 4, triOffset.data()),
             BufferArgument(Argument::TRIANGLE_LOOK_TABLE, in, 4, lookTable.data()),
             BufferArgument(Argument::LIGHTS, in, sizeof(LightInfo), &sun),
             BufferArgument(Argument::RESULT, OpenCLUtil::MEMORY_READ_WRITE, 4, res.data()),
             ValueArgument(Argument::NUM, num), ValueArgument(Argument::INDEX_OFFSET, offset),
             ValueArgument(Argument::LIGHT_INDEX, light), ValueArgument(Argument::LAST_OFFSET, lastOffset)}));
        ASSERT_TRUE(run.Launch(1, true));
        EXPECT_EQ(res[0], 0.0f) << "the occluder in the leaf after the childless node shadows the texel";

        // When the walk ends at the childless node the same texel is lit: 0.1 of a
        // white light.
        nextNodeMap[1] = END;
        ASSERT_TRUE(run.Update(BufferArgument(Argument::NEXT_NODE_MAP, in, 17 * 4, nextNodeMap.data())));
        ASSERT_TRUE(run.Launch(1, true));
        EXPECT_FLOAT_EQ(res[0], 0.1f);
    }
    util->Destroy();
}

} // namespace
} // namespace ns_zarn
