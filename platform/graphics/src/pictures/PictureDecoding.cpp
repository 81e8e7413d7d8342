// Decoding a picture with OGRE's image codecs, with the true reason when it fails.
#include "PictureDecoding.h"

#include "MemoryJudgement.h"
#include "PictureHeader.h"

#include <OGRE/OgreException.h>

#include <algorithm>
#include <exception>
#include <new>

#include <sys/mman.h>

namespace ns_zarn {

namespace {

// The bytes a pixel of four 8-bit channels takes as the codec gives it (red, green,
// blue and alpha; a picture without alpha takes fewer).
constexpr uint64_t BYTES_PER_PIXEL = 4;
// The decoded pixels a decode holds at its height, as measured with OGRE's image codec
// on pictures of 4096 and 16384 pixels a side: the pixels the codec inflates and the
// ones it gives, besides the file's bytes it reads.
constexpr uint64_t PIXEL_COPIES = 2;

uint64_t DecodedBytes(const PictureSize& size)
{
    return size.width * size.height * std::max<uint64_t>(size.depth, 1) * BYTES_PER_PIXEL;
}

// Whether the decoded pixels of the picture could be had in memory now: a mapping of
// their size, which the system refuses past the process's limits or the memory it may
// promise, and which is given back untouched.
bool MemoryForPixels(const PictureSize& size)
{
    const uint64_t bytes = DecodedBytes(size);
    if (bytes == 0)
        return true;
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
    return true;
}

std::string MemoryShortage(const PictureSize& size)
{
    if (size.width == 0)
        return "there is not enough memory to decode it";
    const uint64_t bytes = DecodedBytes(size);
    return "there is not enough memory to decode its " + PictureSizeText(size) + " pixels (" +
           std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB)";
}

} // namespace

PictureSize StreamPictureSize(const Ogre::DataStreamPtr& stream)
{
    PictureSize size{0, 0, 0};
    const PictureBytes bytes = [&stream](uint64_t offset, uint8_t* buffer, size_t count) {
        stream->seek(offset);
        return stream->read(buffer, count);
    };
    if (!ReadPictureSize(bytes, size))
        size = {0, 0, 0};
    stream->seek(0);
    return size;
}

bool DecodePicture(const Ogre::DataStreamPtr& stream, const std::string& suffix, Ogre::Image& image, std::string& why)
{
    // Read before the codec takes the stream; the limit on pixels keeps the product in range.
    const PictureSize size = StreamPictureSize(stream);
    // Past the room the process has, the kernel ends it as the pixels are touched: the
    // codec is not refused memory first.
    why = MemoryShortfall(stream->size() + PIXEL_COPIES * DecodedBytes(size), "decode");
    if (!why.empty())
        return false;
    try {
        image.load(stream, suffix);
        if (image.getWidth() > 0 && image.getHeight() > 0)
            return true;
        why = "it holds no picture";
        return false;
    } catch (const std::bad_alloc&) {
        why = MemoryShortage(size);
        return false;
    } catch (const Ogre::Exception& failure) {
        why = "the image codec cannot read it as a picture (" + failure.getDescription() + ")";
    } catch (const std::exception& failure) {
        why = std::string("the image codec cannot read it as a picture (") + failure.what() + ")";
    }
    if (!MemoryForPixels(size))
        why = MemoryShortage(size);
    return false;
}

} // namespace ns_zarn
