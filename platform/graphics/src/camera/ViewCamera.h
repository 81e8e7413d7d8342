// ViewCamera: the camera a render window looks through.
#pragma once

#include "Quaternion.h"
#include "Vector3.h"

#include <OGRE/OgreRay.h>

#include <string>

namespace Ogre {
class Camera;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// The camera a render window looks through: it circles a target point, pans in its
// view plane, zooms towards the target and is raised or lowered. Steps come in
// pixels (moves and turns) or in the callers' amounts (zoom, shift).
class ViewCamera {
public:
    ViewCamera(Ogre::SceneManager* scene, const std::string& name);
    ~ViewCamera();
    ViewCamera(const ViewCamera&) = delete;
    ViewCamera& operator=(const ViewCamera&) = delete;

    Ogre::Camera* GetOgreCamera() const { return m_Camera; }
    void SetAspectRatio(float ratio);

    // Back to the starting pose: above and in front of the origin, looking at it.
    void Reset();
    // A direction of zero length keeps the current one.
    void SetTransform(const Vector3& position, const Vector3& direction);
    Vector3 GetPosition() const;
    Vector3 GetDirection() const;
    Vector3 GetTarget() const;

    // Pans in the view plane: dx to the right, dy up, both in pixels.
    void Move(float dx, float dy);
    // Moves by a distance in its own frame, the target along: x to the right, y up,
    // z forward.
    void Fly(const Vector3& move);
    // Moves towards the target (positive) or away from it; the target is never passed.
    void Zoom(float amount);
    // Circles the target: dx turns about the world's up axis, dy tilts.
    void Rotate(float dx, float dy);
    // Raises (positive) or lowers the camera and its target.
    void Shift(float amount);
    // Looks at a sphere from the current direction so that it fills the view.
    void Frame(const Vector3& centre, float radius);

#ifdef VELTANE_RUNTIME_BUILD
    // Takes a game camera's view: its place and orientation (looking along its
    // negative Z axis).
    void SetPose(const Vector3& position, const Quaternion& orientation);
#endif

    // The ray through a point of the view given in 0..1 (x to the right, y down).
    Ogre::Ray GetRay(float x, float y) const;

private:
    void Place(const Ogre::Vector3& position, const Ogre::Vector3& direction, float distance);
    float GetUnitsPerPixel() const;

    Ogre::SceneManager* m_Scene;
    Ogre::Camera* m_Camera = nullptr;
    Ogre::SceneNode* m_Node = nullptr;
    float m_Distance = 0.0f;
};

} // namespace ns_zarn
