// The logger of the game message center.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const GAME_CORE_LOGGER = "VeltaneGameCore";

} // namespace ns_zarn
