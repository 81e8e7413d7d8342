// The sample meshes and skeleton the sample writer makes.
#pragma once

#include <OGRE/OgreMesh.h>

#include <string>

namespace ns_zarn::samples {

// File names the sample writer uses inside its folder.
inline const char* const BOX_FILE = "box.mesh";
inline const char* const GROUND_FILE = "ground.mesh";
inline const char* const CHARACTER_FILE = "character.mesh";
inline const char* const SKELETON_FILE = "character.skeleton";

// Builders of the sample meshes in memory. They need OGRE's resource managers and a
// hardware buffer manager (a started render system or the default one). Every
// mesh has texture coordinates and, in set 1, light-map coordinates.
// A cube of the given edge length centred on the origin.
Ogre::MeshPtr MakeBoxMesh(const std::string& name, float edge);
// A square in the plane y = 0, facing up, centred on the origin.
Ogre::MeshPtr MakeGroundMesh(const std::string& name, float edge);
// A body on bone "Root" and an arm on bone "Arm" of the named skeleton.
Ogre::MeshPtr MakeCharacterMesh(const std::string& name, const std::string& skeletonName);

// Writes box.mesh (edge 1), ground.mesh (edge 20), character.mesh and
// character.skeleton into the folder, which must exist. The character mesh names
// its skeleton "character.skeleton". False when a file cannot be written; the
// meshes are removed from OGRE's managers afterwards.
bool WriteSampleMeshes(const std::string& folder);

} // namespace ns_zarn::samples
