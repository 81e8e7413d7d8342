// Moving, rotating and scaling the selection: the gizmo and key drags, and writing the result back in one package.
#include "generalimpliment.h"

#include "CollisionTrigger.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QAction>
#include <QActionGroup>

namespace ns_zarn {

namespace {
// Any name other than the X and Y arms, an empty one included, gives the Z axis.
Vector3 axisVector(const QString& axis)
{
    if (axis == QLatin1String("AXIS_X"))
        return Vector3::UNIT_X;
    if (axis == QLatin1String("AXIS_Y"))
        return Vector3::UNIT_Y;
    return Vector3::UNIT_Z;
}

// Passed to writeTransformToObjectSystem as an int and cast back there, so the order of the values
// must stay as it is.
enum class TRANSFORM_WRITE { POSITION, ROTATION, SCALE };
} // namespace

// Each of the four mode slots stores its flag. When switched on, it sets the matching gizmo mode
// in the view and shows the axis again on the current host. Switching off only clears the flag.
void GeneralImpliment::selectTriggered(bool on)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggered" << on;
    m_bSelectMode = on;
    if (!on)
        return;
    graphicsRoot()->SwitchAxisActionMode(AXIS_ACTION_SELECT);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    m_pWorldEditor->update();
}

void GeneralImpliment::moveTriggered(bool on)
{
    m_bMoveMode = on;
    if (!on)
        return;
    graphicsRoot()->SwitchAxisActionMode(AXIS_ACTION_MOVE);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    m_pWorldEditor->update();
}

void GeneralImpliment::rotateTriggered(bool on)
{
    m_bRotateMode = on;
    if (!on)
        return;
    graphicsRoot()->SwitchAxisActionMode(AXIS_ACTION_ROTATE);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    m_pWorldEditor->update();
}

void GeneralImpliment::scaleTriggered(bool on)
{
    m_bScaleMode = on;
    if (!on)
        return;
    graphicsRoot()->SwitchAxisActionMode(AXIS_ACTION_SCALE);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    m_pWorldEditor->update();
}

// Clears all four mode flags without telling the view.
void GeneralImpliment::resetOperationMode()
{
    m_bSelectMode = m_bMoveMode = m_bRotateMode = m_bScaleMode = false;
}

// Checks the next action in the group, wrapping to the first. For example, with four actions and
// the fourth checked, the first becomes checked. With none checked, the first is checked. Does
// nothing when nothing is selected.
void GeneralImpliment::switchOperationMode()
{
    if (m_lstSelectedEntities.isEmpty())
        return;
    const QList<QAction*> modes = m_pOperationModeGroup->actions();
    const int checked = modes.indexOf(m_pOperationModeGroup->checkedAction());
    modes.at(checked < 0 ? 0 : (checked + 1) % modes.size())->setChecked(true);
}

// The gizmo drag. It needs a picked arm and a selection. Move, rotate and scale are tried in that
// order, and the first active mode handles the call. It returns true even when there is no axis
// host to change. bWriteBack writes the result for the whole selection.
bool GeneralImpliment::translateEntityByAxis(int x, int y, bool bWriteBack)
{
    if (m_sPickedAxis.isEmpty() || m_lstSelectedEntities.isEmpty())
        return false;
    if (m_bMoveMode) {
        moveEntityByAxis(x, y);
        if (bWriteBack)
            writePositionToObjectSystem(m_lstSelectedEntities);
        qCDebug(lcWorldEditor) << "moing the selected entity" << m_lstSelectedEntities;
        return true;
    }
    if (m_bRotateMode) {
        rotateEntityByAxis(x, y);
        if (bWriteBack)
            writeRotationToObjectSystem(m_lstSelectedEntities);
        qCDebug(lcWorldEditor) << "rotate the selected entity" << m_lstSelectedEntities;
        return true;
    }
    if (m_bScaleMode) {
        scaleEntityByAxis(x, y);
        if (bWriteBack)
            writeScaleToObjectSystem(m_lstSelectedEntities);
        qCDebug(lcWorldEditor) << "scale the selected entity" << m_lstSelectedEntities;
        return true;
    }
    return false;
}

// The view receives the absolute cursor and works out the movement itself.
void GeneralImpliment::moveEntityByAxis(int x, int y)
{
    if (m_nAxisEntityID == EntityObjectMap::NONE)
        return;
    graphicsRoot()->MoveObject(axisVector(m_sPickedAxis), m_nAxisEntityID, x, y, m_pWorldEditor->renderWindowId());
    m_pWorldEditor->update();
}

