// Terrain height tiles: copies share what did not change, and put back bit-exactly only what differs.
#include "TerrainHeightTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace ns_zarn {
namespace {

// A grid over more than one tile, its last tiles cut short.
constexpr uint32_t SIZE = 2 * TerrainHeightTiles::TILE_SIDE + 9;

std::vector<float> Ramp()
{
    std::vector<float> heights(size_t(SIZE) * SIZE);
    for (size_t i = 0; i < heights.size(); ++i)
        heights[i] = float(i) * 0.25f;
    return heights;
}

// Sets the points of rect on the grid to value and tells the tiles the whole rect, as
// a brush edit over the grid's edge does.
void Edit(std::vector<float>& heights, TerrainHeightTiles& tiles, const GridRect& rect, float value)
{
    for (int y = rect.top; y <= std::min(rect.bottom, int(SIZE) - 1); ++y)
        for (int x = rect.left; x <= std::min(rect.right, int(SIZE) - 1); ++x)
            heights[size_t(y) * SIZE + size_t(x)] = value;
    tiles.MarkChanged(rect);
}

void ExpectRect(const GridRect& actual, const GridRect& expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(TerrainHeightTiles, ACopyAfterAnEditSharesEveryTileTheEditMissed)
{
    std::vector<float> heights = Ramp();
    TerrainHeightTiles tiles;
    tiles.Reset(SIZE);
    const TerrainHeightTiles::Copy before = tiles.Take(heights.data());
    ASSERT_EQ(before.size(), 9u);
    EXPECT_EQ(tiles.Take(heights.data()), before) << "nothing changed: every tile shared";

    Edit(heights, tiles, {70, 3, 72, 5}, 7.0f); // within the tile of the first row, second column
    const TerrainHeightTiles::Copy after = tiles.Take(heights.data());
    for (size_t tile = 0; tile < after.size(); ++tile)
        EXPECT_EQ(after[tile] == before[tile], tile != 1) << "tile " << tile;
    EXPECT_EQ(TerrainHeightTiles::BytesOf({&before, &after}),
              (heights.size() + TerrainHeightTiles::TILE_SIDE * TerrainHeightTiles::TILE_SIDE) * sizeof(float));
}

// Several edits between two copies, over tile borders and the grid's edges, each
// put back bit-exactly, back and forth, with the points that changed answered.
TEST(TerrainHeightTiles, CopiesAcrossSeveralEditsRestoreBitExactlyAndAnswerWhatChanged)
{
    std::vector<float> heights = Ramp();
    heights[5] = -0.0f; // a value only its bits tell from 0
    heights[6] = std::numeric_limits<float>::denorm_min();
    TerrainHeightTiles tiles;
    tiles.Reset(SIZE);
    const std::vector<float> original = heights;
    const TerrainHeightTiles::Copy first = tiles.Take(heights.data());
    Edit(heights, tiles, {60, 60, 70, 66}, 1.0f);           // over four tiles
    Edit(heights, tiles, {130, 0, int(SIZE) + 5, 2}, 2.0f); // over the right edge
    Edit(heights, tiles, {4, 0, 6, 0}, 0.0f);               // over -0 and the denormal
    const std::vector<float> edited = heights;
    const TerrainHeightTiles::Copy second = tiles.Take(heights.data());

    GridRect changed;
    ASSERT_TRUE(tiles.Restore(first, heights.data(), changed));
    EXPECT_EQ(0, std::memcmp(heights.data(), original.data(), heights.size() * sizeof(float)));
    ExpectRect(changed, {4, 0, int(SIZE) - 1, 66});

    ASSERT_TRUE(tiles.Restore(second, heights.data(), changed));
    EXPECT_EQ(0, std::memcmp(heights.data(), edited.data(), heights.size() * sizeof(float)));
    ExpectRect(changed, {4, 0, int(SIZE) - 1, 66});

    ASSERT_TRUE(tiles.Restore(second, heights.data(), changed));
    EXPECT_TRUE(changed.IsEmpty()) << "the heights already are the copy";
}

// An edit after a restore is seen by the next copy and the next restore, also where
// the edit puts back what the copy holds.
TEST(TerrainHeightTiles, EditsAfterARestoreAreCopiedAndTakenBack)
{
    std::vector<float> heights = Ramp();
    TerrainHeightTiles tiles;
    tiles.Reset(SIZE);
    const std::vector<float> original = heights;
    const TerrainHeightTiles::Copy first = tiles.Take(heights.data());
    Edit(heights, tiles, {10, 10, 12, 12}, 5.0f);
    const TerrainHeightTiles::Copy second = tiles.Take(heights.data());
    GridRect changed;
    ASSERT_TRUE(tiles.Restore(first, heights.data(), changed));

    Edit(heights, tiles, {11, 11, 11, 11}, 9.0f);
    const TerrainHeightTiles::Copy third = tiles.Take(heights.data());
    EXPECT_NE(third[0], first[0]);
    ASSERT_TRUE(tiles.Restore(second, heights.data(), changed));
    EXPECT_EQ(heights[11 * SIZE + 11], 5.0f);
    ASSERT_TRUE(tiles.Restore(third, heights.data(), changed));
    EXPECT_EQ(heights[11 * SIZE + 11], 9.0f);
    EXPECT_EQ(heights[10 * SIZE + 10], original[10 * SIZE + 10]);
    ExpectRect(changed, {10, 10, 12, 12});
}

TEST(TerrainHeightTiles, ACopyOfAGridOfAnotherSizeIsRefused)
{
    std::vector<float> heights = Ramp();
    TerrainHeightTiles tiles;
    tiles.Reset(SIZE);
    const TerrainHeightTiles::Copy copy = tiles.Take(heights.data());
    tiles.Reset(TerrainHeightTiles::TILE_SIDE + 1);
    std::vector<float> small(size_t(TerrainHeightTiles::TILE_SIDE + 1) * (TerrainHeightTiles::TILE_SIDE + 1), 3.0f);
    GridRect changed;
    EXPECT_FALSE(tiles.Restore(copy, small.data(), changed));
    EXPECT_EQ(small.front(), 3.0f);
}

} // namespace
} // namespace ns_zarn
