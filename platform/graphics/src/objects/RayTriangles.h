// RayTriangles: where a ray meets the triangles of an object's shape.
#pragma once

#include "Vector3.h"

#include <vector>

namespace Ogre {
class Ray;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// Where along the world ray (in units of its direction) it first meets one of the
// triangles, given three corners each in the node's space, from either side;
// false when it meets none.
bool RayMeetsTriangles(const Ogre::SceneNode& node, const Ogre::Ray& ray, const std::vector<Vector3>& triangles,
                       float& distance);

} // namespace ns_zarn
