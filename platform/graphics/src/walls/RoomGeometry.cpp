// The floor and walls of a room from its outline.
#include "RoomGeometry.h"

#include "FloorTriangulation.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn::walls {

namespace {
const Vector3 UP(0.0f, 1.0f, 0.0f);

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// One face of a wall: four corners (bottom start, bottom end, top end, top start)
// facing the normal, with their texture coordinates.
void AddFace(PieceGeometry& piece, const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Vector3& normal)
{
    // The new corners are numbered after the vertices already in the piece.
    const auto first = static_cast<uint32_t>(piece.positions.size());
    for (int i = 0; i < 4; ++i) {
        piece.positions.push_back(corners[i]);
        piece.normals.push_back(normal);
        piece.uvs.push_back(uvs[i]);
    }
    // The test is true when the listed corners run counter-clockwise seen from the normal's side.
    // Otherwise each triangle is listed the other way, so the front face always looks along the
    // normal.
    const bool facing = Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0.0f;
    // Row 1 keeps the corner order (0,1,2 and 0,2,3); row 0 reverses each triangle.
    const uint32_t order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
    for (uint32_t index : order[facing])
        piece.indices.push_back(first + index);
}

PieceGeometry Wall(const Vector3& start, const Vector3& end, float startU, float height)
{
    const Vector3 along = end - start;
    const float length = std::sqrt(Dot(along, along));
    // The edge is turned a quarter about the vertical: an edge along +x, (1,0,0), gives the
    // outward normal (0,0,-1). The length is nonzero between distinct neighbouring corners of a
    // cleaned outline.
    const Vector3 outward = Vector3(along.z, 0.0f, -along.x) / length;
    const Vector3 up = UP * height;
    const Vector3 corners[4] = {start, end, end + up, start + up};
    // U advances by one for each wall height of length: a wall 6 long and 3 high starting at U 0
    // ends at U 2.
    const float endU = startU + length / height;
    const Vector2 uvs[4] = {{startU, 1.0f}, {endU, 1.0f}, {endU, 0.0f}, {startU, 0.0f}};
    PieceGeometry wall;
    // Both faces use the same corners but get separate vertices, so each side carries its own
    // normal and winding.
    AddFace(wall, corners, uvs, outward);
    AddFace(wall, corners, uvs, -outward);
    return wall;
}
} // namespace

void PieceGeometry::Append(const PieceGeometry& other)
{
    // The other piece's indices are shifted by this piece's vertex count: with 8 vertices here,
    // the other's index 2 becomes 10.
    const auto first = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (uint32_t index : other.indices)
        indices.push_back(first + index);
}

bool BuildRoom(const std::vector<Vector2>& corners, float wallHeight, RoomGeometry& room)
{
    // The room is reset first, so a failed triangulation leaves it empty.
    room = RoomGeometry();
    std::vector<uint32_t> triangles;
    if (!TriangulateOutline(corners, triangles))
        return false;
    // The bounds of the outline fix the origin: corners spanning (0,0) to (4,2) give an origin of
    // (2,0,1).
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vector2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    room.origin = Vector3((low.x + high.x) * 0.5f, 0.0f, (low.y + high.y) * 0.5f);
    // A cleaned outline encloses an area, so it has a width.
    const float width = high.x - low.x;
    std::vector<Vector3> ground;
    for (const Vector2& corner : corners) {
        ground.push_back(Vector3(corner.x, 0.0f, corner.y) - room.origin);
        room.floor.positions.push_back(ground.back());
        room.floor.normals.push_back(UP);
        // Both coordinates are divided by the width so the texture keeps its shape. With width 4
        // and low (0,0), the corner (4,2) gets (1, 0.5).
        room.floor.uvs.emplace_back((corner.x - low.x) / width, (corner.y - low.y) / width);
    }
    // Counter-clockwise on the outline's plane is clockwise seen from above the
    // ground, whose second axis is z: each triangle is turned over to face up.
    for (size_t first = 0; first + 2 < triangles.size(); first += 3)
        room.floor.indices.insert(room.floor.indices.end(),
                                  {triangles[first], triangles[first + 2], triangles[first + 1]});
    // U carries on from one wall to the next so the texture runs unbroken round the corners. The
    // last edge joins the last corner back to corner 0.
    float travelled = 0.0f;
    for (size_t i = 0; i < ground.size(); ++i) {
        const Vector3 &start = ground[i], &end = ground[(i + 1) % ground.size()];
        room.walls.push_back(Wall(start, end, travelled / wallHeight, wallHeight));
        const Vector3 along = end - start;
        travelled += std::sqrt(Dot(along, along));
    }
    return true;
}

} // namespace ns_zarn::walls
