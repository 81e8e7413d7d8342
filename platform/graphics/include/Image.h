#pragma once

#include "Resource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ns_zarn {

enum ENUM_IMAGE_FORMAT { IMAGE_FORMAT_UNKNOWN = 0, IMAGE_FORMAT_PNG = 13 };
// Grey-scale texel formats the light maps use.
enum ENUM_PIXEL_FORMAT { PIXEL_FORMAT_UNKNOWN = 0, PIXEL_FORMAT_L8 = 1, PIXEL_FORMAT_L16 = 2 };

// A loaded picture: size, texel format and the texels row after row. The image owns
// its buffer, which must come from std::malloc (it is released with std::free).
class Image : public ResourceEntity {
public:
    Image() = default;
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    std::string GetEntityType() override { return m_entityType; }
    void SetEntityType(const std::string& type) { m_entityType = type; }

    void SetWidth(uint32_t width) { m_width = width; }
    void Setheight(uint32_t height) { m_height = height; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    // Takes the buffer (releasing one held before).
    void SetDataPointer(void* data);
    void* GetDataPointer() const { return m_data; }
    void SetImageFormat(uint32_t format) { m_imageFormat = format; }
    uint32_t GetImageFormat() const { return m_imageFormat; }
    void SetPixelFormat(uint32_t format) { m_pixelFormat = format; }
    uint32_t GetPixelFormat() const { return m_pixelFormat; }

    // Bytes a texel of the pixel format, 0 for an unknown one.
    static size_t BytesPerPixel(uint32_t pixelFormat);
    // Byte size of the texel buffer the size and format call for.
    size_t GetDataSize() const { return size_t(m_width) * m_height * BytesPerPixel(m_pixelFormat); }

private:
    std::string m_entityType;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_imageFormat = IMAGE_FORMAT_UNKNOWN;
    uint32_t m_pixelFormat = PIXEL_FORMAT_UNKNOWN;
    void* m_data = nullptr;
};

} // namespace ns_zarn
