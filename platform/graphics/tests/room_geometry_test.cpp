// Room outlines: which outlines are rooms, the floor's triangles and the walls' faces.
#include "FloorTriangulation.h"
#include "RoomGeometry.h"
#include "WallOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace ns_zarn::walls {
namespace {

using Outline = std::vector<Vector2>;

// Listed counter-clockwise, so TwiceSignedArea gives a positive 32 for it.
const Outline SQUARE = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// Concave: the notch at the top right is outside.
const Outline L_SHAPE = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};

// Expected corner count after cleaning; 0 marks an outline that must be refused.
struct CleanCase {
    const char* name;
    Outline outline;
    size_t corners; // 0: refused
};

TEST(RoomOutline, OnlyClosedOutlinesThatEncloseAnAreaWithoutCrossingAreRooms)
{
    const float nan = std::nanf("");
    // Kept counts show the cleaning: a closing corner equal to the first is dropped (4 in, 3
    // left), consecutive repeats are dropped (7 in, 4 left), while a corner lying straight on an
    // edge, as (2, 0), is kept (5). Refusals cover fewer than three distinct corners, zero area,
    // edges that cross or touch, a corner folding back along an edge and non-finite values.
    const CleanCase cases[] = {
        {"square", SQUARE, 4},
        {"concave", L_SHAPE, 6},
        {"clockwise", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 4},
        {"closing repeat dropped", {{0, 0}, {4, 0}, {4, 4}, {0, 0}}, 3},
        {"repeated corners dropped", {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}, {0, 0}}, 4},
        {"corner on an edge kept", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, 5},
        {"empty", {}, 0},
        {"two corners", {{0, 0}, {4, 0}, {0, 0}}, 0},
        {"on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"bow tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 0},
        {"touching at a corner", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, 0},
        {"corner on a far edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, 0},
        {"folding back", {{0, 0}, {4, 0}, {4, 4}, {4, 2}, {0, 4}}, 0},
        {"not a number", {{0, 0}, {4, 0}, {nan, 4}}, 0},
        {"infinite", {{0, 0}, {INFINITY, 0}, {4, 4}}, 0},
    };
    for (const CleanCase& c : cases) {
        std::vector<Vector2> corners;
        std::string reason;
        const bool clean = CleanOutline(c.outline, corners, reason);
        // On a mismatch the reason is printed; every refusal must give a non-empty one.
        EXPECT_EQ(clean, c.corners != 0) << c.name << ": " << reason;
        if (clean)
            EXPECT_EQ(corners.size(), c.corners) << c.name;
        else
            EXPECT_FALSE(reason.empty()) << c.name;
    }
}

TEST(RoomOutline, CircleIsARingOfCornersAtTheRadius)
{
    // 32 corners all at radius 5, counter-clockwise and not crossing, so a circle passes the same
    // checks as any room outline.
    const Outline ring = CircleOutline(5.0f, 32);
    ASSERT_EQ(ring.size(), 32u);
    for (const Vector2& corner : ring)
        EXPECT_NEAR(std::hypot(corner.x, corner.y), 5.0f, 1e-4f);
    EXPECT_GT(TwiceSignedArea(ring), 0.0) << "counter-clockwise";
    EXPECT_FALSE(OutlineCrossesItself(ring));
}

// A star of many points: deeply concave, every second corner inward.
Outline Star(unsigned points, float inner, float outer)
{
    // 2 × points corners spaced π / points apart, even ones at outer and odd ones at inner;
    // Star(100, ...) gives 200 corners 1.8 degrees apart.
    Outline star;
    for (unsigned i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points;
        const float radius = i % 2 == 0 ? outer : inner;
        star.emplace_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
    }
    return star;
}

// A comb: teeth hanging down from a bar, each notch a concave bay.
Outline Comb(unsigned teeth)
{
    // Each tooth adds four corners, from its bottom at y = 0 up to the notch floor at y = 8,
    // between the start (0, 10) and end (2 × teeth, 10) on the bar's top; Comb(6) has 26 corners,
    // with notches 1 wide and 8 deep between the teeth.
    Outline comb = {{0, 10}};
    for (unsigned t = 0; t < teeth; ++t) {
        const float left = 2.0f * t;
        comb.insert(comb.end(), {{left, 0}, {left + 1, 0}, {left + 1, 8}, {left + 2, 8}});
    }
    comb.emplace_back(2.0f * teeth, 10);
    return comb;
}

// Even-odd test: a ray from (x, y) towards +x flips inside at each edge it crosses; j trails i
// starting at the last corner, so the closing edge counts too. An edge counts only if its ends lie
// on opposite sides of y, which also keeps horizontal edges out of the division.
bool Inside(const Outline& outline, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if ((outline[i].y > y) != (outline[j].y > y) &&
            x < (outline[j].x - outline[i].x) * (y - outline[i].y) / (outline[j].y - outline[i].y) + outline[i].x)
            inside = !inside;
    return inside;
}

