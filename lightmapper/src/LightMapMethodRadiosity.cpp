// LightMapMethodRadiosity: light maps by radiosity over the scene's triangles.
#include "LightMapMethodRadiosity.h"

#include "GpuGeometry.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "KernelRun.h"
#include "LightMapFilters.h"
#include "LightMapJob.h"
#include "LightMapSaving.h"
#include "RadiosityKernels.h"
#include "VeltaneMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ns_zarn {

namespace {
using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;
} // namespace

// Splitting aims at pieces of about four texels.
LightMapMethodRadiosity::LightMapMethodRadiosity() : m_SplitPixelNumber(4.0f) {}

// Texels a triangle covers: half the absolute UV cross product, times width x height. UVs (0,0),
// (1,0), (0,1) on a 256 x 256 map give 0.5 x 65536 = 32768.
float LightMapMethodRadiosity::CalculateTrianglePixelNumber(const Vertex& a, const Vertex& b, const Vertex& c) const
{
    return std::fabs(((c.v - a.v) * (b.u - a.u) - (c.u - a.u) * (b.v - a.v)) * 0.5f) * float(m_Width) * float(m_Height);
}

// World-space area as half the length of the cross product of edges AB and AC. A right triangle
// with legs 3 and 4 gives 6.
float LightMapMethodRadiosity::CalculateTriangleArea(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const float e1[3] = {b.pos[0] - a.pos[0], b.pos[1] - a.pos[1], b.pos[2] - a.pos[2]};
    const float e2[3] = {c.pos[0] - a.pos[0], c.pos[1] - a.pos[1], c.pos[2] - a.pos[2]};
    const float cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
    return 0.5f * std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
}

// Appends the midpoint of an edge and returns its index. Position and UV are averaged, and the
// normal is averaged and renormalised; a zero average, as from opposite normals, stays zero. The
// push_back can move the vector, so references into it taken before the call are not usable
// afterwards.
uint32_t LightMapMethodRadiosity::CreateNewVertex(const Vertex& first, const Vertex& second,
                                                  std::vector<Vertex>& vertices)
{
    Vertex middle;
    for (int k = 0; k < 3; ++k)
        middle.pos[k] = (first.pos[k] + second.pos[k]) * 0.5f;
    middle.u = (first.u + second.u) * 0.5f;
    middle.v = (first.v + second.v) * 0.5f;
    float n[3] = {(first.nx + second.nx) * 0.5f, (first.ny + second.ny) * 0.5f, (first.nz + second.nz) * 0.5f};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length > 0.0f)
        for (float& component : n)
            component /= length;
    middle.nx = n[0];
    middle.ny = n[1];
    middle.nz = n[2];
    vertices.push_back(middle);
    return uint32_t(vertices.size() - 1);
}

// Splits the triangle at index into 2^levels pieces. Each step halves it at the midpoint m of its
// longest UV edge, writes one half back at index and appends the other. The first half is then
// split by recursion and the second by the loop, both with one level less. Two levels give 4
// pieces and append 3 triangles.
void LightMapMethodRadiosity::SplitTriangle(size_t index, std::vector<Triangle>& triangles,
                                            std::vector<Vertex>& vertices, int levels)
{
    while (levels > 0) {
        // A copy, because triangles[index] is overwritten below and push_back can move the vector.
        const Triangle triangle = triangles[index];
        // Copies: CreateNewVertex may move the vertex list.
        const Vertex A = vertices[triangle.ix];
        const Vertex B = vertices[triangle.iy];
        const Vertex C = vertices[triangle.iz];
        // Squared UV lengths are enough to compare the edges.
        auto squared = [](const Vertex& p, const Vertex& q) {
            return (q.u - p.u) * (q.u - p.u) + (q.v - p.v) * (q.v - p.v);
        };
        const float ab = squared(A, B), ac = squared(A, C), bc = squared(B, C);
        Triangle added;
        // In every case both halves keep the original vertex order, with m taking the place of one
        // endpoint, so the winding is preserved.
        if (ab > ac && ab > bc) {
            const uint32_t m = CreateNewVertex(A, B, vertices);
            triangles[index] = Triangle{triangle.ix, m, triangle.iz, triangle.mapIndex};
            added = Triangle{triangle.iy, triangle.iz, m, triangle.mapIndex};
        } else if (ab < ac && ac > bc) {
            const uint32_t m = CreateNewVertex(A, C, vertices);
            triangles[index] = Triangle{triangle.ix, triangle.iy, m, triangle.mapIndex};
            added = Triangle{m, triangle.iy, triangle.iz, triangle.mapIndex};
        } else {
            const uint32_t m = CreateNewVertex(B, C, vertices);
            triangles[index] = Triangle{triangle.ix, triangle.iy, m, triangle.mapIndex};
            added = Triangle{triangle.ix, m, triangle.iz, triangle.mapIndex};
        }
        triangles.push_back(added);
        const size_t addedIndex = triangles.size() - 1;
        SplitTriangle(index, triangles, vertices, levels - 1);
        index = addedIndex;
        --levels;
    }
}

