// The game's side of a scene object: paths, query flags, physics bodies and character controllers.
#include "GraphicsObject.h"

#include "CharacterController.h"
#include "GameScene.h"
#include "GraphicsAnimationContainer.h"
#include "GraphicsLog.h"
#include "GraphicsMovingController.h"
#include "GraphicsScene.h"
#include "MeshGeometry.h"
#include "ObjectBoundsTable.h"
#include "OgreConversions.h"
#include "PhysicsBody.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// How a movable hangs below the object's node (it may hang on a child node).
Ogre::Affine3 HangingOf(const Ogre::MovableObject& movable, const Ogre::SceneNode* objectNode)
{
    // Only a child node's own position, orientation and scale are used; a movable attached
    // straight to the object's node, or to no node, hangs with no offset.
    const Ogre::Node* parent = movable.getParentNode();
    if (parent == nullptr || parent == objectNode)
        return Ogre::Affine3::IDENTITY;
    return Ogre::Affine3(parent->getPosition(), parent->getOrientation(), parent->getScale());
}
} // namespace

GraphicsMovingController* GraphicsObject::GetMovingController()
{
    // Made on first request; the controller is registered with the game's moving objects only
    // then, and only if the object has a scene.
    if (!m_MovingController) {
        m_MovingController.reset(new GraphicsMovingController(*this));
        if (m_Scene != nullptr)
            m_Scene->GetGame().AddMovingObject(this);
    }
    return m_MovingController.get();
}

GraphicsAnimationController* GraphicsObject::FindAnimationController()
{
    // As shown, this finds nothing, so GetAnimationContainer returns null here.
    return nullptr;
}

GraphicsAnimationContainer* GraphicsObject::GetAnimationContainer()
{
    // The container is made once, on the first call that finds a controller; a null result is not
    // cached, so later calls try again.
    if (!m_AnimationContainer) {
        GraphicsAnimationController* animations = FindAnimationController();
        if (animations == nullptr)
            return nullptr;
        m_AnimationContainer.reset(new GraphicsAnimationContainer(*animations));
    }
    return m_AnimationContainer.get();
}

uint32_t GraphicsObject::GetQueryFlags() const
{
    return m_QueryFlags;
}

void GraphicsObject::SetUpdateEnabled(bool on)
{
    m_UpdateEnabled = on;
}

bool GraphicsObject::IsUpdateEnabled() const
{
    return m_UpdateEnabled;
}

PhysicsBody* GraphicsObject::GetPhysicsBody() const
{
    return m_PhysicsBody.get();
}

CharacterController* GraphicsObject::GetCharacterController() const
{
    return m_CharacterController.get();
}

// Every movable counts here, both for the bounds of a body and for its triangles.
bool GraphicsObject::IsMovableBounded(const Ogre::MovableObject*) const
{
    return true;
}

void GraphicsObject::SetQueryFlags(uint32_t flags)
{
    m_QueryFlags = flags;
    RefreshPickable();
}

void GraphicsObject::RefreshPickable()
{
    // An object is shown in the bounds table only while it is visible and its query flags include
    // SCENE_QUERY_PICK; with no table nothing happens.
    if (m_BoundsTable != nullptr)
        m_BoundsTable->SetShown(m_BoundsSlot, m_Visible && (m_QueryFlags & SCENE_QUERY_PICK) != 0);
}

