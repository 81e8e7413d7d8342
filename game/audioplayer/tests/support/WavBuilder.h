// Builds WAV files byte by byte for the tests and benchmarks: canonical files,
// unusual chunk layouts and damaged files alike, and the tones they hold.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn::test {

struct WavFormat {
    uint16_t formatTag = 1; // PCM
    uint16_t channels = 1;
    uint32_t sampleRate = 44100;
    uint16_t bitsPerSample = 16;
};

// Mono, 16 bits, 22050 Hz: the format of most tones the tests write.
inline constexpr WavFormat MONO16{1, 1, 22050, 16};

// A chunk: the id, its size as a 32-bit little-endian number, the body. A body of
// odd size gets the RIFF pad byte unless padded is false.
std::string Chunk(const std::string& id, const std::string& body, bool padded = true);
// A chunk header that announces size bytes, without a body.
std::string ChunkHeader(const std::string& id, uint32_t size);
// The "fmt " chunk of a format; extraBytes zero bytes follow the 16 format bytes.
std::string FormatChunk(const WavFormat& format, uint32_t extraBytes = 0);
// "RIFF", the size of what follows, "WAVE", then the chunks.
std::string RiffWave(const std::string& chunks);
// A canonical file: the 44-byte header and the samples.
std::string CanonicalWav(const WavFormat& format, const std::string& samples);

// A sine tone as 16-bit samples; amplitude is a fraction of full scale.
std::string ToneSamples16(double frequency, double amplitude, uint32_t sampleRate, uint32_t sampleCount);

std::string LittleEndian16(uint16_t value);
std::string LittleEndian32(uint32_t value);

} // namespace ns_zarn::test
