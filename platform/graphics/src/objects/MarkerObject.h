// MarkerObject: an object shown by one marker mesh.
#pragma once

#include "GraphicsObject.h"
#include "MarkerMeshes.h"

namespace ns_zarn {

// An object shown by one marker mesh and nothing more: way points, battle position
// circles and the axis gizmo's handles.
class MarkerObject : public GraphicsObject {
public:
    MarkerObject(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                 MarkerMeshes::Kind shape);

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;
    // Drawn after the scene (with a material that ignores depth): the gizmo's
    // handles stay visible inside the objects they sit on.
    void SetDrawnOnTop();

private:
    MarkerMeshes::Kind m_Shape;
};

} // namespace ns_zarn
