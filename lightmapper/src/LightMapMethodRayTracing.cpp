// LightMapMethodRayTracing: light maps by one shadow ray a texel towards the first light.
#include "LightMapMethodRayTracing.h"

#include "GpuGeometry.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "KernelRun.h"
#include "LightMapFilters.h"
#include "LightMapJob.h"
#include "LightMapSaving.h"

#include <cstdlib>

namespace ns_zarn {

namespace {
using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;
// This is the same as the literal 51 the kernel writes for a blocked ray. It is also the value
// given to every covered texel when the scene has no light.
constexpr unsigned char SHADOWED = 51; // the ambient floor, 0.2 x 255

// dir: a point light's position with w = 1, else the direction of travel with w = 0.
const char* const RAY_TRACE_SOURCE = R"CL(
__kernel void ray_trace(__global PixelD* pixels, __global VertexD* vertexes, __global TriangleD* triangles,
                        __global KDNodeD* nodes, __global int* triTable, __global uchar* res, const int num,
                        const float4 dir) {
    int i = get_global_id(0);
    if (i >= num) return;
    PixelD px = pixels[i];
    global VertexD* A = &vertexes[triangles[px.t].ix];
    global VertexD* B = &vertexes[triangles[px.t].iy];
    global VertexD* C = &vertexes[triangles[px.t].iz];
    float P[3];
    for (int k = 0; k < 3; ++k) P[k] = px.a * A->pos[k] + px.b * B->pos[k] + px.c * C->pos[k];
    float3 l;
    float len = FLT_MAX;
    if (dir.w == 1.0f) {
        l = (float3)(dir.x - P[0], dir.y - P[1], dir.z - P[2]);
        len = length(l);
    } else {
        l = -dir.xyz;
    }
    float ll = length(l);
    if (ll > 0.0f) l = l / ll;
    float L[3] = {l.x, l.y, l.z};
    float hitdis = FLT_MAX;
    int hit = SearchKDTreeWithRope(P, L, nodes, vertexes, triangles, triTable, &hitdis);
    float3 n = (float3)(px.a * A->nx + px.b * B->nx + px.c * C->nx, px.a * A->ny + px.b * B->ny + px.c * C->ny,
                        px.a * A->nz + px.b * B->nz + px.c * C->nz);
    float nl = length(n);
    if (nl > 0.0f) n = n / nl;
    float value = clamp(dot(l, n), 0.0f, 0.8f) + 0.2f;
    if (isnan(value)) value = 0.2f;
    res[px.p] = (hit >= 0 && hitdis < len) ? (uchar)51 : (uchar)(value * 255.0f);
}
)CL";

// The parameters of RAY_TRACE_SOURCE's "ray_trace", in its order.
namespace RayTraceArgument {
// These are parameter positions 0 to 7 of ray_trace, so the kernel and this list must be reordered
// together.
enum : int { PIXELS, VERTICES, TRIANGLES, NODES, TRIANGLE_TABLE, RESULT, NUM, DIRECTION };
}
} // namespace

// Checks size and geometry, then builds the GPU tree once. For each map it either skips the map's
// triangles or rasterises, lights and filters it. The result has one entry a map in index order,
// and Destroy and the cleanup run on every path after the checks.
std::vector<uint32_t> LightMapMethodRayTracing::Generate()
{
    const std::vector<Triangle>& triangles = m_Generator->GetTriangleList();
    const std::vector<Vertex>& vertices = m_Generator->GetVertexList();
    // Checked at one byte a texel. The geometry is only read here, not subdivided.
    if (!MapSizeIsUsable(m_Width, m_Height, 1, nullptr) || !GeometryIsValid(vertices, triangles))
        return NoMapsMade(m_Generator->GetLightMapCount());
    SetRasterSize(m_Width, m_Height, m_MinTriangleHeight);

    GpuGeometry geometry(vertices, triangles);
    m_MaxTriangleNumber = geometry.tree.GetMaxTriangleNumber();
    // m_Geometry points at this local and is null again before returning.
    m_Geometry = &geometry;
    m_Cl = OpenCLUtil::GetSingletonPtr();
    std::vector<uint32_t> result;
    if (m_Cl->Init() && MapSizeIsUsable(m_Width, m_Height, 1, m_Cl)) {
        // A single byte map, reused by every GenerateMap and zeroed by each.
        std::vector<unsigned char> byteMap(size_t(m_Width) * m_Height, 0);
        const std::set<uint32_t> need = m_Generator->GetNeedLightList();
        // The cursor walk requires the triangle list to be ordered by map index.
        size_t cursor = 0;
        for (uint32_t m = 0; m < m_Generator->GetLightMapCount(); ++m) {
            if (need.count(m) == 0) {
                // Skipped maps still move the cursor, so the next map starts on its own triangles.
                SkipMap(m, cursor);
                result.push_back(LIGHTMAP_NOT_MADE);
            } else {
                result.push_back(GenerateMap(m, cursor, byteMap));
            }
        }
    } else {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Ray-traced light maps are not made: the OpenCL job failed");
        result = NoMapsMade(m_Generator->GetLightMapCount());
    }
    m_Cl->Destroy();
    m_Geometry = nullptr;
    m_PixelMap.clear();
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Lightmap Method Raytracing Complete");
    return result;
}

