// PhysicsBody: an object's rigid body in the dynamics world (runtime build).
#pragma once

#include "DynamicsWorld.h"

#include <memory>

class btTriangleMesh;

namespace ns_zarn {

class GraphicsObject;

// An object's rigid body in the dynamics world (made by
// GraphicsObject::CreatePhysicsBody). A static body (mass 0) follows its object
// wherever the object is put; a dynamic one is moved by physics and its object
// follows it, but is put where the object is put (at rest). The shape's centre lies
// at an offset in the object's own space. It leaves the world when it goes.
class PhysicsBody : private DynamicsWorld::IMovedByPhysics {
public:
    PhysicsBody(DynamicsWorld& world, GraphicsObject& owner, std::unique_ptr<btCollisionShape> shape,
                std::unique_ptr<btTriangleMesh> mesh, const Vector3& centre, float mass, int group);
    ~PhysicsBody() override;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    bool IsDynamic() const { return m_Mass > 0.0f; }
    float GetMass() const { return m_Mass; }
    int GetGroup() const { return m_Group; }
    // The collision object, as trigger listeners are given it.
    btRigidBody* GetBody() const { return m_Body.get(); }

    // The object was put there: the body goes there too.
    void Follow(const Vector3& position, const Quaternion& orientation);

private:
    void OnMovedByPhysics(const Vector3& position, const Quaternion& orientation) override;
    btTransform BodyTransform(const Vector3& position, const Quaternion& orientation) const;

    DynamicsWorld& m_World;
    GraphicsObject& m_Owner;
    // The mesh outlives the shape that reads it, the shape the body.
    std::unique_ptr<btTriangleMesh> m_Mesh;
    std::unique_ptr<btCollisionShape> m_Shape;
    std::unique_ptr<btRigidBody> m_Body;
    Vector3 m_Centre;
    float m_Mass;
    int m_Group;
};

} // namespace ns_zarn
