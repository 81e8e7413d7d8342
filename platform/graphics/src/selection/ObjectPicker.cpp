// Picking by ray and by rectangle.
#include "ObjectPicker.h"

#include "AxisGizmo.h"
#include "GraphicsObject.h"
#include "ObjectBoundsTable.h"
#include "ObjectRegistry.h"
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

ObjectPicker::ObjectPicker(ObjectRegistry& objects, const RenderWindow& window, uint32_t ordinaryMasks)
    : m_Objects(objects), m_Window(window), m_WindowMask(window.GetMask()), m_WindowId(window.GetId()),
      m_Preview(window.IsPreview()), m_OrdinaryMasks(ordinaryMasks)
{
}

uint32_t ObjectPicker::PickHandle(int x, int y, const AxisGizmo& gizmo) const
{
    const ScreenProjection projection(m_Window);
    const Ogre::Vector2 cursor{float(x), float(y)};
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = HANDLE_REACH;
    for (uint32_t id : gizmo.GetHandles()) {
        const GraphicsObject* handle = m_Objects.Find(id);
        if (handle == nullptr || !Shows(handle->GetVisiable(), handle->GetVisibilityMask(), handle->GetOwnerWindow()))
            continue;
        const Ogre::Vector3 start = ToOgre(handle->GetPosition());
        const Ogre::Vector3 end = start + ToOgre(gizmo.AxisOf(id)) * handle->GetScale();
        Ogre::Vector2 a, b;
        if (!projection.ToPixel(start, a) || !projection.ToPixel(end, b))
            continue;
        const float distance = DistanceToSegment(cursor, a, b);
        if (distance <= nearestDistance) {
            nearest = id;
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
    ObjectBoundsTable& table = m_Objects.GetBoundsTable();
    uint32_t nearest = GRAPHICS_PICK_NOTHING;
    float nearestDistance = std::numeric_limits<float>::max();
    // Ties go to the lower id.
    auto nearer = [&](float distance, uint32_t id) {
        return distance < nearestDistance || (distance == nearestDistance && id < nearest);
    };
    for (size_t slot = 0, count = table.GetSize(); slot < count; ++slot) {
        const ObjectBoundsTable::Entry& entry = table.GetEntry(slot);
        if (!Shows(entry.shown, entry.mask, entry.owner) || !table.Refresh(slot))
            continue;
        float distance = Entry(origin, inverse, entry.low, entry.high);
        if (distance < 0.0f || !nearer(distance, entry.id))
            continue;
        // The shape lies inside the bounds: it is met no nearer than they are.
        if (entry.byShape && (!table.GetObject(slot).RayHitsShape(ray, distance) || !nearer(distance, entry.id)))
            continue;
        nearest = entry.id;
        nearestDistance = distance;
    }
    return nearest;
}

std::vector<uint32_t> ObjectPicker::InRectangle(int x0, int y0, int x1, int y1) const
{
    // The rectangle in normalised device coordinates: a centre (x, y, w) in clip
    // space with w > 0 lies inside when left * w <= x <= right * w, and so for y,
    // which needs no division per object.
    const ScreenProjection projection(m_Window);
    const float left = projection.ToNdcX(float(std::min(x0, x1)));
    const float right = projection.ToNdcX(float(std::max(x0, x1)));
    const float top = projection.ToNdcY(float(std::min(y0, y1)));
    const float bottom = projection.ToNdcY(float(std::max(y0, y1)));
    ObjectBoundsTable& table = m_Objects.GetBoundsTable();
    // Every id is written and the count grows only for those inside: which objects
    // lie inside follows no pattern a branch could learn in large scenes.
    std::vector<uint32_t> inside(table.GetSize());
    size_t count = 0;
    for (size_t slot = 0, size = table.GetSize(); slot < size; ++slot) {
        const ObjectBoundsTable::Entry& entry = table.GetEntry(slot);
        if (!Shows(entry.shown, entry.mask, entry.owner))
            continue;
        const Ogre::Vector3 centre = table.Refresh(slot) ? Ogre::Vector3((entry.low[0] + entry.high[0]) * 0.5f,
                                                                         (entry.low[1] + entry.high[1]) * 0.5f,
                                                                         (entry.low[2] + entry.high[2]) * 0.5f)
                                                         : ToOgre(table.GetObject(slot).GetPosition());
        const Ogre::Vector4 clip = projection.ToClip(centre);
        const bool within = (clip.w > 0.0f) & (clip.x >= left * clip.w) & (clip.x <= right * clip.w) &
                            (clip.y <= top * clip.w) & (clip.y >= bottom * clip.w);
        inside[count] = entry.id;
        count += within ? 1 : 0;
    }
    inside.resize(count);
    // The table is in id order until objects are removed: sorting is then rarely needed.
    if (!std::is_sorted(inside.begin(), inside.end()))
        std::sort(inside.begin(), inside.end());
    return inside;
}

} // namespace ns_zarn
