// Picking by ray and by rectangle.
#include "ObjectPicker.h"

#include "AxisGizmo.h"
#include "GraphicsObject.h"
#include "ObjectBoundsTable.h"
#include "OgreConversions.h"
#include "RenderWindow.h"
#include "ScreenProjection.h"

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

// Where the ray enters the box (slab test with the inverse direction), or a
// negative number when it misses.
float Entry(const float origin[3], const float inverse[3], const float low[3], const float high[3])
{
    float near = 0.0f, far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float t0 = (low[axis] - origin[axis]) * inverse[axis];
        float t1 = (high[axis] - origin[axis]) * inverse[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far)
            return -1.0f;
    }
    return near;
}
} // namespace

template <typename Entry>
bool ObjectPicker::Shows(const Entry& entry) const
{
    if (!entry.shown || (entry.mask & m_Window.GetMask()) == 0)
        return false;
    if (entry.owner != GRAPHICS_NONE_ID)
        return entry.owner == m_Window.GetId();
    return !m_Window.IsPreview() || (entry.mask & m_OrdinaryMasks) == 0;
}

uint32_t ObjectPicker::PickHandle(int x, int y, const AxisGizmo& gizmo) const
{
    // The handles are thin: they are hit by their line on screen, not by their box.
    const ScreenProjection projection(m_Window);
    const Ogre::Vector2 cursor{float(x), float(y)};
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = HANDLE_REACH;
    for (const ObjectBoundsTable::Entry& entry : m_Bounds.GetEntries()) {
        if (!entry.handle || !Shows(entry))
            continue;
        const GraphicsObject& handle = *entry.object;
        const Ogre::Vector3 start = ToOgre(handle.GetPosition());
        const Ogre::Vector3 end = start + ToOgre(gizmo.AxisOf(entry.id)) * handle.GetScale();
        Ogre::Vector2 a, b;
        if (!projection.ToPixel(start, a) || !projection.ToPixel(end, b))
            continue;
        const float distance = DistanceToSegment(cursor, a, b);
        if (distance <= nearestDistance) {
            nearest = entry.id;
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
    const Ogre::Vector3 direction = ray.getDirection();
    const float origin[3] = {ray.getOrigin().x, ray.getOrigin().y, ray.getOrigin().z};
    const float inverse[3] = {1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z};
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = std::numeric_limits<float>::max();
    for (ObjectBoundsTable::Entry& entry : m_Bounds.GetEntries()) {
        if (entry.handle || !Shows(entry) || !ObjectBoundsTable::Refresh(entry))
            continue;
        const float distance = Entry(origin, inverse, entry.low, entry.high);
        if (distance >= 0.0f && (distance < nearestDistance || (distance == nearestDistance && entry.id < nearest))) {
            nearest = entry.id;
            nearestDistance = distance;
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
    for (ObjectBoundsTable::Entry& entry : m_Bounds.GetEntries()) {
        if (entry.handle || !Shows(entry))
            continue;
        const Ogre::Vector3 centre =
            ObjectBoundsTable::Refresh(entry)
                ? Ogre::Vector3((entry.low[0] + entry.high[0]) * 0.5f, (entry.low[1] + entry.high[1]) * 0.5f,
                                (entry.low[2] + entry.high[2]) * 0.5f)
                : ToOgre(entry.object->GetPosition());
        Ogre::Vector2 pixel;
        if (projection.ToPixel(centre, pixel) && pixel.x >= left && pixel.x <= right && pixel.y >= top &&
            pixel.y <= bottom)
            inside.push_back(entry.id);
    }
    std::sort(inside.begin(), inside.end());
    return inside;
}

} // namespace ns_zarn
