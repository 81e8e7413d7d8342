// The world editor's keyboard, mouse and drop handling.
#include "worldeditor.h"

#include "GraphicsRoot.h"
#include "airwallbuilder.h"
#include "editorcamera.h"
#include "entityplacement.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "outdoorsceneimpliment.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/userdialogs.h"
#include "viewinputstate.h"
#include "worldeditorlog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

namespace ns_zarn {

namespace {
// One arrow key moves or zooms the camera by this much.
constexpr float CAMERA_KEY_STEP = 200.0f;

// Every mouse handler returns early through this until a current scene object exists.
bool sceneLoaded()
{
    return AbstractImpliment::currentSceneObject() != nullptr;
}
} // namespace

// The arrow keys move or zoom the camera by CAMERA_KEY_STEP: Left moves by (-200, -200), Right by
// (200, 200), Up zooms by 200 and Down by -200. Shift, Ctrl and Alt only set flags in
// ViewInputState, and the mouse handlers read those flags.
void WorldEditor::keyPressEvent(QKeyEvent* event)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    ViewInputState& input = general->input();
    GraphicsRoot* root = graphicsRoot();
    switch (event->key()) {
    case Qt::Key_Space:
        general->switchOperationMode();
        break;
    case Qt::Key_Delete:
        // Delete does nothing while the selection is empty.
        if (!general->selection().isEmpty()) {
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
        input.m_bShiftKeyPressed = true;
        break;
    case Qt::Key_Control:
        input.m_bCtrlKeyPressed = true;
        qCDebug(lcWorldEditor) << "m_bCtrlKeyPressed pressed" << input.m_bCtrlKeyPressed;
        break;
    case Qt::Key_Alt:
        input.m_bAltKeyPressed = true;
        qCDebug(lcWorldEditor) << "m_bAltKeyPressed pressed" << input.m_bAltKeyPressed;
        break;
    default:
        break;
    }
    // The base QWidget handler runs for every key, including the keys handled above.
    QWidget::keyPressEvent(event);
}

// The selection is fetched once, before the switch. Releasing Shift or Alt writes the current
// selection's positions to the object system. Releasing Ctrl clears both the Ctrl flag and
// Ctrl-select mode.
void WorldEditor::keyReleaseEvent(QKeyEvent* event)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    ViewInputState& input = general->input();
    const QList<quint32>& selection = general->selection().entities();
    switch (event->key()) {
    case Qt::Key_Shift:
        input.m_bShiftKeyPressed = false;
        if (!selection.isEmpty())
            general->writePositionToObjectSystem(selection);
        qCDebug(lcWorldEditor) << "Key_shift released" << input.m_bShiftKeyPressed;
        break;
    case Qt::Key_Control:
        input.m_bCtrlKeyPressed = false;
        input.m_bCtrlSelect = false;
        qCDebug(lcWorldEditor) << "Key_Control released";
        break;
    case Qt::Key_Alt:
        input.m_bAltKeyPressed = false;
        if (!selection.isEmpty())
            general->writePositionToObjectSystem(selection);
        qCDebug(lcWorldEditor) << "Key_Alt released";
        break;
    default:
        break;
    }
    QWidget::keyReleaseEvent(event);
}

void WorldEditor::mousePressEvent(QMouseEvent* event)
{
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    ViewInputState& input = general->input();
    const QPoint position = event->pos();
    // The press point is kept for every button; box selection starts from it and right-click
    // detection compares against it.
    input.m_ptMousePress = position;
    switch (event->button()) {
    case Qt::LeftButton:
        input.m_bLeftButtonPressed = true;
        // The outdoor brush comes first. It takes the press only in outdoor mode with an active
        // brush; otherwise an air wall corner is added or, last, an axis may be picked.
        if (outdoorBrushPress(*event))
            break;
        if (general->isBuildingAirWall()) {
            general->airWalls().addCorner(position);
            break;
        }
        input.m_ptLastMouse = position;
        // An axis is picked only where checkCanBeSelect allows a selection at the press point.
        if (general->checkCanBeSelect(position.x(), position.y()))
            general->pickAxis(position);
        break;
    case Qt::RightButton: {
        input.m_ptLastMouse = position;
        // A right press on an entity that is already selected, with neither Alt nor Ctrl held,
        // opens the entity menu. It leaves m_bRightButtonPressed false, so no camera drag follows
        // and the release skips its right-button work.
        const quint32 picked = graphicsRoot()->PickObject(position.x(), position.y(), renderWindowId());
        if (picked != GRAPHICS_PICK_NOTHING && !input.m_bAltKeyPressed && !input.m_bCtrlKeyPressed &&
            general->selection().entities().contains(picked)) {
            general->showEntityContextMenu(event->globalPos());
            break;
        }
        input.m_bRightButtonPressed = true;
        input.m_ptLastMouse = position;
        break;
    }
    // Any other button only repaints and records the point.
    default:
        update();
        input.m_ptLastMouse = position;
        break;
    }
}

void WorldEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    ViewInputState& input = general->input();
    // While an air wall is being built, left-button moves are ignored, so a drag cannot move
    // entities or start a box selection.
    if (general->isBuildingAirWall() && input.m_bLeftButtonPressed)
        return;
    const QPoint position = event->pos();
    // Handlers are tried in a fixed order: right-drag camera, outdoor brush, entity being placed,
    // left-button translation, then box selection. The first that applies ends the move.
    if (input.m_bRightButtonPressed) {
        moveCameraByRightDrag(position);
        return;
    }
    if (outdoorBrushMove(*event))
        return;
    if (general->isDraggingEntity()) {
        general->placement().follow(position);
        return;
    }
    if (!input.m_bLeftButtonPressed)
        return;
    // The key-and-mouse translation is tried first. Because of short-circuiting, the axis
    // translation runs only when that one declines.
    if (general->translateEntityByKeyAndMouseLeftButton(position.x(), position.y(), false) ||
        general->translateEntityByAxis(position.x(), position.y(), false)) {
        input.m_ptLastMouse = position;
        return;
    }
    GraphicsRoot* root = graphicsRoot();
    // The box is started once per drag, from the press point and not from the current position.
    if (!input.m_bBoxSelecting) {
        root->MultiSelectionStart(input.m_ptMousePress.x(), input.m_ptMousePress.y(), renderWindowId());
        input.m_bBoxSelecting = true;
        qCDebug(lcWorldEditor) << "multiselece herreee";
    }
    const std::vector<uint32_t> inside = root->MultiSelectionMoving(position.x(), position.y(), renderWindowId());
    // The box selection ends early only outside Ctrl-select, with a modifier held, an empty
    // selection and at least one entity inside the box. Clearing the flag means the next move
    // starts a new box.
    if (!input.m_bCtrlSelect && input.anyModifierHeld() && general->selection().isEmpty() && !inside.empty()) {
        general->multiSelectionEntity(position);
        input.m_bBoxSelecting = false;
    }
    update();
    input.m_ptLastMouse = position;
}

// The modifier chooses the camera action, with Ctrl first, then Shift, then Alt; with none held,
// the camera moves by the right button.
void WorldEditor::moveCameraByRightDrag(const QPoint& position)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    const ViewInputState& input = general->input();
    if (input.m_bCtrlKeyPressed)
        general->rotateCameraByCtrlKeyPressed(position.x(), position.y());
    else if (input.m_bShiftKeyPressed)
        general->zoomCameraByShiftKeyPressed(position.x(), position.y());
    else if (input.m_bAltKeyPressed)
        general->shiftCameraByAltKeyPressed(position.x(), position.y());
    else
        general->moveCameraByRightButton(position.x(), position.y());
}

