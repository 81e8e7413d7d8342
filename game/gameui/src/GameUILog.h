// The logger of the game user interface.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const GAME_UI_LOGGER = "VeltaneGameUI";

} // namespace ns_zarn
