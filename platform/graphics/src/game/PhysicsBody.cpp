// An object's rigid body: made around the object, moved with it or moving it.
#include "PhysicsBody.h"

#include "GraphicsObject.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace ns_zarn {

PhysicsBody::PhysicsBody(DynamicsWorld& world, GraphicsObject& owner, std::unique_ptr<btCollisionShape> shape,
                         std::unique_ptr<btTriangleMesh> mesh, const Vector3& centre, float mass, int group)
    : m_World(world), m_Owner(owner), m_Mesh(std::move(mesh)), m_Shape(std::move(shape)), m_Centre(centre),
      m_Mass(mass), m_Group(group)
{
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // Only dynamic bodies get an inertia; static ones keep zero. No motion state is given; the
    // start transform is set directly.
    if (IsDynamic())
        m_Shape->calculateLocalInertia(m_Mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(m_Mass, nullptr, m_Shape.get(), inertia);
    info.m_startWorldTransform = BodyTransform(owner.GetPosition(), owner.GetOrientation());
    m_Body.reset(new btRigidBody(info));
    // The body is registered under the owner's id, with itself as receiver only when dynamic;
    // static bodies register null.
    m_World.AddObject(m_Body.get(), group, btBroadphaseProxy::AllFilter, owner.GetId(), IsDynamic() ? this : nullptr);
}

PhysicsBody::~PhysicsBody()
{
    // The body is removed from the world before its shape and mesh are released.
    m_World.RemoveObject(m_Body.get());
}

btTransform PhysicsBody::BodyTransform(const Vector3& position, const Quaternion& orientation) const
{
    // The body's origin is the owner's position plus the centre offset turned by the orientation.
    // Example: centre (0,1,0), no rotation and owner at (5,0,0) give a body at (5,1,0);
    // OnMovedByPhysics undoes this.
    const Vector3 origin = position + orientation * m_Centre;
    return btTransform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w),
                       btVector3(origin.x, origin.y, origin.z));
}

void PhysicsBody::Follow(const Vector3& position, const Quaternion& orientation)
{
    const btTransform transform = BodyTransform(position, orientation);
    // The change is made under the world's lock. Dynamic bodies lose their velocities and are
    // woken so they start at rest from the new pose, and the bounding box is updated so the
    // broadphase sees the new place.
    m_World.Locked([&](btDiscreteDynamicsWorld& world) {
        m_Body->setWorldTransform(transform);
        if (IsDynamic()) {
            m_Body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            m_Body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            m_Body->activate(true);
        }
        world.updateSingleAabb(m_Body.get());
    });
}

void PhysicsBody::OnMovedByPhysics(const Vector3& position, const Quaternion& orientation)
{
    // The centre offset is taken back out, so the owner gets its node's pose and not the body's.
    m_Owner.PlaceFromPhysics(position - orientation * m_Centre, orientation);
}

} // namespace ns_zarn
