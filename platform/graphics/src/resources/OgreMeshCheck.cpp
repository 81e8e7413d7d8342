// Mesh files walked chunk by chunk, refusing what OGRE's reader or the renderer abort on.
#include "OgreMeshCheck.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMeshFileFormat.h>
#include <OGRE/OgreRenderOperation.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace ns_zarn {

namespace {

const char* const MESH_FILE_VERSION = "[MeshSerializer_v1.100]";
// Vertex elements name their buffer and their semantic's set within these.
constexpr uint32_t VERTEX_SOURCE_LIMIT = 16;
constexpr uint32_t SEMANTIC_INDEX_LIMIT = 8;

// The element types the renderer draws for each semantic (OGRE's own tools write
// these); any other type leaves the renderer reading vertices it was not given.
bool DrawableElementType(uint32_t semantic, uint32_t type)
{
    using namespace Ogre;
    // Compared as numbers: the file's number need not be one of the enumeration's.
    auto oneOf = [type](std::initializer_list<VertexElementType> types) {
        return std::any_of(types.begin(), types.end(), [type](VertexElementType known) { return known == type; });
    };
    switch (semantic) {
    case VES_POSITION:
        return oneOf({VET_FLOAT2, VET_FLOAT3, VET_FLOAT4});
    case VES_NORMAL:
    case VES_BINORMAL:
    case VES_TANGENT:
        return oneOf({VET_FLOAT3, VET_FLOAT4});
    case VES_TEXTURE_COORDINATES:
    case VES_BLEND_WEIGHTS:
        return oneOf({VET_FLOAT1, VET_FLOAT2, VET_FLOAT3, VET_FLOAT4});
    case VES_BLEND_INDICES:
        return oneOf({VET_UBYTE4});
    case VES_COLOUR:
    case VES_COLOUR2:
        return oneOf({VET_COLOUR, VET_COLOUR_ARGB, VET_COLOUR_ABGR, VET_UBYTE4_NORM, VET_FLOAT3, VET_FLOAT4});
    default:
        return false;
    }
}

// The bytes of one chunk's body, read from the front.
struct ChunkBody {
    size_t at;
    size_t end;

    size_t Left() const { return end - at; }
};

// One set of vertices: their count and, by buffer source, the declared size of a
// vertex and the size its buffer gives.
struct VertexSet {
    uint32_t count = 0;
    struct Element {
        uint32_t source;
        uint32_t end; // offset plus size
    };
    std::vector<Element> elements;
    std::map<uint32_t, uint32_t> declaredSizes;
    std::map<uint32_t, uint32_t> bufferSizes;
};

// The mesh file as a tree of chunks, each filled exactly by its values and its
// chunks, each chunk in the one place the writer puts it. OGRE's reader goes from
// chunk to chunk by the ids it meets, not by the lengths; in a file of that form
// it meets every chunk where the walk does. Within that form the walk refuses what
// OGRE asserts on, or crashes on while it reads or draws the mesh:
// - extremes of a sub-mesh not read before, or a count of numbers that is no
//   multiple of three;
// - bounds whose minimum corner lies above the maximum one;
// - indices past the vertices they index, a drawing operation OGRE does not know;
// - vertex elements of a type the renderer does not draw for their semantic,
//   reaching past their vertex, or whose buffer is missing; buffers whose vertex
//   size disagrees with the elements;
// - vertices shared by sub-meshes, or bone assignments, where there are no
//   vertices for them;
// - truth values other than 0 and 1, lines with a zero byte, versions other than
//   the one OGRE 1.12 writes.
// Level-of-detail, edge list, pose and morph animation chunks, which no writer of
// ours makes and whose readers trust the indices they hold, are refused whole.
class MeshWalk {
public:
    explicit MeshWalk(const OgreChunkReader& reader) : m_Reader(reader) {}

