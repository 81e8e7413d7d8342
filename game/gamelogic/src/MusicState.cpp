// The music the audio player is playing.
#include "MusicState.h"

#include "VeltaneAudioPlayer.h"

namespace ns_zarn {

void CurrentMusic(std::string& name, unsigned int& position)
{
    name.clear();
    position = 0;
    if (VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr()) {
        audio->GetCurrentMusicName(name);
        position = audio->GetCurrentMusicPosition();
    }
}

} // namespace ns_zarn
