// A trigger's box in the dynamics world: placing it and telling its listeners.
#include "TriggerVolume.h"

#include <algorithm>

namespace ns_zarn {

namespace {
// Per thread, the trigger whose listeners are being told right now; null outside any firing.
thread_local CollisionTrigger* t_FiringTrigger = nullptr;

// Names the firing trigger for the listeners told while it lives.
class FiringScope {
public:
    // Saves the trigger already firing on this thread and puts this one in its place. A listener
    // that makes another trigger fire sees that one, and this one again afterwards.
    explicit FiringScope(CollisionTrigger& trigger) : m_Outer(t_FiringTrigger) { t_FiringTrigger = &trigger; }
    ~FiringScope() { t_FiringTrigger = m_Outer; }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

private:
    CollisionTrigger* m_Outer;
};
} // namespace

CollisionTrigger* CollisionTrigger::GetFiringTrigger()
{
    return t_FiringTrigger;
}

// The box has half extents of 0.5, so Place's size is its full extent: a size of (2, 4, 2) gives
// half extents (1, 2, 1).
TriggerVolume::TriggerVolume(DynamicsWorld& world, CollisionTrigger& trigger)
    : m_World(world), m_Trigger(trigger), m_Box(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f))),
      m_Ghost(new btGhostObject())
{
    // A box of size 1, scaled to the trigger's size.
    m_Ghost->setCollisionShape(m_Box.get());
}

// Only an entered ghost is in the world, so only then is it removed.
TriggerVolume::~TriggerVolume()
{
    if (m_Entered)
        m_World.RemoveTrigger(m_Ghost.get());
}

void TriggerVolume::Enter()
{
    if (m_Entered)
        return;
    // Registers this volume as the ghost's owner, so the world's trigger events arrive at
    // OnTriggerEvent.
    m_World.AddTrigger(m_Ghost.get(), m_Trigger.GetId(), this);
    m_Entered = true;
}

void TriggerVolume::Place(const Vector3& position, const Quaternion& orientation, const Vector3& size)
{
    const btTransform transform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w),
                                btVector3(position.x, position.y, position.z));
    // Shape and transform change under the world's lock; the bounding box is refreshed only once
    // the ghost is in the world.
    m_World.Locked([&](btDiscreteDynamicsWorld& world) {
        m_Box->setLocalScaling(btVector3(size.x, size.y, size.z));
        m_Ghost->setWorldTransform(transform);
        if (m_Entered)
            world.updateSingleAabb(m_Ghost.get());
    });
}

void TriggerVolume::AddListener(CollisionTrigger::IListener* listener)
{
    // Null listeners and listeners already present are ignored.
    if (listener != nullptr && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void TriggerVolume::RemoveListener(CollisionTrigger::IListener* listener)
{
    // Removes every copy; an absent listener changes nothing.
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void TriggerVolume::OnTriggerEvent(DynamicsWorld::ENUM_TRIGGER_EVENT event, void* otherBody)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<CollisionTrigger::IListener*> listeners = m_Listeners;
    const FiringScope firing(m_Trigger);
    for (CollisionTrigger::IListener* listener : listeners) {
        // Skips listeners that an earlier one removed in this round; listeners added meanwhile are
        // first told at the next event.
        if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
            continue;
        // Any event other than enter or stay is told as a leave.
        if (event == DynamicsWorld::TRIGGER_ENTER)
            listener->OnEnter(otherBody);
        else if (event == DynamicsWorld::TRIGGER_STAY)
            listener->OnStay(otherBody);
        else
            listener->OnLeave(otherBody);
    }
}

} // namespace ns_zarn
