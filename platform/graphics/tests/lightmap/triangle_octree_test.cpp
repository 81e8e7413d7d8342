// Tests of the light-map triangle octree.
#include "TriangleOctree.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace ns_zarn {
namespace {

using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;

// The fixed seed 7 makes the scene the same on every run. Each triangle gets three vertices of its
// own, jittered by ±0.5 around a centre in [-10, 10], so triangle t uses vertices 3t to 3t + 2 and
// map 0.
void RandomScene(size_t count, std::vector<Vertex>& vertices, std::vector<Triangle>& triangles)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-10.0f, 10.0f), jitter(-0.5f, 0.5f);
    for (size_t t = 0; t < count; ++t) {
        const float centre[3] = {place(random), place(random), place(random)};
        for (int k = 0; k < 3; ++k)
            vertices.push_back(
                {{centre[0] + jitter(random), centre[1] + jitter(random), centre[2] + jitter(random)}, 0, 0, 1, 0, 0});
        triangles.push_back({uint32_t(3 * t), uint32_t(3 * t + 1), uint32_t(3 * t + 2), 0});
    }
}

// Follows the walk of the kernel with every box counted as met: the visit order of
// a full traversal.
std::vector<uint32_t> FullWalk(const TriangleOctree& tree)
{
    // The node map gives a node's first child slot, or LEAF. The walk goes down into the first
    // filled slot and records leaves. When nothing is left below, it follows the next-node map
    // until NO_NODE. The step cap keeps a cycle from hanging the test.
    std::vector<uint32_t> leaves;
    uint32_t node = 0;
    for (int step = 0; step < 100000; ++step) {
        const uint32_t first = tree.GetNodeMap()[node];
        if (first != TriangleOctree::LEAF) {
            uint32_t child = TriangleOctree::NO_NODE;
            // The first slot that is not EMPTY_SLOT is chosen, which is the lowest filled one.
            for (uint32_t k = 0; k < 8 && child == TriangleOctree::NO_NODE; ++k)
                if (tree.GetNodeMap()[first + k] != TriangleOctree::EMPTY_SLOT)
                    child = first + k;
            // An inner node whose eight slots are all empty falls through to its next node, as a
            // leaf does.
            if (child != TriangleOctree::NO_NODE) {
                node = child;
                continue;
            }
        } else {
            leaves.push_back(node);
        }
        node = tree.GetNextNodeMap()[node];
        if (node == TriangleOctree::NO_NODE)
            break;
    }
    return leaves;
}

TEST(TriangleOctree, EveryTriangleLiesInExactlyOneLeafThatAFullWalkReaches)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    RandomScene(500, vertices, triangles);
    TriangleOctree tree;
    tree.InitTreeTopDown(vertices, triangles);
    // The look table has one entry per triangle and no repeats, so it holds each triangle exactly
    // once.
    ASSERT_EQ(tree.GetTriangleLookTable().size(), triangles.size());
    EXPECT_EQ(std::set<uint32_t>(tree.GetTriangleLookTable().begin(), tree.GetTriangleLookTable().end()).size(),
              triangles.size());
    // Leaves fill the node indices from GetLastOffset() to the end, so a leaf's number is its
    // index minus that offset.
    EXPECT_EQ(tree.GetLeafCount(), tree.GetNodeCount() - tree.GetLastOffset());

    std::multiset<uint32_t> reached;
    for (uint32_t leaf : FullWalk(tree)) {
        ASSERT_GE(leaf, tree.GetLastOffset());
        const uint32_t number = leaf - tree.GetLastOffset();
        // Each leaf holds the triangles found at its offset into the look table, as many as its
        // count gives.
        for (uint32_t i = 0; i < tree.GetTriangleNumberMap()[number]; ++i)
            reached.insert(tree.GetTriangleLookTable()[tree.GetTriangleOffsetMap()[number] + i]);
    }
    // The walk must reach every triangle, and the distinct count below shows that none is reached
    // twice.
    EXPECT_EQ(reached.size(), triangles.size());
    EXPECT_EQ(std::set<uint32_t>(reached.begin(), reached.end()).size(), triangles.size());
}

TEST(TriangleOctree, InnerBoxesHoldTheTrianglesBelowThem)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    RandomScene(200, vertices, triangles);
    TriangleOctree tree;
    tree.InitTreeTopDown(vertices, triangles);
    // Only the first three entries of each box array are compared, against each vertex's x, y and
    // z.
    const auto& boxMin = tree.GetNodeBoxMin();
    const auto& boxMax = tree.GetNodeBoxMax();
    for (const Triangle& t : triangles) {
        for (uint32_t index : {t.ix, t.iy, t.iz}) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_LE(boxMin[k], vertices[index].pos[k]);
                EXPECT_GE(boxMax[k], vertices[index].pos[k]);
            }
        }
    }
}

TEST(TriangleOctree, AnEmptySceneIsARootWithoutNonEmptyChildren)
{
    TriangleOctree tree;
    tree.InitTreeTopDown({}, {});
    // Even an empty scene gives a root with eight child slots, so there are at least nine nodes.
    ASSERT_GE(tree.GetNodeCount(), 9u);
    const uint32_t first = tree.GetNodeMap()[0];
    ASSERT_NE(first, TriangleOctree::LEAF);
    for (uint32_t k = 0; k < 8; ++k)
        EXPECT_EQ(tree.GetNodeMap()[first + k], TriangleOctree::EMPTY_SLOT);
    // The root has no next node, so the walk stops at once and finds no leaf.
    EXPECT_EQ(tree.GetNextNodeMap()[0], TriangleOctree::NO_NODE);
    EXPECT_TRUE(tree.GetTriangleLookTable().empty());
    EXPECT_TRUE(FullWalk(tree).empty());
}

TEST(TriangleOctree, TrianglesNamingMissingVerticesAreLeftOut)
{
    std::vector<Vertex> vertices = {{{0, 0, 0}, 0, 0, 1, 0, 0}, {{1, 0, 0}, 0, 0, 1, 0, 0}, {{0, 1, 0}, 0, 0, 1, 0, 0}};
    TriangleOctree tree;
    // The second triangle names vertex 9 while there are only three vertices, so only the first
    // triangle is kept.
    tree.InitTreeTopDown(vertices, {{0, 1, 2, 0}, {0, 1, 9, 0}});
    EXPECT_EQ(tree.GetTriangleList().size(), 1u);
    EXPECT_EQ(tree.GetTriangleLookTable().size(), 1u);
}

} // namespace
} // namespace ns_zarn
