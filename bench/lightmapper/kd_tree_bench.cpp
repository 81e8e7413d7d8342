// Benchmarks of the kd-tree build and its ray search kernel.
#include "GpuGeometry.h"
#include "KdTree.h"
#include "KernelRun.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <random>

namespace ns_zarn {
namespace {

// Sets the number of rays, the size of the hit buffers, the kernel's work-item count and the items
// reported by both query benchmarks.
constexpr int RAY_COUNT = 2048;

// Every triangle has three vertices of its own, with no sharing.
struct Scene {
    std::vector<LightMapGenerator::Vertex> vertices;
    std::vector<LightMapGenerator::Triangle> triangles;
    std::vector<float> rays; // origin and unit direction, six floats a ray
};

// Small triangles spread through a cube, and rays from inside it in all directions.
Scene MakeScene(int triangleCount)
{
    Scene scene;
    // The fixed seed makes the scene the same for every call with the same count, so Ours and
    // Baseline trace the same rays through the same triangles.
    std::mt19937 random(99);
    // Centres lie within ±10 on each axis, and corners are offset by up to ±size, which shrinks as
    // the count grows. For 1000 triangles, size = 20 / 10 = 2; for 100000 it is about 0.43.
    const float spread = 10.0f, size = 20.0f / std::cbrt(float(triangleCount));
    std::uniform_real_distribution<float> place(-spread, spread), corner(-size, size), unit(-1.0f, 1.0f);
    for (int t = 0; t < triangleCount; ++t) {
        const float centre[3] = {place(random), place(random), place(random)};
        // The index of this triangle's first vertex is read before its three vertices are pushed.
        const uint32_t first = uint32_t(scene.vertices.size());
        for (int k = 0; k < 3; ++k)
            scene.vertices.push_back(
                {{centre[0] + corner(random), centre[1] + corner(random), centre[2] + corner(random)}, 0, 0, 1, 0, 0});
        scene.triangles.push_back({first, first + 1, first + 2, 0});
    }
    for (int i = 0; i < RAY_COUNT; ++i) {
        // A direction is drawn from the cube [-1, 1]³ and divided by its length, so each ray
        // stores its origin and then a unit direction.
        float dir[3] = {unit(random), unit(random), unit(random)};
        const float length = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
        scene.rays.insert(scene.rays.end(), {place(random), place(random), place(random), dir[0] / length,
                                             dir[1] / length, dir[2] / length});
    }
    return scene;
}

// One work item handles one ray. A work item whose id is at or beyond num returns before it reads
// a ray or writes a hit. hits[i] receives whatever SearchKDTreeWithRope returns; that function
// comes from the search code placed in front of this kernel.
const char* const SEARCH_KERNEL = R"CL(
__kernel void Search(__global const float* rays, __global VertexD* vertexes, __global TriangleD* triangles,
                     __global KDNodeD* nodes, __global int* triTable, __global int* hits, const int num) {
    int i = get_global_id(0);
    if (i >= num) return;
    float pos[3] = {rays[i * 6], rays[i * 6 + 1], rays[i * 6 + 2]};
    float dir[3] = {rays[i * 6 + 3], rays[i * 6 + 4], rays[i * 6 + 5]};
    float hitdis;
    hits[i] = SearchKDTreeWithRope(pos, dir, nodes, vertexes, triangles, triTable, &hitdis);
}
)CL";

// The parameters of Search, in its order.
namespace SearchArgument {
// These values are the kernel's parameter positions, 0 to 6. They must stay in the same order as
// Search's parameter list.
enum : int { RAYS, VERTICES, TRIANGLES, NODES, TRIANGLE_TABLE, HITS, NUM };
}

// Each iteration times a whole InitTree and Destroy on the same scene. Items processed are counted
// in triangles.
void KdTreeBuild(benchmark::State& state)
{
    const Scene scene = MakeScene(int(state.range(0)));
    for (auto _ : state) {
        KdTree tree;
        tree.InitTree(scene.vertices, scene.triangles);
        benchmark::DoNotOptimize(tree.GetTreeList());
        tree.Destroy();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// First hits of RAY_COUNT rays through the kd-tree kernel (tree and program made once).
void RayQueries_Ours(benchmark::State& state)
{
    // The scene and its GPU geometry are built once, outside the timed loop.
    Scene scene = MakeScene(int(state.range(0)));
    GpuGeometry geometry(scene.vertices, scene.triangles);
    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    if (!util->Init()) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    // Every entry holds -2 before the first launch.
    std::vector<int> hits(RAY_COUNT, -2);
    int num = RAY_COUNT;
    {
        namespace Argument = SearchArgument;
        const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
        // The generated search code, sized for the tree's largest triangle count, is placed before
        // SEARCH_KERNEL so that Search can call it. The program is built here, outside the timed
        // loop.
        KernelRun run(*util, KdTree::GetGPUSearchCode(geometry.tree.GetMaxTriangleNumber()) + SEARCH_KERNEL, "Search");
        run.SetArguments(
            {BufferArgument(Argument::RAYS, readOnly, scene.rays.size() * sizeof(float), scene.rays.data()),
             BufferArgument(Argument::VERTICES, readOnly, geometry.VertexBytes(), geometry.vertices.data()),
             BufferArgument(Argument::TRIANGLES, readOnly, geometry.TriangleBytes(), geometry.triangles.data()),
             BufferArgument(Argument::NODES, readOnly, geometry.NodeBytes(), geometry.tree.GetTreeList()),
             BufferArgument(Argument::TRIANGLE_TABLE, readOnly, geometry.TableBytes(),
                            geometry.tree.GetTriangleTable()),
             BufferArgument(Argument::HITS, OpenCLUtil::MEMORY_WRITE_ONLY, hits.size() * sizeof(int), hits.data()),
             ValueArgument(Argument::NUM, num)});
        // Each iteration times one launch of RAY_COUNT work items with the buffers already bound.
        for (auto _ : state)
            if (!run.Launch(RAY_COUNT, false))
                state.SkipWithError("launch failed");
    }
    // The block above closes before this call, so the kernel run is destroyed while OpenCL is
    // still set up.
    util->Destroy();
    state.SetItemsProcessed(state.iterations() * RAY_COUNT);
}

// The same rays against every triangle, one after another on the host.
void RayQueries_Baseline(benchmark::State& state)
{
    // The same seed gives the same rays and triangles as RayQueries_Ours for the same argument.
    const Scene scene = MakeScene(int(state.range(0)));
    std::vector<int> hits(RAY_COUNT, -1);
    for (auto _ : state) {
        for (int i = 0; i < RAY_COUNT; ++i) {
            const float* o = &scene.rays[size_t(i) * 6];
            const float* d = o + 3;
            float nearest = FLT_MAX;
            int hit = -1;
            // Each ray is tested against every triangle with the Möller–Trumbore test. e1 and e2
            // are the edges from a, and p = d × e2. A det of 0 means the ray runs parallel to the
            // triangle's plane.
            for (size_t t = 0; t < scene.triangles.size(); ++t) {
                const float* a = scene.vertices[scene.triangles[t].ix].pos;
                const float* b = scene.vertices[scene.triangles[t].iy].pos;
                const float* c = scene.vertices[scene.triangles[t].iz].pos;
                const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                const float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                const float p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                                    d[0] * e2[1] - d[1] * e2[0]};
                const float det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
                if (det == 0.0f)
                    continue;
                const float inv = 1.0f / det;
                const float s[3] = {o[0] - a[0], o[1] - a[1], o[2] - a[2]};
                // u is the first barycentric coordinate of the crossing point; a value outside [0,
                // 1] lies off the triangle.
                const float u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) * inv;
                if (u < 0.0f || u > 1.0f)
                    continue;
                const float q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2],
                                    s[0] * e1[1] - s[1] * e1[0]};
                // v comes from q = s × e1, and a point with u + v > 1 lies past the far edge.
                const float v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) * inv;
                if (v < 0.0f || u + v > 1.0f)
                    continue;
                // Because d has unit length, dist is the distance along the ray; for example,
                // origin (0,0,-1), direction (0,0,1) and a triangle at z = 0 give dist 1. Hits
                // within 0.001 of the origin are ignored, and only the nearest one is kept.
                const float dist = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv;
                if (dist > 0.001f && dist < nearest) {
                    nearest = dist;
                    hit = int(t);
                }
            }
            // -1 means the ray hit nothing.
            hits[size_t(i)] = hit;
        }
        // Keeps the host loop from being removed as unused work.
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * RAY_COUNT);
}

// Each benchmark runs at 1000, 10000 and 100000 triangles.
BENCHMARK(KdTreeBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RayQueries_Ours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RayQueries_Baseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ns_zarn