// Splits each triangle until its pieces cover about m_SplitPixelNumber texels, with
// the levels of one triangle and the pieces of the job capped.
void LightMapMethodRadiosity::SubdivideTriangles(std::vector<Triangle>& triangles, std::vector<Vertex>& vertices)
{
    // Only the triangles present at the start are visited; pieces appended by SplitTriangle are
    // not split again.
    const size_t count = triangles.size();
    bool capped = false;
    for (size_t i = 0; i < count; ++i) {
        const Triangle& t = triangles[i];
        // Pieces wanted for the triangle: one covering 40 texels at 4 texels a piece gives n = 10.
        const float n =
            CalculateTrianglePixelNumber(vertices[t.ix], vertices[t.iy], vertices[t.iz]) / m_SplitPixelNumber;
        if (!(n > 1.0f))
            continue; // also a zero or undefined area: nothing to split
        // levels is the ceiling of log(n) / Math::LOG2. With LOG2 = ln 2, n = 10 gives 4 levels
        // and 16 pieces of about 2.5 texels each.
        int levels = int(std::ceil(std::log(n) / Math::LOG2));
        if (levels > MAX_SPLIT_LEVELS) {
            levels = MAX_SPLIT_LEVELS;
            capped = true;
        }
        // Splitting with L levels appends 2^L - 1 triangles, so levels drop until the job stays
        // within MAX_TOTAL_TRIANGLES. A triangle may end up unsplit.
        while (levels > 0 && triangles.size() + ((size_t(1) << levels) - 1) > MAX_TOTAL_TRIANGLES) {
            --levels;
            capped = true;
        }
        SplitTriangle(i, triangles, vertices, levels);
    }
    if (capped)
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "Radiosity subdivision capped at %d levels a triangle and %zu pieces",
                            MAX_SPLIT_LEVELS, MAX_TOTAL_TRIANGLES);
}

// Runs the whole job: checks, subdivides, sorts, builds the GPU tree, weights triangles by area,
// and computes one light value a triangle on the device. It then rasterises and filters each map.
// Every path returns one entry per light map.
std::vector<uint32_t> LightMapMethodRadiosity::Generate()
{
    std::vector<Triangle>& triangles = m_Generator->GetTriangleList();
    std::vector<Vertex>& vertices = m_Generator->GetVertexList();
    // Checked at one byte a texel for the 8-bit maps. A bad size or invalid geometry stops the job
    // before the generator's lists are changed.
    if (!MapSizeIsUsable(m_Width, m_Height, 1, nullptr) || !GeometryIsValid(vertices, triangles))
        return NoMapsMade(m_Generator->GetLightMapCount());
    SetRasterSize(m_Width, m_Height, m_MinTriangleHeight);

    // Subdivision edits the generator's own triangle and vertex lists in place.
    SubdivideTriangles(triangles, vertices);
    // The stable sort groups each map's triangles while keeping their order, which GenerateMap's
    // cursor walk needs. The GPU geometry is built after it, so triangle indices match
    // m_TriangleLight.
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const Triangle& a, const Triangle& b) { return a.mapIndex < b.mapIndex; });

    GpuGeometry geometry(vertices, triangles);
    // The tree's largest triangle count is passed to the kernel source builders.
    m_MaxTriangleNumber = geometry.tree.GetMaxTriangleNumber();
    std::vector<float> weights(triangles.size(), 0.0f);
    double totalArea = 0.0;
    for (size_t i = 0; i < triangles.size(); ++i) {
        weights[i] =
            CalculateTriangleArea(vertices[triangles[i].ix], vertices[triangles[i].iy], vertices[triangles[i].iz]);
        totalArea += weights[i];
    }
    // The weights are area shares summing to 1. A total area of 0 gives all zeros.
    for (float& weight : weights)
        weight = totalArea > 0.0 ? float(weight / totalArea) : 0.0f;
    // One light value a triangle, zero until CalculateRadiosity writes it.
    m_TriangleLight.assign(triangles.size(), 0.0f);

    m_Cl = OpenCLUtil::GetSingletonPtr();
    // m_Geometry points at this local and is reset to null before returning.
    m_Geometry = &geometry;
    std::vector<uint32_t> result;
    // Init comes first so the second size check can ask the device. CalculateRadiosity runs only
    // when both checks pass.
    if (m_Cl->Init() && MapSizeIsUsable(m_Width, m_Height, 1, m_Cl) && CalculateRadiosity(weights)) {
        // The cursor carries over, so each GenerateMap starts where the previous one stopped.
        size_t cursor = 0;
        for (uint32_t m = 0; m < m_Generator->GetLightMapCount(); ++m)
            result.push_back(GenerateMap(m, cursor));
    } else {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Radiosity light maps are not made: the OpenCL job failed");
        result = NoMapsMade(m_Generator->GetLightMapCount());
    }
    // Destroy runs whether or not Init or the kernels succeeded.
    m_Cl->Destroy();
    m_Geometry = nullptr;
    m_TriangleLight.clear();
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Lightmap Method Radiosity Complete");
    return result;
}

