// The game player's logger name.
#pragma once

namespace ns_zarn {

inline const char* const GAME_ROOT_LOGGER = "VeltaneGameRoot";

} // namespace ns_zarn
