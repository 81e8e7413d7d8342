// RoomMeshResources: the mesh resources a built room is stored in for the game.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn::walls {

// Stores room meshes as "mesh" resources of the resource manager, so that a game
// can load the room without the editor. A mesh is named by a digest of its file's
// bytes ("room/" and 16 hex digits), never by a name a user gave, and a resource of
// that name holding the same bytes is used again: building the same room again
// (every load of a scene does) adds no resources. The resource files are named by
// id; the resource manager script is saved when a resource was added.
class RoomMeshResources {
public:
    // Whether the resource manager is there and serves mesh resources.
    static bool Available();
    // The resource holding the bytes, made when there is none; none (logged) when
    // it cannot be made or written.
    uint32_t Store(const std::vector<uint8_t>& bytes);
    // Saves the resource manager script when Store added a resource; false when it
    // could not be written.
    bool SaveAdded();

private:
    bool m_Added = false;
};

} // namespace ns_zarn::walls
