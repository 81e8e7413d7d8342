// The chunked binary layout of OGRE's mesh and skeleton files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// Writes OGRE's chunked files: a header (the chunk id 0x1000 and a version line),
// then chunks of a 16-bit id, a 32-bit length that counts the chunk's own six
// header bytes, and the chunk's data, which may hold further chunks. Numbers are
// written in the machine's byte order, which the file's first id tells readers.
class OgreChunkWriter {
public:
    explicit OgreChunkWriter(const char* version);

    // Opens a chunk; End closes the last one opened and writes its length.
    void Begin(uint16_t id);
    void End();
    // Closes the last chunk opened with a length of the writer's choosing: OGRE's
    // own skeleton files leave a bone's name out of its chunk's length, and its
    // reader tells from that length whether a scale follows.
    void EndWithLength(uint32_t length);

    void Bool(bool value);
    void U16(uint16_t value);
    void U32(uint32_t value);
    void Floats(const float* values, size_t count);
    // The text and a line feed (names hold none: see CleanName).
    void Text(const std::string& text);
    void Bytes(const void* data, size_t size);

    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<uint8_t> m_Bytes;
    std::vector<size_t> m_Open;
};

} // namespace ns_zarn
