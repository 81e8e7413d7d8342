// Lights of the scene and of the light-map bake.
#include "GraphicsLightObject.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "OgreConversions.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

namespace {
// Directional and spot map to their OGRE types. Every other type, point included, becomes a point
// light.
Ogre::Light::LightTypes OgreType(GraphicsLightObject::ENUM_TYPE type)
{
    switch (type) {
    case GraphicsLightObject::TYPE_DIRECTIONAL:
        return Ogre::Light::LT_DIRECTIONAL;
    case GraphicsLightObject::TYPE_SPOT:
        return Ogre::Light::LT_SPOTLIGHT;
    default:
        return Ogre::Light::LT_POINT;
    }
}
} // namespace

// Made without a scene. The light comes from `new` rather than from a scene manager, and no marker
// is attached.
GraphicsLightObject::GraphicsLightObject(const std::string& name, ENUM_TYPE type)
    : GraphicsObject(GRAPHICS_NONE_ID, OBJECT_TYPE_LIGHT), m_LightType(type)
{
    MakeLight(new Ogre::Light(name), type);
}

// A light in a scene comes from its scene manager and gets a marker mesh. Its colours go through
// the setters, which refuse values that are not finite.
GraphicsLightObject::GraphicsLightObject(GraphicsScene& scene, uint32_t id, uint32_t mask, ENUM_TYPE type,
                                         const Color& diffuse, const Color& specular)
    : GraphicsObject(scene, id, OBJECT_TYPE_LIGHT, mask, GRAPHICS_NONE_ID), m_LightType(type)
{
    Ogre::SceneManager* manager = scene.GetManager();
    MakeLight(manager->createLight(GraphicsScene::MakeName(id, "light")), type);
    SetDiffuseColor(diffuse);
    SetSpecularColor(specular);
    Attach(manager->createEntity(GraphicsScene::MakeName(id, "marker"), scene.GetMarkers().Get(MarkerMeshes::LIGHT)));
}

void GraphicsLightObject::MakeLight(Ogre::Light* light, ENUM_TYPE type)
{
    m_Light = light;
    m_Light->setType(OgreType(type));
    // Attached to the object's node, so its position and direction come from that node.
    Attach(m_Light);
}

void GraphicsLightObject::SetDirection(const Vector3& direction)
{
    // A direction that is not finite is refused, and the direction stays as it was.
    if (!AcceptFinite("The light direction", GetId(), direction))
        return;
    Ogre::Vector3 travel = ToOgre(direction);
    // A zero vector has no direction to aim at and cannot be normalised.
    if (travel.isZeroLength()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light direction of zero length is refused");
        return;
    }
    // The node is turned in world space so that its -Z axis points along the direction.
    GetNode()->setDirection(travel.normalisedCopy(), Ogre::Node::TS_WORLD);
}

// Reverses `SetDirection`: the node's world orientation applied to -Z.
Vector3 GraphicsLightObject::GetDirection() const
{
    // From the node: the light's own derived direction is refreshed only when drawn.
    return FromOgre(GetNode()->_getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void GraphicsLightObject::SetDiffuseColor(const Color& colour)
{
    if (!AcceptFinite("The diffuse colour", GetId(), colour))
        return;
    // A non-finite colour leaves the light's diffuse colour as it was, as it does for specular
    // below.
    m_Light->setDiffuseColour(ToOgre(colour));
}

Color GraphicsLightObject::GetDiffuseColor() const
{
    return FromOgre(m_Light->getDiffuseColour());
}

void GraphicsLightObject::SetSpecularColor(const Color& colour)
{
    if (!AcceptFinite("The specular colour", GetId(), colour))
        return;
    m_Light->setSpecularColour(ToOgre(colour));
}

Color GraphicsLightObject::GetSpecularColor() const
{
    return FromOgre(m_Light->getSpecularColour());
}

void GraphicsLightObject::SetAttenuation(const Vector4& attenuation)
{
    if (!AcceptFinite("The attenuation", GetId(), attenuation))
        return;
    // The components are used as x range, y constant, z linear and w quadratic, the same order
    // `GetAttenuation` returns.
    m_Light->setAttenuation(attenuation.x, attenuation.y, attenuation.z, attenuation.w);
}

Vector4 GraphicsLightObject::GetAttenuation() const
{
    return Vector4(m_Light->getAttenuationRange(), m_Light->getAttenuationConstant(), m_Light->getAttenuationLinear(),
                   m_Light->getAttenuationQuadric());
}

void GraphicsLightObject::SetSpotlightParam(const Vector3& innerOuterFalloff)
{
    if (!AcceptFinite("The spot cone", GetId(), innerOuterFalloff))
        return;
    // x is the inner angle and y the outer angle, both in radians, and z is the falloff.
    m_Light->setSpotlightRange(Ogre::Radian(innerOuterFalloff.x), Ogre::Radian(innerOuterFalloff.y),
                               innerOuterFalloff.z);
}

Vector3 GraphicsLightObject::GetSpotlightParam() const
{
    return Vector3(m_Light->getSpotlightInnerAngle().valueRadians(), m_Light->getSpotlightOuterAngle().valueRadians(),
                   m_Light->getSpotlightFalloff());
}

void GraphicsLightObject::CastShadow(bool cast)
{
    // Forwards to the base class's shadow switch.
    SetCastShadow(cast);
}

std::unique_ptr<GraphicsObject> GraphicsLightObject::Clone(uint32_t id) const
{
    auto copy = std::make_unique<GraphicsLightObject>(*m_Scene, id, GetVisibilityMask(), m_LightType, GetDiffuseColor(),
                                                      GetSpecularColor());
    // Attenuation and the spot cone are copied even for point and directional lights, so changing
    // the copy's type later keeps them.
    copy->SetAttenuation(GetAttenuation());
    copy->SetSpotlightParam(GetSpotlightParam());
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
