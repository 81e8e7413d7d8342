// PNG encoding of light maps and thumbnails, and decoding of light maps.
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
// Encodes 8-bit RGB pixels (three bytes a pixel, each row stride bytes after the last)
// without filtering and with the fastest compression, as thumbnails are made while
// the user waits; false (logged) for a picture without pixels.
bool EncodeRgbPng(const uint8_t* pixels, uint32_t width, uint32_t height, size_t stride, std::vector<uint8_t>& png);

} // namespace ns_zarn
