// DynamicsWorld: the Bullet world of the game scene, shared by the frame loop and the physics worker.
#pragma once

#include "Quaternion.h"
#include "Vector3.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class btGhostObject;
class btGhostPairCallback;
class btIDebugDraw;

namespace ns_zarn {

// The Bullet world of the game scene (runtime build), with gravity and a floor at
// height 0 until terrain gives one. The physics worker steps it on its thread; the
// frame loop adds, moves and removes what is in it, copies what physics moved back
// to the scene and tells the triggers' listeners what entered or left them. Every use
// of the Bullet world goes through the world's one lock; no callback is ever made
// while it is held.
class DynamicsWorld {
public:
    // The owner of something that physics moves (a dynamic body, a character
    // controller): told the new place and orientation of its collision object on the
    // frame thread.
    class IMovedByPhysics {
    public:
        virtual ~IMovedByPhysics() = default;
        virtual void OnMovedByPhysics(const Vector3& position, const Quaternion& orientation) = 0;
    };
    enum ENUM_TRIGGER_EVENT { TRIGGER_ENTER = 0, TRIGGER_STAY = 1, TRIGGER_LEAVE = 2 };
    // The owner of a trigger volume: told what happened with another body.
    class ITriggerOwner {
    public:
        virtual ~ITriggerOwner() = default;
        virtual void OnTriggerEvent(ENUM_TRIGGER_EVENT event, void* otherBody) = 0;
    };

    // Steps of the simulation are this long; a step of more time takes several.
    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    static constexpr int MAX_SUB_STEPS = 6;

    DynamicsWorld();
    ~DynamicsWorld();
    DynamicsWorld(const DynamicsWorld&) = delete;
    DynamicsWorld& operator=(const DynamicsWorld&) = delete;

    // Runs the call with the Bullet world under the lock (it must not call back into
    // this world).
    template <typename CALL>
    auto Locked(CALL&& call)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return call(*m_World);
    }

    // Collision objects and actions; the caller keeps them and removes them before
    // they go. An object whose owner is given is moved by physics: the owner hears
    // its place after each step (SyncMovedObjects). The graphics id is what
    // GetAttachedObjectId answers for the object.
    void AddObject(btCollisionObject* object, int group, int mask, uint32_t graphicsId,
                   IMovedByPhysics* owner = nullptr);
    // Also drops the trigger events not yet told that name the object.
    void RemoveObject(btCollisionObject* object);
    void AddAction(btActionInterface* action);
    void RemoveAction(btActionInterface* action);
    // A trigger volume: after each step it compares what overlaps it (moving bodies
    // and characters; static bodies and other triggers do not count) with the step
    // before, and queues its events for DispatchTriggerEvents.
    void AddTrigger(btGhostObject* ghost, uint32_t graphicsId, ITriggerOwner* owner);
    void RemoveTrigger(btGhostObject* ghost);

    // One step of the simulation by the seconds, then the triggers' comparisons.
    void Step(float seconds);
    // On the frame thread: tells the owners of moved objects their places, then the
    // triggers' owners their queued events (enter, stay and leave in step order).
    void SyncMovedObjects();
    void DispatchTriggerEvents();

    // The lines of the world's debug drawing, two points each.
    std::vector<Vector3> CollectDebugLines();

    // The graphics id of the object a collision object was added for, 0 for none.
    static uint32_t GetAttachedObjectId(const void* body);
    // For tests and measurements: the Bullet world itself (use it under Locked).
    btDiscreteDynamicsWorld* GetBulletWorld() const { return m_World.get(); }

private:
    struct Trigger {
        btGhostObject* ghost;
        ITriggerOwner* owner;
        std::vector<const btCollisionObject*> inside; // sorted
    };
    struct Event {
        ITriggerOwner* owner;
        btGhostObject* ghost;
        ENUM_TRIGGER_EVENT event;
        btCollisionObject* other;
        bool operator==(const Event& event) const
        {
            return ghost == event.ghost && this->event == event.event && other == event.other;
        }
    };
    struct Moved {
        btCollisionObject* object;
        IMovedByPhysics* owner;
    };

    void CompareTriggers();

    std::mutex m_Lock;
    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btGhostPairCallback> m_GhostCallback;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
    std::unique_ptr<btCollisionShape> m_FloorShape;
    std::unique_ptr<btCollisionObject> m_Floor;
    std::unique_ptr<btIDebugDraw> m_DebugDraw;
    std::vector<Trigger> m_Triggers;
    std::vector<Event> m_Events; // queued by steps, under the lock
    std::deque<Event> m_Telling; // being told on the frame thread, no lock
    std::vector<Moved> m_Moved;
};

} // namespace ns_zarn
