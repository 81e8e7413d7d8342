// Start points of the scene.
#include "StartPoint.h"

#include "GraphicsScene.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

StartPoint::StartPoint(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner)
    : GraphicsObject(scene, id, OBJECT_TYPE_START_POINT, mask, owner)
{
    // A start point is the START_POINT marker mesh on its own node, with the same naming as other
    // markers.
    Attach(scene.GetManager()->createEntity(GraphicsScene::MakeName(id, "marker"),
                                            scene.GetMarkers().Get(MarkerMeshes::START_POINT)));
}

std::unique_ptr<GraphicsObject> StartPoint::Clone(uint32_t id) const
{
    // The copy takes the new id and this object's mask and owner. The common state is copied onto
    // it afterwards.
    auto copy = std::make_unique<StartPoint>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow());
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
