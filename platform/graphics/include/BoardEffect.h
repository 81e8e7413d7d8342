// BoardEffect: a 2D effect on an upright board standing on the object's place.
#pragma once

#include "Graphics2DEffect.h"

namespace ns_zarn {

// A 2D effect on an upright board standing on the object's place, facing +z.
class BoardEffect : public Graphics2DEffect {
public:
    BoardEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                const std::string& name, const Json::Value& settings, float width, float height);

    // Above 0 and up to the bound of a shape's size; other values are refused.
    bool SetWidth(float width);
    float GetWidth() const { return m_Width; }
    bool SetHeight(float height);
    float GetHeight() const { return m_Height; }

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

protected:
    void BuildShape(Ogre::ManualObject& shape, float u0, float v0, float u1, float v1) const override;
    void WriteSize(Json::Value& settings) const override;

private:
    float m_Width;
    float m_Height;
};

} // namespace ns_zarn
