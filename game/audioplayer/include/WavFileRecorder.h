// Reads RIFF/WAVE files: walks their chunks, keeps the format fields and hands out
// the sample bytes.
#pragma once

#include "VeltaneAudioFileRecorder.h"

#include <cstddef>
#include <cstdint>

namespace ns_zarn {

// The size of a canonical header: RIFF header, a 16-byte "fmt " chunk and the
// "data" chunk header.
inline constexpr uint32_t WAV_FILE_HEAD_SIZE = 44;

// The samples of a WAV file as one run of bytes, valid while this object lives:
// the file mapped into memory, or a copy where it cannot be mapped.
class WavAudioData {
public:
    WavAudioData() = default;
    ~WavAudioData();
    WavAudioData(const WavAudioData&) = delete;
    WavAudioData& operator=(const WavAudioData&) = delete;

    const char* Data() const { return m_Data; }
    uint32_t Size() const { return m_Size; }

private:
    friend class WavFileRecorder;
    void Reset();

    void* m_Mapping = nullptr;
    size_t m_MappingSize = 0;
    std::unique_ptr<char[]> m_Copy;
    const char* m_Data = nullptr;
    uint32_t m_Size = 0;
};

// Every chunk skip and the data size are bounded by what is left of the file, so a
// damaged or hostile file never makes the reader seek or read past its end. A file
// without a "data" chunk has a data size of 0.
class WavFileRecorder : public VeltaneAudioFileRecorder {
public:
    bool GetAudioDataBuffer(std::unique_ptr<char[]>& data) override;
    // The samples without copying them out of the file first; false, with data
    // empty, when the file has none.
    bool GetAudioData(WavAudioData& data);

    uint16_t GetAudioChannels() const { return m_Channels; }
    uint16_t GetAudioBitsPerSample() const { return m_BitsPerSample; }
    uint32_t GetAudioSampleRate() const { return m_SampleRate; }
    uint32_t GetAudioDataSize() const { return m_DataSize; }

private:
    // Walks the chunks from the start of the file; true when it stopped at a "data"
    // chunk, with the stream at its first sample byte.
    bool GetFileHeadInfo();
    // The format fields from the first 16 bytes of a "fmt " chunk.
    void ReadFormatFields(const unsigned char* fields);
    // Maps the open file and points data at size bytes from offset; false when the
    // file cannot be mapped or is no longer that long.
    bool MapAudioData(uint64_t offset, uint32_t size, WavAudioData& data) const;

    uint16_t m_Channels = 0;
    uint32_t m_SampleRate = 0;
    uint16_t m_BitsPerSample = 0;
    uint32_t m_DataSize = 0;
};

} // namespace ns_zarn
