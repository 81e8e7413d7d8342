// The normals of a height grid's points, encoded as the terrain's normal map holds them.
#include "TerrainNormals.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn {

namespace {

struct Vec {
    float x, y, z;
};

Vec Minus(const Vec& a, const Vec& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Scaled to length 1 by one division and three products, and left as it is when its
// length is 0, as the renderer does.
Vec Normalised(Vec v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0.0f) {
        const float inverse = 1.0f / length;
        v.x *= inverse;
        v.y *= inverse;
        v.z *= inverse;
    }
    return v;
}

uint8_t Encode(float component)
{
    return static_cast<uint8_t>((component + 1.0f) * 0.5f * 255.0f);
}

} // namespace

void EncodeNormals(const GridView& heights, const GridPlacement& placement, const GridRect& rect, uint8_t* out)
{
    const int last = int(heights.size) - 1;
    const size_t width = size_t(rect.right - rect.left + 1);
    for (int y = rect.top; y <= rect.bottom; ++y) {
        const int below = std::max(y - 1, 0), above = std::min(y + 1, last);
        uint8_t* store = out + size_t(rect.bottom - y) * width * 3;
        for (int x = rect.left; x <= rect.right; ++x) {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, last);
            auto point = [&](int px, int py) {
                return Vec{placement.columnX[px], heights.At(px, py), placement.rowZ[py]};
            };
            const Vec centre = point(x, y);
            // The neighbours in turn, from the one at x + 1 round through y + 1.
            const Vec toNeighbour[8] = {
                Minus(point(right, y), centre), Minus(point(right, above), centre),
                Minus(point(x, above), centre), Minus(point(left, above), centre),
                Minus(point(left, y), centre),  Minus(point(left, below), centre),
                Minus(point(x, below), centre), Minus(point(right, below), centre),
            };
            Vec sum{0.0f, 0.0f, 0.0f};
            for (int i = 0; i < 8; ++i) {
                const Vec face = Normalised(Cross(toNeighbour[i], toNeighbour[(i + 1) % 8]));
                sum = {sum.x + face.x, sum.y + face.y, sum.z + face.z};
            }
            const Vec normal = Normalised(sum);
            *store++ = Encode(normal.x);
            *store++ = Encode(normal.y);
            *store++ = Encode(normal.z);
        }
    }
}

} // namespace ns_zarn
