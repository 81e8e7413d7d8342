// The common part of every scene object: node, transform, mask and switches.
#include "GraphicsObject.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "ObjectBoundsTable.h"
#include "OgreConversions.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "CharacterController.h"
#include "GameScene.h"
#include "GraphicsAnimationContainer.h"
#include "GraphicsMovingController.h"
#include "PhysicsBody.h"
#endif

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreMatrix3.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

namespace {
// Cameras are not made by a movable factory: they have a destroyer of their own.
void DestroyMovable(Ogre::SceneManager* manager, Ogre::MovableObject* movable)
{
    if (auto* camera = dynamic_cast<Ogre::Camera*>(movable))
        manager->destroyCamera(camera);
    else
        manager->destroyMovableObject(movable);
}
} // namespace

GraphicsObject::GraphicsObject(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                               uint32_t resourceId)
    : m_Scene(&scene), m_Id(id), m_Type(type), m_Mask(mask), m_Owner(owner), m_ResourceId(resourceId),
      m_Node(scene.GetManager()->getRootSceneNode()->createChildSceneNode(GraphicsScene::MakeName(id, "node")))
{
}

// Makes an object with no scene. Its node is created outside any scene manager and owned by
// m_OwnNode, and m_Node points at it. This requires m_OwnNode to be initialised before m_Node, so
// m_OwnNode must be declared first.
GraphicsObject::GraphicsObject(uint32_t id, ENUM_OBJECT_TYPE type)
    : m_Scene(nullptr), m_Id(id), m_Type(type), m_Mask(VISIABLE_MASK_ALL), m_Owner(GRAPHICS_NONE_ID),
      m_ResourceId(GRAPHICS_NONE_ID), m_OwnNode(new Ogre::SceneNode(nullptr)), m_Node(m_OwnNode.get())
{
}

GraphicsObject::~GraphicsObject()
{
#ifdef VELTANE_RUNTIME_BUILD
    // Runtime builds tell the game scene first, so it drops the object before any of the object's
    // parts are destroyed.
    if (m_Scene != nullptr)
        m_Scene->GetGame().ForgetObject(this);
    // Out of the dynamics world before anything else goes.
    m_CharacterController.reset();
    m_PhysicsBody.reset();
#endif
    // Movables go before the node, and each one is detached from the node before it is destroyed.
    DestroyMovables();
    // An object without a scene stops here. Its node belongs to m_OwnNode and is freed with it, so
    // no scene manager is involved.
    if (m_Scene == nullptr)
        return;
    // Child nodes hung under m_Node (through Attach's node argument) are destroyed first. Then the
    // node itself goes through the manager that made it.
    m_Node->removeAndDestroyAllChildren();
    m_Scene->GetManager()->destroySceneNode(m_Node);
}

void GraphicsObject::DestroyMovables()
{
    // Without a scene there is no manager to ask, so a movable of a detached object is freed with
    // plain delete.
    for (Ogre::MovableObject* movable : m_Movables) {
        movable->detachFromParent();
        if (m_Scene == nullptr)
            delete movable;
        else
            DestroyMovable(m_Scene->GetManager(), movable);
    }
    m_Movables.clear();
    // The object now has no movables, so its table entry is marked stale. The next Refresh finds
    // no bounds.
    BoundsChanged();
}

void GraphicsObject::Attach(Ogre::MovableObject* movable, Ogre::SceneNode* node)
{
    // A new movable takes the object's current mask, shadow setting and visibility, so attaching
    // after SetVisiable, SetShownInWindow or SetCastShadow still agrees with them.
    movable->setVisibilityFlags(m_Mask);
    movable->setCastShadows(m_CastShadow);
    movable->setVisible(m_Visible && m_ShownInWindow && IsMovableShown(movable));
    (node != nullptr ? node : m_Node)->attachObject(movable);
    // The object keeps every movable it attaches and destroys them in DestroyMovables.
    m_Movables.push_back(movable);
    BoundsChanged();
}

