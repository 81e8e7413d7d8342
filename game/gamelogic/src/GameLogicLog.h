// The logger of the game logic.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const GAME_LOGIC_LOGGER = "VeltaneGameLogic";

} // namespace ns_zarn
