// The game scene's Bullet world: stepping, triggers, and what physics moved.
#include "DynamicsWorld.h"

#include "DebugLineCollector.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// Gravity points along -y and is set once on the world in the constructor.
const btVector3 GRAVITY(0.0f, -9.81f, 0.0f);

// Triggers count what can move into them.
bool CountsForTriggers(const btCollisionObject& object)
{
    // Static bodies such as the floor and the terrain never raise trigger events. Neither do
    // objects without contact response, which includes other triggers.
    return !object.isStaticObject() && (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
}
} // namespace

// The initialisers use one another: the dispatcher takes the configuration, and the world takes
// the dispatcher, broadphase, solver and configuration. The members must therefore be declared in
// this order.
DynamicsWorld::DynamicsWorld()
    : m_Configuration(new btDefaultCollisionConfiguration()),
      m_Dispatcher(new btCollisionDispatcher(m_Configuration.get())), m_Broadphase(new btDbvtBroadphase()),
      m_GhostCallback(new btGhostPairCallback()), m_Solver(new btSequentialImpulseConstraintSolver()),
      m_World(
          new btDiscreteDynamicsWorld(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(), m_Configuration.get())),
      m_FloorShape(new btStaticPlaneShape(btVector3(0.0f, 1.0f, 0.0f), 0.0f)), m_Floor(new btCollisionObject()),
      m_DebugDraw(new DebugLineCollector())
{
    m_World->setGravity(GRAVITY);
    // Ghost objects (triggers, characters) keep the list of what overlaps them.
    m_Broadphase->getOverlappingPairCache()->setInternalGhostPairCallback(m_GhostCallback.get());
    m_World->setDebugDrawer(m_DebugDraw.get());
    m_Floor->setCollisionShape(m_FloorShape.get());
    // The floor is a static plane at y 0 facing up. It collides with every group except other
    // static objects.
    m_World->addCollisionObject(m_Floor.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

DynamicsWorld::~DynamicsWorld()
{
    // The floor is owned here, so it leaves the world first.
    m_World->removeCollisionObject(m_Floor.get());
    // Whatever is left belongs to others: it only leaves the world.
    for (int i = m_World->getNumCollisionObjects() - 1; i >= 0; --i)
        m_World->removeCollisionObject(m_World->getCollisionObjectArray()[i]);
}

// The graphics id is stored in the user index, where GetAttachedObjectId reads it. Rigid bodies go
// through addRigidBody so that the world also simulates them. An owner makes SyncMovedObjects copy
// this object's transform out after each step.
void DynamicsWorld::AddObject(btCollisionObject* object, int group, int mask, uint32_t graphicsId,
                              IMovedByPhysics* owner)
{
    object->setUserIndex(static_cast<int>(graphicsId));
    std::lock_guard<std::mutex> lock(m_Lock);
    if (btRigidBody* body = btRigidBody::upcast(object))
        m_World->addRigidBody(body, group, mask);
    else
        m_World->addCollisionObject(object, group, mask);
    if (owner != nullptr)
        m_Moved.push_back({object, owner});
}

// Besides leaving the world, the object leaves the moved list, the queued events that name it as
// the other object, and every trigger's inside list. After this, no later event or LEAVE names it.
void DynamicsWorld::RemoveObject(btCollisionObject* object)
{
    auto names = [object](const Event& event) { return event.other == object; };
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (btRigidBody* body = btRigidBody::upcast(object))
            m_World->removeRigidBody(body);
        else
            m_World->removeCollisionObject(object);
        m_Moved.erase(std::remove_if(m_Moved.begin(), m_Moved.end(),
                                     [object](const Moved& moved) { return moved.object == object; }),
                      m_Moved.end());
        m_Events.erase(std::remove_if(m_Events.begin(), m_Events.end(), names), m_Events.end());
        for (Trigger& trigger : m_Triggers)
            trigger.inside.erase(std::remove(trigger.inside.begin(), trigger.inside.end(), object),
                                 trigger.inside.end());
    }
    // As in DispatchTriggerEvents, m_Telling is used outside the lock by the thread that removes
    // objects. This also drops events already taken for dispatch, even while a listener is
    // running.
    m_Telling.erase(std::remove_if(m_Telling.begin(), m_Telling.end(), names), m_Telling.end());
}

void DynamicsWorld::AddAction(btActionInterface* action)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_World->addAction(action);
}

void DynamicsWorld::RemoveAction(btActionInterface* action)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_World->removeAction(action);
}

// A trigger is a ghost without contact response, so bodies pass through it. It sits in the
// SensorTrigger group and sees every group except its own. Its inside list starts empty, so bodies
// that already overlap it raise ENTER after the next step.
void DynamicsWorld::AddTrigger(btGhostObject* ghost, uint32_t graphicsId, ITriggerOwner* owner)
{
    ghost->setUserIndex(static_cast<int>(graphicsId));
    ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    std::lock_guard<std::mutex> lock(m_Lock);
    m_World->addCollisionObject(ghost, btBroadphaseProxy::SensorTrigger,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
    m_Triggers.push_back({ghost, owner, {}});
}

void DynamicsWorld::RemoveTrigger(btGhostObject* ghost)
{
    // Removes the trigger along with every event it queued or that waits for dispatch.
    auto names = [ghost](const Event& event) { return event.ghost == ghost; };
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_World->removeCollisionObject(ghost);
        m_Triggers.erase(std::remove_if(m_Triggers.begin(), m_Triggers.end(),
                                        [ghost](const Trigger& trigger) { return trigger.ghost == ghost; }),
                         m_Triggers.end());
        m_Events.erase(std::remove_if(m_Events.begin(), m_Events.end(), names), m_Events.end());
    }
    m_Telling.erase(std::remove_if(m_Telling.begin(), m_Telling.end(), names), m_Telling.end());
}

