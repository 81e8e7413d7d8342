// Characters on Bullet's kinematic character controller.
#include "CharacterController.h"

#include "FiniteValues.h"
#include "GraphicsObject.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>

#include <algorithm>
#include <cmath>

namespace ns_zarn {

namespace {
// The tallest step the character climbs without jumping.
constexpr float STEP_HEIGHT = 0.35f;
constexpr float SMALLEST_RADIUS = 0.1f;
// Without bounds of its own a character is a person's size.
const Vector3 PERSON(0.6f, 1.8f, 0.6f);
// Y is up for the controller and for the jump.
const btVector3 UP(0.0f, 1.0f, 0.0f);

btVector3 ToBullet(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}
} // namespace

// The capsule is sized from the owner's world bounds when they have height, else from PERSON.
// m_Centre is the offset from the owner's position to the capsule's centre.
CharacterController::CharacterController(DynamicsWorld& world, GraphicsObject& owner)
    : m_World(world), m_Owner(owner), m_Place(owner.GetPosition())
{
    Vector3 low, high;
    Vector3 size = PERSON;
    m_Centre = Vector3(0.0f, PERSON.y * 0.5f, 0.0f);
    if (owner.GetWorldBounds(low, high) && (high - low).y > 0.0f) {
        size = high - low;
        m_Centre = (low + high) * 0.5f - owner.GetPosition();
    }
    // The radius is half the wider horizontal side, at most half the height and at least 0.1. For
    // example, bounds of 1.0 x 1.8 x 0.4 give a radius of 0.5 and a 0.8 cylinder between the caps,
    // 1.8 tall in all.
    const float radius = std::max(SMALLEST_RADIUS, std::min(std::max(size.x, size.z), size.y) * 0.5f);
    m_Shape.reset(new btCapsuleShape(radius, std::max(size.y - 2.0f * radius, 0.0f)));
    m_Ghost.reset(new btPairCachingGhostObject());
    m_Ghost->setCollisionShape(m_Shape.get());
    m_Ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    m_Controller.reset(new btKinematicCharacterController(m_Ghost.get(), m_Shape.get(), STEP_HEIGHT, UP));
    // The controller's constructor turns the ghost for its up axis: upright again.
    m_Ghost->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(m_Place + m_Centre)));
    // The ghost is registered in the character group, colliding with every group, along with the
    // owner's id and this controller.
    m_World.AddObject(m_Ghost.get(), btBroadphaseProxy::CharacterFilter, btBroadphaseProxy::AllFilter, owner.GetId(),
                      this);
    m_World.AddAction(m_Controller.get());
}

CharacterController::~CharacterController()
{
    // The action is removed before the object, the reverse of adding them.
    m_World.RemoveAction(m_Controller.get());
    m_World.RemoveObject(m_Ghost.get());
}

void CharacterController::Move(const Vector3& displacement)
{
    if (!AcceptFinite("The walk of object", m_Owner.GetId(), displacement))
        return;
    // The vertical part is dropped; height comes from the controller's gravity and Jump. Velocity
    // is the displacement divided by FRAME_SECONDS for FRAME_SECONDS, so the step is covered over
    // one frame.
    const Vector3 level(displacement.x, 0.0f, displacement.z);
    m_World.Locked([&](btDiscreteDynamicsWorld&) {
        m_Controller->setVelocityForTimeInterval(ToBullet(level) / FRAME_SECONDS, FRAME_SECONDS);
    });
    if (level.SquaredLength() > 0.0f) {
        // Objects face along their Z axis (cameras look the other way).
        const float yaw = std::atan2(level.x, level.z);
        m_Owner.SetOrientation(Quaternion(Radian(yaw), Vector3::UNIT_Y));
    }
}

void CharacterController::Jump()
{
    m_World.Locked([&](btDiscreteDynamicsWorld&) {
        if (m_Controller->onGround())
            m_Controller->jump();
    });
}

bool CharacterController::IsInAir() const
{
    return m_World.Locked([&](btDiscreteDynamicsWorld&) { return !m_Controller->onGround(); });
}

void CharacterController::Follow(const Vector3& position)
{
    // An unchanged place does not warp, so handing the physics place back is a no-op.
    // updateSingleAabb refreshes the broadphase at once after the warp.
    if (position == m_Place)
        return;
    m_Place = position;
    m_World.Locked([&](btDiscreteDynamicsWorld& world) {
        m_Controller->warp(ToBullet(position + m_Centre));
        world.updateSingleAabb(m_Ghost.get());
    });
}

void CharacterController::OnMovedByPhysics(const Vector3& position, const Quaternion&)
{
    // Physics reports the capsule's centre, so m_Centre is subtracted to get the owner's place.
    // Storing it in m_Place makes a later Follow to the same place do nothing.
    m_Place = position - m_Centre;
    m_Owner.PlaceFromPhysics(m_Place);
}

} // namespace ns_zarn
