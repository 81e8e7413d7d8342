// MeshBuilder: builds the sample OGRE meshes from triangles.
#pragma once

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn::samples {

// Collects triangles with positions, normals, texture and light-map coordinates
// and bone links, and turns them into an OGRE mesh of one sub-mesh.
class MeshBuilder {
public:
    struct Vertex {
        Ogre::Vector3 position;
        Ogre::Vector3 normal;
        Ogre::Vector2 uv;
        Ogre::Vector2 lightMapUv;
        unsigned short bone = 0;
    };

    // A quad from four corners in counter-clockwise order seen from the front; its
    // light-map coordinates cover the given cell of a grid of cells x cells.
    void AddQuad(const Ogre::Vector3 corners[4], unsigned cell, unsigned cells, unsigned short bone = 0);
    // A box between two corners; each face gets its own light-map cell.
    void AddBox(const Ogre::Vector3& low, const Ogre::Vector3& high, unsigned firstCell, unsigned cells,
                unsigned short bone = 0);

    // The mesh under that name, with the material name on its sub-mesh. Bone links
    // are written only when skeletonName is not empty.
    Ogre::MeshPtr Build(const std::string& name, const std::string& materialName,
                        const std::string& skeletonName = std::string()) const;

private:
    std::vector<Vertex> m_Vertices;
    std::vector<uint16_t> m_Indices;
};

} // namespace ns_zarn::samples
