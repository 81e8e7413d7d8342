// The music the audio player is playing.
#include "MusicState.h"

namespace ns_zarn {

void CurrentMusic(std::string& name, unsigned int& position)
{
    // The audio player joins the game runtime with its own library.
    name.clear();
    position = 0;
}

} // namespace ns_zarn
