// ScreenProjection: between a window's pixels and the world.
#pragma once

#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreVector.h>

namespace ns_zarn {

class RenderWindow;

// Between a window's pixels and the world, through the window's camera.
class ScreenProjection {
public:
    explicit ScreenProjection(const RenderWindow& window);

    // The pixel a world point shows at; false for a point behind the camera.
    bool ToPixel(const Ogre::Vector3& point, Ogre::Vector2& pixel) const;
    // A world point in clip space (inline: passes over many objects call it).
    Ogre::Vector4 ToClip(const Ogre::Vector3& point) const
    {
        return m_ViewProjection * Ogre::Vector4(point.x, point.y, point.z, 1.0f);
    }
    // Window pixels in normalised device coordinates.
    float ToNdcX(float x) const;
    float ToNdcY(float y) const;
    // The ray from the camera through a pixel.
    Ogre::Ray RayThrough(float x, float y) const;

private:
    const RenderWindow& m_Window;
    Ogre::Matrix4 m_ViewProjection;
};

} // namespace ns_zarn
