// CharacterController: walks, jumps and lands an object as a character (runtime build).
#pragma once

#include "DynamicsWorld.h"

#include <memory>

class btCapsuleShape;
class btKinematicCharacterController;
class btPairCachingGhostObject;

namespace ns_zarn {

class GraphicsObject;

// Moves an object as a character (GraphicsRoot::MakeAsCharacter): an upright capsule
// around the object that physics walks over the ground, up steps, against walls and
// through the air; the object follows the capsule. Moves are frame moves: a move is
// walked within the next FRAME_SECONDS.
class CharacterController : private DynamicsWorld::IMovedByPhysics {
public:
    // The frame loop's pace: the time one move is walked in.
    static constexpr float FRAME_SECONDS = 0.033f;

    CharacterController(DynamicsWorld& world, GraphicsObject& owner);
    ~CharacterController() override;
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    // Walks by the displacement (its height is ignored) and turns the object's Z axis
    // to where it walks.
    void Move(const Vector3& displacement);
    // Jumps when on the ground.
    void Jump();
    bool IsInAir() const;
    // The object was put there: the capsule goes there (a place it already has
    // changes nothing).
    void Follow(const Vector3& position);
    // The collision object, as trigger listeners are given it.
    btPairCachingGhostObject* GetGhost() const { return m_Ghost.get(); }

private:
    void OnMovedByPhysics(const Vector3& position, const Quaternion& orientation) override;

    DynamicsWorld& m_World;
    GraphicsObject& m_Owner;
    std::unique_ptr<btCapsuleShape> m_Shape;
    std::unique_ptr<btPairCachingGhostObject> m_Ghost;
    std::unique_ptr<btKinematicCharacterController> m_Controller;
    // From the object's place to the capsule's centre.
    Vector3 m_Centre;
    // Where the object was last put by physics or followed to.
    Vector3 m_Place;
};

} // namespace ns_zarn