void DynamicsWorld::Step(float seconds)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    // Steps in fixed sub-steps of FIXED_STEP, at most MAX_SUB_STEPS per call. The overlaps are
    // then compared while the lock is still held.
    m_World->stepSimulation(seconds, MAX_SUB_STEPS, FIXED_STEP);
    CompareTriggers();
}

// For each trigger, the overlaps that still count are sorted by pointer so both lists can be
// binary searched. An object in both lists gives STAY, one only in the new list gives ENTER, and
// one only in the old list gives LEAVE. Example: inside {A, B} and now {B, C} queue STAY B, ENTER
// C and LEAVE A.
void DynamicsWorld::CompareTriggers()
{
    std::vector<const btCollisionObject*> now;
    for (Trigger& trigger : m_Triggers) {
        now.clear();
        // The broadphase lets go of pairs lazily: a body that left may still be
        // listed, so the boxes are compared again.
        btVector3 low, high;
        trigger.ghost->getCollisionShape()->getAabb(trigger.ghost->getWorldTransform(), low, high);
        for (int i = 0; i < trigger.ghost->getNumOverlappingObjects(); ++i) {
            const btCollisionObject* other = trigger.ghost->getOverlappingObject(i);
            btVector3 otherLow, otherHigh;
            other->getCollisionShape()->getAabb(other->getWorldTransform(), otherLow, otherHigh);
            if (CountsForTriggers(*other) && TestAabbAgainstAabb2(low, high, otherLow, otherHigh))
                now.push_back(other);
        }
        std::sort(now.begin(), now.end());
        auto queue = [&](ENUM_TRIGGER_EVENT event, const btCollisionObject* other) {
            // Events wait in m_Events until DispatchTriggerEvents. ENTER and LEAVE are always
            // queued.
            const Event queued{trigger.owner, trigger.ghost, event, const_cast<btCollisionObject*>(other)};
            // Steps between two frames stay once.
            if (event == TRIGGER_STAY && std::find(m_Events.begin(), m_Events.end(), queued) != m_Events.end())
                return;
            m_Events.push_back(queued);
        };
        for (const btCollisionObject* other : now)
            queue(std::binary_search(trigger.inside.begin(), trigger.inside.end(), other) ? TRIGGER_STAY
                                                                                          : TRIGGER_ENTER,
                  other);
        for (const btCollisionObject* other : trigger.inside)
            if (!std::binary_search(now.begin(), now.end(), other))
                queue(TRIGGER_LEAVE, other);
        // The sorted new list becomes the inside list that the next comparison searches.
        trigger.inside.swap(now);
    }
}

// Copies the transforms under the lock and tells the owners after releasing it, so an owner may
// call back into the world.
void DynamicsWorld::SyncMovedObjects()
{
    struct Place {
        IMovedByPhysics* owner;
        Vector3 position;
        Quaternion orientation;
    };
    std::vector<Place> places;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        places.reserve(m_Moved.size());
        for (const Moved& moved : m_Moved) {
            const btTransform& transform = moved.object->getWorldTransform();
            const btVector3& origin = transform.getOrigin();
            const btQuaternion rotation = transform.getRotation();
            // The Quaternion here takes w first, while Bullet's accessors are read separately as
            // w, x, y and z.
            places.push_back({moved.owner, Vector3(origin.x(), origin.y(), origin.z()),
                              Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z())});
        }
    }
    // Only this thread removes objects: the owners are alive while they are told.
    for (const Place& place : places)
        place.owner->OnMovedByPhysics(place.position, place.orientation);
}

// Queued events move to m_Telling under the lock and are told without it, in queue order.
void DynamicsWorld::DispatchTriggerEvents()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Telling.insert(m_Telling.end(), m_Events.begin(), m_Events.end());
        m_Events.clear();
    }
    // A listener may remove objects and triggers: their events leave m_Telling then.
    while (!m_Telling.empty()) {
        const Event event = m_Telling.front();
        // Each event is popped before it is told, so a listener's removals can safely drop the
        // events still waiting.
        m_Telling.pop_front();
        event.owner->OnTriggerEvent(event.event, event.other);
    }
}

// Bullet draws into the collector as pairs of points. Each call returns only the lines of this
// drawing, because TakeLines empties the collector.
std::vector<Vector3> DynamicsWorld::CollectDebugLines()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_World->debugDrawWorld();
    return static_cast<DebugLineCollector*>(m_DebugDraw.get())->TakeLines();
}

// Reads the graphics id stored by AddObject or AddTrigger. A null body and Bullet's default index
// of -1 both give 0, the same value as an object added with id 0.
uint32_t DynamicsWorld::GetAttachedObjectId(const void* body)
{
    if (body == nullptr)
        return 0;
    const int index = static_cast<const btCollisionObject*>(body)->getUserIndex();
    return index == -1 ? 0 : static_cast<uint32_t>(index);
}

} // namespace ns_zarn
