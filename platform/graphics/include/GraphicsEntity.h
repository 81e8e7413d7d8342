// GraphicsEntity: a mesh of the scene and the material it shows.
#pragma once

#include "GraphicsObject.h"

#include <string>

namespace Ogre {
class Entity;
}

namespace ns_zarn {

// A mesh of the scene: an OGRE entity of one mesh, with the material it shows.
class GraphicsEntity : public GraphicsObject {
public:
    GraphicsEntity(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                   const std::string& meshName);

    Ogre::Entity* GetEntity() const { return m_Entity; }
    // Shows every sub-mesh with the OGRE material of that name; false (logged) when
    // OGRE has no such material.
    bool SetMaterialName(const std::string& name);
    // The material name the entity shows (that of its first sub-mesh).
    std::string GetMaterialName() const;

    uint32_t GetFaceNumber() const override;
    bool GetTextureSize(uint32_t& width, uint32_t& height) const override;
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    Ogre::Entity* m_Entity;
};

} // namespace ns_zarn
