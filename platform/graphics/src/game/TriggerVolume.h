// TriggerVolume: a trigger's box in the dynamics world and its listeners (runtime build).
#pragma once

#include "CollisionTrigger.h"
#include "DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <memory>
#include <vector>

namespace ns_zarn {

// A trigger's box in the dynamics world, once entered, and the listeners that hear
// what enters, stays in and leaves it, while the trigger is the firing one. It
// leaves the world when it goes.
class TriggerVolume : private DynamicsWorld::ITriggerOwner {
public:
    TriggerVolume(DynamicsWorld& world, CollisionTrigger& trigger);
    ~TriggerVolume() override;
    TriggerVolume(const TriggerVolume&) = delete;
    TriggerVolume& operator=(const TriggerVolume&) = delete;

    // Into the dynamics world; later calls change nothing.
    void Enter();
    bool IsEntered() const { return m_Entered; }
    // The box's place, orientation and extent along x, y and z.
    void Place(const Vector3& position, const Quaternion& orientation, const Vector3& size);
    void AddListener(CollisionTrigger::IListener* listener);
    void RemoveListener(CollisionTrigger::IListener* listener);

private:
    void OnTriggerEvent(DynamicsWorld::ENUM_TRIGGER_EVENT event, void* otherBody) override;

    DynamicsWorld& m_World;
    CollisionTrigger& m_Trigger;
    std::unique_ptr<btBoxShape> m_Box;
    std::unique_ptr<btGhostObject> m_Ghost;
    std::vector<CollisionTrigger::IListener*> m_Listeners;
    bool m_Entered = false;
};

} // namespace ns_zarn