    std::string Refusal(size_t start)
    {
        const std::string version(MESH_FILE_VERSION);
        bool known = start == 2 + version.size() + 1;
        for (size_t i = 0; known && i < version.size(); ++i)
            known = m_Reader.Byte(2 + i) == uint8_t(version[i]);
        if (!known)
            return std::string("its version is not ") + MESH_FILE_VERSION;
        ChunkBody file{start, m_Reader.Size()};
        uint32_t id = 0;
        ChunkBody mesh{};
        if (!Chunk(file, id, mesh))
            return m_Why;
        if (id != Ogre::M_MESH || file.Left() != 0)
            return "it is not one mesh chunk after the header";
        ReadMesh(mesh);
        return m_Why;
    }

private:
    bool Refuse(const std::string& why)
    {
        if (m_Why.empty())
            m_Why = why;
        return false;
    }

    bool Take(ChunkBody& body, size_t bytes, size_t& at)
    {
        if (bytes > body.Left())
            return Refuse("a value runs past the end of its chunk");
        at = body.at;
        body.at += bytes;
        return true;
    }
    bool Number(ChunkBody& body, size_t size, uint32_t& value)
    {
        size_t at = 0;
        if (!Take(body, size, at))
            return false;
        value = m_Reader.Number(at, size);
        return true;
    }
    bool Truth(ChunkBody& body, bool& value)
    {
        uint32_t byte = 0;
        if (!Number(body, 1, byte))
            return false;
        if (byte > 1)
            return Refuse("a truth value is neither 0 nor 1");
        value = byte == 1;
        return true;
    }
    bool Float(ChunkBody& body, float& value)
    {
        size_t at = 0;
        if (!Take(body, 4, at))
            return false;
        value = m_Reader.Float(at);
        return true;
    }
    bool Line(ChunkBody& body)
    {
        const size_t after = m_Reader.AfterLine(body.at);
        if (after > body.end)
            return Refuse("a text line does not end inside its chunk (or holds a zero byte)");
        body.at = after;
        return true;
    }
    // The next chunk of the body: its id and its own body, which lies inside.
    bool Chunk(ChunkBody& body, uint32_t& id, ChunkBody& inner)
    {
        if (body.Left() < OGRE_CHUNK_HEADER_SIZE)
            return Refuse("a chunk's header runs past the end of the chunk holding it");
        id = m_Reader.Number(body.at, 2);
        const uint32_t length = m_Reader.Number(body.at + 2, 4);
        if (length < OGRE_CHUNK_HEADER_SIZE || length > body.Left())
            return Refuse("a chunk's length reaches outside the chunk holding it");
        inner = ChunkBody{body.at + OGRE_CHUNK_HEADER_SIZE, body.at + length};
        body.at += length;
        return true;
    }
    bool Filled(const ChunkBody& body) { return body.Left() == 0 || Refuse("a chunk holds more than its values"); }

    void ReadMesh(ChunkBody& mesh)
    {
        bool skeletallyAnimated = false;
        if (!Truth(mesh, skeletallyAnimated))
            return;
        while (mesh.Left() > 0) {
            uint32_t id = 0;
            ChunkBody inner{};
            if (!Chunk(mesh, id, inner) || !ReadMeshChunk(id, inner))
                return;
        }
    }

    bool ReadMeshChunk(uint32_t id, ChunkBody& body)
    {
        switch (id) {
        case Ogre::M_GEOMETRY:
            if (m_Shared)
                return Refuse("the mesh gives its shared vertices twice");
            m_Shared.emplace();
            return ReadGeometry(body, *m_Shared);
        case Ogre::M_SUBMESH:
            return ReadSubMesh(body);
        case Ogre::M_MESH_SKELETON_LINK:
            return Line(body) && Filled(body);
        case Ogre::M_MESH_BONE_ASSIGNMENT:
            if (!m_Shared)
                return Refuse("bone assignments of shared vertices come where there are none");
            return ReadBoneAssignment(body);
        case Ogre::M_MESH_BOUNDS:
            return ReadBounds(body);
        case Ogre::M_SUBMESH_NAME_TABLE:
            return ReadNameTable(body);
        case Ogre::M_TABLE_EXTREMES:
            return ReadExtremes(body);
        case Ogre::M_MESH_LOD_LEVEL:
        case Ogre::M_EDGE_LISTS:
        case Ogre::M_POSES:
        case Ogre::M_ANIMATIONS:
            return Refuse("it holds level-of-detail, edge list, pose or morph animation data, which is not taken");
        default:
            return Refuse("the mesh holds a chunk OGRE's reader does not take there");
        }
    }

