// Objects that are one marker mesh.
#include "MarkerObject.h"

#include "GraphicsScene.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

MarkerObject::MarkerObject(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                           MarkerMeshes::Kind shape)
    : GraphicsObject(scene, id, type, mask, owner), m_Shape(shape)
{
    // The marker entity is named from the id and built from the scene's marker mesh for the shape.
    // It is attached to the object's own node.
    Attach(scene.GetManager()->createEntity(GraphicsScene::MakeName(id, "marker"), scene.GetMarkers().Get(shape)));
}

std::unique_ptr<GraphicsObject> MarkerObject::Clone(uint32_t id) const
{
    // Axis objects are not cloned, so the answer is null.
    if (GetType() == OBJECT_TYPE_AXIS)
        return nullptr;
    // The copy keeps the type, mask, owner window and shape and takes the new id. The common state
    // is copied onto it afterwards.
    auto copy = std::make_unique<MarkerObject>(*m_Scene, id, GetType(), GetVisibilityMask(), GetOwnerWindow(), m_Shape);
    CopyCommonStateTo(*copy);
    return copy;
}

void MarkerObject::SetDrawnOnTop()
{
    // Every movable moves to the group just below the overlay queue.
    for (Ogre::MovableObject* movable : GetMovables())
        movable->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY - 1);
}

} // namespace ns_zarn
