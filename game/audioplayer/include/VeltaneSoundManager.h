// The sound effects: one OpenAL source per path a game plays, the samples of each WAV file held once.
#pragma once

#include "GameAudioFile.h"
#include "VeltaneSoundListener.h"
#include "VeltaneSoundSource.h"

#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace ns_zarn {

class WavFileRecorder;

// A sound's file is read once, at its first play; playing the path again replays
// the same source until the path is released. Another path of a file whose samples
// are held (another spelling, a link) gets a source of its own on the same samples.
//
// Every sound not played is named once with the reason (FileGate::SayRefusal): one
// the game's file gate refuses, one past SOUND_FILE_BOUND (AudioFileBounds.h), one
// whose format and samples are not among its first WavFileRecorder::MAX_CHUNKS
// chunks, one without samples, or with samples OpenAL does not play. OpenAL has a
// fixed number of sources, and the samples held are bounded by heldSampleBound: when
// either runs short, the sounds that have stopped are let go, and a sound that still
// finds no room is not played now and tried again the next time it is played.
//
// Without an OpenAL device or context the manager is silent: sounds are neither read
// nor played, and every other call finds no sound. Used from one thread only.
class VeltaneSoundManager {
public:
    // The samples the sounds hold at once: four of the longest sounds.
    static constexpr uint64_t HELD_SAMPLE_BOUND = uint64_t{256} << 20;

    // heldSampleBound bounds the bytes of samples held (tests give a small one).
    explicit VeltaneSoundManager(uint64_t heldSampleBound = HELD_SAMPLE_BOUND);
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
    // The bytes of samples the sounds hold, each file's once.
    uint64_t GetHeldSampleBytes() const;

private:
    struct DeviceClose {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroy {
        void operator()(ALCcontext* context) const;
    };
    // A sound of the table: its source, and the file whose samples its buffer holds.
    struct Sound {
        std::unique_ptr<VeltaneSoundSource> source;
        AudioFileIdentity file;
        uint64_t sampleBytes = 0;
    };
    using SoundTable = std::unordered_map<std::string, Sound>;
    static constexpr size_t INITIAL_BUCKETS = 8;

    // A new sound of the file at path, not yet playing; no source, with the reason
    // in why, when it is not played.
    Sound LoadSound(const std::string& path, std::string& why);
    // A new source, the stopped sounds let go when OpenAL has none left; null, with
    // the reason in why, when it still has none.
    std::unique_ptr<VeltaneSoundSource> NewSource(std::string& why);
    // A sound of the table that holds the samples of file; null when none does.
    const Sound* FindHolder(const AudioFileIdentity& file) const;
    // A new buffer of the samples of the reader's file, the stopped sounds let go when
    // they would pass the bound of the samples held; null, with the reason in why,
    // when the file has none OpenAL plays or there is still no room for them.
    std::shared_ptr<VeltaneSoundBuffer> ReadBuffer(WavFileRecorder& reader, uint64_t& sampleBytes, std::string& why);

    // Declared before the context, so the context goes first.
    std::unique_ptr<ALCdevice, DeviceClose> m_Device;
    std::unique_ptr<ALCcontext, ContextDestroy> m_Context;
    std::unique_ptr<VeltaneSoundListener> m_Listener;
    SoundTable m_Sounds;
    float m_Volume = 1.0f;
    uint64_t m_HeldSampleBound;
};

} // namespace ns_zarn
