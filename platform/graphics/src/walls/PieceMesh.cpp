// Room pieces as OGRE meshes and mesh files.
#include "PieceMesh.h"

#include "OgreConversions.h"
#include "SceneMaterials.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSubMesh.h>

#include <algorithm>
#include <cstring>

namespace ns_zarn::walls {

namespace {
// A stream that writes into a byte vector, for the mesh serialiser.
class ByteVectorStream : public Ogre::DataStream {
public:
    // The stream keeps a reference to the caller's vector, not a copy, so that vector must outlive
    // the stream.
    explicit ByteVectorStream(std::vector<uint8_t>& bytes) : Ogre::DataStream(READ | WRITE), m_Bytes(bytes) {}

    size_t read(void* buffer, size_t count) override
    {
        // Reads stop at the end of the vector. With 10 bytes and the position at 8, a request for
        // 4 bytes returns 2.
        count = std::min(count, m_Bytes.size() - m_Position);
        std::memcpy(buffer, m_Bytes.data() + m_Position, count);
        m_Position += count;
        return count;
    }
    size_t write(const void* buffer, size_t count) override
    {
        // A write past the end grows the vector first, so the vector ends as long as the furthest
        // byte written.
        if (m_Position + count > m_Bytes.size())
            m_Bytes.resize(m_Position + count);
        std::memcpy(m_Bytes.data() + m_Position, buffer, count);
        m_Position += count;
        return count;
    }
    void skip(long count) override { seek(size_t(long(m_Position) + count)); }
    // Seeking is clamped to the vector's size, which keeps the position no greater than the size
    // that read subtracts it from.
    void seek(size_t position) override { m_Position = std::min(position, m_Bytes.size()); }
    size_t tell() const override { return m_Position; }
    bool eof() const override { return m_Position >= m_Bytes.size(); }
    void close() override {}

private:
    std::vector<uint8_t>& m_Bytes;
    size_t m_Position = 0;
};

template <typename Index>
Ogre::HardwareIndexBufferSharedPtr IndexBuffer(Ogre::HardwareIndexBuffer::IndexType type,
                                               const std::vector<uint32_t>& indices)
{
    // Each index is copied into the narrower type. MakePieceMesh picks 16 bits only when the piece
    // has at most 65535 vertices, so every index that names a vertex fits.
    const std::vector<Index> narrowed(indices.begin(), indices.end());
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        type, narrowed.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    // The whole buffer is filled in one write, discarding whatever it held.
    buffer->writeData(0, buffer->getSizeInBytes(), narrowed.data(), true);
    return buffer;
}
} // namespace

Ogre::MeshPtr MakePieceMesh(const std::string& name, const PieceGeometry& piece)
{
    // The mesh is made by hand in the default group; RemovePieceMesh removes it by the same name
    // and group.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    // The piece keeps its own vertex data instead of the mesh's shared vertices.
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = piece.positions.size();
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    // Position, normal and texture coordinate are interleaved in buffer 0, at byte offsets 0, 12
    // and 24, so each vertex takes 32 bytes.
    size_t offset = 0;
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);

    std::vector<float> packed;
    // Eight floats per vertex, in declaration order. Normals and uvs must hold at least as many
    // entries as positions.
    packed.reserve(piece.positions.size() * 8);
    Ogre::AxisAlignedBox bounds;
    for (size_t i = 0; i < piece.positions.size(); ++i) {
        const Vector3 &position = piece.positions[i], &normal = piece.normals[i];
        packed.insert(packed.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z, piece.uvs[i].x,
                                     piece.uvs[i].y});
        // The bounds grow to take in each position, which is relative to the room's origin.
        bounds.merge(ToOgre(position));
    }
    Ogre::HardwareVertexBufferSharedPtr vertices = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), piece.positions.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vertices->writeData(0, vertices->getSizeInBytes(), packed.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vertices);

    // 16-bit indices are chosen while every vertex number fits. A two-sided wall of 8 vertices
    // uses them; a floor of 70000 corners gets 32 bits.
    sub->indexData->indexBuffer = piece.positions.size() <= 0xFFFF
                                      ? IndexBuffer<uint16_t>(Ogre::HardwareIndexBuffer::IT_16BIT, piece.indices)
                                      : IndexBuffer<uint32_t>(Ogre::HardwareIndexBuffer::IT_32BIT, piece.indices);
    sub->indexData->indexCount = piece.indices.size();
    sub->setMaterialName(SceneMaterials::DEFAULT);
    // The bounds come from the merged positions, and the radius is the longer of the distances
    // from the origin to the box's two extreme corners.
    mesh->_setBounds(bounds, false);
    mesh->_setBoundingSphereRadius(std::max(bounds.getMaximum().length(), bounds.getMinimum().length()));
    mesh->load();
    return mesh;
}

std::vector<uint8_t> MeshFileBytes(const Ogre::Mesh& mesh)
{
    std::vector<uint8_t> bytes;
    // The serialiser writes through the stream into bytes; the stream is owned by the shared
    // pointer, and bytes outlives it.
    Ogre::MeshSerializer().exportMesh(&mesh, Ogre::DataStreamPtr(new ByteVectorStream(bytes)));
    return bytes;
}

void RemovePieceMesh(const std::string& name)
{
    // Once the manager singleton is gone, nothing is removed.
    if (Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr())
        meshes->remove(name, Ogre::RGN_DEFAULT);
}

} // namespace ns_zarn::walls