TEST(FloorTriangles, CoverTheOutlineExactlyWhateverItsShape)
{
    Outline reversedL(L_SHAPE.rbegin(), L_SHAPE.rend());
    Outline randomStar = Star(100, 3.0f, 10.0f);
    // Seed 7 keeps the star the same on every run; only the odd, inner corners are scaled, to
    // radii between 1.5 and 4.5, still inside the outer 10.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(0.5f, 1.5f);
    for (size_t i = 1; i < randomStar.size(); i += 2)
        randomStar[i] = randomStar[i] * jitter(random);
    const struct {
        const char* name;
        Outline outline;
    } cases[] = {
        {"square", SQUARE},       {"concave", L_SHAPE},
        {"clockwise", reversedL}, {"corner on an edge", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"comb", Comb(6)},        {"200-corner star", randomStar},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> triangles;
        ASSERT_TRUE(TriangulateOutline(c.outline, triangles)) << c.name;
        // An outline of n corners needs at most n − 2 triangles; the corner-on-edge outline, with
        // 5 corners, may use at most 3 (9 indices).
        EXPECT_LE(triangles.size(), (c.outline.size() - 2) * 3) << c.name;
        double area = 0.0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const Outline corners = {c.outline[triangles[t]], c.outline[triangles[t + 1]], c.outline[triangles[t + 2]]};
            const double twice = TwiceSignedArea(corners);
            // Each triangle must be counter-clockwise whatever the outline's own winding, so the
            // clockwise L must come back reoriented.
            EXPECT_GT(twice, 0.0) << c.name << ": triangle " << t / 3 << " runs counter-clockwise";
            area += twice;
            const double x = (corners[0].x + corners[1].x + corners[2].x) / 3.0;
            const double y = (corners[0].y + corners[1].y + corners[2].y) / 3.0;
            // A triangle bridging a concave notch, as in the comb, would put its centroid outside.
            EXPECT_TRUE(Inside(c.outline, x, y)) << c.name << ": triangle " << t / 3 << " lies inside";
        }
        // With every triangle positive, a sum equal to the outline's area leaves no room for gaps
        // or overlaps; for the square both are 32.
        EXPECT_NEAR(area, std::abs(TwiceSignedArea(c.outline)), 1e-6 * area) << c.name << ": no gaps, no overlaps";
    }
}

// Cross product of b − a and c − a; not normalised, and its direction follows the triangle's
// winding.
Vector3 Normal(const PieceGeometry& piece, size_t firstIndex)
{
    const Vector3 &a = piece.positions[piece.indices[firstIndex]], &b = piece.positions[piece.indices[firstIndex + 1]],
                  &c = piece.positions[piece.indices[firstIndex + 2]];
    const Vector3 u = b - a, v = c - a;
    return Vector3(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TEST(RoomPieces, FloorFacesUpAndWallsFaceBothWaysWithTextureCoordinatesByTheirSize)
{
    // A 4 x 2 room whose outline starts at (2, 1): its middle is (4, 0, 2).
    const Outline outline = {{2, 1}, {6, 1}, {6, 3}, {2, 3}};
    // Both windings must give the same upward floor and the same wall layout.
    for (bool clockwise : {false, true}) {
        const Outline corners = clockwise ? Outline(outline.rbegin(), outline.rend()) : outline;
        RoomGeometry room;
        ASSERT_TRUE(BuildRoom(corners, 2.0f, room));
        EXPECT_EQ(room.origin, Vector3(4, 0, 2));
        ASSERT_EQ(room.floor.indices.size(), 6u);
        for (size_t t = 0; t < room.floor.indices.size(); t += 3)
            EXPECT_GT(Normal(room.floor, t).y, 0.0f) << "floor triangle " << t / 3 << " faces up";
        for (size_t i = 0; i < corners.size(); ++i) {
            // Floor positions keep the outline's corner order, offset by the origin: corner (2, 1)
            // becomes (−2, 0, −1).
            const Vector3 expected = Vector3(corners[i].x, 0, corners[i].y) - room.origin;
            EXPECT_EQ(room.floor.positions[i], expected);
            // One texture across the outline's width (4), the same scale down it.
            EXPECT_EQ(room.floor.uvs[i], Vector2((corners[i].x - 2) / 4, (corners[i].y - 1) / 4));
        }
        // One wall per outline edge.
        ASSERT_EQ(room.walls.size(), 4u);
        float expectedStart = 0.0f;
        for (size_t w = 0; w < room.walls.size(); ++w) {
            const PieceGeometry& wall = room.walls[w];
            // Positions 0–3 make one face and 4–7 the other; normals[0] and normals[4] belong to
            // the first corner of each face.
            ASSERT_EQ(wall.positions.size(), 8u) << "two faces of four corners";
            ASSERT_EQ(wall.indices.size(), 12u);
            for (size_t t = 0; t < wall.indices.size(); t += 3)
                EXPECT_GT(Dot(Normal(wall, t), wall.normals[wall.indices[t]]), 0.0f)
                    << "wall " << w << " triangle " << t / 3 << " faces its normal";
            EXPECT_EQ(Dot(wall.normals[0], wall.normals[4]), -1.0f) << "the faces look opposite ways";
            // For both windings the first edge is 4 long ((2, 1) to (6, 1), or (2, 3) to (6, 3)),
            // and lengths then alternate 4, 2, 4, 2.
            const float length = (w % 2 == 0) ? 4.0f : 2.0f;
            // One texture per wall height (2) along and up the wall, continuing round corners.
            EXPECT_FLOAT_EQ(wall.uvs[0].x, expectedStart) << "wall " << w;
            // u advances length / 2 along each wall and carries on round the room: 0–2, 2–3, 3–5,
            // 5–6.
            EXPECT_FLOAT_EQ(wall.uvs[1].x, expectedStart + length / 2.0f) << "wall " << w;
            // v is 1 at corner 0 and 0 at corner 2, and corner 2 stands one wall height above
            // corner 1.
            EXPECT_EQ(wall.uvs[0].y, 1.0f);
            EXPECT_EQ(wall.uvs[2].y, 0.0f);
            EXPECT_EQ(wall.positions[2].y - wall.positions[1].y, 2.0f) << "as high as the walls";
            expectedStart += length / 2.0f;
        }
    }
}

} // namespace
} // namespace ns_zarn::walls
