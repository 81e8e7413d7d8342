// The logger name of the Tavik compiler, declared once for all of its parts.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The compiler works for the graphics library's shader generation, so its
// messages go to the graphics log.
inline const char* const TAVIK_COMPILER_LOGGER = "Graphics";

} // namespace ns_zarn
