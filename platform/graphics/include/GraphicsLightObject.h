// GraphicsLightObject: a light of the scene or of a light-map bake.
#pragma once

#include "Color.h"
#include "GraphicsObject.h"
#include "Vector3.h"
#include "Vector4.h"

#include <string>

namespace Ogre {
class Light;
}

namespace ns_zarn {

// A light: of the scene (made by GraphicsRoot::AddLight) or on its own (the lights
// the light-map bake is given). Its kind, position and direction, colours,
// attenuation and spot cone live in the OGRE light; getters return what was set.
class GraphicsLightObject : public GraphicsObject {
public:
    enum ENUM_TYPE { TYPE_POINT = 0, TYPE_DIRECTIONAL = 1, TYPE_SPOT = 2 };

    // A light outside any scene.
    GraphicsLightObject(const std::string& name, ENUM_TYPE type);
    GraphicsLightObject(GraphicsScene& scene, uint32_t id, uint32_t mask, ENUM_TYPE type, const Color& diffuse,
                        const Color& specular);

    // The light's own kind; through a GraphicsObject it answers OBJECT_TYPE_LIGHT.
    ENUM_TYPE GetType() const { return m_LightType; }
    Ogre::Light* GetLight() const { return m_Light; }

    // Setters refuse numbers that are not finite (logged) and keep what was set.
    //
    // The direction the light travels in (from the light towards what it lights),
    // normalised; a zero vector is refused (logged) and keeps the previous one.
    void SetDirection(const Vector3& direction);
    Vector3 GetDirection() const;
    void SetDiffuseColor(const Color& colour);
    Color GetDiffuseColor() const;
    void SetSpecularColor(const Color& colour);
    Color GetSpecularColor() const;
    // Range, constant, linear and quadratic factors.
    void SetAttenuation(const Vector4& attenuation);
    Vector4 GetAttenuation() const;
    // Inner and outer cone angles in radians and the falloff between them.
    void SetSpotlightParam(const Vector3& innerOuterFalloff);
    Vector3 GetSpotlightParam() const;
    // Whether the light casts shadows.
    void CastShadow(bool cast);

    bool KeepsHeightWhenPlaced() const override { return true; }
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    void MakeLight(Ogre::Light* light, ENUM_TYPE type);

    ENUM_TYPE m_LightType;
    Ogre::Light* m_Light = nullptr;
};

} // namespace ns_zarn