// Computes base lighting, then two bounce passes with fade 500 and then 400; any failed base
// launch or pass returns false. With no triangles or no light, m_TriangleLight stays zero and true
// is returned.
bool LightMapMethodRadiosity::CalculateRadiosity(const std::vector<float>& weights)
{
    const std::vector<GraphicsLightObject*>& lights = m_Generator->GetLightList();
    if (m_Geometry->triangles.empty() || lights.empty()) {
        VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Radiosity: no triangles or no light, no light to spread");
        return true;
    }
    // The first light's GetDirection is used whatever its type, with w = 0.
    const Vector3 direction = lights.front()->GetDirection();
    float dir[4] = {direction.x, direction.y, direction.z, 0.0f};
    int count = int(m_Geometry->triangles.size());
    {
        KernelRun run(*m_Cl, GetBaseLightingSource(m_MaxTriangleNumber), "CalculateBaseLighting");
        namespace Argument = BaseLightingArgument;
        const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
        run.SetArguments(
            {BufferArgument(Argument::VERTICES, readOnly, m_Geometry->VertexBytes(), m_Geometry->vertices.data()),
             BufferArgument(Argument::TRIANGLES, readOnly, m_Geometry->TriangleBytes(), m_Geometry->triangles.data()),
             BufferArgument(Argument::NODES, readOnly, m_Geometry->NodeBytes(), m_Geometry->tree.GetTreeList()),
             BufferArgument(Argument::TRIANGLE_TABLE, readOnly, m_Geometry->TableBytes(),
                            m_Geometry->tree.GetTriangleTable()),
             BufferArgument(Argument::RESULT, OpenCLUtil::MEMORY_WRITE_ONLY, uint64_t(count) * sizeof(float),
                            m_TriangleLight.data()),
             ValueArgument(Argument::NUM, count), ValueArgument(Argument::DIRECTION, dir)});
        // One work item a triangle, writing straight into m_TriangleLight.
        if (!run.Launch(unsigned(count), false))
            return false;
    }
    return RadiosityOnce(weights, 500.0f) && RadiosityOnce(weights, 400.0f);
}

