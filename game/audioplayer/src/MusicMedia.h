// A game's music file handed to libVLC as a stream of ours, read as audio only.
#pragma once

#include <string>

struct libvlc_instance_t;
struct libvlc_media_t;

namespace ns_zarn {

// libVLC judges a file by its content and follows what it finds there: a playlist's
// entries, the addresses of a streaming manifest, other files. So libVLC is given no
// name to open: the piece is opened through the game's file gate, checked to hold no
// more than MUSIC_FILE_BOUND (AudioFileBounds.h) and to be WAV or MPEG audio
// (MusicFileStart), and read to libVLC through callbacks from its first
// header on, with the one demultiplexer of its format. What libVLC reads then starts
// with that header, which no playlist or manifest reader takes.
//
// A new media of the piece at path, which owns the open file until libVLC frees it;
// null when the piece is refused or is no music, with the reason in words that
// follow its name ("... cannot be played: it is missing").
libvlc_media_t* NewMusicMedia(libvlc_instance_t* instance, const std::string& path, std::string& refusal);

// A new media of a twentieth of a second of silence, read from memory: one block of
// sound, which libVLC plays to learn whether it has a sound output. Null when libVLC
// cannot take it.
libvlc_media_t* NewSilenceMedia(libvlc_instance_t* instance);

} // namespace ns_zarn