// The table calls this with the table and slot, and with (nullptr, 0) when the object leaves it.
// The slot changes when another entry is swapped into it by Remove.
void GraphicsObject::JoinBoundsTable(ObjectBoundsTable* table, size_t slot)
{
    m_BoundsTable = table;
    m_BoundsSlot = slot;
#ifdef VELTANE_RUNTIME_BUILD
    RefreshPickable();
#endif
}

void GraphicsObject::BoundsChanged()
{
    // Only marks the entry stale. The bounds are read again on the table's next Refresh of this
    // slot.
    if (m_BoundsTable != nullptr)
        m_BoundsTable->MarkMoved(m_BoundsSlot);
}

bool GraphicsObject::SetPosition(const Vector3& position)
{
    // A non-finite position is refused, the node keeps its old position and the call answers
    // false.
    if (!AcceptFinite("The position", m_Id, position))
        return false;
    m_Node->setPosition(ToOgre(position));
    BoundsChanged();
#ifdef VELTANE_RUNTIME_BUILD
    // Runtime builds move the physics along with the node.
    MovePhysics();
#endif
    return true;
}

Vector3 GraphicsObject::GetPosition() const
{
    return FromOgre(m_Node->getPosition());
}

bool GraphicsObject::SetOrientation(const Quaternion& orientation)
{
    if (!AcceptFinite("The orientation", m_Id, orientation))
        return false;
    Ogre::Quaternion value = ToOgre(orientation);
    // A norm this small (or beyond a float) would normalise into NaN.
    const float norm = value.Norm();
    // Written as !(a && b) so that a NaN norm fails the comparison and is refused too. An all-zero
    // quaternion, with norm 0, is refused here.
    if (!(norm >= 1e-12f && IsFinite(norm))) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: orientation of norm %g is refused", m_Id, double(norm));
        return false;
    }
    // Normalising here means a quaternion like (2, 0, 0, 0) sets the same orientation as (1, 0, 0,
    // 0).
    value.normalise();
    m_Node->setOrientation(value);
    // A directly set orientation drops any stored angles, so GetRotation derives them from the
    // node. SetRotation sets the flag back only after this call succeeds.
    m_RotationSet = false;
    BoundsChanged();
#ifdef VELTANE_RUNTIME_BUILD
    MovePhysics();
#endif
    return true;
}

Quaternion GraphicsObject::GetOrientation() const
{
    return FromOgre(m_Node->getOrientation());
}

bool GraphicsObject::SetRotation(const Vector3& degrees)
{
    if (!AcceptFinite("The rotation", m_Id, degrees))
        return false;
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesXYZ(Ogre::Degree(degrees.x), Ogre::Degree(degrees.y), Ogre::Degree(degrees.z));
    // Going through SetOrientation reuses its norm check, bounds marking and physics move. On
    // failure the stored angles are left unchanged.
    if (!SetOrientation(FromOgre(Ogre::Quaternion(rotation))))
        return false;
    // The angles are kept exactly as given. Angles read back from a matrix are not unique (360 and
    // 0 degrees give the same orientation), so they could otherwise come back different.
    m_Rotation = degrees;
    m_RotationSet = true;
    return true;
}

Vector3 GraphicsObject::GetRotation() const
{
    if (m_RotationSet)
        return m_Rotation;
    // With no stored angles, they are derived from the node's orientation in the same XYZ order
    // SetRotation uses.
    Ogre::Matrix3 rotation;
    m_Node->getOrientation().ToRotationMatrix(rotation);
    Ogre::Radian x, y, z;
    rotation.ToEulerAnglesXYZ(x, y, z);
    return Vector3(x.valueDegrees(), y.valueDegrees(), z.valueDegrees());
}

bool GraphicsObject::SetScale(float scale)
{
    // !(scale > 0) also catches NaN, so a scale of 0, -1 or NaN is refused. An accepted scale is
    // applied equally on all three axes.
    if (!(scale > 0.0f) || !IsFinite(scale)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: scale %f is refused", m_Id, static_cast<double>(scale));
        return false;
    }
    // Kept for CopyCommonStateTo.
    m_Scale = scale;
    m_Node->setScale(scale, scale, scale);
    BoundsChanged();
    return true;
}

bool GraphicsObject::GetWorldBounds(Vector3& low, Vector3& high) const
{
    return MergedBounds(false, low, high);
}

