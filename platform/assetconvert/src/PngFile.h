// A check that PNG bytes are a whole file, made without decoding the picture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ns_zarn {

// True when the bytes begin as a PNG file does, whatever follows.
bool HasPngSignature(const uint8_t* bytes, size_t size);

// True when the bytes are a PNG file whose chunks are all there and intact: the
// signature, a header chunk first, picture data, every chunk's length inside the
// bytes and its CRC right, up to the end chunk. A truncated or damaged file fails.
bool IsWholePngFile(const uint8_t* bytes, size_t size);

} // namespace ns_zarn
