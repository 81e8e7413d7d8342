// PhysicsDebugDrawing: the dynamics world's shapes drawn as lines in the scene (runtime build).
#pragma once

#include "Vector3.h"

#include <vector>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// The dynamics world's shapes drawn as green lines in the scene, in every window,
// while it exists; it leaves the scene when it goes.
class PhysicsDebugDrawing {
public:
    explicit PhysicsDebugDrawing(Ogre::SceneManager* scene);
    ~PhysicsDebugDrawing();
    PhysicsDebugDrawing(const PhysicsDebugDrawing&) = delete;
    PhysicsDebugDrawing& operator=(const PhysicsDebugDrawing&) = delete;

    // Two points a line.
    void Draw(const std::vector<Vector3>& lines);
    size_t GetLineCount() const { return m_LineCount; }

private:
    Ogre::SceneManager* m_Scene;
    Ogre::SceneNode* m_Node;
    Ogre::ManualObject* m_Lines;
    size_t m_LineCount = 0;
};

} // namespace ns_zarn
