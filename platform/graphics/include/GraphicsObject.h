// GraphicsObject: a scene object of the graphics root, named by id.
#pragma once

#include "GraphicsTypes.h"
#include "Quaternion.h"
#include "Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class MovableObject;
class Ray;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

class GraphicsScene;
class ObjectBoundsTable;
#ifdef VELTANE_RUNTIME_BUILD
class CharacterController;
class DynamicsWorld;
class GraphicsAnimationContainer;
class GraphicsAnimationController;
class GraphicsMovingController;
class PhysicsBody;
#endif

// A scene object of the graphics root, named by id: a scene node with what hangs
// on it, the views it shows in (mask and owning window) and the switches the
// editor keeps for it. Getters return what the setters stored. The root makes and
// destroys objects; callers only borrow them.
class GraphicsObject {
public:
    virtual ~GraphicsObject();
    GraphicsObject(const GraphicsObject&) = delete;
    GraphicsObject& operator=(const GraphicsObject&) = delete;

    uint32_t GetId() const { return m_Id; }
    // The kind of the object. GraphicsLightObject hides this with the light's own
    // kind; through a GraphicsObject a light answers OBJECT_TYPE_LIGHT.
    ENUM_OBJECT_TYPE GetType() const { return m_Type; }
    uint32_t GetVisibilityMask() const { return m_Mask; }
    // The window the object was added for, or none: an object with an owner shows
    // in no other window.
    uint32_t GetOwnerWindow() const { return m_Owner; }
    // The resource (or model group) the object was made from, none for markers.
    uint32_t GetResourceId() const { return m_ResourceId; }

    // Transforms: numbers that are not finite, a zero orientation and a scale that
    // is not positive are refused (logged, false) and the object stays where it was.
    virtual bool SetPosition(const Vector3& position);
    Vector3 GetPosition() const;
    virtual bool SetOrientation(const Quaternion& orientation);
    Quaternion GetOrientation() const;
    // Euler angles in degrees about x, y and z (applied in that order); after an
    // orientation was set another way they are derived from it.
    bool SetRotation(const Vector3& degrees);
    Vector3 GetRotation() const;
    // A uniform scale.
    bool SetScale(float scale);
    float GetScale() const { return m_Scale; }
    // The size of the object's world bounds.
    virtual Vector3 GetSize() const;
    // The object's bounds in world space; false when it has nothing to show.
    bool GetWorldBounds(Vector3& low, Vector3& high) const;
    // The world bounds of the parts a click can meet, which picking and the band go
    // by (a camera's view volume is no such part); false when there are none.
    bool GetPickBounds(Vector3& low, Vector3& high) const;

    void SetVisiable(bool visible);
    bool GetVisiable() const { return m_Visible; }
    void SetCastShadow(bool cast);
    bool GetCastShadow() const { return m_CastShadow; }
    void SetBakeLightMap(bool bake) { m_BakeLightMap = bake; }
    bool GetBakeLightMap() const { return m_BakeLightMap; }
    void SetRuntimePhysics(bool on) { m_RuntimePhysics = on; }
    bool GetRuntimePhysics() const { return m_RuntimePhysics; }
    void DisablePhysics() { m_PhysicsDisabled = true; }
    bool IsPhysicsDisabled() const { return m_PhysicsDisabled; }
    // The text GetObjectInfo answers.
    const std::string& GetInfo() const { return m_Info; }
    void SetInfo(const std::string& info) { m_Info = info; }

    // Triangles drawn; 0 for objects without faces of their own.
    virtual uint32_t GetFaceNumber() const { return 0; }
    // The size of the first texture the object shows; false when it shows none.
    virtual bool GetTextureSize(uint32_t& width, uint32_t& height) const;
    // Markers keep their height when placed on the ground (lights, cameras).
    virtual bool KeepsHeightWhenPlaced() const { return false; }
    // Advances what moves by itself (animations, effects); only kinds that answer
    // NeedsUpdates are advanced.
    virtual void Update(float seconds);
    virtual bool NeedsUpdates() const { return false; }
    // Whether the object has done what it was made for, and the root lets it go after
    // the frame's update (an effect played once to its end).
    virtual bool IsSpent() const { return false; }
    // A copy under a new id in the same scene, with the same transform, switches and
    // kind's settings; null for kinds that are not copied (the gizmo's handles).
    virtual std::unique_ptr<GraphicsObject> Clone(uint32_t id) const;

