// The graphics root's selection, axis gizmo, picking, band and gizmo drags.
#include "GraphicsRoot.h"

#include "FiniteValues.h"
#include "AxisGizmo.h"
#include "ViewCamera.h"
#include "GraphicsLog.h"
#include "GraphicsObject.h"
#include "ObjectPicker.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "ScreenProjection.h"
#include "SelectionBand.h"
#include "SelectionSet.h"

#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace ns_zarn {

namespace {
// Turns presses and drags in a render window into picks, selection changes, band selections and
// gizmo-driven moves, turns and resizes of scene objects. PickObject ends any running gizmo drag,
// updates the gizmo from the camera position, picks under the pixel and begins a new drag when a
// gizmo axis was hit; MoveObject with an axis then carries that drag on for the gizmo's host.
// Toggled selection shows a bounding box on each member, and HideObjectAxis removes the boxes, the
// selection and the gizmo together. A band is started, moved and ended in one window and reports
// the objects inside the rectangle from its start pixel to the current one. Rotating and scaling
// use per-pixel rates and act on every object that TransformTargets returns.
constexpr float DEGREES_PER_PIXEL = 0.5f;
// The scale changes by one percent per pixel of (dx - dy): dx = 10 and dy = 0 give a factor of
// 1.1.
constexpr float SCALE_PER_PIXEL = 0.01f;
// This is the lower bound for the factor, so a long shrinking drag never reaches zero or flips
// sign: dx - dy = -200 gives 1 - 2 = -1, which becomes 0.01.
constexpr float SMALLEST_FACTOR = 0.01f;
} // namespace

uint32_t GraphicsRoot::PickObject(int x, int y, uint32_t renderWindow)
{
    RenderWindow* window = WindowOrMain(renderWindow);
    if (!HasScene() || window == nullptr)
        return GRAPHICS_PICK_NOTHING;
    // A drag left from an earlier press ends here, so a press that misses the handles leaves no
    // drag running.
    m_Gizmo->EndDrag();
    // The gizmo is updated from this window's camera position before the picker tests it.
    m_Gizmo->Follow(ToOgre(window->GetCamera().GetPosition()));
    const uint32_t picked = ObjectPicker(*m_Objects, *window, m_Windows->GetOrdinaryMasks()).Pick(x, y, *m_Gizmo);
    // A press on a handle is where a drag along it starts.
    const Vector3 axis = m_Gizmo->AxisOf(picked);
    // A zero axis means no handle was picked, and then no drag begins.
    if (axis != Vector3(0.0f, 0.0f, 0.0f))
        m_Gizmo->StartDrag(axis, ScreenProjection(*window).RayThrough(float(x), float(y)));
    return picked;
}

uint32_t GraphicsRoot::ToggleObjectFromSelection(uint32_t id)
{
    GraphicsObject* object = GetGraphicsObject(id);
    // Axis gizmo objects are never selected. For them, or for an unknown id, the call only reports
    // the current host.
    if (object != nullptr && object->GetType() != OBJECT_TYPE_AXIS) {
        m_Selection->Toggle(id);
        // The box mirrors membership after the toggle, so toggling the same id a second time hides
        // it again.
        object->GetNode()->showBoundingBox(m_Selection->Contains(id));
    }
    return m_Selection->GetHost();
}

std::vector<uint32_t> GraphicsRoot::GetSelection() const
{
    return m_Selection->GetIds();
}

void GraphicsRoot::ShowObjectAxis(uint32_t host)
{
    if (HasScene())
        m_Gizmo->Show(host);
}

void GraphicsRoot::HideObjectAxis()
{
    // Boxes are switched off before Clear while the ids are still known. Ids whose object is gone
    // are skipped.
    for (uint32_t id : m_Selection->GetIds())
        if (GraphicsObject* object = GetGraphicsObject(id))
            object->GetNode()->showBoundingBox(false);
    m_Selection->Clear();
    if (HasScene())
        m_Gizmo->Hide();
}

bool GraphicsRoot::IsObjectAxisShown() const
{
    return HasScene() && m_Gizmo->IsShown();
}

void GraphicsRoot::SwitchAxisActionMode(int mode)
{
    // Any value outside AXIS_ACTION_MOVE..AXIS_ACTION_SELECT is logged and rejected, and both the
    // stored mode and the gizmo stay as they were.
    if (mode < AXIS_ACTION_MOVE || mode > AXIS_ACTION_SELECT) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Unknown axis action mode %d; the mode stays %d", mode, m_AxisMode);
        return;
    }
    // The mode is stored even without a scene. Only the gizmo update needs one.
    m_AxisMode = mode;
    if (HasScene())
        m_Gizmo->SetMode(mode);
}

