// PNG encoding of light maps and thumbnails, and decoding of light maps, through libpng.
#include "PngCodec.h"

#include "GraphicsLog.h"
#include "Image.h"

#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace ns_zarn {

namespace {

// A read cursor over a PNG held in memory; offset never passes size.
struct PngReadSource {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

// libpng's write callback: every block libpng emits is appended to the vector handed to
// png_set_write_fn.
void AppendToVector(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + count);
}

void ReadFromMemory(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* source = static_cast<PngReadSource*>(png_get_io_ptr(png));
    // Written as a subtraction so the test cannot overflow, since offset never exceeds size; a
    // short input raises a libpng error instead of reading past the end.
    if (count > source->size - source->offset)
        png_error(png, "unexpected end of data");
    std::memcpy(bytes, source->data + source->offset, count);
    source->offset += count;
}

// libpng's error callback must not return: it logs and jumps back to the setjmp in WriteRows or
// ReadRows, which then return false.
void ReportPngError(png_structp png, png_const_charp message)
{
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: %s", message);
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// The image a PNG file is written from: its rows and how they are stored.
struct PngRows {
    uint32_t width;
    uint32_t height;
    int depth;
    int colourType;
    // 16-bit samples in little-endian order, where PNG's are big-endian.
    bool swapBytes;
    // No filtering and the fastest compression: for small pictures made while the
    // user waits, where the filter search costs most of the writing.
    bool fast;
    std::vector<png_bytep> rows;
};

// libpng leaves by longjmp on errors: the two routines below hold no object with a
// destructor between setjmp and the libpng calls.
bool WriteRows(png_structp png, png_infop info, PngRows& image)
{
    // setjmp returns nonzero only when ReportPngError jumps back here after a libpng error.
    if (setjmp(png_jmpbuf(png)))
        return false;
    if (image.fast) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, Z_BEST_SPEED);
    }
    png_set_IHDR(png, info, image.width, image.height, image.depth, image.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The swap is asked for after the header is written; 16-bit samples are held little-endian in
    // memory and PNG stores them big-endian.
    if (image.swapBytes)
        png_set_swap(png);
    png_write_image(png, image.rows.data());
    png_write_end(png, nullptr);
    return true;
}

bool ReadRows(png_structp png, png_infop info, Image* image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    // Rows are read one by one in a single pass, which interlaced images would not allow; colour,
    // palettes and other depths are refused.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_GRAY || (depth != 8 && depth != 16) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || width == 0 || height == 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: only 8 or 16-bit grey-scale images without interlacing are read");
        return false;
    }
    // The swap puts 16-bit samples into the little-endian order PIXEL_FORMAT_L16 holds.
    if (depth == 16)
        png_set_swap(png);
    // Updating the info lets the row size below account for the transformations just set.
    png_read_update_info(png, info);
    image->SetWidth(width);
    image->Setheight(height);
    image->SetPixelFormat(depth == 16 ? PIXEL_FORMAT_L16 : PIXEL_FORMAT_L8);
    const size_t rowBytes = png_get_rowbytes(png, info);
    auto* data = static_cast<png_bytep>(std::malloc(rowBytes * height));
    if (data == nullptr)
        return false;
    // The block is attached to the image before any row is read, so it stays reachable through the
    // image if a read error jumps out.
    image->SetDataPointer(data);
    for (png_uint_32 y = 0; y < height; ++y)
        png_read_row(png, data + rowBytes * y, nullptr);
    png_read_end(png, nullptr);
    return true;
}

bool WritePng(PngRows& image, std::vector<uint8_t>& png)
{
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ReportPngError, IgnorePngWarning);
    // The info structure is only made once the writer exists; failing either ends the write with
    // false.
    png_infop info = writer != nullptr ? png_create_info_struct(writer) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&writer, nullptr);
        return false;
    }
    // The output is emptied first; a failed write can leave part of a file in it, so callers go by
    // the return value.
    png.clear();
    png_set_write_fn(writer, &png, AppendToVector, nullptr);
    const bool written = WriteRows(writer, info, image);
    png_destroy_write_struct(&writer, &info);
    return written;
}

// The rows of an image of that many bytes a row, each row stride bytes after the last.
std::vector<png_bytep> RowsOf(const uint8_t* texels, uint32_t height, size_t stride)
{
    // libpng's writer takes non-const row pointers, hence the cast; the rows are only read from.
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(texels + size_t(y) * stride);
    return rows;
}
} // namespace

bool EncodePng(const Image& image, std::vector<uint8_t>& png)
{
    const size_t texelBytes = Image::BytesPerPixel(image.GetPixelFormat());
    // A zero byte count marks a pixel format Image does not know.
    if (texelBytes == 0 || image.GetWidth() == 0 || image.GetHeight() == 0 || image.GetDataPointer() == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: an image without texels or of an unknown format cannot be written");
        return false;
    }
    const bool wide = image.GetPixelFormat() == PIXEL_FORMAT_L16;
    // Rows lie back to back: a 256-wide L16 image gives 512 bytes between rows.
    PngRows rows{image.GetWidth(),
                 image.GetHeight(),
                 wide ? 16 : 8,
                 PNG_COLOR_TYPE_GRAY,
                 wide,
                 false,
                 RowsOf(static_cast<const uint8_t*>(image.GetDataPointer()), image.GetHeight(),
                        size_t(image.GetWidth()) * texelBytes)};
    return WritePng(rows, png);
}

bool EncodeRgbPng(const uint8_t* pixels, uint32_t width, uint32_t height, size_t stride, std::vector<uint8_t>& png)
{
    // The stride must hold three bytes per pixel: width 100 needs at least 300, and more allows
    // padded rows.
    if (pixels == nullptr || width == 0 || height == 0 || stride < size_t(width) * 3) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: a picture without pixels cannot be written");
        return false;
    }
    PngRows rows{width, height, 8, PNG_COLOR_TYPE_RGB, false, true, RowsOf(pixels, height, stride)};
    return WritePng(rows, png);
}

Image* DecodePng(const uint8_t* data, size_t size)
{
    // The 8-byte signature is checked before libpng is set up, so plainly wrong data is refused
    // early.
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: the data is no PNG file");
        return nullptr;
    }
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ReportPngError, IgnorePngWarning);
    png_infop info = reader != nullptr ? png_create_info_struct(reader) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&reader, nullptr, nullptr);
        return nullptr;
    }
    PngReadSource source{data, size, 0};
    png_set_read_fn(reader, &source, ReadFromMemory);
    auto* image = new Image();
    const bool read = ReadRows(reader, info, image);
    png_destroy_read_struct(&reader, &info, nullptr);
    // On failure the half-made image is deleted and the caller gets null.
    if (!read) {
        delete image;
        return nullptr;
    }
    image->SetEntityType("texture/png");
    image->SetImageFormat(IMAGE_FORMAT_PNG);
    return image;
}

} // namespace ns_zarn
