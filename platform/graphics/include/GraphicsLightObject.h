#pragma once

#include "Vector3.h"

#include <memory>
#include <string>

namespace Ogre {
class Light;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// A light of the scene as the light-map methods see it: its kind, position and
// direction, and the OGRE light that carries attenuation, cone and colour.
class GraphicsLightObject {
public:
    enum ENUM_TYPE { TYPE_POINT = 0, TYPE_DIRECTIONAL = 1, TYPE_SPOT = 2 };

    GraphicsLightObject(const std::string& name, ENUM_TYPE type);
    ~GraphicsLightObject();
    GraphicsLightObject(const GraphicsLightObject&) = delete;
    GraphicsLightObject& operator=(const GraphicsLightObject&) = delete;

    ENUM_TYPE GetType() const { return m_Type; }
    void SetPosition(const Vector3& position);
    Vector3 GetPosition() const;
    // The direction the light travels in (from the light towards what it lights),
    // normalised; a zero vector is refused (logged) and keeps the previous one.
    void SetDirection(const Vector3& direction);
    Vector3 GetDirection() const;
    Ogre::Light* GetLight() const { return m_Light.get(); }

private:
    ENUM_TYPE m_Type;
    std::unique_ptr<Ogre::Light> m_Light;
    std::unique_ptr<Ogre::SceneNode> m_Node;
};

} // namespace ns_zarn
