// CollisionTrigger: a trigger volume of the scene.
#pragma once

#include "GraphicsObject.h"

#ifdef VELTANE_RUNTIME_BUILD
#include <memory>
#endif

namespace Ogre {
class SceneNode;
}

namespace ns_zarn {

#ifdef VELTANE_RUNTIME_BUILD
class IObject;
class TriggerVolume;
#endif

// A trigger volume of the scene, shown as its shape scaled to its size.
//
// In the runtime build a trigger that is set up is a volume of the dynamics world,
// a box of its size at its place: its listeners hear the bodies that enter it, stay
// in it and leave it, on the frame thread. It may name a connected object and carry
// the game-design object it was made for; both are borrowed. Its shape shows only
// while the root's physics debug drawing is on: in the game it is a volume the
// player walks into, not a thing in the way.
class CollisionTrigger : public GraphicsObject {
public:
    enum ENUM_SHAPE { SHAPE_SPHERE = 1 };

    CollisionTrigger(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t shape);

    uint32_t GetShape() const { return m_Shape; }
    // The extent along x, y and z; components that are not positive are refused.
    bool SetSize(const Vector3& size);
    // The size last set (1, 1, 1 at first), before the object's own scale.
    Vector3 GetSize() const override { return m_Size; }
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    uint32_t m_Shape;
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
    Ogre::SceneNode* m_ShapeNode;

#ifdef VELTANE_RUNTIME_BUILD
    // The game's side of a trigger (runtime build).
public:
    class IListener {
    public:
        // Each is given the other body (DynamicsWorld::GetAttachedObjectId names its
        // object); GetFiringTrigger names the trigger that tells it.
        virtual void OnEnter(void* otherBody) = 0;
        virtual void OnStay(void* otherBody) = 0;
        virtual void OnLeave(void* otherBody) = 0;
        virtual ~IListener() = default;
    };

    ~CollisionTrigger() override;
    // Puts the volume into the dynamics world; later calls change nothing.
    void Setup();
    bool IsSetUp() const;
    // A listener added twice is told once; listeners are borrowed.
    void AddListener(IListener* listener);
    void RemoveListener(IListener* listener);
    // Null connects nothing; an object that leaves the scene is let go.
    void SetConnectedObj(GraphicsObject* object);
    GraphicsObject* GetConnectedObj() const;
    void SetAttachedObject(IObject* object);
    IObject* GetAttachedObject() const;
    // The trigger whose listeners are being told of a body on this thread; null
    // outside such a call.
    static CollisionTrigger* GetFiringTrigger();
    // The volume follows the trigger.
    bool SetPosition(const Vector3& position) override;
    bool SetOrientation(const Quaternion& orientation) override;
    // The scene's switch for trigger shapes changed: the shape follows it.
    void RefreshShape();

protected:
    bool IsMovableShown(const Ogre::MovableObject* movable) const override;

private:
    // Made on first use.
    TriggerVolume& Volume();
    // The volume takes the trigger's place, orientation and size.
    void PlaceVolume();

    std::unique_ptr<TriggerVolume> m_Volume;
    GraphicsObject* m_Connected = nullptr;
    IObject* m_Attached = nullptr;
#endif
};

} // namespace ns_zarn
