// 2D effects on an upright board.
#include "BoardEffect.h"

#include <OGRE/OgreManualObject.h>

namespace ns_zarn {

// Sizes of zero or below fall back to 1. Redraw runs in this constructor's body and not in the
// base constructors, so the virtual BuildShape it reaches is this class's quad.
BoardEffect::BoardEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                         const std::string& name, const Json::Value& settings, float width, float height)
    : Graphics2DEffect(scene, id, OBJECT_TYPE_BOARD_EFFECT, mask, owner, resourceId, name, settings),
      m_Width(width > 0.0f ? width : 1.0f), m_Height(height > 0.0f ? height : 1.0f)
{
    Redraw();
}

bool BoardEffect::SetWidth(float width)
{
    return SetShapeSize(m_Width, width, "width");
}

bool BoardEffect::SetHeight(float height)
{
    return SetShapeSize(m_Height, height, "height");
}

void BoardEffect::BuildShape(Ogre::ManualObject& shape, float u0, float v0, float u1, float v1) const
{
    // The quad is centred on X, stands on y = 0 and rises to m_Height in the z = 0 plane; for
    // example, width 2 and height 1 give corners (-1, 0), (1, 0), (1, 1) and (-1, 1).
    const float half = m_Width * 0.5f;
    shape.position(-half, 0.0f, 0.0f);
    // The bottom corners take v1 and the top corners v0, so the region's top row shows at the
    // board's top edge.
    shape.textureCoord(u0, v1);
    shape.position(half, 0.0f, 0.0f);
    shape.textureCoord(u1, v1);
    shape.position(half, m_Height, 0.0f);
    shape.textureCoord(u1, v0);
    shape.position(-half, m_Height, 0.0f);
    shape.textureCoord(u0, v0);
    shape.quad(0, 1, 2, 3);
}

void BoardEffect::WriteSize(Json::Value& settings) const
{
    settings["width"] = m_Width;
    settings["height"] = m_Height;
}

std::unique_ptr<GraphicsObject> BoardEffect::Clone(uint32_t id) const
{
    // Empty settings make the base constructor read nothing. CopySettingsTo then passes every
    // value through the setters, so the copy's values are checked again.
    Json::Value none;
    auto copy = std::make_unique<BoardEffect>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetResourceId(),
                                              GetName(), none, m_Width, m_Height);
    CopySettingsTo(*copy);
    return copy;
}

} // namespace ns_zarn
