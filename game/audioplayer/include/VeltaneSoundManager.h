// The sound effects: one OpenAL source per WAV file, keyed by the file's path.
#pragma once

#include "VeltaneSoundListener.h"
#include "VeltaneSoundSource.h"

#include <AL/alc.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace ns_zarn {

class WavFileRecorder;

// A sound's file is read once, at its first play; playing the path again replays
// the same source until the path is released.
//
// Every sound not played is named once with the reason (FileGate::SayRefusal): one
// the game's file gate refuses, one past SOUND_FILE_BOUND (AudioFileBounds.h), one
// whose format and samples are not among its first WavFileRecorder::MAX_CHUNKS
// chunks, one without samples, or with samples OpenAL does not play. OpenAL has a
// fixed number of sources: when they run short, the sounds that have stopped are let
// go, and a sound that still finds none is not played now and tried again the next
// time it is played.
//
// Without an OpenAL device or context the manager is silent: sounds are neither read
// nor played, and every other call finds no sound. Used from one thread only.
class VeltaneSoundManager {
public:
    VeltaneSoundManager();
    ~VeltaneSoundManager();
    VeltaneSoundManager(const VeltaneSoundManager&) = delete;
    VeltaneSoundManager& operator=(const VeltaneSoundManager&) = delete;

    // Opens the default device, makes a context on it current and places the
    // listener; false (and silent) when there is no device or no context.
    bool Initialize();
    // Releases every sound, then the context and the device.
    void Uninitialize();
    bool IsAudible() const { return m_Context != nullptr; }

    void ZrPlaySound(const std::string& path, bool loop);
    void ZrStopSound(const std::string& path);
    void ZrPauseSound(const std::string& path);
    // The gain of every sound, now and for those still to come.
    void SetVolume(float volume);
    // False for a path that has no sound.
    bool SoundIsStopped(const std::string& path);

    void ReleaseSound(const std::string& path);
    void ReleaseStoppedSound();
    void ReleaseAllSound();

    size_t GetSoundCount() const { return m_Sounds.size(); }
    // Null for a path that has no sound.
    VeltaneSoundSource* GetSoundSource(const std::string& path) const;

private:
    struct DeviceClose {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroy {
        void operator()(ALCcontext* context) const;
    };
    using SoundTable = std::unordered_map<std::string, std::unique_ptr<VeltaneSoundSource>>;
    static constexpr size_t INITIAL_BUCKETS = 8;

    // A new source of the file at path, not yet playing; null, with the reason in
    // why, when it is not played.
    std::unique_ptr<VeltaneSoundSource> LoadSound(const std::string& path, std::string& why);
    // A new source, the stopped sounds let go when OpenAL has none left; null, with
    // the reason in why, when it still has none.
    std::unique_ptr<VeltaneSoundSource> NewSource(std::string& why);
    // A new buffer of the samples of the reader's file; null, with the reason in why,
    // when the file has none OpenAL plays.
    static std::unique_ptr<VeltaneSoundBuffer> ReadBuffer(WavFileRecorder& reader, std::string& why);

    // Declared before the context, so the context goes first.
    std::unique_ptr<ALCdevice, DeviceClose> m_Device;
    std::unique_ptr<ALCcontext, ContextDestroy> m_Context;
    std::unique_ptr<VeltaneSoundListener> m_Listener;
    SoundTable m_Sounds;
    float m_Volume = 1.0f;
};

} // namespace ns_zarn