// Moves the cursor past the map's triangles, to the end of the list when they are
// the last ones.
void LightMapMethodRayTracing::SkipMap(uint32_t mapIndex, size_t& cursor) const
{
    const std::vector<Triangle>& triangles = m_Generator->GetTriangleList();
    while (cursor < triangles.size() && triangles[cursor].mapIndex <= mapIndex)
        ++cursor;
}

// Rasterises the map's triangles into one sample a covered texel, traces one ray each into
// byteMap, and filters into a calloc'd buffer handed to SaveLightMap. On failure the buffer is
// freed and LIGHTMAP_NOT_MADE returned.
uint32_t LightMapMethodRayTracing::GenerateMap(uint32_t mapIndex, size_t& cursor, std::vector<unsigned char>& byteMap)
{
    m_PixelMap.clear();
    const std::vector<Triangle>& triangles = m_Generator->GetTriangleList();
    const std::vector<Vertex>& vertices = m_Generator->GetVertexList();
    for (; cursor < triangles.size() && triangles[cursor].mapIndex <= mapIndex; ++cursor) {
        m_CurrentTriangle = unsigned(cursor);
        const Triangle& t = triangles[cursor];
        DrawTriangle(&vertices[t.ix], &vertices[t.iy], &vertices[t.iz]);
    }
    std::vector<KdTree::PixelD> samples;
    samples.reserve(m_PixelMap.size());
    // Samples come out in key order. The order does not matter, since each sample carries its own
    // texel index p.
    for (const auto& entry : m_PixelMap)
        samples.push_back(entry.second);
    m_PixelMap.clear();
    // Zeroed so texels without a sample read 0 before filtering.
    std::fill(byteMap.begin(), byteMap.end(), 0);
    auto* out = static_cast<unsigned char*>(std::calloc(byteMap.size(), 1));
    // The steps run in order and stop at the first failure, and a failed calloc counts as one.
    const bool made = out != nullptr && RayTracingLighting(samples, byteMap) && FilterLightMap(byteMap.data(), out);
    if (!made) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Ray-traced light map %u is not saved: a kernel run failed", mapIndex);
        std::free(out);
        return LIGHTMAP_NOT_MADE;
    }
    return SaveLightMap(m_Generator, mapIndex, m_Width, m_Height, out, PIXEL_FORMAT_L8);
}

