// The editor camera: right drags, the current camera entity, new cameras, their parameters and the saved view.
#include "generalimpliment.h"

#include "CameraObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

namespace ns_zarn {

namespace {
// Gives null for EntityObjectMap::NONE without asking the root, and also when the graphics object
// with that id is not a CameraObject, so callers only need one null check.
CameraObject* cameraOf(GraphicsRoot* root, quint32 id)
{
    return id == EntityObjectMap::NONE ? nullptr : dynamic_cast<CameraObject*>(root->GetGraphicsObject(id));
}
} // namespace

// Rotates by how far the mouse moved since the last event, then stores the new point so the next
// move is measured from here. For example, a last point of (100, 50) and a move to (110, 45)
// rotates by (10, -5).
void GeneralImpliment::rotateCameraByCtrlKeyPressed(int x, int y)
{
    m_nRightDragDeltaX = x - m_ptLastMouse.x();
    m_nRightDragDeltaY = y - m_ptLastMouse.y();
    qCDebug(lcWorldEditor) << "WorldEditor::mouseMoveEvent Ctrl Pressed RotateCamera" << x << y << m_nRightDragDeltaX
                           << m_nRightDragDeltaY;
    graphicsRoot()->RotateCamera(static_cast<float>(m_nRightDragDeltaX), static_cast<float>(m_nRightDragDeltaY),
                                 m_pWorldEditor->renderWindowId(), true);
    m_ptLastMouse = QPoint(x, y);
    m_pWorldEditor->update();
}

// Zooms by vertical movement only, so horizontal movement does nothing. A move from y 50 to y 60
// zooms by 10, and moving back up gives a negative step.
void GeneralImpliment::zoomCameraByShiftKeyPressed(int x, int y)
{
    m_dCameraShift = static_cast<float>(y - m_ptLastMouse.y());
    qCDebug(lcWorldEditor) << "WorldEditor::mouseMoveEvent Zoom Camera" << m_dCameraShift;
    graphicsRoot()->ZoomCamera(static_cast<float>(m_dCameraShift), m_pWorldEditor->renderWindowId(), true);
    m_ptLastMouse = QPoint(x, y);
    m_pWorldEditor->update();
}

// Shifts by twice the vertical movement, so a move from y 50 to y 60 shifts by 20. Horizontal
// movement is ignored.
void GeneralImpliment::shiftCameraByAltKeyPressed(int x, int y)
{
    m_dCameraShift = static_cast<float>(y - m_ptLastMouse.y()) * 2.0f;
    graphicsRoot()->ShiftCamera(static_cast<float>(m_dCameraShift), m_pWorldEditor->renderWindowId());
    m_ptLastMouse = QPoint(x, y);
    m_pWorldEditor->update();
}

// The deltas are last point minus new point, which is the reverse sign of the rotation: dragging
// 10 pixels to the right moves the camera by -10 in x.
void GeneralImpliment::moveCameraByRightButton(int x, int y)
{
    m_nRightDragDeltaX = m_ptLastMouse.x() - x;
    m_nRightDragDeltaY = m_ptLastMouse.y() - y;
    graphicsRoot()->MoveCamera(static_cast<float>(m_nRightDragDeltaX), static_cast<float>(m_nRightDragDeltaY),
                               m_pWorldEditor->renderWindowId(), true);
    m_ptLastMouse = QPoint(x, y);
    m_pWorldEditor->update();
}

// Hides the old camera's view before showing the new one, so at most one of the two shows its
// view. Passing NONE only hides the old view and leaves no current camera.
void GeneralImpliment::makeCurrentCamera(quint32 cameraId)
{
    GraphicsRoot* root = graphicsRoot();
    if (CameraObject* previous = cameraOf(root, m_nCurrentCameraID))
        previous->ShowCameraView(false);
    m_nCurrentCameraID = cameraId;
    if (CameraObject* camera = cameraOf(root, cameraId))
        camera->ShowCameraView(true);
}

// Acts only when exactly one entity is selected and its object is of the camera kind. Any other
// selection leaves the current camera as it is.
void GeneralImpliment::changeCameraView()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    const IObject* object = entityObject(m_lstSelectedEntities.front());
    if (object == nullptr || !object->HaveProperty(worldobject::ENTITY_KIND))
        return;
    const quint32 kind = (*object)[worldobject::ENTITY_KIND].AsUint32();
    qCDebug(lcWorldEditor) << "entity Type is" << kind;
    if (kind == OBJECT_TYPE_CAMERA)
        makeCurrentCamera(m_lstSelectedEntities.front());
}