int GraphicsRoot::GetAxisActionMode() const
{
    return m_AxisMode;
}

void GraphicsRoot::MultiSelectionStart(int x, int y, uint32_t renderWindow)
{
    // A band only starts in a known window. The start pixel stays in the band for later
    // rectangles.
    if (m_Windows->Find(renderWindow) != nullptr)
        m_Band->Start(renderWindow, x, y);
}

std::vector<uint32_t> GraphicsRoot::MultiSelectionMoving(int x, int y, uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    // A move in a window other than the band's, or with no band active, returns empty and leaves
    // the band where it is.
    if (!HasScene() || window == nullptr || !m_Band->IsActiveIn(renderWindow))
        return {};
    m_Band->MoveTo(x, y);
    return ObjectPicker(*m_Objects, *window, m_Windows->GetOrdinaryMasks())
        .InRectangle(m_Band->GetStartX(), m_Band->GetStartY(), x, y);
}

std::vector<uint32_t> GraphicsRoot::MultiSelectionEnd(int x, int y, uint32_t renderWindow)
{
    // The final rectangle is picked through MultiSelectionMoving before the band is ended, because
    // that call needs an active band.
    std::vector<uint32_t> inside = MultiSelectionMoving(x, y, renderWindow);
    if (m_Band->IsActiveIn(renderWindow))
        m_Band->End();
    return inside;
}

bool GraphicsRoot::FocusObject(uint32_t id, uint32_t renderWindow)
{
    GraphicsObject* object = GetGraphicsObject(id);
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (object == nullptr || window == nullptr)
        return false;
    Vector3 low, high;
    // The camera frames the centre of the bounds with half the diagonal as the radius. Low (0,0,0)
    // and high (2,2,2) give centre (1,1,1) and a radius of about 1.73. Without bounds, the
    // position is framed with radius 1.
    if (object->GetWorldBounds(low, high))
        window->GetCamera().Frame((low + high) * 0.5f, (high - low).Length() * 0.5f);
    else
        window->GetCamera().Frame(object->GetPosition(), 1.0f);
    return true;
}

bool GraphicsRoot::FitToWindow(uint32_t id, uint32_t renderWindow)
{
    return FocusObject(id, renderWindow);
}

bool GraphicsRoot::MoveObject(const Vector3& axis, uint32_t host, int x, int y, uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    GraphicsObject* object = GetGraphicsObject(host);
    // The drag applies only to the gizmo's current host and only with a non-zero, finite axis.
    if (window == nullptr || object == nullptr || axis.SquaredLength() == 0.0f || m_Gizmo->GetHost() != host ||
        !AcceptFinite("Dragging", host, axis))
        return false;
    Vector3 target;
    // When DragTarget yields no target, nothing moves but the call still succeeds.
    if (!m_Gizmo->DragTarget(axis, ScreenProjection(*window).RayThrough(float(x), float(y)), target))
        return true; // the drag starts here
    // Every target shifts by the host's offset to the target, so a selection keeps its layout.
    MoveTargets(host, target - object->GetPosition());
    return true;
}

bool GraphicsRoot::RotateObject(uint32_t host, float dx, float dy, const Vector3& axis, uint32_t)
{
    const std::vector<GraphicsObject*> targets = TransformTargets(host);
    if (targets.empty() || axis.SquaredLength() == 0.0f || !AcceptFinite("Turning", host, dx, dy, axis))
        return false;
    // The angle is half a degree per pixel of (dx - dy): dx = 20 and dy = 0 turn 10 degrees about
    // the normalised axis.
    const Quaternion turn(Degree((dx - dy) * DEGREES_PER_PIXEL), axis.NormalisedCopy());
    // Pre-multiplying applies the turn after each object's current orientation.
    for (GraphicsObject* object : targets)
        object->SetOrientation(turn * object->GetOrientation());
    return true;
}

bool GraphicsRoot::ScaleObject(uint32_t host, float dx, float dy, const Vector3&, uint32_t)
{
    const std::vector<GraphicsObject*> targets = TransformTargets(host);
    // Unlike rotation, an empty target list passes the checks and only shows up as false at the
    // end.
    if (!AcceptFinite("Resizing", host, dx, dy))
        return false;
    const float factor = std::max(1.0f + (dx - dy) * SCALE_PER_PIXEL, SMALLEST_FACTOR);
    for (GraphicsObject* object : targets)
        object->SetScale(object->GetScale() * factor);
    return !targets.empty();
}

} // namespace ns_zarn
