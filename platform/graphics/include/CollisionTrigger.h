// CollisionTrigger: a trigger volume of the scene.
#pragma once

#include "GraphicsObject.h"

namespace Ogre {
class SceneNode;
}

namespace ns_zarn {

// A trigger volume of the scene, shown as its shape scaled to its size.
class CollisionTrigger : public GraphicsObject {
public:
    enum ENUM_SHAPE { SHAPE_SPHERE = 1 };

    CollisionTrigger(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t shape);

    uint32_t GetShape() const { return m_Shape; }
    // The extent along x, y and z; components that are not positive are refused.
    bool SetSize(const Vector3& size);
    // The size last set (1, 1, 1 at first), before the object's own scale.
    Vector3 GetSize() const override { return m_Size; }
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    uint32_t m_Shape;
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
    Ogre::SceneNode* m_ShapeNode;
};

} // namespace ns_zarn
