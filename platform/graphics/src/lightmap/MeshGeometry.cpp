// A mesh's triangles read from its buffers into light-map geometry.
#include "MeshGeometry.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreSubMesh.h>

namespace ns_zarn {

namespace {
// Reads the elements of one vertex buffer source into the vertex list.
void ReadVertices(const Ogre::VertexData& data, const Ogre::Affine3& transform,
                  std::vector<LightMapGenerator::Vertex>& vertices)
{
    const Ogre::VertexDeclaration& declaration = *data.vertexDeclaration;
    const Ogre::VertexElement* position = declaration.findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* normal = declaration.findElementBySemantic(Ogre::VES_NORMAL);
    const Ogre::VertexElement* uv = declaration.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 1);
    if (uv == nullptr)
        uv = declaration.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 0);
    // Normals take the inverse transpose of the linear part so they stay perpendicular to surfaces
    // under non-uniform scale: scaling x by 2 halves a normal's x share before it is normalised
    // again.
    const Ogre::Matrix3 rotation = transform.linear().inverse().transpose();
    // The new vertices go after those already listed, so first is the index every triangle of this
    // source is offset by.
    const size_t first = vertices.size();
    // Sizing the list up front lets each element pass below fill only its own fields of the same
    // vertices; a missing element leaves its fields as this resize made them.
    vertices.resize(first + data.vertexCount);
    // Each element is read in its own pass because position, normal and coordinates may sit in
    // different buffer sources with different vertex sizes.
    for (const Ogre::VertexElement* element : {position, normal, uv}) {
        if (element == nullptr)
            continue;
        Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        // The vertex data begins vertexStart vertices into the buffer, not at its first byte.
        const auto* bytes = static_cast<const unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
        for (size_t i = 0; i < data.vertexCount; ++i) {
            float* value = nullptr;
            // The element's offset within the vertex is added here, and its components are then
            // read as floats.
            element->baseVertexPointerToElement(const_cast<unsigned char*>(bytes + i * buffer->getVertexSize()),
                                                &value);
            LightMapGenerator::Vertex& vertex = vertices[first + i];
            if (element == position) {
                const Ogre::Vector3 world = transform * Ogre::Vector3(value[0], value[1], value[2]);
                vertex.pos[0] = world.x;
                vertex.pos[1] = world.y;
                vertex.pos[2] = world.z;
            } else if (element == normal) {
                const Ogre::Vector3 world = (rotation * Ogre::Vector3(value[0], value[1], value[2])).normalisedCopy();
                vertex.nx = world.x;
                vertex.ny = world.y;
                vertex.nz = world.z;
            } else {
                vertex.u = value[0];
                vertex.v = value[1];
            }
        }
    }
}

void ReadTriangles(const Ogre::IndexData& data, uint32_t base, uint32_t mapIndex,
                   std::vector<LightMapGenerator::Triangle>& triangles)
{
    Ogre::HardwareIndexBufferSharedPtr buffer = data.indexBuffer;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // The buffer's index type decides whether entries are read as 16 or 32 bits.
    const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    auto index = [&](size_t i) {
        const size_t at = data.indexStart + i;
        // Adding base turns an index into the submesh's vertices into an index into the whole
        // appended vertex list.
        return base +
               (wide ? static_cast<const uint32_t*>(lock.pData)[at] : static_cast<const uint16_t*>(lock.pData)[at]);
    };
    // Only whole triangles are taken: 7 indices give 2 triangles and the seventh is dropped.
    for (size_t i = 0; i + 2 < data.indexCount; i += 3)
        triangles.push_back({index(i), index(i + 1), index(i + 2), mapIndex});
}
} // namespace

void AppendMeshGeometry(const Ogre::Mesh& mesh, const Ogre::Affine3& transform, uint32_t mapIndex,
                        std::vector<LightMapGenerator::Vertex>& vertices,
                        std::vector<LightMapGenerator::Triangle>& triangles)
{
    // Submeshes that use the shared vertices index from where those were appended.
    uint32_t sharedBase = 0;
    if (mesh.sharedVertexData != nullptr) {
        sharedBase = static_cast<uint32_t>(vertices.size());
        ReadVertices(*mesh.sharedVertexData, transform, vertices);
    }
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes()) {
        // Only indexed triangle lists are read; strips, fans, points and lines are skipped.
        if (sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST || sub->indexData->indexCount == 0)
            continue;
        uint32_t base = sharedBase;
        if (!sub->useSharedVertices) {
            // A submesh's own vertices are read just before its triangles, so the list size at
            // that moment is their base.
            base = static_cast<uint32_t>(vertices.size());
            ReadVertices(*sub->vertexData, transform, vertices);
        }
        ReadTriangles(*sub->indexData, base, mapIndex, triangles);
    }
}

} // namespace ns_zarn