    bool ReadGeometry(ChunkBody& body, VertexSet& vertices)
    {
        if (!Number(body, 4, vertices.count))
            return false;
        if (vertices.count == 0)
            return Refuse("a set of vertices is empty");
        bool declared = false;
        while (body.Left() > 0) {
            uint32_t id = 0;
            ChunkBody inner{};
            if (!Chunk(body, id, inner))
                return false;
            if (id == Ogre::M_GEOMETRY_VERTEX_DECLARATION && !declared) {
                declared = true;
                if (!ReadDeclaration(inner, vertices))
                    return false;
            } else if (id == Ogre::M_GEOMETRY_VERTEX_BUFFER && declared) {
                if (!ReadVertexBuffer(inner, vertices))
                    return false;
            } else {
                return Refuse("vertices hold a chunk out of place (a buffer before the declaration, or a second "
                              "declaration)");
            }
        }
        for (const VertexSet::Element& element : vertices.elements) {
            const auto buffer = vertices.bufferSizes.find(element.source);
            if (buffer == vertices.bufferSizes.end())
                return Refuse("a vertex element's buffer is missing");
            if (element.end > buffer->second)
                return Refuse("a vertex element reaches past the end of its vertex");
        }
        return true;
    }

    bool ReadDeclaration(ChunkBody& body, VertexSet& vertices)
    {
        while (body.Left() > 0) {
            uint32_t id = 0;
            ChunkBody element{};
            if (!Chunk(body, id, element))
                return false;
            if (id != Ogre::M_GEOMETRY_VERTEX_ELEMENT)
                return Refuse("a vertex declaration holds a chunk that is no element");
            uint32_t source = 0;
            uint32_t type = 0;
            uint32_t semantic = 0;
            uint32_t offset = 0;
            uint32_t index = 0;
            if (!Number(element, 2, source) || !Number(element, 2, type) || !Number(element, 2, semantic) ||
                !Number(element, 2, offset) || !Number(element, 2, index) || !Filled(element))
                return false;
            if (source >= VERTEX_SOURCE_LIMIT || index >= SEMANTIC_INDEX_LIMIT || !DrawableElementType(semantic, type))
                return Refuse("a vertex element has a buffer, semantic, set or type the renderer does not draw");
            const uint32_t size = Ogre::VertexElement::getTypeSize(static_cast<Ogre::VertexElementType>(type));
            vertices.elements.push_back({source, offset + size});
            vertices.declaredSizes[source] += size;
        }
        return true;
    }

    bool ReadVertexBuffer(ChunkBody& body, VertexSet& vertices)
    {
        uint32_t source = 0;
        uint32_t vertexSize = 0;
        uint32_t id = 0;
        ChunkBody data{};
        if (!Number(body, 2, source) || !Number(body, 2, vertexSize) || !Chunk(body, id, data) || !Filled(body))
            return false;
        if (id != Ogre::M_GEOMETRY_VERTEX_BUFFER_DATA)
            return Refuse("a vertex buffer holds no vertex data");
        const auto declared = vertices.declaredSizes.find(source);
        if (declared == vertices.declaredSizes.end() || declared->second != vertexSize || vertexSize == 0)
            return Refuse("a vertex buffer's vertex size disagrees with its declaration");
        if (!vertices.bufferSizes.emplace(source, vertexSize).second)
            return Refuse("two vertex buffers take one source");
        if (data.Left() != uint64_t(vertices.count) * vertexSize)
            return Refuse("a vertex buffer's data is not its vertices");
        return true;
    }

