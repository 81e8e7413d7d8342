// PieceMesh: OGRE meshes of room pieces, and the bytes of their mesh files.
#pragma once

#include "RoomGeometry.h"

#include <OGRE/OgreMesh.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn::walls {

// An OGRE mesh of the piece under that name, drawn with the library's default
// material until another is bound. OGRE keeps it until it is removed by name.
Ogre::MeshPtr MakePieceMesh(const std::string& name, const PieceGeometry& piece);

// The mesh as the bytes of an OGRE mesh file; the same mesh gives the same bytes.
std::vector<uint8_t> MeshFileBytes(const Ogre::Mesh& mesh);

// Removes a mesh that MakePieceMesh made (nothing once OGRE has shut down).
void RemovePieceMesh(const std::string& name);

} // namespace ns_zarn::walls
