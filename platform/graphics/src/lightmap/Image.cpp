// Image: texel sizes and the data an image holds.
#include "Image.h"

#include <cstdlib>

namespace ns_zarn {

Image::~Image()
{
    std::free(m_Data);
}

void Image::SetDataPointer(void* data)
{
    if (data != m_Data)
        std::free(m_Data);
    m_Data = data;
}

size_t Image::BytesPerPixel(uint32_t pixelFormat)
{
    switch (pixelFormat) {
    case PIXEL_FORMAT_L8:
        return 1;
    case PIXEL_FORMAT_L16:
        return 2;
    default:
        return 0;
    }
}

} // namespace ns_zarn
