// The test player's logger, and the one its page reads log on (as the object engine's script functions do).
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn::testplayer {

inline const char* const TEST_PLAYER_LOGGER = "VeltaneGameTest";
inline const char* const PAGE_OBJECT_LOGGER = "ObjectEngineJsInterface";

} // namespace ns_zarn::testplayer
