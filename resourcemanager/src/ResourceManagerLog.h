#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the resource manager writes to.
inline const char* const RESOURCE_MANAGER_LOGGER = "ResourceManager";

} // namespace ns_zarn
