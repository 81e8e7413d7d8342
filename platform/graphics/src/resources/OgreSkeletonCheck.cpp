// Skeleton files walked as OGRE's reader walks them, refusing what it aborts on.
#include "OgreSkeletonCheck.h"

#include <cmath>
#include <map>
#include <set>

namespace ns_zarn {

namespace {

constexpr uint16_t SKELETON_BONE_CHUNK = 0x2000;
constexpr uint16_t SKELETON_BONE_PARENT_CHUNK = 0x3000;
constexpr uint16_t SKELETON_ANIMATION_CHUNK = 0x4000;
constexpr uint16_t SKELETON_ANIMATION_TRACK_CHUNK = 0x4100;
// OGRE's limit of bones a skeleton (OGRE_MAX_NUM_BONES).
constexpr size_t SKELETON_BONE_LIMIT = 256;

// The skeleton as OGRE's reader walks it: the reader goes from chunk to chunk by
// what it reads, not by the chunks' lengths, and an animation ends at its first
// chunk that is no track, which the reader then takes as a top-level chunk. Parents
// and animation tracks name bones by handle, and OGRE aborts on a handle of no bone
// made before, and on places and turns that are not numbers; the walk refuses
// those, parent links that make a circle, chunks the reader does not know and
// reads past the end. OGRE keeps its bones in a list by handle and walks every
// entry of it, so the handles must run from 0 without a gap.
class SkeletonWalk {
public:
    explicit SkeletonWalk(const OgreChunkReader& reader) : m_Reader(reader), m_Size(reader.Size()) {}

    // OGRE makes no entity of a skeleton without bones (it throws half-way through
    // making it and leaks what it made), so such a skeleton is refused too.
    std::string Refusal(size_t at)
    {
        m_At = at;
        while (m_At < m_Size) {
            uint32_t id = 0;
            uint32_t length = 0;
            if (!ReadChunk(id, length) || !ReadTopLevel(id, length))
                return m_Why.empty() ? "it ends inside a value" : m_Why;
        }
        if (m_Bones.empty())
            return "it has no bones";
        if (m_Bones.size() > SKELETON_BONE_LIMIT)
            return "it has more than " + std::to_string(SKELETON_BONE_LIMIT) + " bones";
        if (*m_Bones.rbegin() != m_Bones.size() - 1)
            return "its bone handles do not run from 0 without a gap";
        return std::string();
    }

private:
    static constexpr uint16_t BLEND_MODE_ID = 0x1010;
    static constexpr uint16_t ANIMATION_BASE_ID = 0x4010;
    static constexpr uint16_t KEY_FRAME_ID = 0x4110;
    static constexpr uint16_t ANIMATION_LINK_ID = 0x5000;
    // What a bone and a key frame hold without their scale (headers included).
    static constexpr uint32_t BONE_WITHOUT_SCALE = OGRE_CHUNK_HEADER_SIZE + 2 + 12 + 16;
    static constexpr uint32_t KEY_FRAME_WITHOUT_SCALE = OGRE_CHUNK_HEADER_SIZE + 4 + 16 + 12;

    bool Refuse(const char* why)
    {
        m_Why = why;
        return false;
    }
    bool ReadChunk(uint32_t& id, uint32_t& length)
    {
        if (!Skip(OGRE_CHUNK_HEADER_SIZE))
            return false;
        id = m_Reader.Number(m_At - OGRE_CHUNK_HEADER_SIZE, 2);
        length = m_Reader.Number(m_At - OGRE_CHUNK_HEADER_SIZE + 2, 4);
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
        for (size_t i = 0; i < count; ++i) {
            if (!Skip(4))
                return false;
            if (!std::isfinite(m_Reader.Float(m_At - 4)))
                return Refuse("a place, turn, scale or time is not a number");
        }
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
        switch (id) {
        case BLEND_MODE_ID:
            return Skip(2);
        case SKELETON_BONE_CHUNK:
            if (!SkipLine() || !Skip(2))
                return false;
            m_Bones.insert(m_Reader.Number(m_At - 2, 2));
            return SkipFiniteFloats(length > BONE_WITHOUT_SCALE ? 10 : 7);
        case SKELETON_BONE_PARENT_CHUNK:
            return ReadParentLink();
        case SKELETON_ANIMATION_CHUNK:
            return ReadAnimation();
        case ANIMATION_LINK_ID:
            return SkipLine() && Skip(4);
        default:
            return Refuse("it holds a chunk OGRE's reader does not know");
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
        if (m_Bones.count(child) == 0 || m_Bones.count(parent) == 0)
            return Refuse("a parent link names a bone not made before it");
        if (m_Parents.count(child) != 0)
            return Refuse("a bone is given a second parent");
        for (uint32_t forebear = parent;; forebear = m_Parents.at(forebear)) {
            if (forebear == child)
                return Refuse("its parent links make a circle");
            if (m_Parents.count(forebear) == 0)
                break;
        }
        m_Parents[child] = parent;
        return true;
    }

    // OGRE asserts when it clamps a time to an animation's length below 0.
    bool ReadAnimation()
    {
        if (!SkipLine() || !Skip(4))
            return false;
        const float animationLength = m_Reader.Float(m_At - 4);
        if (!std::isfinite(animationLength) || animationLength < 0.0f)
            return Refuse("an animation's length is below 0 or not a number");
        uint32_t id = 0;
        uint32_t length = 0;
        if (m_At >= m_Size)
            return true;
        if (!ReadChunk(id, length))
            return false;
        if (id == ANIMATION_BASE_ID) {
            if (!SkipLine() || !SkipFiniteFloats(1))
                return false;
            if (m_At < m_Size && !ReadChunk(id, length))
                return false;
        }
        return ReadRun(SKELETON_ANIMATION_TRACK_CHUNK, id, length, [this](uint32_t) { return ReadTrack(); });
    }

    bool ReadTrack()
    {
        bool known = false;
        if (!KnownBone(known))
            return false;
        if (!known)
            return Refuse("an animation track names a bone not made before it");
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
            m_At -= OGRE_CHUNK_HEADER_SIZE;
        return true;
    }

    const OgreChunkReader& m_Reader;
    size_t m_Size;
    size_t m_At = 0;
    std::string m_Why;
    std::set<uint32_t> m_Bones;
    std::map<uint32_t, uint32_t> m_Parents; // child to parent
};

} // namespace

std::string SkeletonFileRefusal(const OgreChunkReader& reader, size_t start)
{
    return SkeletonWalk(reader).Refusal(start);
}

} // namespace ns_zarn
