// Image: a grey-scale image of texels, as the light maps are stored.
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

    std::string GetEntityType() override { return m_EntityType; }
    void SetEntityType(const std::string& type) { m_EntityType = type; }

    void SetWidth(uint32_t width) { m_Width = width; }
    void Setheight(uint32_t height) { m_Height = height; }
    uint32_t GetWidth() const { return m_Width; }
    uint32_t GetHeight() const { return m_Height; }
    // Takes the buffer (releasing one held before).
    void SetDataPointer(void* data);
    void* GetDataPointer() const { return m_Data; }
    void SetImageFormat(uint32_t format) { m_ImageFormat = format; }
    uint32_t GetImageFormat() const { return m_ImageFormat; }
    void SetPixelFormat(uint32_t format) { m_PixelFormat = format; }
    uint32_t GetPixelFormat() const { return m_PixelFormat; }

    // Bytes a texel of the pixel format, 0 for an unknown one.
    static size_t BytesPerPixel(uint32_t pixelFormat);
    // Byte size of the texel buffer the size and format call for.
    size_t GetDataSize() const { return size_t(m_Width) * m_Height * BytesPerPixel(m_PixelFormat); }

private:
    std::string m_EntityType;
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    uint32_t m_ImageFormat = IMAGE_FORMAT_UNKNOWN;
    uint32_t m_PixelFormat = PIXEL_FORMAT_UNKNOWN;
    void* m_Data = nullptr;
};

} // namespace ns_zarn
