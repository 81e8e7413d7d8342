// A trigger's box in the dynamics world: placing it and telling its listeners.
#include "TriggerVolume.h"

#include <algorithm>

namespace ns_zarn {

TriggerVolume::TriggerVolume(DynamicsWorld& world, uint32_t graphicsId)
    : m_World(world), m_GraphicsId(graphicsId), m_Box(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f))),
      m_Ghost(new btGhostObject())
{
    // A box of size 1, scaled to the trigger's size.
    m_Ghost->setCollisionShape(m_Box.get());
}

TriggerVolume::~TriggerVolume()
{
    if (m_Entered)
        m_World.RemoveTrigger(m_Ghost.get());
}

void TriggerVolume::Enter()
{
    if (m_Entered)
        return;
    m_World.AddTrigger(m_Ghost.get(), m_GraphicsId, this);
    m_Entered = true;
}

void TriggerVolume::Place(const Vector3& position, const Quaternion& orientation, const Vector3& size)
{
    const btTransform transform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w),
                                btVector3(position.x, position.y, position.z));
    m_World.Locked([&](btDiscreteDynamicsWorld& world) {
        m_Box->setLocalScaling(btVector3(size.x, size.y, size.z));
        m_Ghost->setWorldTransform(transform);
        if (m_Entered)
            world.updateSingleAabb(m_Ghost.get());
    });
}

void TriggerVolume::AddListener(CollisionTrigger::IListener* listener)
{
    if (listener != nullptr && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void TriggerVolume::RemoveListener(CollisionTrigger::IListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void TriggerVolume::OnTriggerEvent(DynamicsWorld::ENUM_TRIGGER_EVENT event, void* otherBody)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<CollisionTrigger::IListener*> listeners = m_Listeners;
    for (CollisionTrigger::IListener* listener : listeners) {
        if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
            continue;
        if (event == DynamicsWorld::TRIGGER_ENTER)
            listener->OnEnter(otherBody);
        else if (event == DynamicsWorld::TRIGGER_STAY)
            listener->OnStay(otherBody);
        else
            listener->OnLeave(otherBody);
    }
}

} // namespace ns_zarn
