// Ray tests against the triangles of shapes that fill little of their bounds.
#include "RayTriangles.h"

#include "OgreConversions.h"

#include <OGRE/OgreMath.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

bool RayMeetsTriangles(const Ogre::SceneNode& node, const Ogre::Ray& ray, const std::vector<Vector3>& triangles,
                       float& distance)
{
    // The ray in the node's space: the point at a distance along it is the same
    // point there, so the distance found holds in the world.
    const Ogre::Affine3 toLocal = node._getFullTransform().inverse();
    const Ogre::Ray local(toLocal * ray.getOrigin(), toLocal.linear() * ray.getDirection());
    bool hit = false;
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Ogre::RayTestResult meets = Ogre::Math::intersects(
            local, ToOgre(triangles[first]), ToOgre(triangles[first + 1]), ToOgre(triangles[first + 2]), true, true);
        if (meets.first && (!hit || meets.second < distance)) {
            distance = meets.second;
            hit = true;
        }
    }
    return hit;
}

} // namespace ns_zarn