bool GraphicsObject::GetPickBounds(Vector3& low, Vector3& high) const
{
    return MergedBounds(true, low, high);
}

bool GraphicsObject::RayHitsShape(const Ogre::Ray&, float&) const
{
    return false;
}

bool GraphicsObject::MergedBounds(bool picked, Vector3& low, Vector3& high) const
{
    Ogre::AxisAlignedBox bounds;
    for (const Ogre::MovableObject* movable : m_Movables) {
#ifdef VELTANE_RUNTIME_BUILD
        // In runtime builds, movables the subclass reports as unbounded add nothing.
        if (!IsMovableBounded(movable))
            continue;
#endif
        if (picked && !IsMovablePicked(movable))
            continue;
        // The true argument asks OGRE to bring the derived world box up to date before it is read.
        bounds.merge(movable->getWorldBoundingBox(true));
    }
    // The box stays null when no movable counted, and an infinite box has no usable corners. In
    // both cases low and high are left untouched and the call answers false.
    if (bounds.isNull() || bounds.isInfinite())
        return false;
    low = FromOgre(bounds.getMinimum());
    high = FromOgre(bounds.getMaximum());
    return true;
}

Vector3 GraphicsObject::GetSize() const
{
    Vector3 low, high;
    if (!GetWorldBounds(low, high))
        return Vector3(0.0f, 0.0f, 0.0f);
    return high - low;
}

void GraphicsObject::SetVisiable(bool visible)
{
    m_Visible = visible;
#ifdef VELTANE_RUNTIME_BUILD
    // Runtime builds recompute the table entry through RefreshPickable. Other builds write the
    // shown flag straight into the entry.
    RefreshPickable();
#else
    if (m_BoundsTable != nullptr)
        m_BoundsTable->SetShown(m_BoundsSlot, visible);
#endif
    RefreshVisibility();
}

void GraphicsObject::SetShownInWindow(bool shown)
{
    // An unchanged flag returns early. PrepareWindow calls this for every owned object before each
    // window is drawn.
    if (m_ShownInWindow == shown)
        return;
    m_ShownInWindow = shown;
    RefreshVisibility();
}

void GraphicsObject::RefreshVisibility()
{
    for (Ogre::MovableObject* movable : m_Movables)
        movable->setVisible(m_Visible && m_ShownInWindow && IsMovableShown(movable));
}

void GraphicsObject::SetCastShadow(bool cast)
{
    // Stored so that movables attached later take the same setting.
    m_CastShadow = cast;
    for (Ogre::MovableObject* movable : m_Movables)
        movable->setCastShadows(cast);
}

bool GraphicsObject::GetTextureSize(uint32_t&, uint32_t&) const
{
    // The base object has no texture size: it answers false and leaves both outputs untouched.
    return false;
}

void GraphicsObject::Update(float) {}

std::unique_ptr<GraphicsObject> GraphicsObject::Clone(uint32_t) const
{
    // The base object is not cloned; subclasses that can be cloned construct their own copy.
    return nullptr;
}

void GraphicsObject::CopyCommonStateTo(GraphicsObject& copy) const
{
    // Position and orientation are copied straight onto the node, skipping the setters' checks and
    // physics. That is why BoundsChanged is called by hand here.
    copy.m_Node->setPosition(m_Node->getPosition());
    copy.m_Node->setOrientation(m_Node->getOrientation());
    copy.BoundsChanged();
    // The stored angles are copied after the orientation, so the copy's GetRotation answers the
    // same angles as this object's.
    copy.m_Rotation = m_Rotation;
    copy.m_RotationSet = m_RotationSet;
    // Scale, visibility and shadows go through the setters so that the copy's node, movables and
    // table entry follow them.
    copy.SetScale(m_Scale);
    copy.SetVisiable(m_Visible);
    copy.SetCastShadow(m_CastShadow);
    copy.m_BakeLightMap = m_BakeLightMap;
    copy.m_RuntimePhysics = m_RuntimePhysics;
    copy.m_PhysicsDisabled = m_PhysicsDisabled;
    copy.m_Info = m_Info;
}

} // namespace ns_zarn