// Writes byteMap[p] for each sample only; other texels keep their value.
bool LightMapMethodRayTracing::RayTracingLighting(std::vector<KdTree::PixelD>& samples,
                                                  std::vector<unsigned char>& byteMap)
{
    if (samples.empty())
        return true;
    const std::vector<GraphicsLightObject*>& lights = m_Generator->GetLightList();
    if (lights.empty()) {
        // No light: every covered texel keeps the ambient floor only.
        for (const KdTree::PixelD& sample : samples)
            byteMap[sample.p] = SHADOWED;
        return true;
    }
    // Only the first light is traced. A point light passes its position with w = 1; every other
    // type, spots included, passes its direction with w = 0 and is traced as parallel light.
    const GraphicsLightObject* light = lights.front();
    float dir[4];
    const Vector3 vector =
        light->GetType() == GraphicsLightObject::TYPE_POINT ? light->GetPosition() : light->GetDirection();
    dir[0] = vector.x;
    dir[1] = vector.y;
    dir[2] = vector.z;
    dir[3] = light->GetType() == GraphicsLightObject::TYPE_POINT ? 1.0f : 0.0f;
    // The kernel writes 51 when the ray hits before reaching the light, else (clamp(n·l, 0, 0.8) +
    // 0.2) x 255. So n·l = 0.5 gives 178.
    int count = int(samples.size());
    // The KD-tree search code is prepended because ray_trace calls SearchKDTreeWithRope and uses
    // PixelD, VertexD, TriangleD and KDNodeD, which RAY_TRACE_SOURCE does not define.
    KernelRun run(*m_Cl, KdTree::GetGPUSearchCode(m_MaxTriangleNumber) + RAY_TRACE_SOURCE, "ray_trace");
    namespace Argument = RayTraceArgument;
    const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
    run.SetArguments(
        {BufferArgument(Argument::PIXELS, readOnly, samples.size() * sizeof(KdTree::PixelD), samples.data()),
         BufferArgument(Argument::VERTICES, readOnly, m_Geometry->VertexBytes(), m_Geometry->vertices.data()),
         BufferArgument(Argument::TRIANGLES, readOnly, m_Geometry->TriangleBytes(), m_Geometry->triangles.data()),
         BufferArgument(Argument::NODES, readOnly, m_Geometry->NodeBytes(), m_Geometry->tree.GetTreeList()),
         BufferArgument(Argument::TRIANGLE_TABLE, readOnly, m_Geometry->TableBytes(),
                        m_Geometry->tree.GetTriangleTable()),
         BufferArgument(Argument::RESULT, OpenCLUtil::MEMORY_WRITE_ONLY, byteMap.size(), byteMap.data()),
         ValueArgument(Argument::NUM, count), ValueArgument(Argument::DIRECTION, dir)});
    // One work item a sample; the kernel returns early for ids at or above NUM.
    return run.Launch(unsigned(count), false);
}

bool LightMapMethodRayTracing::FilterLightMap(unsigned char* input, unsigned char* output)
{
    // A single filter pass from input into output.
    return RunLightMapFilter(*m_Cl, FILTER_NINE_STEPS_LIT, input, output, m_Width, m_Height, 0);
}

// The sample of the texel's point on the triangle, its weights clamped onto it.
void LightMapMethodRayTracing::DrawTexel(int x, int y)
{
    const Vertex& A = *m_DrawVertices[0];
    const Vertex& B = *m_DrawVertices[1];
    const Vertex& C = *m_DrawVertices[2];
    // Texel x, y maps to UV s, t with the edge texels at 0 and 1. On a 256-wide map, x = 255 gives
    // s = 1.
    const float s = float(x) / float(m_Width - 1);
    const float t = float(y) / float(m_Height - 1);
    // d is twice the signed UV area of the triangle. a weights A, b weights B and 1 - a - b
    // weights C, so a texel at A's UV gives a = 1 and b = 0.
    const float d = (B.v - C.v) * (A.u - C.u) - (A.v - C.v) * (B.u - C.u);
    float a = ((B.v - C.v) * (s - C.u) - (t - C.v) * (B.u - C.u)) / d;
    float b = ((A.v - C.v) * (s - C.u) - (t - C.v) * (A.u - C.u)) / -d;
    // The clamps keep the weights on the triangle: a goes to [0, 1], then b to [0, 1 - a], so C's
    // weight is never negative. NaN, as from d = 0, becomes 0.
    if (a > 1.0f)
        a = 1.0f;
    if (!(a >= 0.0f))
        a = 0.0f;
    if (b > 1.0f - a)
        b = 1.0f - a;
    if (!(b >= 0.0f))
        b = 0.0f;
    const KdTree::PixelD sample{m_CurrentTriangle, a, b, 1.0f - a - b, uint32_t(y) * m_Width + uint32_t(x)};
    // Keyed by x and y, so a texel drawn by a later triangle replaces the earlier sample.
    m_PixelMap[std::to_string(x) + "_" + std::to_string(y)] = sample;
}

} // namespace ns_zarn
