// AxisGizmo: the three axis handles on the selected object.
#pragma once

#include "Vector3.h"

#include <OGRE/OgreRay.h>

#include <cstdint>
#include <vector>

namespace ns_zarn {

class GraphicsObject;
class GraphicsScene;
class ObjectRegistry;

// The axis gizmo: three handles (x red, y green, z blue) standing on the host
// object, pickable objects of their own whose info texts are "AXIS_X", "AXIS_Y" and
// "AXIS_Z". They show while the gizmo is shown in move, rotate or scale mode, and
// keep their size on screen. A drag along a handle is anchored where it started.
class AxisGizmo {
public:
    AxisGizmo(GraphicsScene& scene, ObjectRegistry& objects);

    void Show(uint32_t host);
    void Hide();
    bool IsShown() const { return m_Host != 0xFFFFFFFF; }
    uint32_t GetHost() const { return m_Host; }
    void SetMode(int mode);
    int GetMode() const { return m_Mode; }
    // Whether the handles show (and can be picked).
    bool HandlesShown() const;
    const std::vector<uint32_t>& GetHandles() const { return m_Handles; }
    // The world axis of a handle, or zero for another id.
    Vector3 AxisOf(uint32_t handle) const;

    // Puts the handles on the host and sizes them for a camera at that position.
    void Follow(const Ogre::Vector3& cameraPosition);

    // The parameter along the line (origin + t * axis, axis of unit length) where
    // the ray passes closest; false when the ray runs along the line.
    static bool AxisParameter(const Ogre::Vector3& origin, const Ogre::Vector3& axis, const Ogre::Ray& ray,
                              float& parameter);
    // Starts a drag along the axis from the point of the ray.
    void StartDrag(const Vector3& axis, const Ogre::Ray& ray);
    // Where the host goes for the ray: false when no drag along this axis runs (one
    // is started then) or the ray runs along the axis.
    bool DragTarget(const Vector3& axis, const Ogre::Ray& ray, Vector3& position);
    void EndDrag() { m_Dragging = false; }

private:
    void MakeHandles();
    GraphicsObject* Host() const;

    GraphicsScene& m_Scene;
    ObjectRegistry& m_Objects;
    std::vector<uint32_t> m_Handles;
    uint32_t m_Host = 0xFFFFFFFF;
    int m_Mode = 3;
    bool m_Dragging = false;
    Vector3 m_DragAxis{0.0f, 0.0f, 0.0f};
    Vector3 m_DragStart{0.0f, 0.0f, 0.0f};
    float m_DragParameter = 0.0f;
};

} // namespace ns_zarn
