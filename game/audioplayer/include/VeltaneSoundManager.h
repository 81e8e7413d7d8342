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

// A sound's file is read once, at its first play; playing the path again replays
// the same source until the path is released. A file past SOUND_FILE_BOUND
// (AudioFileBounds.h) is refused by its size, named once in the log. Without an OpenAL device or context
// the manager is silent: sounds are neither read nor played, and every other call
// finds no sound. Used from one thread only.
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

    // A new source playing the file at once; null when the file has no samples.
    std::unique_ptr<VeltaneSoundSource> LoadSound(const std::string& path, bool loop) const;

    // Declared before the context, so the context goes first.
    std::unique_ptr<ALCdevice, DeviceClose> m_Device;
    std::unique_ptr<ALCcontext, ContextDestroy> m_Context;
    std::unique_ptr<VeltaneSoundListener> m_Listener;
    SoundTable m_Sounds;
    float m_Volume = 1.0f;
};

} // namespace ns_zarn
