// BillboardEffect: a 2D effect on a billboard that always faces the camera.
#pragma once

#include "GraphicsEffect.h"

namespace Ogre {
class BillboardSet;
}

namespace ns_zarn {

// A 2D effect on a billboard that always faces the camera, centred on the object.
class BillboardEffect : public GraphicsEffect {
public:
    BillboardEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                    const std::string& name, const Json::Value& settings, float width, float height);

    // Both above 0 and up to the bound of a shape's size; other sizes are refused.
    bool SetSize(float width, float height);
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

protected:
    void ShowRegion(float u0, float v0, float u1, float v1) override;
    void WriteSize(Json::Value& settings) const override;

private:
    Ogre::BillboardSet* m_Board;
    float m_Width;
    float m_Height;
};

} // namespace ns_zarn
