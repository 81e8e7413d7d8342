// The game's side of a trigger: its volume in the dynamics world and its listeners.
#include "CollisionTrigger.h"

#include "GameScene.h"
#include "GraphicsScene.h"

#include <algorithm>

namespace ns_zarn {

CollisionTrigger::~CollisionTrigger()
{
    if (m_Ghost)
        m_Scene->GetGame().GetDynamicsWorld().RemoveTrigger(m_Ghost.get());
    m_Scene->GetGame().RemoveTrigger(this);
}

void CollisionTrigger::Setup()
{
    if (m_Ghost)
        return;
    // A box of size 1, scaled to the trigger's size.
    m_Box.reset(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)));
    m_Ghost.reset(new btGhostObject());
    m_Ghost->setCollisionShape(m_Box.get());
    PlaceVolume();
    m_Scene->GetGame().GetDynamicsWorld().AddTrigger(m_Ghost.get(), GetId(), this);
    m_Scene->GetGame().AddTrigger(this);
}

void CollisionTrigger::PlaceVolume()
{
    if (!m_Ghost)
        return;
    const Vector3 position = GetPosition();
    const Quaternion orientation = GetOrientation();
    const float scale = GetScale();
    const btTransform transform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w),
                                btVector3(position.x, position.y, position.z));
    const btVector3 scaling(m_Size.x * scale, m_Size.y * scale, m_Size.z * scale);
    m_Scene->GetGame().GetDynamicsWorld().Locked([&](btDiscreteDynamicsWorld& world) {
        m_Box->setLocalScaling(scaling);
        m_Ghost->setWorldTransform(transform);
        if (m_Ghost->getBroadphaseHandle() != nullptr)
            world.updateSingleAabb(m_Ghost.get());
    });
}

void CollisionTrigger::SetPosition(const Vector3& position)
{
    GraphicsObject::SetPosition(position);
    PlaceVolume();
}

void CollisionTrigger::SetOrientation(const Quaternion& orientation)
{
    GraphicsObject::SetOrientation(orientation);
    PlaceVolume();
}

void CollisionTrigger::AddListener(IListener* listener)
{
    if (listener != nullptr && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void CollisionTrigger::RemoveListener(IListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void CollisionTrigger::OnTriggerEvent(DynamicsWorld::ENUM_TRIGGER_EVENT event, void* otherBody)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<IListener*> listeners = m_Listeners;
    for (IListener* listener : listeners) {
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
