// Moving, rotating and scaling the selection: the gizmo and key drags, and writing the result back in one package.
#include "transformdrag.h"

#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "battleediting.h"
#include "entityselection.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {
// Any other string, the empty one included, gives the Z axis.
Vector3 axisVector(const QString& axis)
{
    if (axis == QLatin1String("AXIS_X"))
        return Vector3::UNIT_X;
    if (axis == QLatin1String("AXIS_Y"))
        return Vector3::UNIT_Y;
    return Vector3::UNIT_Z;
}

// NONE, and any value not listed, maps to plain selection in the graphics library's gizmo.
ENUM_AXIS_ACTION axisActionOf(TransformMode mode)
{
    switch (mode) {
    case TransformMode::MOVE:
        return AXIS_ACTION_MOVE;
    case TransformMode::ROTATE:
        return AXIS_ACTION_ROTATE;
    case TransformMode::SCALE:
        return AXIS_ACTION_SCALE;
    default:
        return AXIS_ACTION_SELECT;
    }
}

// Writes what the kind keeps of the transform. A battle position keeps no scale: it is
// skipped, and the entities after it are still written.
void writeTransform(GraphicsRoot& root, TransformWrite what, quint32 entityId, IObject& object, bool battle)
{
    // An object without a kind is treated as a mesh.
    const quint32 kind = entityKind(object, OBJECT_TYPE_MESH);
    // The test depends on the order of the kind numbers: only kinds up to the way point, minus the
    // listed ones, get their position and orientation written.
    const bool transformed = kind <= OBJECT_TYPE_WAY_POINT && kind != OBJECT_TYPE_BILLBOARD &&
                             kind != OBJECT_TYPE_SELECTION && kind != OBJECT_TYPE_AXIS &&
                             kind != OBJECT_TYPE_GAME_CAMERA && kind != OBJECT_TYPE_AIR_WALL &&
                             kind != OBJECT_TYPE_BATTLE_POSITION;
    switch (what) {
    case TransformWrite::POSITION:
        // In a battle, only properties the object already has are overwritten; none are added.
        if (battle) {
            if (object.HaveProperty(design::POSITION))
                object.SetProperty(design::POSITION, root.GetObjectPosition(entityId));
        } else if (kind == OBJECT_TYPE_LIGHT) {
            object.SetProperty(design::LIGHT_POSITION, root.GetObjectPosition(entityId));
            if (auto* light = dynamic_cast<GraphicsLightObject*>(root.GetGraphicsObject(entityId)))
                object.SetProperty(design::LIGHT_DIRECTION, light->GetDirection());
        } else if (transformed) {
            object.SetProperty(design::POSITION, root.GetObjectPosition(entityId));
        }
        return;
    case TransformWrite::ROTATION:
        if (battle) {
            if (object.HaveProperty(design::ENTITY_ORIENTATION))
                object.SetProperty(design::ENTITY_ORIENTATION, root.GetObjectOritention(entityId));
        } else if (transformed && kind != OBJECT_TYPE_TRIGGER) {
            object.SetProperty(design::ENTITY_ORIENTATION, root.GetObjectOritention(entityId));
        }
        return;
    case TransformWrite::SCALE:
        if (kind == OBJECT_TYPE_BATTLE_POSITION)
            return;
        if (kind == OBJECT_TYPE_TRIGGER) {
            if (auto* trigger = dynamic_cast<CollisionTrigger*>(root.GetGraphicsObject(entityId)))
                object.SetProperty(design::TRIGGER_SIZE, trigger->GetSize());
        } else {
            // Every other kind gets a scale, including the kinds excluded from position and
            // rotation, and in a battle too.
            object.SetProperty(design::ENTITY_SCALE, root.GetObjectScale(entityId));
        }
        return;
    }
}
} // namespace

TransformDrag::TransformDrag(WorldEditorContext& context) : m_pContext(&context) {}

