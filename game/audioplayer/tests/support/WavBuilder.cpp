// WAV files assembled byte by byte for the tests and benchmarks.
#include "WavBuilder.h"

#include <cmath>

namespace ns_zarn::test {

std::string LittleEndian16(uint16_t value)
{
    // Low byte first, for example 0x1234 becomes the bytes 0x34 then 0x12.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string LittleEndian32(uint32_t value)
{
    // The low 16 bits come first, so 0x00010002 becomes the bytes 02 00 01 00.
    return LittleEndian16(static_cast<uint16_t>(value & 0xFFFF)) + LittleEndian16(static_cast<uint16_t>(value >> 16));
}

std::string ChunkHeader(const std::string& id, uint32_t size)
{
    return id + LittleEndian32(size);
}

std::string Chunk(const std::string& id, const std::string& body, bool padded)
{
    // The size field counts only the body; the pad byte is never included in it. A 3-byte body
    // thus gives 8 + 3 + 1 = 12 bytes.
    std::string chunk = ChunkHeader(id, static_cast<uint32_t>(body.size())) + body;
    if (padded && body.size() % 2 == 1)
        chunk += '\0';
    return chunk;
}

std::string FormatChunk(const WavFormat& format, uint32_t extraBytes)
{
    // Bytes per frame. For MONO16 this is 1 * 16 / 8 = 2, which gives a byte rate of 22050 * 2 =
    // 44100.
    const uint16_t blockAlign = static_cast<uint16_t>(format.channels * format.bitsPerSample / 8);
    const std::string fields = LittleEndian16(format.formatTag) + LittleEndian16(format.channels) +
                               LittleEndian32(format.sampleRate) + LittleEndian32(format.sampleRate * blockAlign) +
                               LittleEndian16(blockAlign) + LittleEndian16(format.bitsPerSample);
    // The chunk's size field reads 16 + extraBytes, for example 18 when extraBytes is 2.
    return Chunk("fmt ", fields + std::string(extraBytes, '\0'));
}

std::string RiffWave(const std::string& chunks)
{
    // The size counts the 4 bytes of "WAVE" plus the chunks, but not the 8 bytes of "RIFF" and the
    // size field itself.
    return "RIFF" + LittleEndian32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string CanonicalWav(const WavFormat& format, const std::string& samples)
{
    // 12 bytes of RIFF header, 24 of "fmt " chunk and 8 of data header give the 44 bytes in front
    // of the samples.
    return RiffWave(FormatChunk(format) + Chunk("data", samples));
}

std::string ToneSamples16(double frequency, double amplitude, uint32_t sampleRate, uint32_t sampleCount)
{
    const double pi = std::acos(-1.0);
    std::string samples;
    samples.reserve(sampleCount * 2);
    for (uint32_t i = 0; i < sampleCount; ++i) {
        // With amplitude 1 the peaks reach ±32767, so full scale never overflows int16_t.
        const double value = amplitude * 32767.0 * std::sin(2.0 * pi * frequency * i / sampleRate);
        // Going through int16_t stores a negative value in two's complement, so -1 is written as
        // the bytes FF FF.
        samples += LittleEndian16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(value))));
    }
    return samples;
}

} // namespace ns_zarn::test