    // Inside the library: the node, and whether the window being drawn may show it.
    Ogre::SceneNode* GetNode() const { return m_Node; }
    void SetShownInWindow(bool shown);
    // Kinds whose bounds change without the object being moved (animated ones).
    virtual bool BoundsMoveByThemselves() const { return false; }
    // Kinds whose shape fills little of their pick bounds (air walls): a ray that
    // meets the bounds is tested against the shape with RayHitsShape.
    virtual bool PicksByShape() const { return false; }
    // Where along the ray (in units of its direction) it meets the object's shape;
    // false when it misses.
    virtual bool RayHitsShape(const Ogre::Ray& ray, float& distance) const;
    // The object's entry in the picking table, told of moves and visibility.
    void JoinBoundsTable(ObjectBoundsTable* table, size_t slot);
    bool IsInBoundsTable() const { return m_BoundsTable != nullptr; }
    size_t GetBoundsSlot() const { return m_BoundsSlot; }

protected:
    GraphicsObject(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                   uint32_t resourceId = GRAPHICS_NONE_ID);
    // An object outside any scene, on a node of its own (the light-map bake's lights).
    GraphicsObject(uint32_t id, ENUM_OBJECT_TYPE type);
    // Hangs a movable on the node, or on a child node of it; it takes the object's
    // mask and shadow switch. The object destroys it when it goes.
    void Attach(Ogre::MovableObject* movable, Ogre::SceneNode* node = nullptr);
    const std::vector<Ogre::MovableObject*>& GetMovables() const { return m_Movables; }
    // Whether one of the object's movables shows while the object shows; kinds that
    // switch parts on and off answer here and call RefreshVisibility on a change.
    virtual bool IsMovableShown(const Ogre::MovableObject*) const { return true; }
    // Whether a click can meet one of the object's movables (it counts in the pick bounds).
    virtual bool IsMovablePicked(const Ogre::MovableObject*) const { return true; }
    void RefreshVisibility();
    // Kinds call it when their shape changed size or place.
    void BoundsChanged();
    // Destroys every movable hung on the object (to build it anew).
    void DestroyMovables();
    // Gives a copy this object's transform, visibility, switches and info text.
    void CopyCommonStateTo(GraphicsObject& copy) const;

    // Null for an object outside any scene.
    GraphicsScene* m_Scene;

private:
    // The world bounds of the movables that count, only of those a click can meet when picked is set.
    bool MergedBounds(bool picked, Vector3& low, Vector3& high) const;

    uint32_t m_Id;
    ENUM_OBJECT_TYPE m_Type;
    uint32_t m_Mask;
    uint32_t m_Owner;
    uint32_t m_ResourceId;
    std::unique_ptr<Ogre::SceneNode> m_OwnNode;
    Ogre::SceneNode* m_Node;
    std::vector<Ogre::MovableObject*> m_Movables;
    float m_Scale = 1.0f;
    Vector3 m_Rotation{0.0f, 0.0f, 0.0f};
    bool m_RotationSet = false;
    bool m_Visible = true;
    bool m_ShownInWindow = true;
    bool m_CastShadow = true;
    bool m_BakeLightMap = false;
    bool m_RuntimePhysics = false;
    bool m_PhysicsDisabled = false;
    std::string m_Info;
    ObjectBoundsTable* m_BoundsTable = nullptr;
    size_t m_BoundsSlot = 0;

#ifdef VELTANE_RUNTIME_BUILD
    // The game's side of an object (runtime build).
public:
    // Moves the object along paths; made on first use.
    GraphicsMovingController* GetMovingController();
    // The object's animations; null for kinds that have none.
    virtual GraphicsAnimationController* FindAnimationController();
    // The same animations handed out by name (made on first use); null for kinds
    // that have none.
    GraphicsAnimationContainer* GetAnimationContainer();
    // Scene query flags: picking finds only objects whose flags hold SCENE_QUERY_PICK.
    static constexpr uint32_t SCENE_QUERY_PICK = 0x20;
    void SetQueryFlags(uint32_t flags);
    uint32_t GetQueryFlags() const;
    // The object's own animations advance with the frames while this is on; static
    // scenery switches it off. Moving along a path goes on either way.
    void SetUpdateEnabled(bool on);
    bool IsUpdateEnabled() const;
    // A rigid body in the dynamics world around the object: shape PHYSICS_SHAPE_BOX
    // or PHYSICS_SHAPE_SPHERE around its bounds, or PHYSICS_SHAPE_TRIANGLES, its own
    // triangles (static bodies only), all at the object's scale of now; a mass of 0
    // or less makes it static, and the group holds its collision group bits. A body
    // made before is replaced; false (logged) when none can be made, and the object
    // then has none.
    bool CreatePhysicsBody(DynamicsWorld* world, int shape, float mass, int group);
    PhysicsBody* GetPhysicsBody() const;
    // The character controller that moves the object (GraphicsRoot::MakeAsCharacter).
    CharacterController* GetCharacterController() const;
    void SetCharacterController(std::unique_ptr<CharacterController> controller);
    // Physics moved the object: the node takes the place (and orientation), the
    // physics side is not told again.
    void PlaceFromPhysics(const Vector3& position);
    void PlaceFromPhysics(const Vector3& position, const Quaternion& orientation);

protected:
    // Whether one of the object's movables counts in its bounds (marks and icons do
    // not); kinds call BoundsChanged on a change.
    virtual bool IsMovableBounded(const Ogre::MovableObject* movable) const;

private:
    // Tells the physics side where the node is now.
    void MovePhysics();
    // Picking reads "shown" from the table: shown and pickable.
    void RefreshPickable();

    std::unique_ptr<GraphicsMovingController> m_MovingController;
    std::unique_ptr<GraphicsAnimationContainer> m_AnimationContainer;
    // Both leave the dynamics world when they go, before the node does.
    std::unique_ptr<PhysicsBody> m_PhysicsBody;
    std::unique_ptr<CharacterController> m_CharacterController;
    uint32_t m_QueryFlags = 0xFFFFFFFF;
    bool m_UpdateEnabled = true;
#endif
};

} // namespace ns_zarn
