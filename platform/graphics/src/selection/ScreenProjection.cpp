// World points to window pixels and pixels to rays.
#include "ScreenProjection.h"

#include "ViewCamera.h"
#include "RenderWindow.h"

#include <OGRE/OgreCamera.h>

namespace ns_zarn {

// The view-projection matrix is captured here, so later camera moves need a new ScreenProjection.
ScreenProjection::ScreenProjection(const RenderWindow& window) : m_Window(window)
{
    const Ogre::Camera* camera = window.GetCamera().GetOgreCamera();
    // Projection times view, so a column vector passes through the view first.
    m_ViewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
}

bool ScreenProjection::ToPixel(const Ogre::Vector3& point, Ogre::Vector2& pixel) const
{
    const Ogre::Vector4 clip = ToClip(point);
    // w ≤ 0 puts the point at or behind the camera plane, so no division is done.
    if (clip.w <= 0.0f)
        return false;
    pixel.x = (clip.x / clip.w + 1.0f) * 0.5f * float(m_Window.GetWidth());
    // Y is flipped: NDC +1 is the top row, pixel 0. In an 800-pixel-wide window, NDC x 0 maps to
    // pixel 400.
    pixel.y = (1.0f - clip.y / clip.w) * 0.5f * float(m_Window.GetHeight());
    return true;
}

float ScreenProjection::ToNdcX(float x) const
{
    return x / float(m_Window.GetWidth()) * 2.0f - 1.0f;
}

float ScreenProjection::ToNdcY(float y) const
{
    return 1.0f - y / float(m_Window.GetHeight()) * 2.0f;
}

Ogre::Ray ScreenProjection::RayThrough(float x, float y) const
{
    // The camera takes the pixel as fractions of the window's width and height.
    return m_Window.GetCamera().GetRay(x / float(m_Window.GetWidth()), y / float(m_Window.GetHeight()));
}

} // namespace ns_zarn
