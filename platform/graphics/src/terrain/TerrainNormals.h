// The terrain's normal map: the normals of a height grid's points, as bytes the map holds.
#pragma once

#include "TerrainGrid.h"

#include <cstdint>

namespace ns_zarn {

// Where a height grid's points stand: point (x, y) of height h stands at
// (columnX[x], h, rowZ[y]) (columnX and rowZ hold one value per point of a side).
struct GridPlacement {
    const float* columnX;
    const float* rowZ;
};

// The normal of each point of rect (inclusive, within the grid), written to out as
// three bytes x, y, z, each (n + 1) / 2 * 255 cut to a byte, rect's bottom row first
// (the row order of the normal map's image). The normal is the normalised sum of the
// normals of the eight triangles the point makes with its neighbours in turn; a
// neighbour beyond the grid's edge is taken at the edge. The arithmetic is the
// renderer's own, float for float, so the map holds the same bytes as when the
// renderer works them out itself. out holds 3 x width x height bytes.
void EncodeNormals(const GridView& heights, const GridPlacement& placement, const GridRect& rect, uint8_t* out);

} // namespace ns_zarn
