// Where the audio of a game's music file begins, and in which format.
#pragma once

#include "GameAudioFile.h"

#include <cstdint>

namespace ns_zarn {

enum class MUSIC_FORMAT : uint8_t { NONE, WAV, MPEG_AUDIO };

struct MusicStart {
    MUSIC_FORMAT format = MUSIC_FORMAT::NONE;
    uint64_t offset = 0; // of the RIFF header, or of the first MPEG audio frame
};

// Music is a WAV file (a RIFF header of form "WAVE" at its start) or MPEG audio of
// layer II or III, an MP3: a frame header at its start or right after the ID3v2 tags
// that lead it. Anything else (a playlist, a streaming manifest, a text, a tag that
// leads nowhere) has no start: format NONE.
MusicStart FindMusicStart(const GameAudioFile& file);

} // namespace ns_zarn