void WorldEditor::mouseReleaseEvent(QMouseEvent* event)
{
    // The mouse grab is released before the scene check, so it is let go even when no scene is
    // loaded.
    releaseMouse();
    if (!sceneLoaded())
        return;
    GeneralImpliment* general = m_pGeneralImpliment.get();
    ViewInputState& input = general->input();
    const QPoint position = event->pos();
    // Any release ends a right-drag of the camera, whatever the button.
    general->camera().endRightDrag();
    // A consumed brush release still clears the left-button flag, which the switch below would
    // otherwise have done.
    if (outdoorBrushRelease(*event)) {
        input.m_bLeftButtonPressed = false;
        return;
    }
    switch (event->button()) {
    case Qt::RightButton:
        // A press that opened the entity menu started no camera drag.
        if (!input.m_bRightButtonPressed)
            break;
        input.m_bRightButtonPressed = false;
        // The camera takes one last step to the release point. The scene menu opens only with no
        // modifier held and the release exactly on the press point: a press at (100, 50) released
        // at (100, 51) shows no menu.
        moveCameraByRightDrag(position);
        if (!input.anyModifierHeld() && position == input.m_ptMousePress)
            general->showSceneContextMenu(event->globalPos());
        setFocus(Qt::OtherFocusReason);
        break;
    case Qt::LeftButton:
        input.m_bLeftButtonPressed = false;
        // While an air wall is being built, a left release neither selects nor places.
        if (general->isBuildingAirWall())
            break;
        if (general->isDraggingEntity()) {
            general->placement().release(position);
            break;
        }
        // Reached only when the left release is not an air wall corner and not the end of a
        // placement.
        releaseSelection(position);
        break;
    default:
        update();
        setFocus(Qt::OtherFocusReason);
        break;
    }
}

// Tried in order: end of a key-and-mouse translation, end of an axis translation (which clears the
// picked axis), a Ctrl+Alt move of the axis entity to the cursor, keeping a held selection, and
// finally a fresh pick at the release point.
void WorldEditor::releaseSelection(const QPoint& position)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    const ViewInputState& input = general->input();
    EntitySelection& selection = general->selection();
    if (general->translateEntityByKeyAndMouseLeftButton(position.x(), position.y(), true))
        return;
    if (general->translateEntityByAxis(position.x(), position.y(), true)) {
        selection.clearPickedAxis();
        return;
    }
    if (input.m_bCtrlKeyPressed && input.m_bAltKeyPressed) {
        if (selection.axisEntityId() != EntityObjectMap::NONE) {
            general->entities().moveUnderCursor(selection.axisEntityId(), position);
            update();
            // Only the graphics side moved above, so the selection's positions are written to the
            // object system here.
            general->writePositionToObjectSystem(selection.entities());
        }
        return;
    }
    // With a modifier held outside Ctrl-select mode, an existing selection is kept rather than
    // replaced by a click.
    if (!input.m_bCtrlSelect && input.anyModifierHeld() && !selection.isEmpty())
        return;
    general->selectEntity(position);
}

void WorldEditor::focusInEvent(QFocusEvent* event)
{
    AbstractEditor::focusInEvent(event);
    // Claimed after the base class handles focus, so this view's undo sphere becomes the current
    // one whenever it gains focus.
    claimUndoSphere();
}

void WorldEditor::focusOutEvent(QFocusEvent* event)
{
    // Key releases that happen after focus is lost are not sent to this view, so the modifier and
    // button state is reset here to keep the flags from staying set.
    m_pGeneralImpliment->resetKeyAndMouseState();
    QWidget::focusOutEvent(event);
}

void WorldEditor::resizeEvent(QResizeEvent* event)
{
    // The graphics library is resized to the widget's full area from its top-left corner.
    graphicsRoot()->Resize(0, 0, event->size().width(), event->size().height());
    qCDebug(lcWorldEditor) << "GraphicsRoot Resize Window Size" << event->size();
    // Qt paints a resized view anyway: the frame it shows is one of the new size.
    update();
}

void WorldEditor::keyEscapeEventTriggered()
{
    // Escape is ignored while an entity is being placed.
    if (m_pGeneralImpliment->isDraggingEntity())
        return;
    const int tool = m_pOutdoorSceneImpliment->outdoorOperation();
    if (m_pGeneralImpliment->editorType() == OUTDOOR_SCENE_MODE && (tool == 0 || tool == 1))
        m_pOutdoorSceneImpliment->toggleTerrainBrush();
    // Reached whether or not the brush was toggled: the entity manager's selection is cleared in
    // either case.
    m_pGeneralImpliment->clearSelectedInEntityManager();
}

