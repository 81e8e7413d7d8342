// CylinderEffect: a 2D effect on the side of an upright cylinder.
#pragma once

#include "Graphics2DEffect.h"

namespace ns_zarn {

// A 2D effect on the side of an upright cylinder standing on the object's place.
class CylinderEffect : public Graphics2DEffect {
public:
    CylinderEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                   const std::string& name, const Json::Value& settings, float radius, float height);

    // Above 0 and up to the bound of a shape's size; other values are refused.
    bool SetRadius(float radius);
    float GetRadius() const { return m_Radius; }
    bool SetHeight(float height);
    float GetHeight() const { return m_Height; }

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

protected:
    void BuildShape(Ogre::ManualObject& shape, float u0, float v0, float u1, float v1) const override;
    void WriteSize(Json::Value& settings) const override;

private:
    float m_Radius;
    float m_Height;
};

} // namespace ns_zarn
