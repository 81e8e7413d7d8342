// How far the terrain's coarser levels of detail lie from the heights they leave out.
#pragma once

#include "TerrainGrid.h"

#include <algorithm>

namespace ns_zarn {

// For each coarser level of detail of a height grid (the level with step s = 2^n,
// n = 1 .. levels - 1, keeps every s-th point) and each point near rect that the
// level leaves out: the height the level's triangles give there minus the point's
// own height, reported as report(x, y, n - 1, error). The triangles are laid as the
// terrain's renderer lays them: squares of step s, cut from the lower left to the
// upper right corner in even rows of squares and the other way in odd ones. Each
// level looks at the squares that hold a point of rect (and, as the renderer's own
// calculation does, one square more before them), so the errors of every square a
// change in rect touched are reported. Answers the points looked at; the grid's
// size is 2^k + 1.
template <typename Report>
GridRect ForEachDetailError(const GridView& grid, const GridRect& rect, int levels, Report&& report)
{
    const int size = int(grid.size);
    GridRect reached = ClipToGrid(rect, grid.size);
    if (reached.IsEmpty())
        return reached;
    const GridRect changed = reached;
    for (int level = 1; level < levels; ++level) {
        const int step = 1 << level;
        if (step >= size)
            break;
        // The squares of this level that hold a changed point, and one more before.
        const int left = std::max(0, changed.left - step) / step * step;
        const int top = std::max(0, changed.top - step) / step * step;
        const int right = std::min(size - 1 - step, changed.right / step * step);
        const int bottom = std::min(size - 1 - step, changed.bottom / step * step);
        reached.Merge({left, top, right + step, bottom + step});
        const float toShare = 1.0f / float(step);
        for (int j = top; j <= bottom; j += step) {
            const bool turned = (j / step) % 2 != 0;
            // Each square holds its lower row and left column; the grid's last row
            // and column go with the squares along them.
            const int lastY = j == size - 1 - step ? step : step - 1;
            for (int i = left; i <= right; i += step) {
                const float h0 = grid.At(i, j), h1 = grid.At(i + step, j);
                const float h2 = grid.At(i, j + step), h3 = grid.At(i + step, j + step);
                const int lastX = i == size - 1 - step ? step : step - 1;
                for (int y = 0; y <= lastY; ++y) {
                    const float down = float(y) * toShare;
                    for (int x = y == 0 ? 1 : 0; x <= lastX; ++x) {
                        if (x == 0 && y == step)
                            continue; // a point this level keeps
                        if (x == step && (y == 0 || y == step))
                            continue;
                        const float across = float(x) * toShare;
                        float between;
                        if (!turned)
                            between = across > down ? h0 + across * (h1 - h0) + down * (h3 - h1)
                                                    : h0 + down * (h2 - h0) + across * (h3 - h2);
                        else
                            between = across > 1.0f - down
                                          ? h3 + (1.0f - across) * (h2 - h3) + (1.0f - down) * (h1 - h3)
                                          : h0 + across * (h1 - h0) + down * (h2 - h0);
                        report(i + x, j + y, level - 1, between - grid.At(i + x, j + y));
                    }
                }
            }
        }
    }
    return reached;
}

} // namespace ns_zarn
