// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths.
#include "OgreFileChunks.h"

#include <algorithm>

namespace ns_zarn {

namespace {

constexpr uint16_t HEADER_ID = 0x1000;
constexpr uint16_t SKELETON_BONE_ID = 0x2000;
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

private:
    const std::vector<uint8_t>& m_Bytes;
    bool m_BigEndian;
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
