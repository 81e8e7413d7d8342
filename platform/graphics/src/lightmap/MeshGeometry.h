// Adds a mesh's triangles to the light-map geometry in world space.
#pragma once

#include "LightMapGenerator.h"

#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreMesh.h>

#include <vector>

namespace ns_zarn {

// Appends a mesh's triangles in world space (the transform given) to the light-map
// geometry, all in one light map: positions, normals, and the light-map coordinates
// (texture coordinate set 1, else set 0). OGRE's exceptions pass through.
void AppendMeshGeometry(const Ogre::Mesh& mesh, const Ogre::Affine3& transform, uint32_t mapIndex,
                        std::vector<LightMapGenerator::Vertex>& vertices,
                        std::vector<LightMapGenerator::Triangle>& triangles);

} // namespace ns_zarn
