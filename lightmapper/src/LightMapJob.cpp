// The map-size checks every light-map job makes before it starts.
#include "LightMapJob.h"

#include "GraphicsLog.h"

namespace ns_zarn {

bool MapSizeIsUsable(unsigned int width, unsigned int height, uint64_t bytesPerTexel, const OpenCLUtil* util)
{
    // Multiplied in 64 bits so large sides cannot wrap: 65536 x 65536 texels at 16 bytes is 2^36
    // bytes, far above UINT32_MAX.
    const uint64_t bytes = uint64_t(width) * height * bytesPerTexel;
    if (width == 0 || height == 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light map of %u x %u texels cannot be made", width, height);
        return false;
    }
    // The device limit is asked only when a utility is given and already open. With null, only the
    // 4 GiB cap applies.
    if (bytes > UINT32_MAX || (util != nullptr && util->IsOpen() && !util->FitsDevice(bytes))) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light map of %u x %u texels does not fit the device", width, height);
        return false;
    }
    return true;
}

} // namespace ns_zarn
