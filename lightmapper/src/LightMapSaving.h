// Stores a finished light map as a "texture/png" resource.
#pragma once

#include "Image.h"
#include "LightMapGenerator.h"

#include <cstdint>

namespace ns_zarn {

// Stores a finished map as the "texture/png" resource named by the generator and
// writes it at once. The buffer (from std::malloc) passes to the image and so to the
// resource manager. Returns the resource id, or 0xFFFFFFFF (logged) when there is no
// resource manager, no resource could be made or the file could not be written.
uint32_t SaveLightMap(LightMapGenerator* generator, uint32_t mapIndex, unsigned int width, unsigned int height,
                      void* buffer, ENUM_PIXEL_FORMAT pixelFormat);

} // namespace ns_zarn