bool WorldEditor::outdoorBrushPress(const QMouseEvent& event)
{
    if (m_pGeneralImpliment->editorType() != OUTDOOR_SCENE_MODE)
        return false;
    OutdoorSceneImpliment* outdoor = m_pOutdoorSceneImpliment.get();
    // In outdoor mode the align start point is recorded on every press, before the brush check.
    outdoor->setAlignStartPoint(event.x(), event.y(), m_pGeneralImpliment->input().m_bShiftKeyPressed);
    // An inactive brush is hidden and false is returned, so the normal left-press handling goes
    // on.
    if (!outdoor->isBrushActive()) {
        graphicsRoot()->HideTerrainBush();
        return false;
    }
    outdoor->beginTerrainStroke();
    outdoor->startPullMountainTimer();
    return true;
}

bool WorldEditor::outdoorBrushMove(const QMouseEvent& event)
{
    if (m_pGeneralImpliment->editorType() != OUTDOOR_SCENE_MODE)
        return false;
    OutdoorSceneImpliment* outdoor = m_pOutdoorSceneImpliment.get();
    // Any move stops the repeat timer, so holding the brush in place is what lets it repeat.
    outdoor->stopPullMountainTimer();
    if (!outdoor->isBrushActive() || m_pGeneralImpliment->isDraggingEntity()) {
        graphicsRoot()->HideTerrainBush();
        return false;
    }
    // The brush is applied only when moveBrushTo succeeds and the left button is held. True is
    // returned even without a button, so with an active brush no move reaches translation or box
    // selection.
    if (outdoor->moveBrushTo(event.x(), event.y()) && (event.buttons() & Qt::LeftButton))
        outdoor->applyBrushAt(event.x(), event.y(), m_pGeneralImpliment->input().m_bShiftKeyPressed, true);
    return true;
}

bool WorldEditor::outdoorBrushRelease(const QMouseEvent& event)
{
    if (m_pGeneralImpliment->editorType() != OUTDOOR_SCENE_MODE)
        return false;
    OutdoorSceneImpliment* outdoor = m_pOutdoorSceneImpliment.get();
    // The timer and the align points are cleared on every release in outdoor mode. Only a left
    // release with an active brush records the stroke and consumes the event.
    outdoor->stopPullMountainTimer();
    outdoor->clearAlignPoints();
    if (event.button() != Qt::LeftButton || !outdoor->isBrushActive())
        return false;
    outdoor->recordTerrainStroke();
    return true;
}

void WorldEditor::pullMountain()
{
    // Applies the brush again at the press point; the press starts the repeat timer, and any move
    // or release stops it.
    m_pOutdoorSceneImpliment->repeatBrushAtPress();
}

// Always returns true. The drop handler ignores the value and returns on its own after each
// refusal.
bool WorldEditor::refuseDrop(const QString& reason)
{
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
    UserDialogs::current().warning(this, tr("Warning"), reason);
    return true;
}

// The coordinates are global and are mapped into the view. Refusals are checked in order: air wall
// building, then battle editing, then a placement already in progress.
void WorldEditor::dropEntityToEditorByResourceID(unsigned int nResourceId, unsigned int nResType, int x, int y)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (general->isBuildingAirWall()) {
        refuseDrop(tr("Please stop airwall building."));
        return;
    }
    if (general->isBattleEditing()) {
        refuseDrop(tr("Battle editing can not do this operation."));
        return;
    }
    // The entity being placed owns the mouse until it is released.
    if (general->isDraggingEntity()) {
        qCDebug(lcWorldEditor) << "a drop while an entity is being placed is ignored" << nResourceId;
        return;
    }
    const QPoint position = mapFromGlobal(QPoint(x, y));
    // A drop outside the view returns silently, and the dragging dialog is not hidden on this
    // path.
    if (!rect().contains(position))
        return;
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
    // Placement starts at the mapped point. The view then takes focus, and the panels receive the
    // new drag entity's info.
    general->placement().beginDrop(nResourceId, nResType, position);
    setFocus(Qt::OtherFocusReason);
    general->sendEntitiesInfoMessage(general->dragEntityId());
}

} // namespace ns_zarn