// Passes the change since m_ptMousePress and then moves that point to the cursor, so each call
// applies only the new step. For example, a press at (100,50) and a move to (110,50) gives dx 10,
// and a later (115,50) gives 5.
void GeneralImpliment::rotateEntityByAxis(int x, int y)
{
    if (m_nAxisEntityID == EntityObjectMap::NONE)
        return;
    graphicsRoot()->RotateObject(m_nAxisEntityID, static_cast<float>(x - m_ptMousePress.x()),
                                 static_cast<float>(y - m_ptMousePress.y()), axisVector(m_sPickedAxis),
                                 m_pWorldEditor->renderWindowId());
    m_ptMousePress = QPoint(x, y);
    m_pWorldEditor->update();
}

// Works in steps like rotateEntityByAxis, so m_ptMousePress is advanced after each call.
void GeneralImpliment::scaleEntityByAxis(int x, int y)
{
    if (m_nAxisEntityID == EntityObjectMap::NONE)
        return;
    graphicsRoot()->ScaleObject(m_nAxisEntityID, static_cast<float>(x - m_ptMousePress.x()),
                                static_cast<float>(y - m_ptMousePress.y()), axisVector(m_sPickedAxis),
                                m_pWorldEditor->renderWindowId());
    m_ptMousePress = QPoint(x, y);
    m_pWorldEditor->update();
}

// Key drags of the axis host. A Ctrl selection never drags. Alt alone moves the host with the
// cursor, with collision ignored when m_bEnableCollision is false. Ctrl+Alt is used up doing
// nothing. m_ptLastMouse is read here but not advanced.
bool GeneralImpliment::translateEntityByKeyAndMouseLeftButton(int x, int y, bool bWriteBack)
{
    if (m_bCtrlSelect || m_lstSelectedEntities.isEmpty())
        return false;
    GraphicsRoot* root = graphicsRoot();
    const bool hasHost = m_nAxisEntityID != EntityObjectMap::NONE;
    if (m_bAltKeyPressed && !m_bCtrlKeyPressed) {
        if (hasHost) {
            root->MoveObject(m_nAxisEntityID, x, y, m_pWorldEditor->renderWindowId(), !m_bEnableCollision);
            m_pWorldEditor->update();
            if (bWriteBack)
                writePositionToObjectSystem(m_lstSelectedEntities);
        }
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::translateEntityByKeyAndMouseLeftButton m_bAltKeyPressed";
        return true;
    }
    if (m_bCtrlKeyPressed && m_bShiftKeyPressed) {
        if (hasHost) {
            // The horizontal change from m_ptLastMouse is divided by 360: a 36-pixel drag gives
            // 0.1.
            const double angle = static_cast<float>(x - m_ptLastMouse.x()) / 360.0;
            root->RotateObject(m_nAxisEntityID, static_cast<float>(angle));
            m_pWorldEditor->update();
            if (bWriteBack)
                writeRotationToObjectSystem(m_lstSelectedEntities);
        }
        return true;
    }
    if (m_bCtrlKeyPressed && m_bAltKeyPressed)
        return true;
    if (m_bShiftKeyPressed && !m_bCtrlKeyPressed) {
        if (hasHost) {
            // Upward drags give positive values: moving up 40 pixels gives (y0 − (y0 − 40)) / 20 =
            // 2.0.
            root->MoveObject(m_nAxisEntityID, static_cast<float>((m_ptLastMouse.y() - y) / 20.0));
            m_pWorldEditor->update();
            if (bWriteBack)
                writePositionToObjectSystem(m_lstSelectedEntities);
        }
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::translateEntityByKeyAndMouseLeftButton m_bShiftKeyPressed" << y
                               << m_ptLastMouse.y();
        return true;
    }
    return false;
}

