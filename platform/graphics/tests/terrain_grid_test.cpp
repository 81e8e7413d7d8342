// Brush edits on grids: the shapes' reach and falloff, and what each edit does.
#include "TerrainGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace ns_zarn {
namespace {

// A flat grid of the size, all at the height.
std::vector<float> Flat(uint32_t size, float height = 0.0f)
{
    // Widening to size_t before multiplying keeps the point count from being computed in uint32_t.
    return std::vector<float>(size_t(size) * size, height);
}

// Fills only the centre, radius, shape and style; any other BrushStamp fields keep their defaults.
BrushStamp Stamp(float x, float y, float radius, int shape, int style)
{
    BrushStamp stamp;
    stamp.centreX = x;
    stamp.centreY = y;
    stamp.radius = radius;
    stamp.shape = shape;
    stamp.style = style;
    return stamp;
}

// A brush shape and style, a point, and the weight the brush should give that point.
struct WeightCase {
    int shape;
    int style;
    float x, y;
    float weight;
};

// The brush centred at (10, 10) with radius 4: which points each shape reaches and
// how strongly.
TEST(TerrainGrid, EachShapeAndStyleWeighsPointsByItsFalloff)
{
    // Radius 4 at (10, 10). Solid shapes give 1 up to and on their rim: (14, 10) on the ring, (12,
    // 12) where |dx| + |dy| = 4 on the diamond. Outside the rim they give 0: (13, 13) lies 4.24
    // away. Paint values fit 1 - d / 4, with d the ring's distance, the square's larger offset, or
    // the diamond's summed offsets. For example, square (13, 11) gives 1 - 3/4 = 0.25 and diamond
    // (11, 12) gives 1 - (1 + 2)/4 = 0.25.
    const WeightCase cases[] = {
        {BUSH_TYPE_RING, BUSH_STYLE_SOLID, 10, 10, 1.0f},    {BUSH_TYPE_RING, BUSH_STYLE_SOLID, 14, 10, 1.0f},
        {BUSH_TYPE_RING, BUSH_STYLE_SOLID, 13, 13, 0.0f},    {BUSH_TYPE_SQUARE, BUSH_STYLE_SOLID, 13, 13, 1.0f},
        {BUSH_TYPE_SQUARE, BUSH_STYLE_SOLID, 15, 10, 0.0f},  {BUSH_TYPE_DIAMOND, BUSH_STYLE_SOLID, 12, 12, 1.0f},
        {BUSH_TYPE_DIAMOND, BUSH_STYLE_SOLID, 13, 12, 0.0f}, {BUSH_TYPE_RING, BUSH_STYLE_PAINT, 10, 10, 1.0f},
        {BUSH_TYPE_RING, BUSH_STYLE_PAINT, 12, 10, 0.5f},    {BUSH_TYPE_RING, BUSH_STYLE_PAINT, 14, 10, 0.0f},
        {BUSH_TYPE_SQUARE, BUSH_STYLE_PAINT, 13, 11, 0.25f}, {BUSH_TYPE_DIAMOND, BUSH_STYLE_PAINT, 11, 12, 0.25f},
    };
    for (const WeightCase& c : cases)
        EXPECT_FLOAT_EQ(BrushWeight(Stamp(10, 10, 4, c.shape, c.style), c.x, c.y), c.weight)
            << "shape " << c.shape << " style " << c.style << " at " << c.x << ", " << c.y;
}

TEST(TerrainGrid, RaisingFollowsTheFalloffAndReportsWhatChanged)
{
    std::vector<float> heights = Flat(21, 1.0f);
    const GridView grid{heights.data(), 21};
    // Each height grows by amount × weight: centre 1 + 2 × 1 = 3, (12, 10) 1 + 2 × 0.5 = 2.
    // Columns 6 and 14 have weight 0, so the changed rect runs from 7 to 13.
    const GridRect changed = RaiseGrid(grid, Stamp(10, 10, 4, BUSH_TYPE_RING, BUSH_STYLE_PAINT), 2.0f);
    EXPECT_FLOAT_EQ(grid.At(10, 10), 3.0f);
    EXPECT_FLOAT_EQ(grid.At(12, 10), 2.0f);
    EXPECT_FLOAT_EQ(grid.At(14, 10), 1.0f) << "the rim of a soft brush does not move";
    EXPECT_FLOAT_EQ(grid.At(0, 0), 1.0f);
    EXPECT_EQ(changed.left, 7);
    EXPECT_EQ(changed.right, 13);
    EXPECT_EQ(changed.top, 7);
    EXPECT_EQ(changed.bottom, 13);

    // A negative amount lowers by the same falloff.
    RaiseGrid(grid, Stamp(10, 10, 4, BUSH_TYPE_RING, BUSH_STYLE_PAINT), -2.0f);
    EXPECT_FLOAT_EQ(grid.At(10, 10), 1.0f);
}

TEST(TerrainGrid, ABrushAtTheEdgeIsClippedToTheGrid)
{
    std::vector<float> heights = Flat(9);
    // The square reaches x -3..3 and y 5..11 and is clipped to 0..3 and 5..8 on the 9 x 9 grid.
    const GridRect changed = RaiseGrid(GridView{heights.data(), 9}, Stamp(0, 8, 3, BUSH_TYPE_SQUARE, 0), 1.0f);
    EXPECT_EQ(changed.left, 0);
    EXPECT_EQ(changed.right, 3);
    EXPECT_EQ(changed.top, 5);
    EXPECT_EQ(changed.bottom, 8);
    // A brush wholly outside the grid changes nothing and reports an empty rect.
    EXPECT_TRUE(RaiseGrid(GridView{heights.data(), 9}, Stamp(40, 40, 3, BUSH_TYPE_RING, 0), 1.0f).IsEmpty());
}

TEST(TerrainGrid, SmoothingPullsAPeakTowardsItsNeighboursAndLeavesFlatGroundAlone)
{
    std::vector<float> heights = Flat(9);
    const GridView grid{heights.data(), 9};
    // Flat ground has nothing to smooth, and the rect is empty when no point moved.
    EXPECT_TRUE(SmoothGrid(grid, Stamp(4, 4, 3, BUSH_TYPE_SQUARE, 0), 1.0f).IsEmpty());
    grid.At(4, 4) = 9.0f;
    SmoothGrid(grid, Stamp(4, 4, 3, BUSH_TYPE_SQUARE, 0), 1.0f);
    // (3, 4) also gets 9 / 9 = 1. Had it read (4, 4) after (4, 4) moved to 1, its mean would have
    // been 1 / 9.
    EXPECT_FLOAT_EQ(grid.At(4, 4), 1.0f) << "the mean of the nine points around it, taken before any moved";
    EXPECT_FLOAT_EQ(grid.At(3, 4), 1.0f);
}

TEST(TerrainGrid, WavesRiseInRings)
{
    std::vector<float> heights = Flat(21);
    const GridView grid{heights.data(), 21};
    // Radius 8: peaks at the centre and again at the rim (distance 8), with the trough at distance
    // 4.
    WaveGrid(grid, Stamp(10, 10, 8, BUSH_TYPE_RING, 0), 1.0f);
    EXPECT_FLOAT_EQ(grid.At(10, 10), 1.0f);
    EXPECT_NEAR(grid.At(14, 10), -1.0f, 1e-5f) << "half a radius out is the trough";
    EXPECT_NEAR(grid.At(18, 10), 1.0f, 1e-5f);
}

TEST(TerrainGrid, AligningMovesTowardsTheTarget)
{
    std::vector<float> heights = Flat(9, 4.0f);
    const GridView grid{heights.data(), 9};
    // Each point moves by the amount times its distance to the target: (2, 4) goes 4 + 0.5 × (2 -
    // 4) = 3 and (6, 4) goes 4 + 0.5 × (6 - 4) = 5. (0, 4) lies outside the radius-2 square.
    AlignGrid(
        grid, Stamp(4, 4, 2, BUSH_TYPE_SQUARE, 0), [](int x, int) { return float(x); }, 0.5f);
    EXPECT_FLOAT_EQ(grid.At(2, 4), 3.0f);
    EXPECT_FLOAT_EQ(grid.At(6, 4), 5.0f);
    EXPECT_FLOAT_EQ(grid.At(0, 4), 4.0f);
}

TEST(TerrainGrid, PaintStaysWithinZeroAndOneInStepsABlendMapStores)
{
    std::vector<float> weights = Flat(9);
    const GridView grid{weights.data(), 9};
    // The centre would get 0.3. As a byte, 0.3 × 255 = 76.5, which the expectation below takes as
    // 77.
    PaintGrid(grid, Stamp(4, 4, 3, BUSH_TYPE_RING, BUSH_STYLE_PAINT), 0.3f);
    for (float weight : weights)
        EXPECT_EQ(BlendByteToWeight(BlendWeightToByte(weight)), weight) << "each weight is exactly a stored byte";
    EXPECT_FLOAT_EQ(grid.At(4, 4), BlendByteToWeight(77));
    // Five strokes of 0.3 add up to more than 1 and must stop at exactly 1. Five negative strokes
    // must then stop at exactly 0.
    for (int i = 0; i < 5; ++i)
        PaintGrid(grid, Stamp(4, 4, 3, BUSH_TYPE_RING, BUSH_STYLE_SOLID), 0.3f);
    EXPECT_EQ(grid.At(4, 4), 1.0f);
    for (int i = 0; i < 5; ++i)
        PaintGrid(grid, Stamp(4, 4, 3, BUSH_TYPE_RING, BUSH_STYLE_SOLID), -0.3f);
    EXPECT_EQ(grid.At(4, 4), 0.0f);
}

} // namespace
} // namespace ns_zarn
