// Bringing OGRE's terrain up to date after its heights changed, for the changed points only.
#pragma once

#include "TerrainGrid.h"

namespace Ogre {
class Terrain;
} // namespace Ogre

namespace ns_zarn {

// Hands OGRE's terrain the heights of changed (grid points, inclusive), changed in
// its height data: the vertices that show them, the normals around them and the
// height errors its level of detail is chosen by. Works on the calling thread and
// only on the vertex blocks, normals and tree nodes the rectangle reaches, so its
// cost follows the rectangle and not the terrain. The vertices' morph deltas are
// left alone: the terrain's shading does not morph between levels of detail.
void UpdateTerrainHeights(Ogre::Terrain* terrain, const GridRect& changed);

// Waits for the derived data (normals, height errors) OGRE's worker is making for the
// terrain, as it does after loading one, and hands it over.
void FinishTerrainBackgroundUpdate(Ogre::Terrain* terrain);

} // namespace ns_zarn
