// The loggers of the pieces the two players share.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// Each piece logs under the name of the game library it serves in the game player,
// so that a player's log reads the same whichever player runs it: the page under the
// game user interface's name, the overlay under the game logic's.
inline const char* const GAME_PAGE_LOGGER = "VeltaneGameUI";
inline const char* const GAME_OVERLAY_LOGGER = "VeltaneGameLogic";

} // namespace ns_zarn
