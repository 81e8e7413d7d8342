// StartPoint: where a player may enter the scene.
#pragma once

#include "GraphicsObject.h"

namespace ns_zarn {

// Where a player may enter the scene; one of them may be the default.
class StartPoint : public GraphicsObject {
public:
    StartPoint(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner);

    void SetAsDefault(bool isDefault) { m_Default = isDefault; }
    bool IsDefault() const { return m_Default; }
    // A copy is no default start point.
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    bool m_Default = false;
};

} // namespace ns_zarn
