// PNG encoding and decoding of the grey-scale light-map images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

class Image;

// PNG encoding of grey-scale images (8 or 16 bits a texel), kept apart from the
// serializer so that tools and tests can read light maps from files directly.
// Encodes the image; false (logged) for an image without texels or of another format.
bool EncodePng(const Image& image, std::vector<uint8_t>& png);
// Decodes a grey-scale PNG into a new image (type "texture/png"); null (logged) when
// the bytes are no such PNG.
Image* DecodePng(const uint8_t* data, size_t size);

} // namespace ns_zarn
