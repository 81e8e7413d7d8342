// MarkerMeshes: the shapes that stand for objects without a mesh of their own.
#pragma once

#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
} // namespace Ogre

namespace ns_zarn {

// The shapes that stand for objects without a mesh of their own: lights, cameras,
// triggers, start points, way points, position circles and the gizmo's handles.
// Each is an OGRE mesh made on first use, coloured by its vertices.
class MarkerMeshes {
public:
    enum Kind { LIGHT, CAMERA, TRIGGER, START_POINT, WAY_POINT, POSITION_CIRCLE, AXIS_X, AXIS_Y, AXIS_Z, KIND_COUNT };

    explicit MarkerMeshes(Ogre::SceneManager* scene) : m_Scene(scene) {}

    // The mesh name of the kind, made now if it does not exist yet.
    std::string Get(Kind kind);

private:
    void Build(Kind kind, Ogre::ManualObject& shape) const;

    Ogre::SceneManager* m_Scene;
};

} // namespace ns_zarn
