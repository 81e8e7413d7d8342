// 2D effects on a cylinder's side.
#include "CylinderEffect.h"

#include <OGRE/OgreManualObject.h>

#include <cmath>

namespace ns_zarn {

namespace {
// The number of flat strips around the side; the seam repeats its vertices, so 25 pairs of
// vertices are made.
constexpr int SEGMENTS = 24;
}

CylinderEffect::CylinderEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                               const std::string& name, const Json::Value& settings, float radius, float height)
    : Graphics2DEffect(scene, id, OBJECT_TYPE_CYLINDER_EFFECT, mask, owner, resourceId, name, settings),
      m_Radius(radius > 0.0f ? radius : 0.5f), m_Height(height > 0.0f ? height : 1.0f)
{
    // Radius or height of zero or below falls back to 0.5 or 1. Redraw reaches this class's
    // BuildShape only from this constructor's body.
    Redraw();
}

bool CylinderEffect::SetRadius(float radius)
{
    return SetShapeSize(m_Radius, radius, "radius");
}

bool CylinderEffect::SetHeight(float height)
{
    return SetShapeSize(m_Height, height, "height");
}

void CylinderEffect::BuildShape(Ogre::ManualObject& shape, float u0, float v0, float u1, float v1) const
{
    // The region wraps once around the side; its top edge is the cylinder's top.
    for (int i = 0; i <= SEGMENTS; ++i) {
        // Running i up to SEGMENTS inclusive makes the last pair sit at the first pair's place but
        // with u1 instead of u0, so the texture ends at the seam instead of wrapping back. With 24
        // segments each step turns 15 degrees and advances u by (u1 - u0) / 24.
        const float share = float(i) / SEGMENTS, angle = share * Ogre::Math::TWO_PI;
        const float x = std::cos(angle) * m_Radius, z = std::sin(angle) * m_Radius;
        const float u = u0 + (u1 - u0) * share;
        shape.position(x, m_Height, z);
        shape.textureCoord(u, v0);
        shape.position(x, 0.0f, z);
        shape.textureCoord(u, v1);
    }
    for (uint32_t i = 0; i < SEGMENTS; ++i) {
        // Vertices alternate top and bottom, so column i has its top at 2i and its bottom at 2i +
        // 1. Each strip takes two triangles; the last strip reaches index 49, the 50th vertex.
        const uint32_t top = i * 2, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
        shape.triangle(top, bottom, nextBottom);
        shape.triangle(top, nextBottom, nextTop);
    }
}

void CylinderEffect::WriteSize(Json::Value& settings) const
{
    settings["radius"] = m_Radius;
    settings["height"] = m_Height;
}

std::unique_ptr<GraphicsObject> CylinderEffect::Clone(uint32_t id) const
{
    Json::Value none;
    auto copy = std::make_unique<CylinderEffect>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetResourceId(),
                                                 GetName(), none, m_Radius, m_Height);
    CopySettingsTo(*copy);
    return copy;
}

} // namespace ns_zarn
