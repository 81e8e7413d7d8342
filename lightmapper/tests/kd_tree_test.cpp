// Tests of the kd-tree: its structure and its kernel search against brute force.
#include "GpuGeometry.h"
#include "KdTree.h"
#include "KernelRun.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <random>

namespace ns_zarn {
namespace {

using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;

// Exposes the tree's build state for the structure checks.
class InspectedTree : public KdTree {
public:
    // Exposes the counters the build fills, which the public interface does not return.
    int LeafCount() const { return leafCount; }
    int LeafTriangleCount() const { return leafTriangleCount; }
    // Calls Destroy when each test's tree goes out of scope.
    ~InspectedTree() override { Destroy(); }
};

// Appends three new vertices, so the triangle's indices start at the vertex count before the call.
// No vertex is ever shared between triangles.
void AddTriangle(std::vector<Vertex>& vertices, std::vector<Triangle>& triangles, const float a[3], const float b[3],
                 const float c[3])
{
    const uint32_t first = uint32_t(vertices.size());
    for (const float* p : {a, b, c})
        vertices.push_back({{p[0], p[1], p[2]}, 0, 0, 1, 0, 0});
    triangles.push_back({first, first + 1, first + 2, 0});
}

// A unit right triangle in the z = 0 plane spanning x to x + 1, so triangles placed 10 apart never
// overlap in x.
void AddTriangleAtX(std::vector<Vertex>& vertices, std::vector<Triangle>& triangles, float x)
{
    const float a[3] = {x, 0, 0}, b[3] = {x + 1, 0, 0}, c[3] = {x, 1, 0};
    AddTriangle(vertices, triangles, a, b, c);
}

// An empty scene still yields a single root with Triangles -1, every rope -1 and an empty table.
// Its maximum triangle number is 1, one more than its zero triangles.
TEST(KdTree, NoTrianglesIsOneEmptyLeaf)
{
    InspectedTree tree;
    tree.InitTree({}, {});
    ASSERT_EQ(tree.GetNodeNum(), 1);
    const KdTree::KDNodeD& root = tree.GetTreeList()[0];
    EXPECT_EQ(root.PA, 3);
    EXPECT_EQ(root.Triangles, -1);
    for (int rope : root.RopeIndex)
        EXPECT_EQ(rope, -1);
    EXPECT_EQ(tree.GetTriangleTableSize(), 0);
    EXPECT_EQ(tree.GetMaxTriangleNumber(), 1);
}

TEST(KdTree, OneTriangleIsALeafWithATableEntry)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    AddTriangleAtX(vertices, triangles, 0);
    InspectedTree tree;
    tree.InitTree(vertices, triangles);
    ASSERT_EQ(tree.GetNodeNum(), 1);
    EXPECT_EQ(tree.GetTreeList()[0].PA, 4);
    EXPECT_EQ(tree.GetTreeList()[0].Triangles, 0);
    // For each leaf the table holds a count followed by that leaf's triangle indices, and the
    // leaf's Triangles field points at the count. Here entry 0 is the count 1 and entry 1 is
    // triangle 0.
    ASSERT_EQ(tree.GetTriangleTableSize(), 2);
    EXPECT_EQ(tree.GetTriangleTable()[0], 1);
    EXPECT_EQ(tree.GetTriangleTable()[1], 0);
    Vector3 high, low;
    // The box is the triangle's extent padded by 0.0001 on each side, so x runs from -0.0001 to
    // 1.0001.
    tree.GetBoundingBox(high, low);
    EXPECT_NEAR(low.x, -0.0001f, 1e-7f);
    EXPECT_NEAR(high.x, 1.0001f, 1e-6f);
}

TEST(KdTree, TwoDistantTrianglesSplitAtTheMiddleOfXWithRopesAcross)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    AddTriangleAtX(vertices, triangles, 0);
    AddTriangleAtX(vertices, triangles, 10);
    InspectedTree tree;
    tree.InitTree(vertices, triangles);
    ASSERT_EQ(tree.GetNodeNum(), 3);
    const KdTree::KDNodeD* nodes = tree.GetTreeList();
    EXPECT_EQ(nodes[0].PA, 0);
    // The padded box spans x from -0.0001 to 11.0001, whose middle is 5.5. That falls between the
    // triangle at 0 to 1 and the one at 10 to 11.
    EXPECT_NEAR(nodes[0].SP, 5.5f, 1e-5f);
    EXPECT_EQ(nodes[0].left, 1);
    EXPECT_EQ(nodes[0].right, 2);
    EXPECT_EQ(nodes[1].PA, 4);
    EXPECT_EQ(nodes[2].PA, 4);
    EXPECT_EQ(tree.GetTriangleTable()[nodes[1].Triangles + 1], 0);
    EXPECT_EQ(tree.GetTriangleTable()[nodes[2].Triangles + 1], 1);
    EXPECT_EQ(nodes[1].RopeIndex[1], 2); // high x of the lower leaf
    EXPECT_EQ(nodes[2].RopeIndex[0], 1); // low x of the upper leaf
    // A rope that leaves the scene points back to its own leaf rather than to -1, while the inner
    // node's ropes all stay -1.
    EXPECT_EQ(nodes[1].RopeIndex[0], 1); // scene boundary: back to itself
    for (int rope : nodes[0].RopeIndex)
        EXPECT_EQ(rope, -1);
}

