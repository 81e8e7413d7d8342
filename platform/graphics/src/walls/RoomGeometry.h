// RoomGeometry: the floor and wall meshes of a room, as plain vertex lists.
#pragma once

#include "Vector2.h"
#include "Vector3.h"

#include <cstdint>
#include <vector>

namespace ns_zarn::walls {

// One piece of a room: vertices (positions relative to the room's origin, normals,
// texture coordinates) and triangles as index triples, front faces counter-clockwise.
struct PieceGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    // Adds the other piece's vertices and triangles to this one's.
    void Append(const PieceGeometry& other);
};

// A room on the ground (y = 0): the outline's corner (x, y) stands at (x, 0, y).
//
// Texture coordinates run over one texture per wall height up the walls and
// along them (so a square texture stays square), and over one texture per width of
// the outline (its extent along x) across the floor; a material's coordinate
// scale repeats the texture that many times more.
struct RoomGeometry {
    // Where every piece stands: the middle of the outline's bounds, on the ground.
    Vector3 origin{0.0f, 0.0f, 0.0f};
    PieceGeometry floor;
    // One upright wall per edge, from corner i to corner i + 1 (the last back to
    // corner 0), seen from both sides.
    std::vector<PieceGeometry> walls;
};

// Builds a room on a cleaned outline (WallOutline.h) with walls of that height;
// false when the floor cannot be cut into triangles.
bool BuildRoom(const std::vector<Vector2>& corners, float wallHeight, RoomGeometry& room);

} // namespace ns_zarn::walls
