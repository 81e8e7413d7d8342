// The game's side of a trigger: its volume in the dynamics world, listeners and links.
#include "CollisionTrigger.h"

#include "GameScene.h"
#include "GraphicsScene.h"
#include "TriggerVolume.h"

namespace ns_zarn {

// Unregisters from the game scene, so the scene's trigger list no longer holds this pointer.
CollisionTrigger::~CollisionTrigger()
{
    m_Scene->GetGame().RemoveTrigger(this);
}

// The volume is made on first use, by Setup or by AddListener, in the scene's dynamics world.
TriggerVolume& CollisionTrigger::Volume()
{
    if (!m_Volume)
        m_Volume.reset(new TriggerVolume(m_Scene->GetGame().GetDynamicsWorld(), *this));
    return *m_Volume;
}

// A second call does nothing. The volume is entered before it is placed, and then the scene lists
// the trigger.
void CollisionTrigger::Setup()
{
    if (IsSetUp())
        return;
    Volume().Enter();
    PlaceVolume();
    m_Scene->GetGame().AddTrigger(this);
}

bool CollisionTrigger::IsSetUp() const
{
    return m_Volume && m_Volume->IsEntered();
}

void CollisionTrigger::PlaceVolume()
{
    // Until a volume exists there is nothing to place. Setup places the volume once it enters.
    if (!m_Volume)
        return;
    const float scale = GetScale();
    // The volume's extent is the trigger's size times its uniform scale. Example: a size of 2 per
    // axis at scale 1.5 gives 3 per axis.
    m_Volume->Place(GetPosition(), GetOrientation(), m_Size * scale);
}

bool CollisionTrigger::SetPosition(const Vector3& position)
{
    // The volume follows only a position that the base class accepted.
    if (!GraphicsObject::SetPosition(position))
        return false;
    PlaceVolume();
    return true;
}

bool CollisionTrigger::SetOrientation(const Quaternion& orientation)
{
    if (!GraphicsObject::SetOrientation(orientation))
        return false;
    PlaceVolume();
    return true;
}

void CollisionTrigger::RefreshShape()
{
    RefreshVisibility();
}

bool CollisionTrigger::IsMovableShown(const Ogre::MovableObject*) const
{
    // The shapes of all triggers follow one switch for the whole scene.
    return m_Scene->GetGame().AreTriggerShapesShown();
}

void CollisionTrigger::AddListener(IListener* listener)
{
    Volume().AddListener(listener);
}

void CollisionTrigger::RemoveListener(IListener* listener)
{
    // Without a volume, no listener was ever added, so there is nothing to remove.
    if (m_Volume)
        m_Volume->RemoveListener(listener);
}

void CollisionTrigger::SetConnectedObj(GraphicsObject* object)
{
    m_Connected = object;
}

GraphicsObject* CollisionTrigger::GetConnectedObj() const
{
    return m_Connected;
}

void CollisionTrigger::SetAttachedObject(IObject* object)
{
    m_Attached = object;
}

IObject* CollisionTrigger::GetAttachedObject() const
{
    return m_Attached;
}

} // namespace ns_zarn
