// The logger of the player-device library.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const PLAYER_DEVICE_LOGGER = "VeltanePlayerDevice";

} // namespace ns_zarn
