// The chunk walk of RIFF/WAVE files and the hand-out of their sample bytes.
#include "WavFileRecorder.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ns_zarn {

namespace {

constexpr uint64_t RIFF_HEADER_SIZE = 12; // "RIFF", size, "WAVE"
constexpr uint64_t CHUNK_HEADER_SIZE = 8; // id, size
constexpr uint64_t FORMAT_FIELDS_SIZE = 16;

uint16_t ReadLittleEndian16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t ReadLittleEndian32(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool IsChunk(const unsigned char* header, const char* id)
{
    return std::memcmp(header, id, 4) == 0;
}

} // namespace

void WavAudioData::Reset()
{
    m_Copy.reset();
    m_Size = 0;
}

bool WavFileRecorder::GetAudioDataBuffer(std::unique_ptr<char[]>& data)
{
    data.reset();
    return FindAudioData() && ReadFoundSamples(data);
}

bool WavFileRecorder::ReadFoundSamples(std::unique_ptr<char[]>& data)
{
    m_Position = m_DataStart;
    data.reset(m_DataSize > 0 ? new (std::nothrow) char[m_DataSize] : nullptr);
    // The file may have shrunk since its size was taken: keep what was read.
    m_DataSize = data ? ReadAudioData(data.get(), m_DataSize) : 0;
    if (m_DataSize == 0)
        data.reset();
    return m_DataSize > 0;
}

bool WavFileRecorder::FindAudioData()
{
    return GetFileHeadInfo() && m_DataSize > 0;
}

uint32_t WavFileRecorder::ReadAudioData(char* destination, uint32_t size)
{
    const size_t read = m_File.ReadAt(m_Position, destination, size);
    m_Position += read;
    return static_cast<uint32_t>(read);
}

bool WavFileRecorder::GetAudioData(WavAudioData& data)
{
    data.Reset();
    return FindAudioData() && ReadFoundAudioData(data);
}

bool WavFileRecorder::ReadFoundAudioData(WavAudioData& data)
{
    // Read, not mapped: setting up and tearing down a mapping of a whole sound costs
    // far more than reading it into memory the heap has at hand.
    data.Reset();
    if (!ReadFoundSamples(data.m_Copy))
        return false;
    data.m_Size = m_DataSize;
    return true;
}

void WavFileRecorder::ReadFormatFields(const unsigned char* fields)
{
    // Bytes 0 to 1 hold the format tag, 8 to 13 the byte rate and block align:
    // the player goes by channels, rate and sample width alone.
    m_Channels = ReadLittleEndian16(fields + 2);
    m_SampleRate = ReadLittleEndian32(fields + 4);
    m_BitsPerSample = ReadLittleEndian16(fields + 14);
}

bool WavFileRecorder::GetFileHeadInfo()
{
    m_Channels = 0;
    m_SampleRate = 0;
    m_BitsPerSample = 0;
    m_DataSize = 0;
    m_Position = 0;
    m_DataStart = 0;
    m_HasFormat = false;
    m_PassedChunkBound = false;

    // The RIFF id, size and form type are taken as they come, as other readers do.
    const uint64_t fileSize = m_File.GetSize();
    uint64_t offset = RIFF_HEADER_SIZE;
    if (fileSize < offset)
        return false;

    bool hasData = false;
    uint32_t chunks = 0;
    unsigned char header[CHUNK_HEADER_SIZE];
    while (fileSize - offset >= CHUNK_HEADER_SIZE) {
        // A file that cannot be read on, or that has too many chunks, has no samples.
        if (chunks++ == MAX_CHUNKS || m_File.ReadAt(offset, header, CHUNK_HEADER_SIZE) != CHUNK_HEADER_SIZE) {
            m_PassedChunkBound = chunks > MAX_CHUNKS;
            m_DataSize = 0;
            return false;
        }
        offset += CHUNK_HEADER_SIZE;
        const uint64_t remaining = fileSize - offset;
        const uint64_t size = ReadLittleEndian32(header + 4);

        if (IsChunk(header, "data") && !hasData) {
            hasData = true;
            m_DataSize = static_cast<uint32_t>(std::min(size, remaining));
            m_Position = offset;
            m_DataStart = offset;
        } else if (IsChunk(header, "fmt ") && !m_HasFormat && size >= FORMAT_FIELDS_SIZE &&
                   remaining >= FORMAT_FIELDS_SIZE) {
            unsigned char fields[FORMAT_FIELDS_SIZE];
            m_HasFormat = m_File.ReadAt(offset, fields, FORMAT_FIELDS_SIZE) == FORMAT_FIELDS_SIZE;
            if (m_HasFormat)
                ReadFormatFields(fields);
        }
        if (hasData && m_HasFormat)
            return true;
        // RIFF keeps chunks at even offsets: an odd-sized chunk is followed by a pad byte.
        offset += std::min(size + (size & 1), fileSize - offset);
    }
    return hasData;
}

} // namespace ns_zarn
