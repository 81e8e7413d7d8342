#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the graphics library writes to.
inline const char* const GRAPHICS_LOGGER = "Graphics";

} // namespace ns_zarn
