// Numbers, floats and lines of an OGRE mesh or skeleton file, read in the file's byte order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ns_zarn {

// The header chunk's id (it also tells the byte order) and the size of a chunk's
// header: a 16-bit id and a 32-bit length that counts the header's own bytes.
inline constexpr uint16_t OGRE_FILE_HEADER_ID = 0x1000;
inline constexpr size_t OGRE_CHUNK_HEADER_SIZE = 6;

class OgreChunkReader {
public:
    OgreChunkReader(const std::vector<uint8_t>& bytes, bool bigEndian) : m_Bytes(bytes), m_BigEndian(bigEndian) {}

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

    uint8_t Byte(size_t at) const { return m_Bytes[at]; }
    size_t Size() const { return m_Bytes.size(); }

private:
    const std::vector<uint8_t>& m_Bytes;
    bool m_BigEndian;
};

} // namespace ns_zarn
