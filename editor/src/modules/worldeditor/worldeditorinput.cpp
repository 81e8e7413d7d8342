// The world editor's keyboard, mouse and drop handling.
#include "worldeditor.h"

#include "GraphicsRoot.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditorlog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

namespace ns_zarn {

namespace {
// One arrow key moves or zooms the camera by this much.
constexpr float CAMERA_KEY_STEP = 200.0f;

bool sceneLoaded()
{
    return AbstractImpliment::currentSceneObject() != nullptr;
}
} // namespace

void WorldEditor::keyPressEvent(QKeyEvent* event)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    GraphicsRoot* root = graphicsRoot();
    switch (event->key()) {
    case Qt::Key_Space:
        general->switchOperationMode();
        break;
    case Qt::Key_Delete:
        if (!general->m_lstSelectedEntities.isEmpty()) {
            general->deleteSelectEntity();
            update();
        }
        break;
    case Qt::Key_Left:
        root->MoveCamera(-CAMERA_KEY_STEP, -CAMERA_KEY_STEP, renderWindowId(), true);
        update();
        break;
    case Qt::Key_Right:
        root->MoveCamera(CAMERA_KEY_STEP, CAMERA_KEY_STEP, renderWindowId(), true);
        update();
        break;
    case Qt::Key_Up:
        root->ZoomCamera(CAMERA_KEY_STEP, renderWindowId(), true);
        update();
        break;
    case Qt::Key_Down:
        root->ZoomCamera(-CAMERA_KEY_STEP, renderWindowId(), true);
        update();
        break;
    case Qt::Key_Shift:
        general->m_bShiftKeyPressed = true;
        break;
    case Qt::Key_Control:
        general->m_bCtrlKeyPressed = true;
        qCDebug(lcWorldEditor) << "m_bCtrlKeyPressed pressed" << general->m_bCtrlKeyPressed;
        break;
    case Qt::Key_Alt:
        general->m_bAltKeyPressed = true;
        qCDebug(lcWorldEditor) << "m_bAltKeyPressed pressed" << general->m_bAltKeyPressed;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void WorldEditor::keyReleaseEvent(QKeyEvent* event)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    switch (event->key()) {
    case Qt::Key_Shift:
        general->m_bShiftKeyPressed = false;
        if (!general->m_lstSelectedEntities.isEmpty())
            general->writePositionToObjectSystem(general->m_lstSelectedEntities);
        qCDebug(lcWorldEditor) << "Key_shift released" << general->m_bShiftKeyPressed;
        break;
    case Qt::Key_Control:
        general->m_bCtrlKeyPressed = false;
        general->m_bCtrlSelect = false;
        qCDebug(lcWorldEditor) << "Key_Control released";
        break;
    case Qt::Key_Alt:
        general->m_bAltKeyPressed = false;
        if (!general->m_lstSelectedEntities.isEmpty())
            general->writePositionToObjectSystem(general->m_lstSelectedEntities);
        qCDebug(lcWorldEditor) << "Key_Alt released";
        break;
    default:
        break;
    }
    QWidget::keyReleaseEvent(event);
}

void WorldEditor::addAirWallCorner(const QPoint& position)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (position == general->m_ptLastMouse)
        return;
    const Vector3 corner =
        graphicsRoot()->AddAirWall(general->m_nAirWallID, position.x(), position.y(), renderWindowId());
    update();
    general->m_lstAirWallPoints.append(corner);
    general->recordRedoUndoData(position.x(), position.y());
    general->m_ptLastMouse = position;
}