TEST(KdTree, ATriangleSpanningTheSplitIsListedOnBothSides)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    AddTriangleAtX(vertices, triangles, 0);
    AddTriangleAtX(vertices, triangles, 10);
    // This triangle runs from x 0 to 11, across the split at 5.5, so it appears in both leaves and
    // three triangles fill more than three leaf slots. The table still has one count per leaf plus
    // one entry per listed triangle.
    const float a[3] = {0, 2, 0}, b[3] = {11, 2, 0}, c[3] = {0, 3, 0};
    AddTriangle(vertices, triangles, a, b, c);
    InspectedTree tree;
    tree.InitTree(vertices, triangles);
    EXPECT_GT(tree.LeafTriangleCount(), 3);
    EXPECT_EQ(tree.GetTriangleTableSize(), tree.LeafCount() + tree.LeafTriangleCount());
}

TEST(KdTree, CrowdedTrianglesStopSplittingAtTheDepthLimit)
{
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    for (int i = 0; i < 5; ++i)
        AddTriangleAtX(vertices, triangles, 0); // five identical triangles
    InspectedTree tree;
    tree.InitTree(vertices, triangles);
    // Identical triangles can never be separated, so only the depth limit stops the build; 16383
    // is the node count of a full binary tree of 14 levels. A maximum triangle number of 6 means
    // some leaf still holds all five triangles.
    EXPECT_LE(tree.GetNodeNum(), 16383);
    EXPECT_EQ(tree.GetMaxTriangleNumber(), 6);
}

TEST(KdTree, SearchCodeCarriesTheLoopBound)
{
    // The argument is written into the generated source as the loop bound, so a kernel must be
    // built with its own tree's GetMaxTriangleNumber.
    const std::string code = KdTree::GetGPUSearchCode(7);
    EXPECT_NE(code.find("i <= 7;"), std::string::npos);
    EXPECT_NE(code.find("int SearchKDTreeWithRope("), std::string::npos);
}

// The nearest hit by trying every triangle, in double precision, with the kernel's
// acceptance rule.
int BruteForceHit(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles, const float* origin,
                  const float* dir, double& nearest)
{
    // Solves A + u e1 + v e2 = origin + t dir by Cramer's rule on the columns e1, e2 and -dir. A
    // zero determinant means the ray is parallel to the triangle's plane, and that triangle is
    // skipped.
    int hit = -1;
    nearest = DBL_MAX;
    auto det = [](const double* c0, const double* c1, const double* c2) {
        return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
               c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
    };
    for (size_t i = 0; i < triangles.size(); ++i) {
        const float* A = vertices[triangles[i].ix].pos;
        const float* B = vertices[triangles[i].iy].pos;
        const float* C = vertices[triangles[i].iz].pos;
        double e1[3], e2[3], r[3], nd[3];
        for (int k = 0; k < 3; ++k) {
            e1[k] = B[k] - A[k];
            e2[k] = C[k] - A[k];
            r[k] = origin[k] - A[k];
            nd[k] = -dir[k];
        }
        const double d = det(e1, e2, nd);
        if (d == 0.0)
            continue;
        const double u = det(r, e2, nd) / d, v = det(e1, r, nd) / d, t = det(e1, e2, r) / d;
        // A hit at t of 0.001 or closer is ignored, so a ray that starts on a surface does not hit
        // it again. The 1e-6 margins accept rays that pass through edges and corners. Example: a
        // ray from (0.25, 0.25, 1) along (0, 0, -1) meets the triangle at x 0 with u = v = 0.25
        // and t = 1.
        if (t > 0.001 && u >= -1e-6 && v >= -1e-6 && u + v <= 1.000001 && t < nearest) {
            nearest = t;
            hit = int(i);
        }
    }
    return hit;
}

// Each ray is six floats, origin then direction. hitdis starts at -1 in case the search leaves it
// unset.
const char* const SEARCH_PROBE = R"CL(
__kernel void SearchProbe(__global const float* rays, __global VertexD* vertexes, __global TriangleD* triangles,
                          __global KDNodeD* nodes, __global int* triTable, __global int* hits,
                          __global float* distances, const int num) {
    int i = get_global_id(0);
    if (i >= num) return;
    float pos[3] = {rays[i * 6], rays[i * 6 + 1], rays[i * 6 + 2]};
    float dir[3] = {rays[i * 6 + 3], rays[i * 6 + 4], rays[i * 6 + 5]};
    float hitdis = -1.0f;
    hits[i] = SearchKDTreeWithRope(pos, dir, nodes, vertexes, triangles, triTable, &hitdis);
    distances[i] = hitdis;
}
)CL";

// The parameters of SearchProbe, in its order.
namespace SearchProbeArgument {
// These values are the argument positions passed to the kernel, so they must follow the order of
// SearchProbe's parameters.
enum : int { RAYS, VERTICES, TRIANGLES, NODES, TRIANGLE_TABLE, HITS, DISTANCES, NUM };
}

