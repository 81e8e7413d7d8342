// FloorTriangulation: the triangles that cover a room's floor.
#pragma once

#include "Vector2.h"

#include <cstdint>
#include <vector>

namespace ns_zarn::walls {

// Triangles (three corner indices each, counter-clockwise) that cover the area a
// cleaned outline encloses (WallOutline.h), convex or not, its corners running
// either way round: no more than two triangles fewer than corners, none of them
// without area. False when the outline cannot be cut into triangles, which a
// cleaned outline never is.
bool TriangulateOutline(const std::vector<Vector2>& corners, std::vector<uint32_t>& triangles);

} // namespace ns_zarn::walls
