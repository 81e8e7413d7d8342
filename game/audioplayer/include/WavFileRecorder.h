// Reads RIFF/WAVE files: walks their chunks, keeps the format fields and hands out
// the sample bytes.
#pragma once

#include "VeltaneAudioFileRecorder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ns_zarn {

// The size of a canonical header: RIFF header, a 16-byte "fmt " chunk and the
// "data" chunk header.
inline constexpr uint32_t WAV_FILE_HEAD_SIZE = 44;

// The samples of a WAV file as one run of bytes read from it, valid while this
// object lives.
class WavAudioData {
public:
    const char* Data() const { return m_Copy.get(); }
    uint32_t Size() const { return m_Size; }

private:
    friend class WavFileRecorder;
    void Reset();

    std::unique_ptr<char[]> m_Copy;
    uint32_t m_Size = 0;
};

// Every chunk skip and the data size are bounded by what is left of the file, so a
// damaged or hostile file never makes the reader seek or read past its end. A file
// without a "data" chunk has a data size of 0. RIFF fixes no order of the chunks: the
// "fmt " chunk is looked for after the "data" chunk too.
class WavFileRecorder : public VeltaneAudioFileRecorder {
public:
    // The chunks the format and the samples must lie among. Each chunk costs a read:
    // a file of nothing but empty chunks would otherwise take millions of them, where
    // real files have a handful (the format, the samples, some metadata).
    static constexpr uint32_t MAX_CHUNKS = 1024;

    bool GetAudioDataBuffer(std::unique_ptr<char[]>& data) override;
    // The samples in one run; false, with data empty, when the file has none.
    bool GetAudioData(WavAudioData& data);
    // Walks the chunks from the start; true when the file has samples, with the format
    // fields and the data size set and the file at the first sample byte.
    bool FindAudioData();
    // The samples FindAudioData found, read in one run from their first byte whatever
    // was read since, without walking the chunks again; false, with data empty, when
    // there are none.
    bool ReadFoundAudioData(WavAudioData& data);
    // Whether the last walk gave up at MAX_CHUNKS before it found the format and the samples.
    bool PassedChunkBound() const { return m_PassedChunkBound; }
    // Whether the last walk found a "fmt " chunk; without one the format fields are 0.
    bool HasFormat() const { return m_HasFormat; }
    // Reads up to size sample bytes from where FindAudioData left the file into
    // destination, straight from the file; the count read.
    uint32_t ReadAudioData(char* destination, uint32_t size);

    uint16_t GetAudioChannels() const { return m_Channels; }
    uint16_t GetAudioBitsPerSample() const { return m_BitsPerSample; }
    uint32_t GetAudioSampleRate() const { return m_SampleRate; }
    uint32_t GetAudioDataSize() const { return m_DataSize; }

private:
    // Walks the chunks from the start of the file until it has found both the "fmt "
    // and the "data" chunk, or the end of the file; true when it found a "data" chunk
    // (within MAX_CHUNKS), with the read position at its first sample byte.
    bool GetFileHeadInfo();
    // The format fields from the first 16 bytes of a "fmt " chunk.
    void ReadFormatFields(const unsigned char* fields);
    // The samples found into a block of their own; the data size becomes what was read.
    bool ReadFoundSamples(std::unique_ptr<char[]>& data);

    uint16_t m_Channels = 0;
    uint32_t m_SampleRate = 0;
    uint16_t m_BitsPerSample = 0;
    uint32_t m_DataSize = 0;
    uint64_t m_Position = 0;  // where ReadAudioData reads next
    uint64_t m_DataStart = 0; // the first sample byte
    bool m_HasFormat = false;
    bool m_PassedChunkBound = false;
};

} // namespace ns_zarn
