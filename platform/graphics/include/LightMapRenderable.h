// LightMapRenderable: the triangles of one light map, drawable by the compositor.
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

    const std::vector<LightMapGenerator::Vertex>& GetVertices() const { return m_Vertices; }
    const std::vector<LightMapGenerator::Triangle>& GetTriangles() const { return m_Triangles; }

    const Ogre::MaterialPtr& getMaterial() const override { return m_Material; }
    void getRenderOperation(Ogre::RenderOperation& op) override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    const Ogre::LightList& getLights() const override { return m_Lights; }

private:
    std::vector<LightMapGenerator::Vertex> m_Vertices;
    std::vector<LightMapGenerator::Triangle> m_Triangles;
    Ogre::MaterialPtr m_Material;
    Ogre::LightList m_Lights;
};

} // namespace ns_zarn