// Launches CalculateRadiosity over every triangle at offset 0, then in rounds that advance OFFSET
// by SENDER_COUNT (10). For 25 triangles, rounds is 25 / 10 + 1 = 3, giving launches at offsets 0,
// 10, 20 and 30.
bool LightMapMethodRadiosity::RadiosityOnce(const std::vector<float>& weights, float fade)
{
    int count = int(m_Geometry->triangles.size());
    // The senders' values stay as they were before the pass.
    std::vector<float> input = m_TriangleLight;
    std::vector<float> weightCopy = weights;
    int offset = 0;
    int calnum = 10;
    const uint64_t valueBytes = uint64_t(count) * sizeof(float);
    KernelRun run(*m_Cl, GetRadiositySource(m_MaxTriangleNumber), "CalculateRadiosity");
    namespace Argument = RadiosityArgument;
    const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
    run.SetArguments(
        {BufferArgument(Argument::VERTICES, readOnly, m_Geometry->VertexBytes(), m_Geometry->vertices.data()),
         BufferArgument(Argument::TRIANGLES, readOnly, m_Geometry->TriangleBytes(), m_Geometry->triangles.data()),
         BufferArgument(Argument::NODES, readOnly, m_Geometry->NodeBytes(), m_Geometry->tree.GetTreeList()),
         BufferArgument(Argument::TRIANGLE_TABLE, readOnly, m_Geometry->TableBytes(),
                        m_Geometry->tree.GetTriangleTable()),
         BufferArgument(Argument::INPUT, readOnly, valueBytes, input.data()),
         BufferArgument(Argument::WEIGHT, readOnly, valueBytes, weightCopy.data()),
         BufferArgument(Argument::OUTPUT, OpenCLUtil::MEMORY_READ_WRITE, valueBytes, m_TriangleLight.data()),
         ValueArgument(Argument::NUM, count), ValueArgument(Argument::FADE, fade),
         ValueArgument(Argument::OFFSET, offset), ValueArgument(Argument::SENDER_COUNT, calnum)});
    run.Launch(unsigned(count), false);
    const int rounds = count / calnum + 1;
    for (int round = 0; round < rounds; ++round) {
        offset += calnum;
        run.Update(ValueArgument(Argument::OFFSET, offset));
        // Only the last launch passes true as its second argument.
        run.Launch(unsigned(count), round == rounds - 1);
    }
    return run.Ok();
}

// Two filter runs: input into output with a final argument of 1, then output filtered in place
// with 0.
bool LightMapMethodRadiosity::FilterLightMap(unsigned char* input, unsigned char* output)
{
    return RunLightMapFilter(*m_Cl, FILTER_N_STEPS, input, output, m_Width, m_Height, 1) &&
           RunLightMapFilter(*m_Cl, FILTER_NINE_STEPS_ALL, output, output, m_Width, m_Height, 0);
}

// Rasterises this map's triangles with each triangle's light value, then filters the byte map into
// a calloc'd buffer handed to SaveLightMap. On failure the buffer is freed and LIGHTMAP_NOT_MADE
// returned. Texels no triangle covers stay 0 before filtering.
uint32_t LightMapMethodRadiosity::GenerateMap(uint32_t mapIndex, size_t& cursor)
{
    const size_t texels = size_t(m_Width) * m_Height;
    m_MapData.assign(texels, 0);
    const std::vector<Triangle>& triangles = m_Generator->GetTriangleList();
    const std::vector<Vertex>& vertices = m_Generator->GetVertexList();
    // The cursor ends on the next map's first triangle, or at the end of the list so
    // that a later map without triangles draws none of this map's.
    for (; cursor < triangles.size() && triangles[cursor].mapIndex <= mapIndex; ++cursor) {
        // DrawTexel reads this triangle's light through m_CurrentTriangle.
        m_CurrentTriangle = unsigned(cursor);
        const Triangle& t = triangles[cursor];
        DrawTriangle(&vertices[t.ix], &vertices[t.iy], &vertices[t.iz]);
    }
    auto* out = static_cast<unsigned char*>(std::calloc(texels, 1));
    // A failed calloc counts as a failed filter.
    const bool filtered = out != nullptr && FilterLightMap(m_MapData.data(), out);
    // The raster buffer is dropped after each map's filter.
    m_MapData.clear();
    if (!filtered) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Radiosity light map %u is not saved: its filter failed", mapIndex);
        std::free(out);
        return LIGHTMAP_NOT_MADE;
    }
    return SaveLightMap(m_Generator, mapIndex, m_Width, m_Height, out, PIXEL_FORMAT_L8);
}

// Writes the current triangle's light as one byte. Values clamp to [0, 1] and scale by 255 with
// truncation, so 0.5 gives 127 and 2.0 gives 255.
void LightMapMethodRadiosity::DrawTexel(int x, int y)
{
    const float light = m_TriangleLight[m_CurrentTriangle];
    const float clamped = light > 0.0f ? std::min(light, 1.0f) : 0.0f; // NaN gives 0 too
    // The index is row-major, y x width + x, so the rasteriser must pass x and y inside the map.
    m_MapData[size_t(y) * m_Width + size_t(x)] = static_cast<unsigned char>(clamped * 255.0f);
}

} // namespace ns_zarn
