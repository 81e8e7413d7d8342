// The largest sound and music files the game's audio takes.
#pragma once

#include "FileSizeBound.h"

namespace ns_zarn {

// A sound effect is read whole into memory and handed to OpenAL: six minutes of
// stereo CD sound take 60 MiB.
inline constexpr FileSizeBound SOUND_FILE_BOUND{"a sound", uint64_t{64} << 20};
// Music is read piece by piece as it plays: an hour and a half of stereo CD sound as
// WAV takes 950 MiB, and as MP3 far less.
inline constexpr FileSizeBound MUSIC_FILE_BOUND{"a piece of music", uint64_t{1} << 30};

} // namespace ns_zarn
