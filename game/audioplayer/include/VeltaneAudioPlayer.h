// The one audio object of a process: background music with fades and named sound
// effects from WAV files.
#pragma once

#include "Singleton.h"

#include <memory>
#include <string>

namespace ns_zarn {

class VeltaneMusicManager;
class VeltaneSoundManager;

// Music is addressed by the path of its file, a sound by the path of its WAV file.
// Volumes are linear gains from 0.0 (silent) to 1.0 (full). Called from the
// frame-loop thread; the fades run on worker threads of the music manager.
//
// Before Initialize and after Uninitialize every call does nothing and the queries
// answer 0, false or empty. Without a sound device the sounds stay silent, without
// libVLC the music does; nothing else changes.
class VeltaneAudioPlayer : public Singleton<VeltaneAudioPlayer> {
public:
    VeltaneAudioPlayer();
    ~VeltaneAudioPlayer();
    VeltaneAudioPlayer(const VeltaneAudioPlayer&) = delete;
    VeltaneAudioPlayer& operator=(const VeltaneAudioPlayer&) = delete;

    // fadeTime in milliseconds; lowFadeRate the fraction of the volume at which a
    // fade starts or ends.
    void Initialize(unsigned fadeTime, float lowFadeRate);
    void Uninitialize();

    void ZrPlaySound(const std::string& path, bool loop);
    void ZrStopSound(const std::string& path);
    void ZrPauseSound(const std::string& path);
    void SetSoundVolume(float volume);
    // False for a path that has no sound.
    bool SoundIsStopped(const std::string& path);
    void ReleaseSound(const std::string& path);
    void ReleaseStoppedSound();
    void ReleaseAllSound();

    // position in milliseconds from the start of the piece.
    void ZrPlayMusic(const std::string& path, unsigned position, bool loop);
    // Where the music will have got to when its fade out ends (to resume it there).
    unsigned ZrStopMusic();
    void SetMusicVolume(float volume);
    // Both in milliseconds, 0 when nothing plays.
    unsigned GetCurrentMusicLength();
    unsigned GetCurrentMusicPosition();
    void GetCurrentMusicName(std::string& name);

    // Null before Initialize and after Uninitialize.
    VeltaneSoundManager* GetSoundManager() const { return m_SoundManager.get(); }

private:
    std::unique_ptr<VeltaneSoundManager> m_SoundManager;
    std::unique_ptr<VeltaneMusicManager> m_MusicManager;
    bool m_Initialized = false;
};

} // namespace ns_zarn
