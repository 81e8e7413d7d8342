// The logger of the command library.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const COMMAND_LOGGER = "VeltaneCommand";

} // namespace ns_zarn
