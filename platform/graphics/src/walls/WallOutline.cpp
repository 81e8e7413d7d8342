// Outline checks: repeated corners, rooms without area, crossing edges.
#include "WallOutline.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn::walls {

namespace {
struct Point {
    double x, y;
};

Point At(const std::vector<Vector2>& corners, size_t index)
{
    const Vector2& corner = corners[index % corners.size()];
    return {corner.x, corner.y};
}

// The turn from a to b to c: positive counter-clockwise, 0 on one line.
double Turn(const Point& a, const Point& b, const Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int Sign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

// Whether p, known to lie on the line through a and b, lies within the segment.
bool WithinSegment(const Point& a, const Point& b, const Point& p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether the closed segments a-b and c-d share a point.
bool SegmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const int abc = Sign(Turn(a, b, c)), abd = Sign(Turn(a, b, d));
    const int cda = Sign(Turn(c, d, a)), cdb = Sign(Turn(c, d, b));
    if (abc != abd && cda != cdb && abc != 0 && abd != 0 && cda != 0 && cdb != 0)
        return true;
    return (abc == 0 && WithinSegment(a, b, c)) || (abd == 0 && WithinSegment(a, b, d)) ||
           (cda == 0 && WithinSegment(c, d, a)) || (cdb == 0 && WithinSegment(c, d, b));
}

// Outlines whose area is this small beside their extent squared lie on one line.
constexpr double AREA_TOLERANCE = 1e-9;

double SquaredExtent(const std::vector<Vector2>& corners)
{
    double extent = 0.0;
    for (const Vector2& corner : corners)
        extent =
            std::max({extent, std::abs(double(corner.x - corners[0].x)), std::abs(double(corner.y - corners[0].y))});
    return extent * extent;
}

// Whether the corner turns straight back along the edge it came from.
bool FoldsBack(const Point& before, const Point& corner, const Point& after)
{
    const double along = (corner.x - before.x) * (after.x - corner.x) + (corner.y - before.y) * (after.y - corner.y);
    return Turn(before, corner, after) == 0.0 && along < 0.0;
}
} // namespace

double TwiceSignedArea(const std::vector<Vector2>& corners)
{
    double area = 0.0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = At(corners, i), b = At(corners, i + 1);
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool OutlineCrossesItself(const std::vector<Vector2>& corners)
{
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        if (FoldsBack(At(corners, i + count - 1), At(corners, i), At(corners, i + 1)))
            return true;
        // Edges that share no corner with edge i (its neighbours meet it at a corner).
        for (size_t j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1)
                continue;
            if (SegmentsMeet(At(corners, i), At(corners, i + 1), At(corners, j), At(corners, j + 1)))
                return true;
        }
    }
    return false;
}

bool CleanOutline(const std::vector<Vector2>& outline, std::vector<Vector2>& corners, std::string& reason)
{
    corners.clear();
    for (const Vector2& corner : outline) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) {
            reason = "a corner is not a finite point";
            return false;
        }
        if (corners.empty() || corners.back() != corner)
            corners.push_back(corner);
    }
    while (corners.size() > 1 && corners.back() == corners.front())
        corners.pop_back();
    if (corners.size() < 3) {
        reason = "fewer than three distinct corners";
        return false;
    }
    if (std::abs(TwiceSignedArea(corners)) <= AREA_TOLERANCE * SquaredExtent(corners)) {
        reason = "the corners enclose no area";
        return false;
    }
    if (OutlineCrossesItself(corners)) {
        reason = "edges of the outline cross";
        return false;
    }
    return true;
}

std::vector<Vector2> CircleOutline(float radius, unsigned segments)
{
    std::vector<Vector2> ring;
    for (unsigned i = 0; i < segments; ++i) {
        const double angle = 2.0 * M_PI * double(i) / double(segments);
        ring.emplace_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
    }
    return ring;
}

} // namespace ns_zarn::walls
