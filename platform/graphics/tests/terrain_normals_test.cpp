// The normals of a height grid as the terrain's normal map holds them: planes, the grid's edges and the row order.
#include "TerrainNormals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace ns_zarn {
namespace {

constexpr uint32_t GROUND_SIDE = 5;

// A GROUND_SIDE x GROUND_SIDE grid of heights(x, y), one unit between points, its rows running
// towards negative z as the terrain's do.
struct Ground {
    explicit Ground(const std::function<float(int x, int y)>& height)
    {
        for (int y = 0; y < int(GROUND_SIDE); ++y)
            for (int x = 0; x < int(GROUND_SIDE); ++x)
                heights.push_back(height(x, y));
        for (int i = 0; i < int(GROUND_SIDE); ++i) {
            columnX.push_back(float(i));
            rowZ.push_back(-float(i));
        }
    }
    std::vector<uint8_t> Normals(const GridRect& rect)
    {
        std::vector<uint8_t> bytes(size_t(rect.right - rect.left + 1) * size_t(rect.bottom - rect.top + 1) * 3);
        EncodeNormals(GridView{heights.data(), GROUND_SIDE}, GridPlacement{columnX.data(), rowZ.data()}, rect,
                      bytes.data());
        return bytes;
    }
    std::vector<float> heights, columnX, rowZ;
};

struct PlaneCase {
    const char* name;
    std::function<float(int x, int y)> height;
    // (n + 1) / 2 * 255 cut to a byte, for the plane's normal n.
    std::array<uint8_t, 3> expected;
};

// Every point of a plane, corners and edges included (where neighbours beyond the
// edge fold onto it and some triangles vanish), has the plane's normal.
TEST(TerrainNormals, EveryPointOfAPlaneHasItsNormal)
{
    const PlaneCase cases[] = {
        {"flat: straight up", [](int, int) { return 3.0f; }, {127, 255, 127}},
        // Rising by 0.5 along x: n = (-0.5, 1, 0) / 1.118.
        {"rising along x", [](int x, int) { return 0.5f * float(x); }, {70, 241, 127}},
        // Rising by 0.5 along the rows, which run towards negative z: n = (0, 1, 0.5) / 1.118.
        {"rising along the rows", [](int, int y) { return 0.5f * float(y); }, {127, 241, 184}},
    };
    for (const PlaneCase& c : cases) {
        Ground ground(c.height);
        const std::vector<uint8_t> normals = ground.Normals({0, 0, GROUND_SIDE - 1, GROUND_SIDE - 1});
        for (size_t point = 0; point < GROUND_SIDE * GROUND_SIDE; ++point)
            for (size_t axis = 0; axis < 3; ++axis)
                EXPECT_EQ(normals[point * 3 + axis], c.expected[axis]) << c.name << ", point " << point;
    }
}

// The bytes run from the rectangle's bottom row up, as the map's image does, and a
// part of the grid has the normals the whole grid has there.
TEST(TerrainNormals, APartIsWrittenBottomRowFirstWithTheWholeGridsNormals)
{
    Ground ground([](int x, int y) { return float((x * 7 + y * 3) % 5) - 2.0f; });
    const std::vector<uint8_t> whole = ground.Normals({0, 0, GROUND_SIDE - 1, GROUND_SIDE - 1});
    const GridRect part{1, 2, 3, 4};
    const std::vector<uint8_t> normals = ground.Normals(part);
    for (int y = part.top; y <= part.bottom; ++y)
        for (int x = part.left; x <= part.right; ++x)
            for (int axis = 0; axis < 3; ++axis) {
                const size_t inPart = (size_t(part.bottom - y) * 3 + size_t(x - part.left)) * 3 + size_t(axis);
                const size_t inWhole = (size_t(GROUND_SIDE - 1 - y) * GROUND_SIDE + size_t(x)) * 3 + size_t(axis);
                EXPECT_EQ(normals[inPart], whole[inWhole]) << "(" << x << ", " << y << ")";
            }
    const size_t rowBytes = 3 * 3;
    EXPECT_FALSE(std::equal(normals.begin(), normals.begin() + rowBytes, normals.end() - rowBytes))
        << "the ground is rough enough to tell the rows apart";
}

} // namespace
} // namespace ns_zarn