// The new camera becomes current before addSceneCamera runs, so the lens written into its object
// comes from this new camera. It is placed at the last mouse press point, and that point is then
// reset to the origin.
void GeneralImpliment::addCamera()
{
    GraphicsRoot* root = graphicsRoot();
    if (CameraObject* previous = cameraOf(root, m_nCurrentCameraID)) {
        previous->ShowCameraView(false);
        // The old camera loses the selection only when it was the sole selected entity; any other
        // selection stays, and the new camera is appended to it.
        if (m_lstSelectedEntities == QList<quint32>{m_nCurrentCameraID})
            clearSelection();
    }
    const quint32 cameraId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
    m_nCurrentCameraID = cameraId;
    if (CameraObject* camera = cameraOf(root, cameraId))
        camera->ShowCameraView(true);
    root->MoveObject(cameraId, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    m_ptMousePress = QPoint(0, 0);
    if (m_bBattleEditing)
        addBattleCamera(cameraId);
    else
        addSceneCamera(cameraId);
    appendSelectedEntities({cameraId});
}

// Builds the camera's object inside one recorded edit, so undo removes the whole object. The id is
// captured by reference out of the lambda, and the camera is mapped to the object only after the
// edit.
void GeneralImpliment::addSceneCamera(unsigned int nCameraID)
{
    GraphicsRoot* root = graphicsRoot();
    quint32 objectId = worldobject::NONE;
    recordEdit(currentSphereID(), [&] {
        IObject& object =
            VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(worldobject::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        object.AddProperty(worldobject::ENTITY_SCENE, currentSceneID());
        // The object stores its own id as its entity object id.
        object.AddProperty(worldobject::ENTITY_OBJECT_ID, objectId);
        object.AddProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
        object.AddProperty(worldobject::ENTITY_NAME, std::string("Camera"));
        writeCurrentCameraLens(object);
        object.AddProperty(worldobject::POSITION, root->GetObjectPosition(nCameraID));
        object.SetProperty(worldobject::ENTITY_ORIENTATION, root->GetObjectOritention(nCameraID));
        appendToSceneEntities(objectId);
    });
    // The mapping must exist before the entity is announced, so listeners can look up its object.
    m_hashEntityObject.insert(nCameraID, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(tr("Camera"), nCameraID, objectId);
    refreshEditSphere(currentSphereID());
}

// Does nothing when there is no current camera. The object can still be null, so each apply
// function checks it. The change is recorded on the edit sphere, and the view is repainted
// afterwards.
void GeneralImpliment::setCurrentCameraParameter(const std::function<void(IObject*)>& apply)
{
    if (m_nCurrentCameraID == EntityObjectMap::NONE)
        return;
    IObject* object = entityObject(m_nCurrentCameraID);
    recordEdit(editSphere(), [&] { apply(object); });
    m_pWorldEditor->update();
}

// The new value goes to the graphics camera and to its object. Either one may be missing, and the
// other is still updated.
void GeneralImpliment::setCurrentCameraFovParameter(float value)
{
    setCurrentCameraParameter([&](IObject* object) {
        if (CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID))
            camera->SetFov(value);
        if (object != nullptr)
            object->SetProperty(worldobject::CAMERA_FOV, value);
    });
}

void GeneralImpliment::setCurrentCameraMaxFarClip(float value)
{
    setCurrentCameraParameter([&](IObject* object) {
        if (CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID))
            camera->SetFarClipDistance(value);
        if (object != nullptr)
            object->SetProperty(worldobject::CAMERA_FAR_CLIP, value);
    });
}

void GeneralImpliment::setCurrentCameraMaxNearClip(float value)
{
    setCurrentCameraParameter([&](IObject* object) {
        if (CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID))
            camera->SetNearClipDistance(value);
        if (object != nullptr)
            object->SetProperty(worldobject::CAMERA_NEAR_CLIP, value);
    });
}

// Maps interface mode 0 to stored value 1 and interface mode 1 to stored value 2. Any other mode
// changes nothing, although the empty edit is still recorded and the view repainted.
void GeneralImpliment::setCurrentCameraMode(int mode)
{
    setCurrentCameraParameter([&](IObject* object) {
        if (mode != 0 && mode != 1)
            return;
        const unsigned int value = mode == 0 ? 1u : 2u;
        if (CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID))
            camera->m_CameraMode = static_cast<uint16_t>(value);
        if (object != nullptr)
            object->SetProperty(worldobject::CAMERA_MODE, value);
    });
}

// Interface value 0 means orthographic and 1 means perspective; the object stores true for
// perspective. Other values are ignored.
void GeneralImpliment::setCurrentCameraPerspective(int perspective)
{
    setCurrentCameraParameter([&](IObject* object) {
        if (perspective != 0 && perspective != 1)
            return;
        if (CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID))
            camera->SetProjectionType(perspective == 0 ? Ogre::PT_ORTHOGRAPHIC : Ogre::PT_PERSPECTIVE);
        if (object != nullptr)
            object->SetProperty(worldobject::CAMERA_PERSPECTIVE, perspective == 1);
    });
}

void GeneralImpliment::save()
{
    writeCameraInfoToObjectSystem();
}

// Writes nothing while a battle is being edited or when no scene object exists. Recording is
// turned off around the two writes, so the saved view pose does not become an undoable step.
void GeneralImpliment::writeCameraInfoToObjectSystem()
{
    if (m_bBattleEditing)
        return;
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    GraphicsRoot* root = graphicsRoot();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->DisableDataRecording();
    scene->SetProperty(worldobject::SCENE_CAMERA_POSITION, root->GetCameraPosition(m_pWorldEditor->renderWindowId()));
    scene->SetProperty(worldobject::SCENE_CAMERA_DIRECTION, root->GetCameraDirection(m_pWorldEditor->renderWindowId()));
    engine->EnableDataRecording();
    qCDebug(lcWorldEditor) << " WorldEditorPrivate::writeCameraInfoToObjectSystem sceneID is" << currentSceneID();
}

// Copies the lens of the current camera into a new object. When there is no current camera, no
// field of view or clip distances are written, and no mode either; the perspective flag is always
// set true.
void GeneralImpliment::writeCurrentCameraLens(IObject& object) const
{
    const CameraObject* camera = cameraOf(graphicsRoot(), m_nCurrentCameraID);
    if (camera != nullptr) {
        object.AddProperty(worldobject::CAMERA_FOV, camera->GetFov());
        object.AddProperty(worldobject::CAMERA_NEAR_CLIP, camera->GetNearClipDistance());
        object.AddProperty(worldobject::CAMERA_FAR_CLIP, camera->GetFarClipDistance());
    }
    object.AddProperty(worldobject::CAMERA_PERSPECTIVE, true);
    if (camera != nullptr)
        object.AddProperty(worldobject::CAMERA_MODE, static_cast<unsigned int>(camera->m_CameraMode));
}

} // namespace ns_zarn
