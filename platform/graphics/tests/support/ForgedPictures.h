// Test helper: PNG files of a few bytes whose header claims any size.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn::test {

inline std::string BigEndianBytes(uint64_t value, int count)
{
    std::string bytes;
    for (int index = count - 1; index >= 0; --index)
        bytes += char((value >> (8 * index)) & 0xFF);
    return bytes;
}

// A PNG chunk: its length, type, data and the CRC-32 of its type and data.
inline std::string PngChunk(const std::string& type, const std::string& data)
{
    const std::string covered = type + data;
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : covered) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return BigEndianBytes(data.size(), 4) + covered + BigEndianBytes(crc ^ 0xFFFFFFFFu, 4);
}

// A whole PNG file (signature, header, data, end, every CRC matching) whose header says
// width x height pixels of the colour type (as PNG numbers them: 0 grey, 2 RGB, 6 RGB
// with alpha), and whose data holds only the first row's filter byte: a reader sees a
// valid picture until it decodes it.
inline std::string ForgedPngOfColourType(uint32_t width, uint32_t height, uint8_t colourType)
{
    const std::string header = BigEndianBytes(width, 4) + BigEndianBytes(height, 4) + std::string(1, '\x08') +
                               std::string(1, char(colourType)) + std::string(3, '\x00');
    // A zlib stream of one stored byte, 0, and its Adler-32 checksum.
    const std::string data("\x78\x01\x01\x01\x00\xFE\xFF\x00\x00\x01\x00\x01", 12);
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", data) + PngChunk("IEND", "");
}

// The same, grey or RGB.
inline std::string ForgedPng(uint32_t width, uint32_t height, bool grey = false)
{
    return ForgedPngOfColourType(width, height, grey ? 0 : 2);
}

} // namespace ns_zarn::test
