// The editor camera: right drags, the current camera entity, new cameras, their parameters and the saved view.
#include "editorcamera.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "battleediting.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

namespace ns_zarn {

EditorCamera::EditorCamera(WorldEditorContext& context) : m_pContext(&context) {}

// Returns null without asking the graphics root when the id is NONE; otherwise null when the
// graphics object is missing or is not a CameraObject.
CameraObject* EditorCamera::cameraOf(quint32 id) const
{
    return id == EntityObjectMap::NONE ? nullptr
                                       : dynamic_cast<CameraObject*>(m_pContext->graphicsRoot()->GetGraphicsObject(id));
}

void EditorCamera::forgetIfCurrent(quint32 entityId)
{
    // Only the current camera is affected; any other entity id leaves the state as it was.
    if (entityId != m_nCurrentCameraID)
        return;
    // The view is hidden only when the graphics object still exists as a camera, but the id is
    // forgotten either way.
    if (CameraObject* camera = cameraOf(entityId))
        camera->ShowCameraView(false);
    m_nCurrentCameraID = EntityObjectMap::NONE;
}

// The step is cursor minus the last cursor position, and that position moves to the cursor
// afterwards, so each call turns by the movement since the previous move event, not since the
// press. Example: last (100, 50), cursor (104, 47) rotates by (4, -3).
void EditorCamera::rotateByCtrlDrag(int x, int y)
{
    WorldEditor& view = m_pContext->view();
    QPoint& last = m_pContext->input().m_ptLastMouse;
    m_nRightDragDeltaX = x - last.x();
    m_nRightDragDeltaY = y - last.y();
    qCDebug(lcWorldEditor) << "WorldEditor::mouseMoveEvent Ctrl Pressed RotateCamera" << x << y << m_nRightDragDeltaX
                           << m_nRightDragDeltaY;
    m_pContext->graphicsRoot()->RotateCamera(static_cast<float>(m_nRightDragDeltaX),
                                             static_cast<float>(m_nRightDragDeltaY), view.renderWindowId(), true);
    last = QPoint(x, y);
    view.update();
}

void EditorCamera::zoomByShiftDrag(int x, int y)
{
    WorldEditor& view = m_pContext->view();
    QPoint& last = m_pContext->input().m_ptLastMouse;
    // Only vertical movement zooms; x is ignored for the step but is still stored as the new last
    // position.
    m_dCameraShift = static_cast<float>(y - last.y());
    qCDebug(lcWorldEditor) << "WorldEditor::mouseMoveEvent Zoom Camera" << m_dCameraShift;
    m_pContext->graphicsRoot()->ZoomCamera(static_cast<float>(m_dCameraShift), view.renderWindowId(), true);
    last = QPoint(x, y);
    view.update();
}

void EditorCamera::shiftByAltDrag(int x, int y)
{
    WorldEditor& view = m_pContext->view();
    QPoint& last = m_pContext->input().m_ptLastMouse;
    // The step is twice the vertical movement: moving 10 pixels down shifts by 20.
    m_dCameraShift = static_cast<float>(y - last.y()) * 2.0f;
    m_pContext->graphicsRoot()->ShiftCamera(static_cast<float>(m_dCameraShift), view.renderWindowId());
    last = QPoint(x, y);
    view.update();
}

void EditorCamera::panByRightDrag(int x, int y)
{
    WorldEditor& view = m_pContext->view();
    QPoint& last = m_pContext->input().m_ptLastMouse;
    // The sign is the reverse of the rotation step, last minus cursor: last (100, 50), cursor
    // (110, 50) moves the camera by (-10, 0).
    m_nRightDragDeltaX = last.x() - x;
    m_nRightDragDeltaY = last.y() - y;
    m_pContext->graphicsRoot()->MoveCamera(static_cast<float>(m_nRightDragDeltaX),
                                           static_cast<float>(m_nRightDragDeltaY), view.renderWindowId(), true);
    last = QPoint(x, y);
    view.update();
}

void EditorCamera::endRightDrag()
{
    m_nRightDragDeltaX = 0;
    m_nRightDragDeltaY = 0;
    m_dCameraShift = 0.0;
}

// The previous camera is hidden before the id changes, because cameraOf reads the old id. Passing
// the current id hides and then shows the same view again; an id with no camera object still
// becomes current.
void EditorCamera::makeCurrent(quint32 cameraId)
{
    if (CameraObject* previous = cameraOf(m_nCurrentCameraID))
        previous->ShowCameraView(false);
    m_nCurrentCameraID = cameraId;
    if (CameraObject* camera = cameraOf(cameraId))
        camera->ShowCameraView(true);
}

void EditorCamera::showSelectedCameraView()
{
    // NONE from the selection leaves the current camera unchanged.
    const quint32 selected = m_pContext->selection().single();
    if (selected == EntityObjectMap::NONE)
        return;
    const IObject* object = m_pContext->entities().entityObject(selected);
    // An entity whose object lacks a kind property is ignored, as is one with no object.
    if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND))
        return;
    const quint32 kind = (*object)[design::ENTITY_KIND].AsUint32();
    qCDebug(lcWorldEditor) << "entity Type is" << kind;
    if (kind == OBJECT_TYPE_CAMERA)
        makeCurrent(selected);
}

