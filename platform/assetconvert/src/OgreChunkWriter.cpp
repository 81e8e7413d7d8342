// OGRE's chunked file layout, written into memory.
#include "OgreChunkWriter.h"

#include <cstring>

namespace ns_zarn {

namespace {
constexpr uint16_t HEADER_ID = 0x1000;
}

// The header is the 16-bit id and then the version with a line feed, so "[Serializer_v1.80]" makes
// a 21-byte header (2 + 18 + 1).
OgreChunkWriter::OgreChunkWriter(const char* version)
{
    U16(HEADER_ID);
    Text(version);
}

void OgreChunkWriter::Begin(uint16_t id)
{
    // Remembers where the chunk's id sits. Open chunks form a stack, so End and EndWithLength
    // close the most recently opened chunk that is still open.
    m_Open.push_back(m_Bytes.size());
    U16(id);
    // A placeholder length, overwritten when the chunk is closed.
    U32(0);
}

void OgreChunkWriter::End()
{
    // The length runs from the chunk's id to the end of what is written so far, header included.
    // An empty chunk closes with 6, and one holding a single U32 closes with 10.
    EndWithLength(static_cast<uint32_t>(m_Bytes.size() - m_Open.back()));
}

void OgreChunkWriter::EndWithLength(uint32_t length)
{
    // The length field lies two bytes past the chunk's start. A chunk must be open here.
    std::memcpy(m_Bytes.data() + m_Open.back() + sizeof(uint16_t), &length, sizeof(length));
    m_Open.pop_back();
}

void OgreChunkWriter::Bool(bool value)
{
    const uint8_t byte = value ? 1 : 0;
    Bytes(&byte, 1);
}

void OgreChunkWriter::U16(uint16_t value)
{
    Bytes(&value, sizeof(value));
}

void OgreChunkWriter::U32(uint32_t value)
{
    Bytes(&value, sizeof(value));
}

void OgreChunkWriter::Floats(const float* values, size_t count)
{
    Bytes(values, count * sizeof(float));
}

void OgreChunkWriter::Text(const std::string& text)
{
    Bytes(text.data(), text.size());
    const char lineFeed = '\n';
    Bytes(&lineFeed, 1);
}

void OgreChunkWriter::Bytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_Bytes.insert(m_Bytes.end(), bytes, bytes + size);
}

} // namespace ns_zarn
