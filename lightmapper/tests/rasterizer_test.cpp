// Tests of the light-map rasterizer and the ray-tracing samples.
#include "LightMapMethodRayTracing.h"
#include "LightMapRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace ns_zarn {
namespace {

using Vertex = LightMapGenerator::Vertex;

// Builds a vertex whose position and map coordinates are both (u, v), with z = 0 and the normal
// along +z, so a test can place a triangle directly in map space.
Vertex At(float u, float v)
{
    return Vertex{{u, v, 0}, 0, 0, 1, u, v};
}

// Records the texels it is asked to draw, in order.
class RecordingRasterizer : public LightMapRasterizer {
public:
    // The raster size is set before any drawing. A minHeight of 0 keeps even the thinnest test
    // triangles, so only the cases below that pass a larger value test the height cutoff.
    RecordingRasterizer(unsigned int width, unsigned int height, float minHeight = 0.0f)
    {
        SetRasterSize(width, height, minHeight);
    }
    // Passes the addresses of the caller's vertices. Temporaries built with At live until the end
    // of the full expression, so they outlast the call.
    void Draw(const Vertex& a, const Vertex& b, const Vertex& c) { DrawTriangle(&a, &b, &c); }
    // Exposes the protected half-triangle walk. The apex is at column x0 on row y, the rows run
    // down to y1, and left and right are the per-row slopes of the span's edges.
    void Top(int x0, int y, int y1, float left, float right) { DrawTopTriangle(x0, y, y1, left, right); }
    std::vector<std::pair<int, int>> texels;

protected:
    // Records each texel instead of writing one, so the tests can check both coverage and order.
    void DrawTexel(int x, int y) override { texels.emplace_back(x, y); }
};

// The two triangles share a diagonal, so texels on it may be reported twice. Collecting them in a
// set checks that all 8 x 6 = 48 texels are covered, while the loop checks that none falls outside
// the map.
TEST(LightMapRasterizer, FillsTheWholeMapForTwoTrianglesCoveringIt)
{
    RecordingRasterizer raster(8, 6);
    raster.Draw(At(0, 0), At(1, 0), At(1, 1));
    raster.Draw(At(0, 0), At(1, 1), At(0, 1));
    std::set<std::pair<int, int>> covered(raster.texels.begin(), raster.texels.end());
    EXPECT_EQ(covered.size(), 48u);
    for (const auto& texel : raster.texels) {
        EXPECT_GE(texel.first, 0);
        EXPECT_LT(texel.first, 8);
        EXPECT_GE(texel.second, 0);
        EXPECT_LT(texel.second, 6);
    }
}

// With slopes of -1 and +1 and rows 2 to 4, the span widens by one texel on each side per row: 1
// texel on row 2 (the apex (5, 2), drawn first), then 3, then 5, so 9 in total.
TEST(LightMapRasterizer, TheTopRowOfATopTriangleGetsOnlyItsApex)
{
    RecordingRasterizer raster(16, 16);
    raster.Top(5, 2, 4, -1.0f, 1.0f);
    ASSERT_FALSE(raster.texels.empty());
    EXPECT_EQ(raster.texels.front(), std::make_pair(5, 2));
    int onTopRow = 0;
    for (const auto& texel : raster.texels)
        onTopRow += texel.second == 2 ? 1 : 0;
    EXPECT_EQ(onTopRow, 1);
    EXPECT_EQ(raster.texels.size(), 1u + 3u + 5u);
}

struct NothingCase {
    const char* name;
    unsigned int width, height;
    Vertex a, b, c;
    float minHeight;
};

// Each case has zero height in v, zero area, a map only one texel wide or high, or a v extent
// (0.01) below the minimum height (0.05). The test requires that none of them reports a single
// texel.
TEST(LightMapRasterizer, DrawsNothingForDegenerateTrianglesThinPartsAndTinyMaps)
{
    const NothingCase cases[] = {
        {"flat in v", 16, 16, At(0, 0.5f), At(1, 0.5f), At(0.5f, 0.5f), 0.0f},
        {"no area in uv", 16, 16, At(0, 0), At(0.5f, 0.5f), At(1, 1), 0.0f},
        {"one column", 1, 16, At(0, 0), At(1, 0), At(0, 1), 0.0f},
        {"one row", 16, 1, At(0, 0), At(1, 0), At(0, 1), 0.0f},
        {"thinner than the minimum", 16, 16, At(0, 0), At(1, 0), At(0, 0.01f), 0.05f},
    };
    for (const NothingCase& c : cases) {
        RecordingRasterizer raster(c.width, c.height, c.minHeight);
        raster.Draw(c.a, c.b, c.c);
        EXPECT_TRUE(raster.texels.empty()) << c.name;
    }
}

TEST(LightMapRasterizer, SpansReachingFarOutsideTheMapAreClamped)
{
    // Coordinates far beyond [0, 1]: the spans are cut to the map before they are walked.
    RecordingRasterizer raster(4, 4);
    // The base runs from u = -1e6 to 1e6. An unclamped span would walk millions of columns, so the
    // size bound below catches a span that is walked before it is cut.
    raster.Draw(At(-1e6f, 0), At(1e6f, 0), At(0.5f, 1));
    for (const auto& texel : raster.texels) {
        EXPECT_GE(texel.first, 0);
        EXPECT_LT(texel.first, 4);
    }
    EXPECT_FALSE(raster.texels.empty());
    EXPECT_LE(raster.texels.size(), 16u * 2u);
}

// Reaches the ray-traced method's samples.
class SamplingMethod : public LightMapMethodRayTracing {
public:
    SamplingMethod(unsigned int width, unsigned int height)
    {
        // The method's map dimension and the raster size are set to the same 9 x 9 size, so a
        // sample's index p and its texel coordinates refer to one grid.
        SetMapDimension(width, height);
        SetRasterSize(width, height, 0.0f);
    }
    void Draw(unsigned int triangle, const Vertex& a, const Vertex& b, const Vertex& c)
    {
        // The sample records take their triangle index from m_CurrentTriangle, so it must be set
        // before the triangle is drawn.
        m_CurrentTriangle = triangle;
        DrawTriangle(&a, &b, &c);
    }
    const std::map<std::string, KdTree::PixelD>& Samples() const { return m_PixelMap; }
};

// The second triangle is drawn after the first, and where both cover a texel its sample replaces
// the first one. This is why some sample must carry t == 1. For each texel the weights must sum to
// 1, and c may fall below 0 only by rounding.
TEST(RayTracingSamples, WeightsAreClampedOntoTheTriangleAndTheLastTriangleWins)
{
    SamplingMethod method(9, 9);
    method.Draw(0, At(0, 0), At(1, 0), At(1, 1));
    method.Draw(1, At(0.1f, 0.05f), At(0.93f, 0.07f), At(0.42f, 0.88f));
    ASSERT_FALSE(method.Samples().empty());
    bool secondWon = false;
    for (const auto& entry : method.Samples()) {
        const KdTree::PixelD& sample = entry.second;
        EXPECT_GE(sample.a, 0.0f);
        EXPECT_GE(sample.b, 0.0f);
        EXPECT_GE(sample.c, -1e-6f);
        EXPECT_NEAR(sample.a + sample.b + sample.c, 1.0f, 1e-6f);
        // p is the row-major texel index on the 9-wide map, p = y * 9 + x. The map key must spell
        // the same texel as "x_y".
        const int x = int(sample.p % 9), y = int(sample.p / 9);
        EXPECT_EQ(entry.first, std::to_string(x) + "_" + std::to_string(y));
        secondWon = secondWon || sample.t == 1;
    }
    EXPECT_TRUE(secondWon);
    // Texel (8, 8) is the corner (1, 1): only the first triangle reaches it, all on C.
    const KdTree::PixelD& corner = method.Samples().at("8_8");
    // On a 9 x 9 map texel 8 lies at 8 / (9 - 1) = 1, which is the first triangle's third vertex
    // At(1, 1). Its whole weight therefore falls on c.
    EXPECT_EQ(corner.t, 0u);
    EXPECT_NEAR(corner.c, 1.0f, 1e-6f);
}

} // namespace
} // namespace ns_zarn
