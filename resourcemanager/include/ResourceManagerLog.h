// The logger name of the resource manager, declared once for it and its codecs.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the resource manager writes to; the codecs that load
// and save its resources write to it too.
inline const char* const RESOURCE_MANAGER_LOGGER = "ResourceManager";

} // namespace ns_zarn