bool GraphicsObject::CreatePhysicsBody(DynamicsWorld* world, int shape, float mass, int group)
{
    // The old body is released first, so every failure below leaves the object with no body.
    m_PhysicsBody.reset();
    if (world == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: no dynamics world for a body", m_Id);
        return false;
    }
    // The object's shapes in its own space, scaled as it is.
    const Ogre::Affine3 scaling(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, m_Node->getScale());
    // The box starts null and grows by merging; if no movable adds a box it stays null and the
    // body is refused. Only the node's scale is applied, since the body's own transform carries
    // position and rotation.
    Ogre::AxisAlignedBox bounds;
    for (const Ogre::MovableObject* movable : m_Movables) {
        if (!IsMovableBounded(movable))
            continue;
        Ogre::AxisAlignedBox box = movable->getBoundingBox();
        // The hanging transform is applied to the box first, then the node's scale.
        box.transform(scaling * HangingOf(*movable, m_Node));
        bounds.merge(box);
    }
    if (bounds.isNull() || bounds.isInfinite()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u has no shape to make a body around", m_Id);
        return false;
    }
    std::unique_ptr<btCollisionShape> collisionShape;
    std::unique_ptr<btTriangleMesh> mesh;
    // The body is offset by the box centre, because the box need not sit on the node's origin.
    // Example: bounds from (0,0,0) to (2,4,2) give centre (1,2,1) and half size (1,2,1).
    Vector3 centre = FromOgre(bounds.getCenter());
    const Ogre::Vector3 half = bounds.getHalfSize();
    switch (shape) {
    case PHYSICS_SHAPE_BOX:
        collisionShape.reset(new btBoxShape(btVector3(half.x, half.y, half.z)));
        break;
    case PHYSICS_SHAPE_SPHERE:
        // The radius is the largest half extent. Example: half size (1,2,1) gives radius 2.
        collisionShape.reset(new btSphereShape(std::max({half.x, half.y, half.z})));
        break;
    case PHYSICS_SHAPE_TRIANGLES: {
        // Bullet's triangle mesh shapes are meant for static bodies, so a body with positive mass
        // is refused.
        if (mass > 0.0f) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: a body of triangles cannot move", m_Id);
            return false;
        }
        std::vector<LightMapGenerator::Vertex> vertices;
        std::vector<LightMapGenerator::Triangle> triangles;
        for (const Ogre::MovableObject* movable : m_Movables)
            if (const auto* entity = dynamic_cast<const Ogre::Entity*>(movable); entity && IsMovableBounded(movable))
                AppendMeshGeometry(*entity->getMesh(), scaling * HangingOf(*movable, m_Node), 0, vertices, triangles);
        if (triangles.empty()) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u has no triangles for a body", m_Id);
            return false;
        }
        mesh.reset(new btTriangleMesh());
        auto corner = [&vertices](uint32_t index) {
            const float* p = vertices[index].pos;
            return btVector3(p[0], p[1], p[2]);
        };
        for (const LightMapGenerator::Triangle& triangle : triangles)
            mesh->addTriangle(corner(triangle.ix), corner(triangle.iy), corner(triangle.iz));
        // The shape refers to the mesh's triangles, so the mesh is handed to the body with the
        // shape to stay alive as long. The triangles already lie around the node's origin, so no
        // centre offset is used.
        collisionShape.reset(new btBvhTriangleMeshShape(mesh.get(), true));
        centre = Vector3::ZERO;
        break;
    }
    default:
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: body shape %d is unknown", m_Id, shape);
        return false;
    }
    m_PhysicsBody.reset(new PhysicsBody(*world, *this, std::move(collisionShape), std::move(mesh), centre,
                                        std::max(mass, 0.0f), group));
    return true;
}

void GraphicsObject::SetCharacterController(std::unique_ptr<CharacterController> controller)
{
    m_CharacterController = std::move(controller);
}

void GraphicsObject::PlaceFromPhysics(const Vector3& position)
{
    // Writes the node directly and then refreshes the object's bounds.
    m_Node->setPosition(ToOgre(position));
    BoundsChanged();
}

void GraphicsObject::PlaceFromPhysics(const Vector3& position, const Quaternion& orientation)
{
    m_Node->setOrientation(ToOgre(orientation));
    m_RotationSet = false;
    PlaceFromPhysics(position);
}

// The body follows both position and orientation; the character controller follows position only.
void GraphicsObject::MovePhysics()
{
    const Vector3 position = GetPosition();
    if (m_PhysicsBody)
        m_PhysicsBody->Follow(position, GetOrientation());
    if (m_CharacterController)
        m_CharacterController->Follow(position);
}

} // namespace ns_zarn
