// The errors of a terrain's coarser levels of detail: the renderer's triangles, and every square a change reaches.
#include "TerrainDetailErrors.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace ns_zarn {
namespace {

using Reports = std::map<std::tuple<int, int, int>, float>; // (x, y, level) -> error

Reports ErrorsOf(std::vector<float>& heights, uint32_t size, const GridRect& rect, int levels)
{
    Reports reports;
    ForEachDetailError(GridView{heights.data(), size}, rect, levels, [&](int x, int y, int level, float error) {
        EXPECT_TRUE(reports.emplace(std::make_tuple(x, y, level), error).second)
            << "(" << x << ", " << y << ") reported twice at level " << level;
    });
    return reports;
}

// The squares of step 2 are cut from lower left to upper right in even rows of
// squares and the other way in odd ones: one raised corner shows on the diagonal
// only where the cut runs through it.
TEST(TerrainDetailErrors, TheSquaresAreCutAsTheRendererCutsThem)
{
    const uint32_t size = 5;
    std::vector<float> heights(size * size, 0.0f);
    heights[4 * size + 2] = 4.0f; // (2, 4): the upper right corner of the odd-row square at (0, 2)
    const Reports errors = ErrorsOf(heights, size, {0, 0, 4, 4}, 2);
    EXPECT_EQ(errors.at({1, 3, 0}), 0.0f) << "odd row: the cut from (2, 2) to (0, 4) misses the raised corner";
    EXPECT_EQ(errors.at({2, 3, 0}), 2.0f) << "on the square's right side, halfway up to the raised corner";
    EXPECT_EQ(errors.at({3, 3, 0}), 2.0f) << "odd row: the cut from (4, 2) to (2, 4) runs through it";
    EXPECT_EQ(errors.at({1, 1, 0}), 0.0f);
    EXPECT_EQ(errors.count({2, 4, 0}), 0u) << "a point the level keeps has no error";

    heights.assign(size * size, 0.0f);
    heights[2 * size + 2] = 4.0f; // (2, 2): the upper right corner of the even-row square at (0, 0)
    EXPECT_EQ(ErrorsOf(heights, size, {0, 0, 4, 4}, 2).at({1, 1, 0}), 2.0f) << "even row: cut from (0, 0) to (2, 2)";
}

TEST(TerrainDetailErrors, APlaneHasNoErrorAtAnyLevel)
{
    const uint32_t size = 17;
    std::vector<float> heights(size * size);
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x)
            heights[y * size + x] = 0.5f * float(x) - 0.25f * float(y) + 3.0f;
    const Reports errors = ErrorsOf(heights, size, {0, 0, 16, 16}, 4);
    // At each level (steps 2, 4 and 8) every point but those the level keeps.
    EXPECT_EQ(errors.size(), size_t((289 - 9 * 9) + (289 - 5 * 5) + (289 - 3 * 3)));
    for (const auto& [point, error] : errors)
        EXPECT_NEAR(error, 0.0f, 1e-4f);
}

// Errors of a part of the grid are those of the whole grid, and every square that
// holds a point of the part is looked at whole.
TEST(TerrainDetailErrors, APartReportsEverySquareItsPointsLieInAsTheWholeGridDoes)
{
    const uint32_t size = 33;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> height(-5.0f, 5.0f);
    std::vector<float> heights(size * size);
    for (float& h : heights)
        h = height(random);
    const int levels = 5;
    const Reports whole = ErrorsOf(heights, size, {0, 0, 32, 32}, levels);
    const GridRect parts[] = {{9, 13, 14, 15}, {0, 0, 0, 0}, {32, 30, 40, 32}, {-3, 16, 5, 16}};
    for (const GridRect& part : parts) {
        SCOPED_TRACE(testing::Message() << part.left << ", " << part.top << " .. " << part.right << ", "
                                        << part.bottom);
        const Reports errors = ErrorsOf(heights, size, part, levels);
        for (const auto& [point, error] : errors)
            EXPECT_EQ(error, whole.at(point));
        const GridRect clipped = ClipToGrid(part, size);
        for (int level = 1; level < levels; ++level) {
            const int step = 1 << level;
            for (const auto& [point, error] : whole) {
                const auto [x, y, reported] = point;
                if (reported != level - 1)
                    continue;
                // The square of the point (the last row and column go with the squares below them).
                const int i = std::min(x / step * step, int(size) - 1 - step);
                const int j = std::min(y / step * step, int(size) - 1 - step);
                const bool holdsChange =
                    clipped.left <= i + step && clipped.right >= i && clipped.top <= j + step && clipped.bottom >= j;
                if (holdsChange) {
                    EXPECT_EQ(errors.count(point), 1u) << "(" << x << ", " << y << ") at level " << level - 1;
                }
            }
        }
    }
}

} // namespace
} // namespace ns_zarn