// spread bounds each triangle's centre on every axis, and size bounds each corner's offset from
// that centre.
struct SceneCase {
    const char* name;
    int triangles;
    float spread;
    float size;
};

std::ostream& operator<<(std::ostream& out, const SceneCase& scene)
{
    return out << scene.name << " scene of " << scene.triangles << " triangles";
}

class KdTreeSearch : public ::testing::TestWithParam<SceneCase> {};

TEST_P(KdTreeSearch, KernelFindsTheSameFirstHitAsBruteForce)
{
    const SceneCase scene = GetParam();
    // Seeding with the triangle count keeps each scene the same from run to run, yet different
    // from the other scenes.
    std::mt19937 random(1234 + scene.triangles);
    std::uniform_real_distribution<float> place(-scene.spread, scene.spread), corner(-scene.size, scene.size),
        unit(-1.0f, 1.0f);
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    for (int t = 0; t < scene.triangles; ++t) {
        const float centre[3] = {place(random), place(random), place(random)};
        float p[3][3];
        for (auto& point : p)
            for (int k = 0; k < 3; ++k)
                point[k] = centre[k] + corner(random);
        AddTriangle(vertices, triangles, p[0], p[1], p[2]);
    }
    const int rayCount = 4000;
    std::vector<float> rays;
    for (int i = 0; i < rayCount; ++i) {
        float dir[3] = {unit(random), unit(random), unit(random)};
        const float length = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
        // Half the rays start inside the scene, half well outside it.
        const float reach = i % 2 == 0 ? scene.spread : scene.spread * 3.0f;
        rays.insert(rays.end(), {reach * unit(random), reach * unit(random), reach * unit(random), dir[0] / length,
                                 dir[1] / length, dir[2] / length});
    }

    GpuGeometry geometry(vertices, triangles);
    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    ASSERT_TRUE(util->Init());
    // -2 is neither a triangle index nor the -1 of a miss, so any entry the kernel never wrote
    // fails both checks below.
    std::vector<int> hits(rayCount, -2);
    std::vector<float> distances(rayCount, 0.0f);
    int num = rayCount;
    {
        namespace Argument = SearchProbeArgument;
        const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
        // The run is scoped to this block so that it is destroyed before util->Destroy() closes
        // the device.
        KernelRun run(*util, KdTree::GetGPUSearchCode(geometry.tree.GetMaxTriangleNumber()) + SEARCH_PROBE,
                      "SearchProbe");
        // HITS and DISTANCES are write-only, the kind OpenCLUtil reads back after every launch.
        // That read-back fills hits and distances for the checks below.
        ASSERT_TRUE(run.SetArguments(
            {BufferArgument(Argument::RAYS, readOnly, rays.size() * sizeof(float), rays.data()),
             BufferArgument(Argument::VERTICES, readOnly, geometry.VertexBytes(), geometry.vertices.data()),
             BufferArgument(Argument::TRIANGLES, readOnly, geometry.TriangleBytes(), geometry.triangles.data()),
             BufferArgument(Argument::NODES, readOnly, geometry.NodeBytes(), geometry.tree.GetTreeList()),
             BufferArgument(Argument::TRIANGLE_TABLE, readOnly, geometry.TableBytes(),
                            geometry.tree.GetTriangleTable()),
             BufferArgument(Argument::HITS, OpenCLUtil::MEMORY_WRITE_ONLY, hits.size() * sizeof(int), hits.data()),
             BufferArgument(Argument::DISTANCES, OpenCLUtil::MEMORY_WRITE_ONLY, distances.size() * sizeof(float),
                            distances.data()),
             ValueArgument(Argument::NUM, num)}));
        ASSERT_TRUE(run.Launch(unsigned(rayCount), false));
    }
    util->Destroy();

    int hitCount = 0;
    for (int i = 0; i < rayCount; ++i) {
        double nearest = 0.0;
        const int expected = BruteForceHit(vertices, triangles, &rays[i * 6], &rays[i * 6 + 3], nearest);
        if (expected < 0) {
            EXPECT_EQ(hits[i], -1) << "ray " << i;
            continue;
        }
        ++hitCount;
        // The ASSERT ends the test at the first missed ray instead of reporting thousands of
        // follow-on failures.
        ASSERT_GE(hits[i], 0) << "ray " << i << " missed triangle " << expected;
        // Another triangle at the same distance is an equal answer, so the distance
        // is what must agree.
        EXPECT_NEAR(distances[i], nearest, 1e-3 * std::max(1.0, nearest)) << "ray " << i;
    }
    // With 4000 rays, this requires more than 80 hits.
    EXPECT_GT(hitCount, rayCount / 50); // the scene is dense enough to mean something
}

// Each scene's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(RandomScenes, KdTreeSearch,
                         ::testing::Values(SceneCase{"sparse", 60, 10.0f, 2.0f}, SceneCase{"dense", 1500, 5.0f, 0.8f},
                                           SceneCase{"large", 800, 5.0f, 3.0f}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

} // namespace
} // namespace ns_zarn