namespace {
// Writes what the kind keeps of the transform. A battle position keeps no scale: it is
// skipped, and the entities after it are still written.
void writeTransform(GraphicsRoot& root, TRANSFORM_WRITE what, quint32 entityId, IObject& object, bool battle)
{
    // An object without a kind is treated as a mesh.
    const quint32 kind = object.HaveProperty(worldobject::ENTITY_KIND) ? object[worldobject::ENTITY_KIND].AsUint32()
                                                                       : static_cast<quint32>(OBJECT_TYPE_MESH);
    // Relies on the enum order: kinds up to WAY_POINT, minus those listed, store a plain position
    // and orientation.
    const bool transformed = kind <= OBJECT_TYPE_WAY_POINT && kind != OBJECT_TYPE_BILLBOARD &&
                             kind != OBJECT_TYPE_SELECTION && kind != OBJECT_TYPE_AXIS &&
                             kind != OBJECT_TYPE_GAME_CAMERA && kind != OBJECT_TYPE_AIR_WALL &&
                             kind != OBJECT_TYPE_BATTLE_POSITION;
    switch (what) {
    case TRANSFORM_WRITE::POSITION:
        // In battle editing, only properties the object already has are written, whatever its
        // kind.
        if (battle) {
            if (object.HaveProperty(worldobject::POSITION))
                object.SetProperty(worldobject::POSITION, root.GetObjectPosition(entityId));
        } else if (kind == OBJECT_TYPE_LIGHT) {
            object.SetProperty(worldobject::LIGHT_POSITION, root.GetObjectPosition(entityId));
            if (auto* light = dynamic_cast<GraphicsLightObject*>(root.GetGraphicsObject(entityId)))
                object.SetProperty(worldobject::LIGHT_DIRECTION, light->GetDirection());
        } else if (transformed) {
            object.SetProperty(worldobject::POSITION, root.GetObjectPosition(entityId));
        }
        return;
    case TRANSFORM_WRITE::ROTATION:
        if (battle) {
            if (object.HaveProperty(worldobject::ENTITY_ORIENTATION))
                object.SetProperty(worldobject::ENTITY_ORIENTATION, root.GetObjectOritention(entityId));
        } else if (transformed && kind != OBJECT_TYPE_TRIGGER) {
            object.SetProperty(worldobject::ENTITY_ORIENTATION, root.GetObjectOritention(entityId));
        }
        return;
    case TRANSFORM_WRITE::SCALE:
        // Battle positions keep no scale. Triggers store the view trigger's size. Every other kind
        // gets ENTITY_SCALE, whether or not it counts as transformed above.
        if (kind == OBJECT_TYPE_BATTLE_POSITION)
            return;
        if (kind == OBJECT_TYPE_TRIGGER) {
            if (auto* trigger = dynamic_cast<CollisionTrigger*>(root.GetGraphicsObject(entityId)))
                object.SetProperty(worldobject::TRIGGER_SIZE, trigger->GetSize());
        } else {
            object.SetProperty(worldobject::ENTITY_SCALE, root.GetObjectScale(entityId));
        }
        return;
    }
}
} // namespace

// Writes every listed entity inside one recordEdit under editSphere(), skipping those without an
// object. Only in the general scene, it then gives the first entity a default runtime-physics flag
// and tells the property panels. Position and rotation do this only for a single selection; scale
// does it for any count.
void GeneralImpliment::writeTransformToObjectSystem(const QList<quint32>& entityIds, int what)
{
    const auto write = static_cast<TRANSFORM_WRITE>(what);
    GraphicsRoot* root = graphicsRoot();
    recordEdit(editSphere(), [&] {
        for (quint32 entityId : entityIds) {
            if (IObject* object = entityObject(entityId))
                writeTransform(*root, write, entityId, *object, m_bBattleEditing);
        }
    });
    if (m_bBattleEditing || entityIds.isEmpty())
        return;
    if (write != TRANSFORM_WRITE::SCALE && m_lstSelectedEntities.size() != 1)
        return;
    IObject* first = entityObject(entityIds.front());
    if (first == nullptr)
        return;
    if (!first->HaveProperty(worldobject::ENTITY_RUNTIME_PHYSICS))
        recordEdit(currentSphereID(), [&] { first->SetProperty(worldobject::ENTITY_RUNTIME_PHYSICS, false); });
    // An empty selection falls back to the first listed entity. Its object is found through the
    // general map.
    const quint32 firstSelected = m_lstSelectedEntities.isEmpty() ? entityIds.front() : m_lstSelectedEntities.front();
    Q_EMIT MessageHandler::getInstance()->entityPropertyChangedInEditor(m_lstSelectedEntities,
                                                                        m_hashEntityObject.objectOf(firstSelected));
}

void GeneralImpliment::writePositionToObjectSystem(const QList<quint32>& entityIds)
{
    writeTransformToObjectSystem(entityIds, static_cast<int>(TRANSFORM_WRITE::POSITION));
}

void GeneralImpliment::writeRotationToObjectSystem(const QList<quint32>& entityIds)
{
    writeTransformToObjectSystem(entityIds, static_cast<int>(TRANSFORM_WRITE::ROTATION));
}

void GeneralImpliment::writeScaleToObjectSystem(const QList<quint32>& entityIds)
{
    writeTransformToObjectSystem(entityIds, static_cast<int>(TRANSFORM_WRITE::SCALE));
}

} // namespace ns_zarn
