// Brush edits on square grids of floats: weights, the reach of a brush and each edit.
#include "TerrainGrid.h"

#include "Angles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ns_zarn {

namespace {
// A NaN comes out as 0: std::max(0.0f, NaN) keeps 0 because the comparison with NaN is false, and
// std::min then keeps it too.
float Clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

// Distance from the centre in the brush's own measure: 1 on its rim.
float ShapeDistance(const BrushStamp& brush, float x, float y)
{
    // Both offsets are divided by the radius so the rim lies at 1. BrushWeight calls this only
    // after making sure the radius is above zero. Example, radius 4, point 2 right and 2 down:
    // square gives 0.5, diamond gives 1.0 (on the rim), circle gives about 0.71.
    const float dx = std::fabs(x - brush.centreX) / brush.radius;
    const float dy = std::fabs(y - brush.centreY) / brush.radius;
    switch (brush.shape) {
    case BUSH_TYPE_SQUARE:
        return std::max(dx, dy);
    case BUSH_TYPE_DIAMOND:
        return dx + dy;
    // BUSH_TYPE_RING and any shape value not named above use the straight-line distance.
    default:
        return std::sqrt(dx * dx + dy * dy);
    }
}

// Calls change(x, y, weight) for every grid point the brush weighs above zero.
template <typename Change>
GridRect ForEachWeighted(const GridView& grid, const BrushStamp& brush, Change&& change)
{
    // Only the square around the brush is walked. Points in its corners that fall outside the
    // shape get weight 0 and are skipped.
    const GridRect reach = BrushRect(brush, grid.size);
    GridRect changed;
    for (int y = reach.top; y <= reach.bottom; ++y)
        for (int x = reach.left; x <= reach.right; ++x) {
            const float weight = BrushWeight(brush, float(x), float(y));
            // A point counts as changed only when change says its value really moved. The result
            // is the bounding box of those points, so it can hold unchanged points between them.
            if (weight > 0.0f && change(x, y, weight))
                changed.Merge({x, y, x, y});
        }
    return changed;
}

// Sets a point, answering whether it changed.
bool Store(float& point, float value)
{
    // The comparison is exact, so an edit that adds nothing (amount 0, or a product too small to
    // move the float) leaves the returned rectangle empty.
    if (point == value)
        return false;
    point = value;
    return true;
}
} // namespace

float BrushWeight(const BrushStamp& brush, float x, float y)
{
    // A zero or negative radius reaches nothing, and returning here keeps ShapeDistance from
    // dividing by zero.
    if (brush.radius <= 0.0f)
        return 0.0f;
    const float distance = ShapeDistance(brush, x, y);
    if (distance > 1.0f)
        return 0.0f;
    // For paint, distance 0.25 gives 0.75 and the rim gives 0, so ForEachWeighted skips rim
    // points. A solid brush gives its rim points the full weight of 1.
    return brush.style == BUSH_STYLE_PAINT ? 1.0f - distance : 1.0f;
}

GridRect BrushRect(const BrushStamp& brush, uint32_t size)
{
    GridRect rect;
    if (size == 0 || brush.radius <= 0.0f)
        return rect;
    const int last = int(size) - 1;
    // ceil and floor keep only the whole grid points within the radius. Example: centre 10.5,
    // radius 2 gives left ceil(8.5) = 9 and right floor(12.5) = 12. A brush wholly off the grid
    // ends with left > right, which counts as empty.
    rect.left = std::max(0, int(std::ceil(brush.centreX - brush.radius)));
    rect.right = std::min(last, int(std::floor(brush.centreX + brush.radius)));
    rect.top = std::max(0, int(std::ceil(brush.centreY - brush.radius)));
    rect.bottom = std::min(last, int(std::floor(brush.centreY + brush.radius)));
    return rect;
}

GridRect ClipToGrid(const GridRect& rect, uint32_t size)
{
    // For size 0, last is -1, so right falls below left and the result is empty. Every empty
    // result is returned as the default rectangle.
    const int last = int(size) - 1;
    const GridRect clipped{std::max(0, rect.left), std::max(0, rect.top), std::min(last, rect.right),
                           std::min(last, rect.bottom)};
    return clipped.IsEmpty() ? GridRect() : clipped;
}

