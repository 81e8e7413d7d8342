// The graphics root's rooms: floors and walls built on an outline or a circle.
#include "GraphicsRoot.h"

#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "ObjectRegistry.h"
#include "OgreGuard.h"
#include "PieceMesh.h"
#include "RoomMeshResources.h"
#include "WallOutline.h"
#include "WallPiece.h"

#include <cmath>

namespace ns_zarn {

namespace {
// A circular room is built on a generated outline with this many corners.
constexpr unsigned CIRCLE_CORNERS = 32;

// NaN fails isfinite and every comparison, infinity fails isfinite although it is above 0, and 0
// itself is refused.
bool IsPositive(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

// Whichever size fails, one line logs all three values.
bool SizesAreValid(const std::string& sceneName, float wallHeight, float wallTile, float floorTile)
{
    if (IsPositive(wallHeight) && IsPositive(wallTile) && IsPositive(floorTile))
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Room of %s: wall height %f, wall tile %f and floor tile %f must be positive",
                      sceneName.c_str(), double(wallHeight), double(wallTile), double(floorTile));
    return false;
}

// The bytes of the mesh file of a piece.
std::vector<uint8_t> FileBytes(const walls::PieceGeometry& piece)
{
    // The mesh exists under this fixed name only long enough to be turned into bytes. It is then
    // removed, so the next call can make one under the same name.
    const std::string name = "zarn/room/file";
    Ogre::MeshPtr mesh = walls::MakePieceMesh(name, piece);
    std::vector<uint8_t> bytes = walls::MeshFileBytes(*mesh);
    walls::RemovePieceMesh(name);
    return bytes;
}

// Stores the floor, then all walls in one mesh, as resources for the game; empty
// when there is no resource manager to store them in, false when storing failed.
bool StoreForGame(const walls::RoomGeometry& room, std::vector<uint32_t>& out)
{
    // Without a resource manager, out stays empty and this still counts as success. CreateRoom
    // then gives every piece GRAPHICS_NONE_ID as its resource.
    if (!walls::RoomMeshResources::Available())
        return true;
    // All walls are merged into one piece, so the game gets exactly two resources: the floor's and
    // the walls'.
    walls::PieceGeometry allWalls;
    for (const walls::PieceGeometry& wall : room.walls)
        allWalls.Append(wall);
    walls::RoomMeshResources resources;
    // A braced list is evaluated left to right, so the floor is stored first and is at index 0,
    // the walls at index 1.
    out = {resources.Store(FileBytes(room.floor)), resources.Store(FileBytes(allWalls))};
    // The && short-circuits, so SaveAdded is not called when either Store answered
    // GRAPHICS_NONE_ID.
    return out[0] != GRAPHICS_NONE_ID && out[1] != GRAPHICS_NONE_ID && resources.SaveAdded();
}
} // namespace

std::vector<uint32_t> GraphicsRoot::CreateWall(const std::string& sceneName, float radius, float wallHeight,
                                               float wallTile, float floorTile, std::vector<uint32_t>& out)
{
    // Cleared first so that every refusal below returns with out empty.
    out.clear();
    if (!IsPositive(radius)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Room of %s: radius %f must be positive", sceneName.c_str(), double(radius));
        return {};
    }
    if (!SizesAreValid(sceneName, wallHeight, wallTile, floorTile))
        return {};
    // The generated circle goes straight to CreateRoom without passing through CleanOutline.
    return CreateRoom(sceneName, walls::CircleOutline(radius, CIRCLE_CORNERS), wallHeight, out);
}

std::vector<uint32_t> GraphicsRoot::CreateWall(const std::string& sceneName, const std::vector<Vector2>& outline,
                                               float wallHeight, float wallTile, float floorTile,
                                               std::vector<uint32_t>& out)
{
    out.clear();
    std::vector<Vector2> corners;
    std::string reason;
    // On refusal, reason holds the cause, which the log line carries.
    if (!walls::CleanOutline(outline, corners, reason)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Room of %s: the outline of %zu corners is refused: %s", sceneName.c_str(),
                          outline.size(), reason.c_str());
        return {};
    }
    if (!SizesAreValid(sceneName, wallHeight, wallTile, floorTile))
        return {};
    return CreateRoom(sceneName, corners, wallHeight, out);
}

std::vector<uint32_t> GraphicsRoot::CreateRoom(const std::string& sceneName, const std::vector<Vector2>& corners,
                                               float wallHeight, std::vector<uint32_t>& out)
{
    walls::RoomGeometry room;
    if (!HasScene() || !walls::BuildRoom(corners, wallHeight, room)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Room of %s cannot be built", sceneName.c_str());
        return {};
    }
    // GuardOgre turns an exception from making or storing the meshes into false. Out may already
    // hold ids at that point, so it is cleared.
    if (!GuardOgre("Storing a room", false, [&] { return StoreForGame(room, out); })) {
        out.clear();
        return {};
    }
    // An empty out (no resource manager) gives both kinds of piece GRAPHICS_NONE_ID.
    const uint32_t floorResource = out.empty() ? GRAPHICS_NONE_ID : out[0];
    const uint32_t wallsResource = out.empty() ? GRAPHICS_NONE_ID : out[1];
    std::vector<uint32_t> ids;
    // Each added id is kept so that a later failure can remove it; the lambda reports whether
    // AddMade gave an id.
    auto addPiece = [&](const walls::PieceGeometry& piece, uint32_t resource, const std::string& info) {
        const uint32_t id = AddMade("Adding a room piece", [&](uint32_t made) {
            auto object = std::make_unique<WallPiece>(*m_Scene, made, VISIABLE_MASK_SCENE_ENTITY, resource, piece);
            object->SetPosition(room.origin);
            object->SetInfo(info);
            return object;
        });
        if (id != GRAPHICS_NONE_ID)
            ids.push_back(id);
        return id != GRAPHICS_NONE_ID;
    };
    // The floor is added first, then the walls are numbered from 1. The loop stops at the first
    // piece that cannot be added.
    bool built = addPiece(room.floor, floorResource, sceneName + " floor");
    for (size_t i = 0; built && i < room.walls.size(); ++i)
        built = addPiece(room.walls[i], wallsResource, sceneName + " wall " + std::to_string(i + 1));
    if (built)
        return ids;
    // Every piece already added is removed, so the caller gets either all of the room's pieces or
    // none, with out empty.
    for (uint32_t id : ids)
        RemoveObject(id);
    out.clear();
    return {};
}

} // namespace ns_zarn
