// TerrainShading: the terrain's material, made by a GLSL program of our own.
#pragma once

#include <OGRE/Terrain/OgreTerrainMaterialGenerator.h>

namespace ns_zarn {

// Makes the terrain's material for OGRE's terrain component: one colour texture
// per layer, each layer above 0 laid over the ones below by its blend weight, lit
// by the terrain's normals (worked out from its heights), the scene's ambient
// light and its first light (diffuse only, the ground sending back part of each),
// with the scene's linear fog when there is fog at the time the material is made.
// GLSL 1.20, as OGRE's OpenGL render system runs it on Mesa's
// software renderer; positions stay plain floats (no vertex compression), no
// composite map, light map or LOD morphing.
class TerrainShading : public Ogre::TerrainMaterialGenerator {
public:
    TerrainShading();
};

} // namespace ns_zarn