void WorldEditor::mousePressEvent(QMouseEvent* event)
{
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    const QPoint position = event->pos();
    general->m_ptMousePress = position;
    switch (event->button()) {
    case Qt::LeftButton:
        general->m_bLeftButtonPressed = true;
        if (general->m_bBuildingAirWall) {
            addAirWallCorner(position);
            break;
        }
        general->m_ptLastMouse = position;
        if (general->checkCanBeSelect(position.x(), position.y()))
            general->pickAxis(position);
        break;
    case Qt::RightButton: {
        general->m_ptLastMouse = position;
        const quint32 picked = graphicsRoot()->PickObject(position.x(), position.y(), renderWindowId());
        if (picked != GRAPHICS_PICK_NOTHING && !general->m_bAltKeyPressed && !general->m_bCtrlKeyPressed &&
            general->m_lstSelectedEntities.contains(picked)) {
            general->showEntityContextMenu(event->globalPos());
            break;
        }
        general->m_bRightButtonPressed = true;
        general->m_ptLastMouse = position;
        break;
    }
    default:
        update();
        general->m_ptLastMouse = position;
        break;
    }
}

void WorldEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (general->m_bBuildingAirWall && general->m_bLeftButtonPressed)
        return;
    const QPoint position = event->pos();
    if (general->m_bRightButtonPressed) {
        moveCameraByRightDrag(position);
        return;
    }
    if (general->m_bDraggingEntity) {
        graphicsRoot()->MoveObject(general->m_nDragEntityID, position.x(), position.y(), renderWindowId(),
                                   !general->m_bEnableCollision);
        update();
        return;
    }
    if (!general->m_bLeftButtonPressed)
        return;
    if (general->translateEntityByKeyAndMouseLeftButton(position.x(), position.y(), false) ||
        general->translateEntityByAxis(position.x(), position.y(), false)) {
        general->m_ptLastMouse = position;
        return;
    }
    GraphicsRoot* root = graphicsRoot();
    if (!general->m_bBoxSelecting) {
        root->MultiSelectionStart(general->m_ptMousePress.x(), general->m_ptMousePress.y(), renderWindowId());
        general->m_bBoxSelecting = true;
        qCDebug(lcWorldEditor) << "multiselece herreee";
    }
    const std::vector<uint32_t> inside = root->MultiSelectionMoving(position.x(), position.y(), renderWindowId());
    const bool modifier = general->m_bShiftKeyPressed || general->m_bCtrlKeyPressed || general->m_bAltKeyPressed;
    if (!general->m_bCtrlSelect && modifier && general->m_lstSelectedEntities.isEmpty() && !inside.empty()) {
        general->multiSelectionEntity(position);
        general->m_bBoxSelecting = false;
    }
    update();
    general->m_ptLastMouse = position;
}

void WorldEditor::moveCameraByRightDrag(const QPoint& position)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (general->m_bCtrlKeyPressed)
        general->rotateCameraByCtrlKeyPressed(position.x(), position.y());
    else if (general->m_bShiftKeyPressed)
        general->zoomCameraByShiftKeyPressed(position.x(), position.y());
    else if (general->m_bAltKeyPressed)
        general->shiftCameraByAltKeyPressed(position.x(), position.y());
    else
        general->moveCameraByRightButton(position.x(), position.y());
}

void WorldEditor::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouse();
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    const QPoint position = event->pos();
    general->m_nRightDragDeltaX = 0;
    general->m_nRightDragDeltaY = 0;
    general->m_dCameraShift = 0.0;
    switch (event->button()) {
    case Qt::RightButton:
        // A press that opened the entity menu started no camera drag.
        if (!general->m_bRightButtonPressed)
            break;
        general->m_bRightButtonPressed = false;
        moveCameraByRightDrag(position);
        if (!general->m_bCtrlKeyPressed && !general->m_bShiftKeyPressed && !general->m_bAltKeyPressed &&
            position == general->m_ptMousePress)
            general->showSceneContextMenu(event->globalPos());
        setFocus(Qt::OtherFocusReason);
        break;
    case Qt::LeftButton:
        general->m_bLeftButtonPressed = false;
        if (general->m_bBuildingAirWall)
            break;
        if (general->m_bDraggingEntity) {
            graphicsRoot()->MoveObject(general->m_nDragEntityID, position.x(), position.y(), renderWindowId(),
                                       !general->m_bEnableCollision);
            update();
            general->placeDraggedEntity(general->m_nDragEntityID, general->m_nDragResourceType);
            general->sendEntitiesInfoMessage(general->m_nDragEntityID);
            general->m_nDragEntityID = EntityObjectMap::NONE;
            general->m_bDraggingEntity = false;
            break;
        }
        releaseSelection(position);
        break;
    default:
        update();
        setFocus(Qt::OtherFocusReason);
        break;
    }
}

