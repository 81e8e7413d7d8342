// LightMapRenderable: the triangles of one light map for the compositor.
#include "LightMapRenderable.h"

#include <OGRE/OgreMatrix4.h>

namespace ns_zarn {

LightMapRenderable::LightMapRenderable(const std::vector<LightMapGenerator::Vertex>& vertices,
                                       const std::vector<LightMapGenerator::Triangle>& triangles, uint32_t mapIndex)
    : m_Vertices(vertices)
{
    for (const LightMapGenerator::Triangle& triangle : triangles)
        if (triangle.mapIndex == mapIndex)
            m_Triangles.push_back(triangle);
}

// Drawn by the compositor on the CPU from the lists; there is no hardware buffer.
void LightMapRenderable::getRenderOperation(Ogre::RenderOperation&) {}

void LightMapRenderable::getWorldTransforms(Ogre::Matrix4* xform) const
{
    *xform = Ogre::Matrix4::IDENTITY; // positions are in world space already
}

Ogre::Real LightMapRenderable::getSquaredViewDepth(const Ogre::Camera*) const
{
    return 0;
}

} // namespace ns_zarn
