// Trigger volumes of the scene.
#include "CollisionTrigger.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "TriggerVolume.h"
#endif

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

// The marker hangs on a child node so that scaling the trigger's shape leaves the object's own
// node, and anything else attached to it, unscaled.
CollisionTrigger::CollisionTrigger(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t shape)
    : GraphicsObject(scene, id, OBJECT_TYPE_TRIGGER, mask, owner), m_Shape(shape),
      m_ShapeNode(GetNode()->createChildSceneNode())
{
    Ogre::Entity* marker = scene.GetManager()->createEntity(GraphicsScene::MakeName(id, "marker"),
                                                            scene.GetMarkers().Get(MarkerMeshes::TRIGGER));
    Attach(marker, m_ShapeNode);
}

bool CollisionTrigger::SetSize(const Vector3& size)
{
    // All three sides must be positive and finite. NaN fails the comparisons.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f) || !IsFinite(size)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Trigger %u: size (%f, %f, %f) is refused", GetId(), double(size.x),
                          double(size.y), double(size.z));
        return false;
    }
    m_Size = size;
    // The marker mesh is stretched to the size, so the drawn shape and the stored size agree.
    m_ShapeNode->setScale(size.x, size.y, size.z);
    BoundsChanged();
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build also moves the trigger volume to match.
    PlaceVolume();
#endif
    return true;
}

std::unique_ptr<GraphicsObject> CollisionTrigger::Clone(uint32_t id) const
{
    auto copy = std::make_unique<CollisionTrigger>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), m_Shape);
    // The size goes through `SetSize`, so the copy's shape node is scaled, its bounds are
    // refreshed and, in the runtime build, its volume is placed.
    copy->SetSize(m_Size);
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
