// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths.
#include "OgreFileChunks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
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

    // The position just after the next line end from at; past the end of the file
    // when there is none. A zero byte ends no line here: OGRE reads a line as a C
    // string, so it would read past the line end after a zero and on into the
    // chunks (a version line padded with zeros reads as the whole file).
    size_t AfterLine(size_t at) const
    {
        const auto begin = m_Bytes.begin() + static_cast<std::ptrdiff_t>(at);
        const auto end = std::find_if(begin, m_Bytes.end(), [](uint8_t byte) { return byte == '\n' || byte == 0; });
        if (end == m_Bytes.end() || *end == 0)
            return m_Bytes.size() + 1;
        return static_cast<size_t>(end - m_Bytes.begin()) + 1;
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

// The skeleton as OGRE's reader walks it: the reader goes from chunk to chunk by
// what it reads, not by the chunks' lengths, and an animation ends at its first
// chunk that is no track, which the reader then takes as a top-level chunk. Parents
// and animation tracks name bones by handle, and OGRE aborts on a handle of no bone
// made before, and on places and turns that are not numbers; the walk refuses
// those, parent links that make a circle, chunks the reader does not know and
// reads past the end.
class SkeletonWalk {
public:
    SkeletonWalk(const ChunkReader& reader, size_t size) : m_Reader(reader), m_Size(size) {}

    // OGRE makes no entity of a skeleton without bones (it throws half-way through
    // making it and leaks what it made), so such a skeleton is refused too.
    bool Accepts(size_t at)
    {
        m_At = at;
        while (m_At < m_Size) {
            uint32_t id = 0;
            uint32_t length = 0;
            if (!ReadChunk(id, length) || !ReadTopLevel(id, length))
                return false;
        }
        return !m_Bones.empty();
    }

private:
    static constexpr uint16_t BLEND_MODE_ID = 0x1010;
    static constexpr uint16_t ANIMATION_BASE_ID = 0x4010;
    static constexpr uint16_t KEY_FRAME_ID = 0x4110;
    static constexpr uint16_t ANIMATION_LINK_ID = 0x5000;
    // What a bone and a key frame hold without their scale (headers included).
    static constexpr uint32_t BONE_WITHOUT_SCALE = CHUNK_HEADER_SIZE + 2 + 12 + 16;
    static constexpr uint32_t KEY_FRAME_WITHOUT_SCALE = CHUNK_HEADER_SIZE + 4 + 16 + 12;

    bool ReadChunk(uint32_t& id, uint32_t& length)
    {
        if (!Skip(CHUNK_HEADER_SIZE))
            return false;
        id = m_Reader.Number(m_At - CHUNK_HEADER_SIZE, 2);
        length = m_Reader.Number(m_At - CHUNK_HEADER_SIZE + 2, 4);
        return true;
    }
    bool Skip(size_t bytes)
    {
        if (bytes > m_Size - m_At)
            return false;
        m_At += bytes;
        return true;
    }
    // A bone's or key frame's place, turn and scale: OGRE aborts on a value that is
    // not a number.
    bool SkipFiniteFloats(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            if (!Skip(4) || !std::isfinite(m_Reader.Float(m_At - 4)))
                return false;
        return true;
    }
    bool SkipLine()
    {
        m_At = m_Reader.AfterLine(m_At);
        return m_At <= m_Size;
    }
    bool KnownBone(bool& known)
    {
        if (!Skip(2))
            return false;
        known = m_Bones.count(m_Reader.Number(m_At - 2, 2)) != 0;
        return true;
    }

    bool ReadTopLevel(uint32_t id, uint32_t length)
    {
        bool known = false;
        switch (id) {
        case BLEND_MODE_ID:
            return Skip(2);
        case SKELETON_BONE_ID:
            if (!SkipLine() || !Skip(2))
                return false;
            m_Bones.insert(m_Reader.Number(m_At - 2, 2));
            return SkipFiniteFloats(length > BONE_WITHOUT_SCALE ? 10 : 7);
        case SKELETON_BONE_PARENT_ID:
            return ReadParentLink();
        case SKELETON_ANIMATION_ID:
            return ReadAnimation();
        case ANIMATION_LINK_ID:
            return SkipLine() && Skip(4);
        default:
            return false;
        }
    }

    // A child names its parent: both made before, the child without a parent yet
    // and not among the parent's forebears (OGRE would loop for ever on a circle).
    bool ReadParentLink()
    {
        if (!Skip(4))
            return false;
        const uint32_t child = m_Reader.Number(m_At - 4, 2);
        const uint32_t parent = m_Reader.Number(m_At - 2, 2);
        if (m_Bones.count(child) == 0 || m_Bones.count(parent) == 0 || m_Parents.count(child) != 0)
            return false;
        for (uint32_t forebear = parent;; forebear = m_Parents.at(forebear)) {
            if (forebear == child)
                return false;
            if (m_Parents.count(forebear) == 0)
                break;
        }
        m_Parents[child] = parent;
        return true;
    }

    bool ReadAnimation()
    {
        if (!SkipLine() || !Skip(4))
            return false;
        uint32_t id = 0;
        uint32_t length = 0;
        if (m_At >= m_Size)
            return true;
        if (!ReadChunk(id, length))
            return false;
        if (id == ANIMATION_BASE_ID) {
            if (!SkipLine() || !Skip(4))
                return false;
            if (m_At < m_Size && !ReadChunk(id, length))
                return false;
        }
        return ReadRun(SKELETON_ANIMATION_TRACK_ID, id, length, [this](uint32_t) { return ReadTrack(); });
    }

    bool ReadTrack()
    {
        bool known = false;
        if (!KnownBone(known) || !known)
            return false;
        if (m_At >= m_Size)
            return true;
        uint32_t id = 0;
        uint32_t length = 0;
        if (!ReadChunk(id, length))
            return false;
        return ReadRun(KEY_FRAME_ID, id, length, [this](uint32_t frameLength) {
            return SkipFiniteFloats(frameLength > KEY_FRAME_WITHOUT_SCALE ? 11 : 8);
        });
    }

    // The chunks of one kind from the one just read (id, length), each by read; the
    // first chunk of another kind is left to be read again.
    template <typename READ>
    bool ReadRun(uint32_t kind, uint32_t id, uint32_t length, READ&& read)
    {
        while (id == kind && m_At < m_Size) {
            if (!read(length))
                return false;
            if (m_At < m_Size && !ReadChunk(id, length))
                return false;
        }
        if (m_At < m_Size)
            m_At -= CHUNK_HEADER_SIZE;
        return true;
    }

    const ChunkReader& m_Reader;
    size_t m_Size;
    size_t m_At = 0;
    std::set<uint32_t> m_Bones;
    std::map<uint32_t, uint32_t> m_Parents; // child to parent
};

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
    if (kind == OgreFileKind::SKELETON)
        return SkeletonWalk(reader, bytes.size()).Accepts(reader.AfterLine(2));
    return MeshBoundsAreABox(reader, ChunksBetween(reader, reader.AfterLine(2), bytes.size(), kind));
}

} // namespace ns_zarn
