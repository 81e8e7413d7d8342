/*
 * Wraps an Ogre light of the chosen type that hangs on its own scene node: position and direction
 * are set on the node and read back from what the light derives from it.
 */
#include "GraphicsLightObject.h"

#include "GraphicsLog.h"

#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

namespace {
// Every type other than directional and spot becomes a point light.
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

GraphicsLightObject::GraphicsLightObject(const std::string& name, ENUM_TYPE type)
    : m_Type(type), m_Light(new Ogre::Light(name)), m_Node(new Ogre::SceneNode(nullptr))
{
    m_Light->setType(OgreType(type));
    m_Node->attachObject(m_Light.get());
}

GraphicsLightObject::~GraphicsLightObject()
{
    // Detaches the light so the node holds no reference to it while both are destroyed.
    m_Node->detachAllObjects();
}

void GraphicsLightObject::SetPosition(const Vector3& position)
{
    m_Node->setPosition(position.x, position.y, position.z);
}

Vector3 GraphicsLightObject::GetPosition() const
{
    // The light's world position, not relative to a camera.
    Ogre::Vector3 position = m_Light->getDerivedPosition(false);
    return Vector3(position.x, position.y, position.z);
}

void GraphicsLightObject::SetDirection(const Vector3& direction)
{
    Ogre::Vector3 travel(direction.x, direction.y, direction.z);
    // A zero vector has no direction to normalise, so it is logged and the node keeps its
    // orientation.
    if (travel.isZeroLength()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light direction of zero length is refused");
        return;
    }
    m_Node->setDirection(travel.normalisedCopy(), Ogre::Node::TS_WORLD);
}

Vector3 GraphicsLightObject::GetDirection() const
{
    Ogre::Vector3 direction = m_Light->getDerivedDirection();
    return Vector3(direction.x, direction.y, direction.z);
}

} // namespace ns_zarn
