// Solid shapes added to a manual object as coloured triangles.
#pragma once

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

namespace Ogre {
class ManualObject;
}

namespace ns_zarn {

// Solid shapes added to a manual object as coloured triangles.
void AddBoxShape(Ogre::ManualObject& shape, const Ogre::Vector3& low, const Ogre::Vector3& high,
                 const Ogre::ColourValue& colour);
// A double pyramid around the centre, its tips at radius along the y axis.
void AddDiamondShape(Ogre::ManualObject& shape, const Ogre::Vector3& centre, float radius,
                     const Ogre::ColourValue& colour);
// A cone from a base circle at the origin (in the x-y plane rotated to face the
// axis) to a tip at length along the unit axis.
void AddConeShape(Ogre::ManualObject& shape, const Ogre::Vector3& base, const Ogre::Vector3& axis, float radius,
                  float length, const Ogre::ColourValue& colour);
// A flat ring in the plane y = 0.
void AddRingShape(Ogre::ManualObject& shape, float innerRadius, float outerRadius, const Ogre::ColourValue& colour);
// A sphere of latitude and longitude bands.
void AddSphereShape(Ogre::ManualObject& shape, float radius, const Ogre::ColourValue& colour);

} // namespace ns_zarn