void TransformDrag::modeToggled(TransformMode mode, bool on)
{
    // Switching off clears the mode only if it is the current one. When the old button's off
    // arrives after the new button's on, the new mode stays.
    if (!on) {
        if (m_eMode == mode)
            m_eMode = TransformMode::NONE;
        return;
    }
    // The mode is set and the gizmo shown even when nothing is selected.
    m_eMode = mode;
    m_pContext->graphicsRoot()->SwitchAxisActionMode(axisActionOf(mode));
    m_pContext->selection().showAxis();
    m_pContext->view().update();
}

bool TransformDrag::dragByAxis(int x, int y, bool bWriteBack)
{
    const EntitySelection& selection = m_pContext->selection();
    // Without a picked axis or a selection, the caller gets false and can handle the drag another
    // way.
    if (selection.pickedAxis().isEmpty() || selection.isEmpty())
        return false;
    switch (m_eMode) {
    case TransformMode::MOVE:
        moveByAxis(x, y);
        // The graphics object moves on every call; the object engine hears of it only when
        // bWriteBack is set.
        if (bWriteBack)
            writeBack(selection.entities(), TransformWrite::POSITION);
        qCDebug(lcWorldEditor) << "moing the selected entity" << selection.entities();
        return true;
    case TransformMode::ROTATE:
        rotateByAxis(x, y);
        if (bWriteBack)
            writeBack(selection.entities(), TransformWrite::ROTATION);
        qCDebug(lcWorldEditor) << "rotate the selected entity" << selection.entities();
        return true;
    case TransformMode::SCALE:
        scaleByAxis(x, y);
        if (bWriteBack)
            writeBack(selection.entities(), TransformWrite::SCALE);
        qCDebug(lcWorldEditor) << "scale the selected entity" << selection.entities();
        return true;
    default:
        return false;
    }
}

void TransformDrag::moveByAxis(int x, int y)
{
    const EntitySelection& selection = m_pContext->selection();
    // Only the axis host is moved; NONE means the gizmo has no host.
    if (selection.axisEntityId() == EntityObjectMap::NONE)
        return;
    WorldEditor& view = m_pContext->view();
    // A move follows the cursor directly, while rotate and scale work from the press point.
    m_pContext->graphicsRoot()->MoveObject(axisVector(selection.pickedAxis()), selection.axisEntityId(), x, y,
                                           view.renderWindowId());
    view.update();
}

void TransformDrag::rotateByAxis(int x, int y)
{
    stepFromPress(x, y, &GraphicsRoot::RotateObject);
}

void TransformDrag::scaleByAxis(int x, int y)
{
    stepFromPress(x, y, &GraphicsRoot::ScaleObject);
}

// `step` is a member pointer to RotateObject or ScaleObject, which take the same arguments.
void TransformDrag::stepFromPress(int x, int y, AxisStep step)
{
    const EntitySelection& selection = m_pContext->selection();
    if (selection.axisEntityId() == EntityObjectMap::NONE)
        return;
    WorldEditor& view = m_pContext->view();
    // The press point is a reference into the shared input state and is advanced after each step,
    // so each call applies only the movement since the last one. A press at (100, 50) followed by
    // moves to (110, 50) and (115, 50) gives steps of 10 and 5.
    QPoint& press = m_pContext->input().m_ptMousePress;
    (m_pContext->graphicsRoot()->*step)(selection.axisEntityId(), static_cast<float>(x - press.x()),
                                        static_cast<float>(y - press.y()), axisVector(selection.pickedAxis()),
                                        view.renderWindowId());
    press = QPoint(x, y);
    view.update();
}

