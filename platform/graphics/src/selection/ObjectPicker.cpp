// Picking by ray and by rectangle.
#include "ObjectPicker.h"

#include "AxisGizmo.h"
#include "GraphicsObject.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "RenderWindow.h"
#include "ScreenProjection.h"

#include <OGRE/OgreAxisAlignedBox.h>

#include <algorithm>
#include <limits>

namespace ns_zarn {

namespace {
// A handle is hit within this many pixels of the line it shows as.
constexpr float HANDLE_REACH = 6.0f;

float DistanceToSegment(const Ogre::Vector2& point, const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    const Ogre::Vector2 along = b - a;
    const float length = along.squaredLength();
    const float t = length > 0.0f ? std::clamp((point - a).dotProduct(along) / length, 0.0f, 1.0f) : 0.0f;
    return (a + along * t).distance(point);
}

bool Bounds(const GraphicsObject& object, Ogre::AxisAlignedBox& box)
{
    Vector3 low, high;
    if (!object.GetWorldBounds(low, high))
        return false;
    box.setExtents(ToOgre(low), ToOgre(high));
    return true;
}
} // namespace

uint32_t ObjectPicker::PickHandle(int x, int y, const AxisGizmo& gizmo) const
{
    // The handles are thin: they are hit by their line on screen, not by their box.
    const ScreenProjection projection(m_Window);
    const Ogre::Vector2 cursor{float(x), float(y)};
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = HANDLE_REACH;
    for (uint32_t handle : gizmo.GetHandles()) {
        const GraphicsObject* object = m_Objects.Find(handle);
        if (!ObjectRegistry::WindowShows(m_Window, *object, m_OrdinaryMasks))
            continue;
        const Ogre::Vector3 start = ToOgre(object->GetPosition());
        const Ogre::Vector3 end = start + ToOgre(gizmo.AxisOf(handle)) * object->GetScale();
        Ogre::Vector2 a, b;
        if (!projection.ToPixel(start, a) || !projection.ToPixel(end, b))
            continue;
        const float distance = DistanceToSegment(cursor, a, b);
        if (distance <= nearestDistance) {
            nearest = handle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

uint32_t ObjectPicker::Pick(int x, int y, const AxisGizmo& gizmo) const
{
    if (gizmo.HandlesShown()) {
        const uint32_t handle = PickHandle(x, y, gizmo);
        if (handle != GRAPHICS_PICK_NOTHING)
            return handle;
    }
    const Ogre::Ray ray = ScreenProjection(m_Window).RayThrough(float(x), float(y));
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : m_Objects.GetAll()) {
        const GraphicsObject& object = *entry.second;
        Ogre::AxisAlignedBox box;
        if (object.GetType() == OBJECT_TYPE_AXIS || !ObjectRegistry::WindowShows(m_Window, object, m_OrdinaryMasks) ||
            !Bounds(object, box))
            continue;
        const std::pair<bool, Ogre::Real> hit = ray.intersects(box);
        if (hit.first && hit.second < nearestDistance) {
            nearest = entry.first;
            nearestDistance = hit.second;
        }
    }
    return nearest;
}

std::vector<uint32_t> ObjectPicker::InRectangle(int x0, int y0, int x1, int y1) const
{
    const float left = float(std::min(x0, x1)), right = float(std::max(x0, x1));
    const float top = float(std::min(y0, y1)), bottom = float(std::max(y0, y1));
    const ScreenProjection projection(m_Window);
    std::vector<uint32_t> inside;
    for (const auto& entry : m_Objects.GetAll()) {
        const GraphicsObject& object = *entry.second;
        if (object.GetType() == OBJECT_TYPE_AXIS || !ObjectRegistry::WindowShows(m_Window, object, m_OrdinaryMasks))
            continue;
        Ogre::AxisAlignedBox box;
        const Ogre::Vector3 centre = Bounds(object, box) ? box.getCenter() : ToOgre(object.GetPosition());
        Ogre::Vector2 pixel;
        if (projection.ToPixel(centre, pixel) && pixel.x >= left && pixel.x <= right && pixel.y >= top &&
            pixel.y <= bottom)
            inside.push_back(entry.first);
    }
    return inside;
}

} // namespace ns_zarn