GridRect RaiseGrid(GridView grid, const BrushStamp& brush, float amount)
{
    // Each point reads and writes only itself, so the order of visits does not matter.
    return ForEachWeighted(
        grid, brush, [&](int x, int y, float weight) { return Store(grid.At(x, y), grid.At(x, y) + amount * weight); });
}

GridRect SmoothGrid(GridView grid, const BrushStamp& brush, float strength)
{
    strength = Clamp01(strength);
    const GridRect reach = BrushRect(brush, grid.size);
    if (reach.IsEmpty())
        return reach;
    const int width = reach.right - reach.left + 1;
    // The means are stored row by row for reach only, at an offset of (y - top) x width + (x -
    // left).
    std::vector<float> means(size_t(width) * size_t(reach.bottom - reach.top + 1));
    const int last = int(grid.size) - 1;
    for (int y = reach.top; y <= reach.bottom; ++y)
        for (int x = reach.left; x <= reach.right; ++x) {
            float sum = 0.0f;
            int count = 0;
            // The neighbour window is clipped to the grid, so a corner averages 4 points, an edge
            // point 6 and an inner point 9. count is never 0, because the point itself is always
            // included.
            for (int ny = std::max(0, y - 1); ny <= std::min(last, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(last, x + 1); ++nx) {
                    sum += grid.At(nx, ny);
                    ++count;
                }
            means[size_t(y - reach.top) * width + size_t(x - reach.left)] = sum / float(count);
        }
    // ForEachWeighted visits only points inside reach, so the index into means stays inside the
    // buffer.
    return ForEachWeighted(grid, brush, [&](int x, int y, float weight) {
        const float mean = means[size_t(y - reach.top) * width + size_t(x - reach.left)];
        // Example: value 2, mean 5, strength 0.5, weight 1 gives 2 + 3 x 0.5 = 3.5.
        return Store(grid.At(x, y), grid.At(x, y) + (mean - grid.At(x, y)) * strength * weight);
    });
}

GridRect WaveGrid(GridView grid, const BrushStamp& brush, float amount)
{
    return ForEachWeighted(grid, brush, [&](int x, int y, float weight) {
        // This is the straight-line distance whatever the brush shape. Example with radius 8: d =
        // 2 gives cos(pi/2) = 0, d = 4 gives -1 (the ground is lowered), and d = 0 gives +1.
        const float distance = std::hypot(float(x) - brush.centreX, float(y) - brush.centreY);
        const float ring = std::cos(TWO_PI * distance / brush.radius);
        return Store(grid.At(x, y), grid.At(x, y) + amount * weight * ring);
    });
}

GridRect AlignGrid(GridView grid, const BrushStamp& brush, const std::function<float(int x, int y)>& target,
                   float strength)
{
    // The target is called once for each point that has a weight above zero.
    strength = Clamp01(strength);
    return ForEachWeighted(grid, brush, [&](int x, int y, float weight) {
        return Store(grid.At(x, y), grid.At(x, y) + (target(x, y) - grid.At(x, y)) * strength * weight);
    });
}

GridRect PaintGrid(GridView grid, const BrushStamp& brush, float amount)
{
    return ForEachWeighted(grid, brush, [&](int x, int y, float weight) {
        // The sum is rounded to a byte and back, so a stored weight is always k/255. Example:
        // 128/255 plus 0.001 gives 128.255 x 255 / 255, which rounds back to byte 128. Store then
        // sees the same value and reports no change.
        return Store(grid.At(x, y), BlendByteToWeight(BlendWeightToByte(grid.At(x, y) + amount * weight)));
    });
}

uint8_t BlendWeightToByte(float weight)
{
    // Clamping first makes out-of-range weights saturate: -0.2 becomes 0 and 1.3 becomes 255.
    // lround sends 0.5 (127.5) to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(weight) * 255.0f));
}

float BlendByteToWeight(uint8_t value)
{
    // Byte 255 gives exactly 1.0 and byte 0 gives 0.
    return float(value) / 255.0f;
}

} // namespace ns_zarn
