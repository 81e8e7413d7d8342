// Conversions between the engine's math types and OGRE's.
#pragma once

#include "Color.h"
#include "Quaternion.h"
#include "Vector3.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

namespace ns_zarn {

// Copied component by component, with no change of axes or handedness in either direction.
inline Ogre::Vector3 ToOgre(const Vector3& v)
{
    return Ogre::Vector3(v.x, v.y, v.z);
}

inline Vector3 FromOgre(const Ogre::Vector3& v)
{
    return Vector3(v.x, v.y, v.z);
}

// OGRE's quaternion constructor takes the real part w first, then x, y and z, so the components
// are passed in that order.
inline Ogre::Quaternion ToOgre(const Quaternion& q)
{
    return Ogre::Quaternion(q.w, q.x, q.y, q.z);
}

inline Quaternion FromOgre(const Ogre::Quaternion& q)
{
    return Quaternion(q.w, q.x, q.y, q.z);
}

// Channels copied straight across in r, g, b, a order, with no clamping.
inline Ogre::ColourValue ToOgre(const Color& c)
{
    return Ogre::ColourValue(c.r, c.g, c.b, c.a);
}

inline Color FromOgre(const Ogre::ColourValue& c)
{
    return Color(c.r, c.g, c.b, c.a);
}

} // namespace ns_zarn
