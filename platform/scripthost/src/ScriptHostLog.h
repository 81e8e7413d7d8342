// The logger every part of the script host writes to.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const SCRIPT_HOST_LOGGER = "VeltaneJsInterface";

} // namespace ns_zarn
