// Graphics2DEffect: a 2D effect drawn on a shape of its own.
#pragma once

#include "GraphicsEffect.h"

namespace Ogre {
class ManualObject;
}

namespace ns_zarn {

// A 2D effect drawn on a shape of its own (a cylinder's side or an upright board),
// seen from both sides.
class Graphics2DEffect : public GraphicsEffect {
protected:
    Graphics2DEffect(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                     uint32_t resourceId, const std::string& name, const Json::Value& settings);
    void ShowRegion(float u0, float v0, float u1, float v1) override;
    // Adds the shape's vertices and triangles, its texture coordinates spread over
    // the region.
    virtual void BuildShape(Ogre::ManualObject& shape, float u0, float v0, float u1, float v1) const = 0;
    // Stores a size of the shape and builds the shape again when the size changed; a
    // size that is not above 0, or past the bound of a shape's size (a billion units:
    // OGRE's bounding boxes of larger shapes overflow), is refused and logged under its
    // name ("width", "radius", ...).
    bool SetShapeSize(float& size, float value, const char* what);

private:
    void BuildShapeOverRegion();

    Ogre::ManualObject* m_Shape;
    float m_Region[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    bool m_ShapeBuilt = false;
};

} // namespace ns_zarn