void EditorCamera::addCamera()
{
    EntitySelection& selection = m_pContext->selection();
    // When the selection is exactly the previous camera it is cleared, so after the append at the
    // end only the new camera is selected; a selection with other entities keeps them and gains
    // the new camera.
    if (CameraObject* previous = cameraOf(m_nCurrentCameraID)) {
        previous->ShowCameraView(false);
        if (selection.entities() == QList<quint32>{m_nCurrentCameraID})
            selection.clear();
    }
    // The id is set directly rather than through makeCurrent, since the previous view was already
    // hidden above.
    const quint32 cameraId = m_pContext->graphicsRoot()->AddCamera(VISIABLE_MASK_SCENE_MARKER);
    m_nCurrentCameraID = cameraId;
    if (CameraObject* camera = cameraOf(cameraId))
        camera->ShowCameraView(true);
    // The camera is placed before its record is written, so addSceneCamera reads the moved
    // position and orientation.
    m_pContext->entities().moveToPressPosition(cameraId);
    if (m_pContext->battle().isEditing())
        m_pContext->battle().addCamera(cameraId);
    else
        addSceneCamera(cameraId);
    selection.append({cameraId});
}

void EditorCamera::addSceneCamera(quint32 cameraId)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const quint32 sphere = AbstractImpliment::currentSphereID();
    quint32 objectId = design::NONE;
    // All properties of the new entity object are written inside one recordEdit call on the
    // current sphere, and the object is added to the scene's entities there too.
    recordEdit(sphere, [&] {
        IObject& object = objectEngine()->CreateIObject(design::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        object.AddProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
        object.AddProperty(design::ENTITY_OBJECT_ID, objectId);
        object.AddProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
        object.AddProperty(design::ENTITY_NAME, std::string("Camera"));
        // This reads the current camera, which addCamera has already set to the new one, so the
        // lens stored is the new camera's own; called without that step it would copy whichever
        // camera is current.
        writeCurrentLens(object);
        object.AddProperty(design::POSITION, root->GetObjectPosition(cameraId));
        object.SetProperty(design::ENTITY_ORIENTATION, root->GetObjectOritention(cameraId));
        m_pContext->entities().appendToSceneEntities(objectId);
    });
    // The graphics id is linked to the new object id only after the recorded block, since objectId
    // is set inside it.
    m_pContext->entities().entityObjects().insert(cameraId, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(GeneralImpliment::tr("Camera"), cameraId, objectId);
    m_pContext->entities().refreshEditSphere(sphere);
}

void EditorCamera::setParameter(const std::function<void(CameraObject*, IObject*)>& apply)
{
    // Nothing happens without a current camera; the camera or the object may still be null, so
    // each apply lambda checks both.
    if (m_nCurrentCameraID == EntityObjectMap::NONE)
        return;
    IObject* object = m_pContext->entities().entityObject(m_nCurrentCameraID);
    CameraObject* camera = cameraOf(m_nCurrentCameraID);
    // Parameters are recorded on the entities' edit sphere, not on the current sphere used when a
    // camera is added.
    recordEdit(m_pContext->entities().editSphere(), [&] { apply(camera, object); });
    m_pContext->view().update();
}

void EditorCamera::setFov(float value)
{
    setParameter([value](CameraObject* camera, IObject* object) {
        if (camera != nullptr)
            camera->SetFov(value);
        if (object != nullptr)
            object->SetProperty(design::CAMERA_FOV, value);
    });
}

void EditorCamera::setFarClip(float value)
{
    setParameter([value](CameraObject* camera, IObject* object) {
        if (camera != nullptr)
            camera->SetFarClipDistance(value);
        if (object != nullptr)
            object->SetProperty(design::CAMERA_FAR_CLIP, value);
    });
}

void EditorCamera::setNearClip(float value)
{
    setParameter([value](CameraObject* camera, IObject* object) {
        if (camera != nullptr)
            camera->SetNearClipDistance(value);
        if (object != nullptr)
            object->SetProperty(design::CAMERA_NEAR_CLIP, value);
    });
}

void EditorCamera::setMode(int mode)
{
    setParameter([mode](CameraObject* camera, IObject* object) {
        // Values other than 0 and 1 return before writing anything, though setParameter still runs
        // its recordEdit and the repaint.
        if (mode != 0 && mode != 1)
            return;
        // Mode 0 is stored as 1 and mode 1 as 2, on the camera and on its object alike.
        const unsigned int value = mode == 0 ? 1u : 2u;
        if (camera != nullptr)
            camera->m_CameraMode = static_cast<uint16_t>(value);
        if (object != nullptr)
            object->SetProperty(design::CAMERA_MODE, value);
    });
}

void EditorCamera::setPerspective(int perspective)
{
    setParameter([perspective](CameraObject* camera, IObject* object) {
        if (perspective != 0 && perspective != 1)
            return;
        if (camera != nullptr)
            camera->SetProjectionType(perspective == 0 ? Ogre::PT_ORTHOGRAPHIC : Ogre::PT_PERSPECTIVE);
        // The object stores a bool: true for perspective (1), false for orthographic (0).
        if (object != nullptr)
            object->SetProperty(design::CAMERA_PERSPECTIVE, perspective == 1);
    });
}

void EditorCamera::writeViewToScene()
{
    // During battle editing the scene's saved view is left untouched.
    if (m_pContext->battle().isEditing())
        return;
    IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr)
        return;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const unsigned int window = m_pContext->view().renderWindowId();
    // Recording is off only around the two writes; the camera position and direction must stay
    // between the disable and enable calls.
    objectEngine()->DisableDataRecording();
    scene->SetProperty(design::SCENE_CAMERA_POSITION, root->GetCameraPosition(window));
    scene->SetProperty(design::SCENE_CAMERA_DIRECTION, root->GetCameraDirection(window));
    objectEngine()->EnableDataRecording();
    qCDebug(lcWorldEditor) << " WorldEditorPrivate::writeCameraInfoToObjectSystem sceneID is"
                           << AbstractImpliment::currentSceneID();
}

void EditorCamera::writeCurrentLens(IObject& object) const
{
    const CameraObject* camera = cameraOf(m_nCurrentCameraID);
    if (camera != nullptr) {
        object.AddProperty(design::CAMERA_FOV, camera->GetFov());
        object.AddProperty(design::CAMERA_NEAR_CLIP, camera->GetNearClipDistance());
        object.AddProperty(design::CAMERA_FAR_CLIP, camera->GetFarClipDistance());
    }
    // Perspective is written as true whatever the camera's projection, and even without a current
    // camera; the camera mode needs one.
    object.AddProperty(design::CAMERA_PERSPECTIVE, true);
    if (camera != nullptr)
        object.AddProperty(design::CAMERA_MODE, static_cast<unsigned int>(camera->m_CameraMode));
}

} // namespace ns_zarn
