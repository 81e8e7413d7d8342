// The logger name of the object engine, declared once for all of its parts.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the object engine writes to.
inline const char* const OBJECT_ENGINE_LOGGER = "ObjectEngine";

} // namespace ns_zarn
