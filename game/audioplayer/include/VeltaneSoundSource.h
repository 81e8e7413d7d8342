// One OpenAL source and the buffer it plays.
#pragma once

#include "VeltaneSoundBuffer.h"

#include <AL/al.h>

#include <memory>

namespace ns_zarn {

// Needs a current OpenAL context for every call, also for its destruction. Sources
// may share one buffer: the sounds of one file hold its samples once.
class VeltaneSoundSource {
public:
    VeltaneSoundSource() = default;
    ~VeltaneSoundSource();
    VeltaneSoundSource(const VeltaneSoundSource&) = delete;
    VeltaneSoundSource& operator=(const VeltaneSoundSource&) = delete;

    // A new source at rest at the origin, pitch and gain 1, not looping; false, with
    // no source, when OpenAL has none left (it has a fixed number).
    bool Initialize();
    // Deletes the source, then its buffer: OpenAL keeps a buffer that a source
    // still holds.
    void Uninitialize();

    // Source 0 when OpenAL gave none.
    void GenerateSource();
    void DeleteSource();
    ALuint GetSource() const { return m_Source; }

    // The source keeps the buffer and plays it.
    void SetBuffer(std::shared_ptr<VeltaneSoundBuffer> buffer);
    const std::shared_ptr<VeltaneSoundBuffer>& GetBuffer() const { return m_Buffer; }

    void SetVolume(float volume);
    void Play(bool loop);
    void Stop();
    void Rewind();
    void Pause();
    // True once the source has played to its end or was stopped.
    bool IsStopped();

private:
    ALuint m_Source = 0;
    ALfloat m_Position[3] = {0.0f, 0.0f, 0.0f};
    ALfloat m_Velocity[3] = {0.0f, 0.0f, 0.0f};
    ALint m_State = AL_INITIAL;
    std::shared_ptr<VeltaneSoundBuffer> m_Buffer;
};

} // namespace ns_zarn
