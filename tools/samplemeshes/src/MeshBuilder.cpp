// Turns collected triangles into an OGRE mesh.
#include "MeshBuilder.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreVertexBoneAssignment.h>

#include <algorithm>

namespace ns_zarn::samples {

// Each quad adds four vertices and two triangles; the vertices share one flat normal and differ in
// their two sets of texture coordinates.
void MeshBuilder::AddQuad(const Ogre::Vector3 corners[4], unsigned cell, unsigned cells, unsigned short bone)
{
    // The normal is the cross product of the edges from corner 0 to corners 1 and 2. With
    // counter-clockwise corners it points out of the front face, and all four vertices share it.
    const Ogre::Vector3 normal = (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]).normalisedCopy();
    // The edge of one light-map cell in UV units; for example, cells = 3 gives 1/3.
    const float size = 1.0f / float(cells);
    // A small gap keeps neighbouring cells from bleeding into each other.
    const float gap = size * 0.05f;
    // Cells are counted row by row. For cell 5 of a 3 x 3 grid, the column is 5 % 3 = 2 and the
    // row is 5 / 3 = 1, so u0 = 2/3 + 1/60 and v0 = 1/3 + 1/60. A cell below cells * cells keeps
    // both coordinates within 0..1.
    const float u0 = float(cell % cells) * size + gap, v0 = float(cell / cells) * size + gap;
    const float u1 = u0 + size - 2 * gap, v1 = v0 + size - 2 * gap;
    // The light-map corners follow the same order as the texture corners, so both maps keep the
    // same orientation on the face.
    const Ogre::Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Ogre::Vector2 lightMapUvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // Indices are 16-bit, so the vertex count has to stay within 65536, which is at most 16384
    // quads.
    const auto first = static_cast<uint16_t>(m_Vertices.size());
    for (int i = 0; i < 4; ++i)
        m_Vertices.push_back({corners[i], normal, uvs[i], lightMapUvs[i], bone});
    // Triangles 0-1-2 and 0-2-3 keep the corners' winding, so both face the same way as the
    // normal.
    for (uint16_t index : {0, 1, 2, 0, 2, 3})
        m_Indices.push_back(static_cast<uint16_t>(first + index));
}

void MeshBuilder::AddBox(const Ogre::Vector3& low, const Ogre::Vector3& high, unsigned firstCell, unsigned cells,
                         unsigned short bone)
{
    // Corner 0 is low on every axis and corner 6 is high on every axis.
    const Ogre::Vector3 c[8] = {{low.x, low.y, low.z},    {high.x, low.y, low.z}, {high.x, high.y, low.z},
                                {low.x, high.y, low.z},   {low.x, low.y, high.z}, {high.x, low.y, high.z},
                                {high.x, high.y, high.z}, {low.x, high.y, high.z}};
    // The faces are +z, -z, +x, -x, +y and -y, in that order. Each is listed counter-clockwise as
    // seen from outside; for example, face +z gives the cross product (dx,0,0) x (dx,dy,0) =
    // (0,0,dx*dy), which points outward.
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    for (int f = 0; f < 6; ++f) {
        const Ogre::Vector3 corners[4] = {c[faces[f][0]], c[faces[f][1]], c[faces[f][2]], c[faces[f][3]]};
        // A box takes six consecutive cells, from firstCell to firstCell + 5.
        AddQuad(corners, firstCell + unsigned(f), cells, bone);
    }
}

Ogre::MeshPtr MeshBuilder::Build(const std::string& name, const std::string& materialName,
                                 const std::string& skeletonName) const
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = m_Vertices.size();
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    // The offsets add up as 12 bytes of position, 12 of normal and 8 of the first texture set, so
    // the light-map set starts at byte 32. One vertex is then 40 bytes, the ten floats packed
    // below in the same order.
    size_t offset = 0;
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 1);

    std::vector<float> packed;
    Ogre::AxisAlignedBox bounds;
    for (const Vertex& vertex : m_Vertices) {
        packed.insert(packed.end(),
                      {vertex.position.x, vertex.position.y, vertex.position.z, vertex.normal.x, vertex.normal.y,
                       vertex.normal.z, vertex.uv.x, vertex.uv.y, vertex.lightMapUv.x, vertex.lightMapUv.y});
        bounds.merge(vertex.position);
    }
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vertices = buffers.createVertexBuffer(
        declaration->getVertexSize(0), m_Vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vertices->writeData(0, vertices->getSizeInBytes(), packed.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vertices);

    // A 16-bit index type matches the uint16_t entries in m_Indices.
    Ogre::HardwareIndexBufferSharedPtr indices = buffers.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, m_Indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    indices->writeData(0, indices->getSizeInBytes(), m_Indices.data(), true);
    sub->indexData->indexBuffer = indices;
    sub->indexData->indexCount = m_Indices.size();
    sub->setMaterialName(materialName);

    if (!skeletonName.empty()) {
        mesh->setSkeletonName(skeletonName);
        // Each vertex is tied to a single bone with weight 1, so it moves rigidly with that bone.
        for (size_t i = 0; i < m_Vertices.size(); ++i) {
            Ogre::VertexBoneAssignment link;
            link.vertexIndex = static_cast<unsigned>(i);
            link.boneIndex = m_Vertices[i].bone;
            link.weight = 1.0f;
            sub->addBoneAssignment(link);
        }
    }
    mesh->_setBounds(bounds, false);
    // The sphere is centred on the origin and reaches the farther of the two box corners; a unit
    // box centred on the origin gives sqrt(0.75), about 0.866.
    mesh->_setBoundingSphereRadius(std::max(bounds.getMaximum().length(), bounds.getMinimum().length()));
    mesh->load();
    return mesh;
}

} // namespace ns_zarn::samples
