// The logger every part of the audio player writes to.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const AUDIO_PLAYER_LOGGER = "VeltaneAudioPlayer";

} // namespace ns_zarn
