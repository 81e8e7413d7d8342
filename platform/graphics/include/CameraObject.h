// CameraObject: a camera of the scene, its marker and its OGRE camera.
#pragma once

#include "GraphicsObject.h"

#include <OGRE/OgreFrustum.h>

#include <cstdint>

namespace Ogre {
class Camera;
class Entity;
class ManualObject;
} // namespace Ogre

namespace ns_zarn {

// A camera of the scene: a marker, and an OGRE camera with its field of view, clip
// distances and projection. A camera whose view is shown draws its view volume;
// the scene shows at most one camera view. Only the marker is picked: the view
// volume would cover much of a window and whatever lies in it.
class CameraObject : public GraphicsObject {
public:
    CameraObject(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner);
    ~CameraObject() override;

    void ShowCameraView(bool show);
    bool IsCameraViewShown() const { return m_ViewShown; }
    // Degrees, above 0 and below 180; other values are refused.
    bool SetFov(float degrees);
    float GetFov() const;
    // Above 0.
    bool SetNearClipDistance(float distance);
    float GetNearClipDistance() const;
    // 0 (no far plane) or beyond the near clip distance.
    bool SetFarClipDistance(float distance);
    float GetFarClipDistance() const;
    void SetProjectionType(Ogre::ProjectionType type);
    Ogre::ProjectionType GetProjectionType() const;
    Ogre::Camera* GetCamera() const { return m_Camera; }

    bool KeepsHeightWhenPlaced() const override { return true; }
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

    // The camera's mode, read and written directly by the editor (1 tracked view, 2
    // fixed view); the library keeps it.
    uint16_t m_CameraMode = 1;

protected:
    bool IsMovableShown(const Ogre::MovableObject* movable) const override;
    bool IsMovablePicked(const Ogre::MovableObject* movable) const override;

private:
    void DrawViewVolume();

    Ogre::Camera* m_Camera = nullptr;
    Ogre::Entity* m_Marker = nullptr;
    Ogre::ManualObject* m_ViewVolume = nullptr;
    bool m_ViewShown = false;
};

} // namespace ns_zarn