void WorldEditor::releaseSelection(const QPoint& position)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (general->translateEntityByKeyAndMouseLeftButton(position.x(), position.y(), true))
        return;
    if (general->translateEntityByAxis(position.x(), position.y(), true)) {
        general->m_sPickedAxis.clear();
        return;
    }
    if (general->m_bCtrlKeyPressed && general->m_bAltKeyPressed) {
        if (general->m_nAxisEntityID != EntityObjectMap::NONE) {
            graphicsRoot()->MoveObject(general->m_nAxisEntityID, position.x(), position.y(), renderWindowId(),
                                       !general->m_bEnableCollision);
            update();
            general->writePositionToObjectSystem(general->m_lstSelectedEntities);
        }
        return;
    }
    const bool modifier = general->m_bShiftKeyPressed || general->m_bCtrlKeyPressed || general->m_bAltKeyPressed;
    if (!general->m_bCtrlSelect && modifier && !general->m_lstSelectedEntities.isEmpty())
        return;
    general->selectEntity(position);
}

void WorldEditor::focusOutEvent(QFocusEvent* event)
{
    m_pGeneralImpliment->resetKeyAndMouseState();
    QWidget::focusOutEvent(event);
}

void WorldEditor::resizeEvent(QResizeEvent* event)
{
    graphicsRoot()->Resize(0, 0, event->size().width(), event->size().height());
    qCDebug(lcWorldEditor) << "GraphicsRoot Resize Window Size" << event->size();
    // Qt paints a resized view anyway: the frame it shows is one of the new size.
    update();
}

void WorldEditor::keyEscapeEventTriggered()
{
    if (m_pGeneralImpliment->m_bDraggingEntity)
        return;
    m_pGeneralImpliment->clearSelectedInEntityManager();
}

bool WorldEditor::refuseDrop(const QString& reason)
{
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
    UserDialogs::current().warning(this, tr("Warning"), reason);
    return true;
}

void WorldEditor::dropEntityToEditorByResourceID(unsigned int nResourceId, unsigned int nResType, int x, int y)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (general->m_bBuildingAirWall) {
        refuseDrop(tr("Please stop airwall building."));
        return;
    }
    if (general->m_bBattleEditing) {
        refuseDrop(tr("Battle editing can not do this operation."));
        return;
    }
    // The entity being placed owns the mouse until it is released.
    if (general->m_bDraggingEntity) {
        qCDebug(lcWorldEditor) << "a drop while an entity is being placed is ignored" << nResourceId;
        return;
    }
    const QPoint position = mapFromGlobal(QPoint(x, y));
    if (!rect().contains(position))
        return;
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
    grabMouse();
    general->m_bDraggingEntity = true;
    general->m_nDragResourceType = nResType;
    // What the drop cannot build leaves nothing to place on release.
    general->m_nDragEntityID = EntityObjectMap::NONE;
    switch (nResType) {
    case DROP_PARTICLE_SYSTEM:
        general->m_nDragEntityID = general->addParticleSystem(nResourceId, false);
        break;
    case DROP_CYLINDER_EFFECT:
    case DROP_BOARD_EFFECT:
    case DROP_BILLBOARD_EFFECT:
        qCDebug(lcWorldEditor) << " add 2D_Effect entity . " << nResourceId;
        general->add2DEffect(nResourceId, nResType, false);
        break;
    case DROP_CHARACTER:
        general->addCharacter(nResourceId);
        break;
    case DROP_MODEL:
        general->dropEntityToEditorByResourceID(nResourceId, position.x(), position.y());
        break;
    default:
        break;
    }
    setFocus(Qt::OtherFocusReason);
    general->sendEntitiesInfoMessage(general->m_nDragEntityID);
}

} // namespace ns_zarn
