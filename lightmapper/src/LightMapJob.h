// The map-size checks every light-map job makes before it starts.
#pragma once

#include "OpenCLUtil.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

constexpr uint32_t LIGHTMAP_NOT_MADE = 0xFFFFFFFF;

// False (logged) for a map size that no job can take: a side of 0, or a map whose
// buffer of bytesPerTexel bytes a texel is above 4 GiB or, once the utility is open,
// above the device's largest allocation.
bool MapSizeIsUsable(unsigned int width, unsigned int height, uint64_t bytesPerTexel, const OpenCLUtil* util);

// The result of a job that made no map: all bits set for each of them.
inline std::vector<uint32_t> NoMapsMade(uint32_t mapCount)
{
    return std::vector<uint32_t>(mapCount, LIGHTMAP_NOT_MADE);
}

} // namespace ns_zarn
