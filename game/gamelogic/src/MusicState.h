// The music the audio player is playing, for the game-state store.
#pragma once

#include <string>

namespace ns_zarn {

// Its name and position; empty and 0 when nothing plays or there is no player.
void CurrentMusic(std::string& name, unsigned int& position);

} // namespace ns_zarn
