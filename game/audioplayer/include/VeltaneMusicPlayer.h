// The interface the music manager plays its pieces through. Times are milliseconds.
#pragma once

#include <string>

namespace ns_zarn {

class VeltaneMusicPlayer {
public:
    virtual ~VeltaneMusicPlayer() = default;

    // False when the player cannot play; it then stays silent and answers 0.
    virtual bool Initialize() = 0;
    virtual void Uninitialize() = 0;
    // Makes the piece current; opening the current piece again changes nothing.
    virtual void Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual void Play(unsigned position, bool loop) = 0;
    // The time the piece had reached, 0 when nothing played.
    virtual unsigned Stop() = 0;
    // A linear gain from 0.0 (silent) to 1.0 (full).
    virtual void SetVolume(float volume) = 0;
    // Both 0 when nothing plays.
    virtual unsigned GetCurrentMusicLength() = 0;
    virtual unsigned GetCurrentPosition() = 0;
};

} // namespace ns_zarn
