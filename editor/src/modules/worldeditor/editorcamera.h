// The editor camera: right drags, the current camera entity, new cameras, their parameters and the saved view.
#pragma once

#include "entityobjectmap.h"

#include <functional>

namespace ns_zarn {

class CameraObject;
class IObject;
class WorldEditorContext;

// The current camera is the placed camera whose view is shown (all bits set for
// none); the right-drag steps keep the size of their last step. GUI thread only.
class EditorCamera {
public:
    explicit EditorCamera(WorldEditorContext& context);

    quint32 currentCameraId() const { return m_nCurrentCameraID; }
    // Forgets the current camera without touching its view (the scene or the entity is gone).
    void forgetCurrentCamera() { m_nCurrentCameraID = EntityObjectMap::NONE; }
    // Hides the view of the current camera and forgets it when it is that entity.
    void forgetIfCurrent(quint32 entityId);

    // The right-drag steps at the cursor (x, y), chosen by the keys held.
    void rotateByCtrlDrag(int x, int y);
    void zoomByShiftDrag(int x, int y);
    void shiftByAltDrag(int x, int y);
    void panByRightDrag(int x, int y);
    // The right button let go: the step sizes back to 0.
    void endRightDrag();

    // Shows the graphics camera's view, hiding the previous current camera's.
    void makeCurrent(quint32 cameraId);
    // The one selected entity becomes the current camera when it is a camera.
    void showSelectedCameraView();
    // A new camera at the press position: a scene camera, or a battle camera while a
    // battle is edited; it becomes current and is selected.
    void addCamera();
    void addSceneCamera(quint32 cameraId);
    void setFov(float value);
    void setFarClip(float value);
    void setNearClip(float value);
    // 0 and 1 stand for the camera modes 1 and 2; other values change nothing.
    void setMode(int mode);
    // 0 orthographic, 1 perspective; other values change nothing.
    void setPerspective(int perspective);
    // The editor camera's position and direction into the scene object, unrecorded.
    void writeViewToScene();
    // Adds the current camera's lens (field of view, clip distances, perspective,
    // camera mode) to a new camera object; without a current camera only perspective.
    void writeCurrentLens(IObject& object) const;

private:
    CameraObject* cameraOf(quint32 id) const;
    // Writes one parameter to the current camera's view and, recorded, to its object.
    void setParameter(const std::function<void(CameraObject*, IObject*)>& apply);

    WorldEditorContext* m_pContext;
    quint32 m_nCurrentCameraID = EntityObjectMap::NONE;
    int m_nRightDragDeltaX = 0;
    int m_nRightDragDeltaY = 0;
    double m_dCameraShift = 0.0;
};

} // namespace ns_zarn
