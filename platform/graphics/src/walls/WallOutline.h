// WallOutline: the corners a floor and its walls are built on, checked and cleaned.
#pragma once

#include "Vector2.h"

#include <string>
#include <vector>

namespace ns_zarn::walls {

// The corners of a room's outline on the ground, in scene units (x, then the
// ground's second axis). A cleaned outline has no corner that repeats the one
// before it (nor a last corner that repeats the first: the outline is always
// closed), at least three corners that do not all lie on one line, finite
// coordinates and no edges that cross, touch or fold back onto each other.
//
// Cleans the outline into corners; false, with the reason, when what is left is
// no room.
bool CleanOutline(const std::vector<Vector2>& outline, std::vector<Vector2>& corners, std::string& reason);

// Twice the signed area: positive when the corners run counter-clockwise (x to the
// right, the second axis up).
double TwiceSignedArea(const std::vector<Vector2>& corners);

// Whether two edges of the closed outline cross, touch or fold back onto each other.
bool OutlineCrossesItself(const std::vector<Vector2>& corners);

// A ring of corners round the origin: the outline of a round room.
std::vector<Vector2> CircleOutline(float radius, unsigned segments);

} // namespace ns_zarn::walls
