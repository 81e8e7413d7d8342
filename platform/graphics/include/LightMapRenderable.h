#pragma once

#include "LightMapGenerator.h"

#include <OGRE/OgreRenderable.h>

#include <vector>

namespace ns_zarn {

// The triangles of one light map, drawable by the compositor's unwrap pass.
class LightMapRenderable : public Ogre::Renderable {
public:
    LightMapRenderable(const std::vector<LightMapGenerator::Vertex>& vertices,
                       const std::vector<LightMapGenerator::Triangle>& triangles, uint32_t mapIndex);

    const std::vector<LightMapGenerator::Vertex>& GetVertices() const { return m_vertices; }
    const std::vector<LightMapGenerator::Triangle>& GetTriangles() const { return m_triangles; }

    const Ogre::MaterialPtr& getMaterial() const override { return m_material; }
    void getRenderOperation(Ogre::RenderOperation& op) override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    const Ogre::LightList& getLights() const override { return m_lights; }

private:
    std::vector<LightMapGenerator::Vertex> m_vertices;
    std::vector<LightMapGenerator::Triangle> m_triangles;
    Ogre::MaterialPtr m_material;
    Ogre::LightList m_lights;
};

} // namespace ns_zarn