    bool ReadSubMesh(ChunkBody& body)
    {
        bool shared = false;
        uint32_t indexCount = 0;
        bool wide = false;
        if (!Line(body) || !Truth(body, shared) || !Number(body, 4, indexCount) || !Truth(body, wide))
            return false;
        const size_t indexSize = wide ? 4 : 2;
        if (uint64_t(indexCount) * indexSize > body.Left())
            return Refuse("a sub-mesh's indices run past the end of its chunk");
        uint32_t highest = 0;
        for (uint32_t i = 0; i < indexCount; ++i) {
            uint32_t index = 0;
            Number(body, indexSize, index);
            highest = std::max(highest, index);
        }
        VertexSet own;
        if (shared && !m_Shared)
            return Refuse("a sub-mesh uses shared vertices the mesh does not give before it");
        if (!shared) {
            uint32_t id = 0;
            ChunkBody geometry{};
            if (!Chunk(body, id, geometry))
                return false;
            if (id != Ogre::M_GEOMETRY)
                return Refuse("a sub-mesh without shared vertices has none of its own");
            if (!ReadGeometry(geometry, own))
                return false;
        }
        const uint32_t vertexCount = shared ? m_Shared->count : own.count;
        if (indexCount > 0 && highest >= vertexCount)
            return Refuse("a sub-mesh's index names a vertex it does not have");
        while (body.Left() > 0) {
            uint32_t id = 0;
            ChunkBody inner{};
            if (!Chunk(body, id, inner) || !ReadSubMeshChunk(id, inner, shared))
                return false;
        }
        ++m_SubMeshes;
        return true;
    }

    bool ReadSubMeshChunk(uint32_t id, ChunkBody& body, bool shared)
    {
        uint32_t operation = 0;
        switch (id) {
        case Ogre::M_SUBMESH_OPERATION:
            if (!Number(body, 2, operation) || !Filled(body))
                return false;
            if (operation < Ogre::RenderOperation::OT_POINT_LIST || operation > Ogre::RenderOperation::OT_TRIANGLE_FAN)
                return Refuse("a sub-mesh's drawing operation is one OGRE does not know");
            return true;
        case Ogre::M_SUBMESH_BONE_ASSIGNMENT:
            // OGRE compiles a sub-mesh's assignments into its own vertices.
            if (shared)
                return Refuse("a sub-mesh on shared vertices has bone assignments of its own");
            return ReadBoneAssignment(body);
        case Ogre::M_SUBMESH_TEXTURE_ALIAS:
            return Line(body) && Line(body) && Filled(body);
        default:
            return Refuse("a sub-mesh holds a chunk OGRE's reader does not take there");
        }
    }

    bool ReadBoneAssignment(ChunkBody& body)
    {
        uint32_t vertex = 0;
        uint32_t bone = 0;
        float weight = 0.0f;
        return Number(body, 4, vertex) && Number(body, 2, bone) && Float(body, weight) && Filled(body);
    }

    bool ReadBounds(ChunkBody& body)
    {
        float corners[6] = {};
        float radius = 0.0f;
        for (float& value : corners)
            if (!Float(body, value))
                return false;
        if (!Float(body, radius) || !Filled(body))
            return false;
        for (size_t axis = 0; axis < 3; ++axis)
            if (!(corners[axis] <= corners[3 + axis]))
                return Refuse("the bounds' minimum corner lies above the maximum one");
        return true;
    }

    bool ReadNameTable(ChunkBody& body)
    {
        while (body.Left() > 0) {
            uint32_t id = 0;
            ChunkBody element{};
            uint32_t index = 0;
            if (!Chunk(body, id, element))
                return false;
            if (id != Ogre::M_SUBMESH_NAME_TABLE_ELEMENT)
                return Refuse("the sub-mesh name table holds a chunk that is no name");
            if (!Number(element, 2, index) || !Line(element) || !Filled(element))
                return false;
            if (index >= m_SubMeshes)
                return Refuse("the sub-mesh name table names a sub-mesh not read before it");
        }
        return true;
    }

    // OGRE takes the count of numbers from the chunk's length and reads them as
    // corners of three.
    bool ReadExtremes(ChunkBody& body)
    {
        uint32_t index = 0;
        if (!Number(body, 2, index))
            return false;
        if (index >= m_SubMeshes)
            return Refuse("the extremes name a sub-mesh not read before them");
        if (body.Left() == 0 || body.Left() % 12 != 0)
            return Refuse("the extremes hold a count of numbers that is no multiple of three");
        body.at = body.end;
        return true;
    }

    const OgreChunkReader& m_Reader;
    std::string m_Why;
    std::optional<VertexSet> m_Shared;
    uint32_t m_SubMeshes = 0;
};

} // namespace

std::string MeshFileRefusal(const OgreChunkReader& reader, size_t start)
{
    return MeshWalk(reader).Refusal(start);
}

} // namespace ns_zarn
