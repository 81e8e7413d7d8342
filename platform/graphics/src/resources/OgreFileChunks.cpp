// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths.
#include "OgreFileChunks.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace ns_zarn {

namespace {

constexpr uint16_t HEADER_ID = 0x1000;
constexpr uint16_t SKELETON_BONE_ID = 0x2000;
constexpr uint16_t SKELETON_BONE_PARENT_ID = 0x3000;
constexpr uint16_t SKELETON_ANIMATION_ID = 0x4000;
constexpr uint16_t SKELETON_ANIMATION_TRACK_ID = 0x4100;
constexpr uint16_t MESH_ID = 0x3000;
constexpr uint16_t MESH_BOUNDS_ID = 0x9000;
constexpr size_t CHUNK_HEADER_SIZE = 6;

class ChunkReader {
public:
    ChunkReader(const std::vector<uint8_t>& bytes, bool bigEndian) : m_Bytes(bytes), m_BigEndian(bigEndian) {}

    uint32_t Number(size_t at, size_t size) const
    {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            const size_t byte = m_BigEndian ? i : size - 1 - i;
            value = (value << 8) | m_Bytes[at + byte];
        }
        return value;
    }

    // The position just after the next line end from at; the end of the file when there is none.
    size_t AfterLine(size_t at) const
    {
        const auto end = std::find(m_Bytes.begin() + static_cast<std::ptrdiff_t>(at), m_Bytes.end(), uint8_t('\n'));
        return end == m_Bytes.end() ? m_Bytes.size() + 1 : static_cast<size_t>(end - m_Bytes.begin()) + 1;
    }

    float Float(size_t at) const
    {
        const uint32_t bits = Number(at, 4);
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
    bool m_BigEndian;
};

// A chunk of a file that ChunksFillFile found whole.
struct Chunk {
    uint32_t id;
    size_t start; // of its header
    size_t end;   // just after it, its bone name line included
};

// The chunks from at to end, one after the other.
std::vector<Chunk> ChunksBetween(const ChunkReader& reader, size_t at, size_t end, OgreFileKind kind)
{
    std::vector<Chunk> chunks;
    while (at + CHUNK_HEADER_SIZE <= end) {
        const uint32_t id = reader.Number(at, 2);
        uint64_t length = reader.Number(at + 2, 4);
        if (kind == OgreFileKind::SKELETON && id == SKELETON_BONE_ID)
            length += reader.AfterLine(at + CHUNK_HEADER_SIZE) - (at + CHUNK_HEADER_SIZE);
        if (length < CHUNK_HEADER_SIZE || length > end - at)
            break;
        chunks.push_back(Chunk{id, at, at + static_cast<size_t>(length)});
        at += length;
    }
    return chunks;
}

// The mesh's bounds: OGRE aborts on a minimum corner above the maximum one.
bool MeshBoundsAreABox(const ChunkReader& reader, const std::vector<Chunk>& top)
{
    for (const Chunk& mesh : top) {
        if (mesh.id != MESH_ID)
            continue;
        // The mesh chunk starts with its one-byte "skeletally animated" flag.
        for (const Chunk& inner :
             ChunksBetween(reader, mesh.start + CHUNK_HEADER_SIZE + 1, mesh.end, OgreFileKind::MESH)) {
            if (inner.id != MESH_BOUNDS_ID || inner.end - inner.start < CHUNK_HEADER_SIZE + 24)
                continue;
            const size_t at = inner.start + CHUNK_HEADER_SIZE;
            for (size_t axis = 0; axis < 3; ++axis)
                if (!(reader.Float(at + 4 * axis) <= reader.Float(at + 12 + 4 * axis)))
                    return false;
        }
    }
    return true;
}

// Parents and animation tracks name bones by handle: OGRE aborts on a handle no
// bone of the file has.
bool SkeletonNamesOnlyItsBones(const ChunkReader& reader, const std::vector<Chunk>& top)
{
    std::set<uint32_t> handles;
    for (const Chunk& chunk : top)
        if (chunk.id == SKELETON_BONE_ID) {
            const size_t at = reader.AfterLine(chunk.start + CHUNK_HEADER_SIZE);
            if (at + 2 > chunk.end)
                return false;
            handles.insert(reader.Number(at, 2));
        }
    const auto known = [&](size_t at, const Chunk& chunk) {
        return at + 2 <= chunk.end && handles.count(reader.Number(at, 2)) != 0;
    };
    for (const Chunk& chunk : top) {
        if (chunk.id == SKELETON_BONE_PARENT_ID) {
            const size_t at = chunk.start + CHUNK_HEADER_SIZE;
            if (!known(at, chunk) || !known(at + 2, chunk))
                return false;
        } else if (chunk.id == SKELETON_ANIMATION_ID) {
            // The animation's name line and its length in seconds come first.
            const size_t tracks = reader.AfterLine(chunk.start + CHUNK_HEADER_SIZE) + 4;
            if (tracks > chunk.end)
                return false;
            for (const Chunk& track : ChunksBetween(reader, tracks, chunk.end, OgreFileKind::SKELETON))
                if (track.id == SKELETON_ANIMATION_TRACK_ID && !known(track.start + CHUNK_HEADER_SIZE, track))
                    return false;
        }
    }
    return true;
}

} // namespace

bool ChunksFillFile(const std::vector<uint8_t>& bytes, OgreFileKind kind)
{
    if (bytes.size() < 2)
        return false;
    // The header id tells the byte order: numbers are read as the file writes them.
    const bool littleEndian = bytes[0] == (HEADER_ID & 0xFF) && bytes[1] == (HEADER_ID >> 8);
    const bool bigEndian = bytes[0] == (HEADER_ID >> 8) && bytes[1] == (HEADER_ID & 0xFF);
    if (!littleEndian && !bigEndian)
        return false;
    const ChunkReader reader(bytes, bigEndian);
    size_t at = reader.AfterLine(2);
    while (at < bytes.size()) {
        if (bytes.size() - at < CHUNK_HEADER_SIZE)
            return false;
        const uint32_t id = reader.Number(at, 2);
        uint64_t length = reader.Number(at + 2, 4);
        if (length < CHUNK_HEADER_SIZE)
            return false;
        if (kind == OgreFileKind::SKELETON && id == SKELETON_BONE_ID)
            length += reader.AfterLine(at + CHUNK_HEADER_SIZE) - (at + CHUNK_HEADER_SIZE);
        if (length > bytes.size() - at)
            return false;
        at += length;
    }
    return at == bytes.size();
}

} // namespace ns_zarn

namespace ns_zarn {

bool ValuesOgreAccepts(const std::vector<uint8_t>& bytes, OgreFileKind kind)
{
    const bool bigEndian = bytes[0] == (HEADER_ID >> 8);
    const ChunkReader reader(bytes, bigEndian);
    const std::vector<Chunk> top = ChunksBetween(reader, reader.AfterLine(2), bytes.size(), kind);
    return kind == OgreFileKind::MESH ? MeshBoundsAreABox(reader, top) : SkeletonNamesOnlyItsBones(reader, top);
}

} // namespace ns_zarn