bool TransformDrag::dragByKeys(int x, int y, bool bWriteBack)
{
    const ViewInputState& input = m_pContext->input();
    const EntitySelection& selection = m_pContext->selection();
    // Ctrl-select drags and empty selections are left to other handlers.
    if (input.m_bCtrlSelect || selection.isEmpty())
        return false;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    WorldEditor& view = m_pContext->view();
    const quint32 host = selection.axisEntityId();
    const bool hasHost = host != EntityObjectMap::NONE;
    // The branches are tried in order: Alt without Ctrl moves under the cursor, Ctrl with Shift
    // turns, Ctrl with Alt is consumed doing nothing, and Shift without Ctrl lifts. With Alt and
    // Shift together, the Alt branch wins.
    if (input.m_bAltKeyPressed && !input.m_bCtrlKeyPressed) {
        if (hasHost) {
            m_pContext->entities().moveUnderCursor(host, QPoint(x, y));
            view.update();
            if (bWriteBack)
                writeBack(selection.entities(), TransformWrite::POSITION);
        }
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::translateEntityByKeyAndMouseLeftButton m_bAltKeyPressed";
        return true;
    }
    if (input.m_bCtrlKeyPressed && input.m_bShiftKeyPressed) {
        if (hasHost) {
            // The turn is the x change since the last mouse point divided by 360, so 36 pixels
            // gives 0.1. The last point is only read here, not updated.
            const double angle = static_cast<float>(x - input.m_ptLastMouse.x()) / 360.0;
            root->RotateObject(host, static_cast<float>(angle));
            view.update();
            if (bWriteBack)
                writeBack(selection.entities(), TransformWrite::ROTATION);
        }
        return true;
    }
    if (input.m_bCtrlKeyPressed && input.m_bAltKeyPressed)
        return true;
    if (input.m_bShiftKeyPressed && !input.m_bCtrlKeyPressed) {
        if (hasHost) {
            // Moving the mouse up gives a positive amount: y from 200 to 180 gives 20 / 20.0 =
            // 1.0, and to 190 gives 0.5.
            root->MoveObject(host, static_cast<float>((input.m_ptLastMouse.y() - y) / 20.0));
            view.update();
            if (bWriteBack)
                writeBack(selection.entities(), TransformWrite::POSITION);
        }
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::translateEntityByKeyAndMouseLeftButton m_bShiftKeyPressed" << y
                               << input.m_ptLastMouse.y();
        return true;
    }
    // No modifier combination matched, so the caller handles the event.
    return false;
}

void TransformDrag::writeBack(const QList<quint32>& entityIds, TransformWrite what)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const bool battle = m_pContext->battle().isEditing();
    const QList<quint32>& selected = m_pContext->selection().entities();
    // The property pages hear of the change: of a scale whatever the selection, of a
    // move or turn of one entity.
    const bool announce = !battle && !entityIds.isEmpty() && (what == TransformWrite::SCALE || selected.size() == 1);
    IObject* first = announce ? m_pContext->entities().entityObject(entityIds.front()) : nullptr;
    // One edit, one undo package: the runtime-physics switch a first transformed
    // entity is given goes with its transform, so that one Ctrl+Z undoes both.
    recordEdit(m_pContext->entities().editSphere(), [&] {
        for (quint32 entityId : entityIds) {
            if (IObject* object = m_pContext->entities().entityObject(entityId))
                writeTransform(*root, what, entityId, *object, battle);
        }
        // The physics switch is added only to an announced first object that lacks it; an existing
        // value is kept.
        if (first != nullptr && !first->HaveProperty(design::ENTITY_RUNTIME_PHYSICS))
            first->SetProperty(design::ENTITY_RUNTIME_PHYSICS, false);
    });
    if (first == nullptr)
        return;
    // The announcement names the object of the first selected entity, looked up in the common map;
    // with an empty selection, the first written entity is used instead.
    const quint32 firstSelected = selected.isEmpty() ? entityIds.front() : selected.front();
    Q_EMIT MessageHandler::getInstance()->entityPropertyChangedInEditor(
        selected, m_pContext->entities().entityObjects().objectOf(firstSelected));
}

} // namespace ns_zarn
