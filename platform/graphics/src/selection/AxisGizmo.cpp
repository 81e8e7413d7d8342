// The axis gizmo's handles and the drags along them.
#include "AxisGizmo.h"

#include "GraphicsScene.h"
#include "MarkerObject.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"

#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace ns_zarn {

namespace {
// The three tables are indexed by axis 0 to 2 in the same order as m_Handles. AxisOf depends on
// that order.
const char* const AXIS_NAMES[3] = {"AXIS_X", "AXIS_Y", "AXIS_Z"};
const MarkerMeshes::Kind AXIS_SHAPES[3] = {MarkerMeshes::AXIS_X, MarkerMeshes::AXIS_Y, MarkerMeshes::AXIS_Z};
const Vector3 AXES[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
// The handles' length as a share of the camera's distance.
constexpr float SCREEN_SIZE = 0.15f;
// Matches m_Mode's initial value, so the handles start hidden until another mode is set.
constexpr int SELECT_MODE = 3;
} // namespace

AxisGizmo::AxisGizmo(GraphicsScene& scene, ObjectRegistry& objects) : m_Scene(scene), m_Objects(objects) {}

// Called lazily from the first successful Show. It registers the three handles in axis order,
// hidden, and keeps only their ids.
void AxisGizmo::MakeHandles()
{
    for (int axis = 0; axis < 3; ++axis) {
        auto handle = std::make_unique<MarkerObject>(m_Scene, m_Objects.MakeId(), OBJECT_TYPE_AXIS, VISIABLE_MASK_ALL,
                                                     GRAPHICS_NONE_ID, AXIS_SHAPES[axis]);
        handle->SetInfo(AXIS_NAMES[axis]);
        handle->SetCastShadow(false);
        handle->SetDrawnOnTop();
        handle->SetVisiable(false);
        m_Handles.push_back(m_Objects.Add(std::move(handle))->GetId());
    }
}

GraphicsObject* AxisGizmo::Host() const
{
    // Null while hidden, and also when the host id is no longer found in the registry.
    return IsShown() ? m_Objects.Find(m_Host) : nullptr;
}

void AxisGizmo::Show(uint32_t host)
{
    // An unknown id hides the gizmo rather than keeping the previous host.
    if (m_Objects.Find(host) == nullptr) {
        Hide();
        return;
    }
    if (m_Handles.empty())
        MakeHandles();
    m_Host = host;
    m_Dragging = false;
    // Re-applies the current mode so that the handles' visibility follows the new host.
    SetMode(m_Mode);
}

void AxisGizmo::Hide()
{
    m_Host = 0xFFFFFFFF;
    m_Dragging = false;
    SetMode(m_Mode);
}

// Recomputes every handle's visibility from the new mode and the host.
void AxisGizmo::SetMode(int mode)
{
    m_Mode = mode;
    for (uint32_t handle : m_Handles)
        m_Objects.Find(handle)->SetVisiable(HandlesShown());
}

bool AxisGizmo::HandlesShown() const
{
    return Host() != nullptr && m_Mode != SELECT_MODE;
}

Vector3 AxisGizmo::AxisOf(uint32_t handle) const
{
    for (size_t axis = 0; axis < m_Handles.size(); ++axis)
        if (m_Handles[axis] == handle)
            return AXES[axis];
    // Zero for an id that is not one of the handles.
    return Vector3(0.0f, 0.0f, 0.0f);
}

void AxisGizmo::Follow(const Ogre::Vector3& cameraPosition)
{
    GraphicsObject* host = Host();
    if (host == nullptr || !HandlesShown())
        return;
    const Vector3 position = host->GetPosition();
    // The scale grows with camera distance, so the handles keep their size on screen. At 20 units
    // away they are 3 units long. The 0.01 floor keeps them from shrinking to nothing when the
    // camera sits on the host.
    const float size = std::max(ToOgre(position).distance(cameraPosition) * SCREEN_SIZE, 0.01f);
    for (uint32_t handle : m_Handles) {
        GraphicsObject* object = m_Objects.Find(handle);
        object->SetPosition(position);
        object->SetScale(size);
    }
}

// These are the closest points between the line origin + t·d and the ray o + s·r, with w = origin
// - o and b = d·r. Both directions are unit length, so 1 - b² goes to zero as the two become
// parallel. Example: line along x through 0, ray from (2,0,5) heading (0,0,-1). Then w =
// (-2,0,-5), b = 0, r·w = 5, d·w = -2, so t = 2.
bool AxisGizmo::AxisParameter(const Ogre::Vector3& origin, const Ogre::Vector3& axis, const Ogre::Ray& ray,
                              float& parameter)
{
    const Ogre::Vector3 d = axis, r = ray.getDirection().normalisedCopy();
    const Ogre::Vector3 w = origin - ray.getOrigin();
    const float b = d.dotProduct(r);
    const float denominator = 1.0f - b * b;
    if (denominator < 1e-6f)
        return false;
    parameter = (b * r.dotProduct(w) - d.dotProduct(w)) / denominator;
    return true;
}

void AxisGizmo::StartDrag(const Vector3& axis, const Ogre::Ray& ray)
{
    GraphicsObject* host = Host();
    // The drag starts only with a host and a ray that is not parallel to the axis. m_DragParameter
    // keeps the grab point along the axis, so the host does not jump to the cursor.
    m_Dragging = host != nullptr &&
                 AxisParameter(ToOgre(host->GetPosition()), ToOgre(axis).normalisedCopy(), ray, m_DragParameter);
    if (!m_Dragging)
        return;
    m_DragAxis = axis;
    m_DragStart = host->GetPosition();
}

bool AxisGizmo::DragTarget(const Vector3& axis, const Ogre::Ray& ray, Vector3& position)
{
    // A drag along another axis, or no drag at all, starts a new one. This call then answers
    // false.
    if (!m_Dragging || m_DragAxis != axis) {
        StartDrag(axis, ray);
        return false;
    }
    // The axis line stays where the drag started: it is measured from the start.
    const Ogre::Vector3 direction = ToOgre(axis).normalisedCopy();
    float parameter = 0.0f;
    if (!AxisParameter(ToOgre(m_DragStart), direction, ray, parameter))
        return false;
    // The host moves by the change along the axis since the grab, measured from m_DragStart.
    // Grabbed at t = 2 and now at t = 5, it sits 3 units along the axis from where the drag began.
    position = m_DragStart + FromOgre(direction * (parameter - m_DragParameter));
    return true;
}

} // namespace ns_zarn
