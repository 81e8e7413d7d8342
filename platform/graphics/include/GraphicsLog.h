// The logger name of the graphics library, declared once for it and its plug-ins.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the graphics library writes to; the plug-ins that work
// for it (light maps, shader generation) write their messages here too.
inline const char* const GRAPHICS_LOGGER = "Graphics";

} // namespace ns_zarn
