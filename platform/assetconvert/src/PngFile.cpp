// PNG files checked chunk by chunk, so that an intact one can be stored as it is.
#include "PngFile.h"

#include <zlib.h>

#include <cstring>

namespace ns_zarn {

namespace {
const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length, type and CRC around each chunk's data.
const size_t CHUNK_FRAME = 12;

uint32_t BigEndian(const uint8_t* at)
{
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}
} // namespace

bool HasPngSignature(const uint8_t* bytes, size_t size)
{
    return size >= sizeof(SIGNATURE) && std::memcmp(bytes, SIGNATURE, sizeof(SIGNATURE)) == 0;
}

bool IsWholePngFile(const uint8_t* bytes, size_t size)
{
    if (!HasPngSignature(bytes, size))
        return false;
    bool pictureData = false;
    for (size_t at = sizeof(SIGNATURE); size - at >= CHUNK_FRAME;) {
        const size_t length = BigEndian(bytes + at);
        if (length > size - at - CHUNK_FRAME)
            return false;
        const uint8_t* type = bytes + at + 4;
        // The CRC covers the type and the data.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(4 + length));
        if (crc != BigEndian(type + 4 + length))
            return false;
        const bool first = at == sizeof(SIGNATURE);
        if (first != (std::memcmp(type, "IHDR", 4) == 0))
            return false;
        pictureData = pictureData || std::memcmp(type, "IDAT", 4) == 0;
        if (std::memcmp(type, "IEND", 4) == 0)
            return pictureData;
        at += CHUNK_FRAME + length;
    }
    return false;
}

} // namespace ns_zarn
