// The size in pixels a picture file's header gives, read without decoding the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ns_zarn {

// Reads up to count bytes of a file from offset into buffer; answers how many it read
// (fewer only at the file's end or on a failure).
using PictureBytes = std::function<size_t(uint64_t offset, uint8_t* buffer, size_t count)>;

// The bytes of an open file, read by position: the file's own offset stays where it is.
PictureBytes BytesOfFile(int descriptor);
// Bytes in memory.
PictureBytes BytesInMemory(const uint8_t* data, size_t size);

// The size a picture's header gives; the depth is more than 1 only for a volume texture.
struct PictureSize {
    uint64_t width = 0;
    uint64_t height = 0;
    uint64_t depth = 1;
};

// "width x height", and " x depth" for a volume.
std::string PictureSizeText(const PictureSize& size);

// Reads the size from the header of a picture in a format OGRE's image codecs decode:
// PNG, JPEG, BMP, GIF, PSD, Softimage PIC, PNM, Radiance HDR and TGA (stb_image's codec,
// which tells them by their content whatever the file is named, TGA last as it has no
// mark of its own), DDS, KTX, PKM and ASTC (OGRE's own codecs). False when the bytes
// begin with no such header.
bool ReadPictureSize(const PictureBytes& bytes, PictureSize& size);

// Why the picture is refused ("it is 20000 x 20000 pixels, more than the 16384 x 16384
// a picture may have"), before it is decoded; empty when its header gives no more than
// PICTURE_PIXEL_LIMIT (PictureLimit.h) or is no header of a picture, which the codecs
// refuse themselves.
std::string PicturePixelRefusal(const PictureBytes& bytes);

} // namespace ns_zarn
