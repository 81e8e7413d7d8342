// The OpenAL source of one sound.
#include "VeltaneSoundSource.h"

#include <utility>

namespace ns_zarn {

VeltaneSoundSource::~VeltaneSoundSource()
{
    Uninitialize();
}

// The gain is reset to 1 here; the manager sets its own volume afterwards.
bool VeltaneSoundSource::Initialize()
{
    GenerateSource();
    if (m_Source == 0)
        return false;
    alSourcef(m_Source, AL_PITCH, 1.0f);
    alSourcef(m_Source, AL_GAIN, 1.0f);
    alSourcefv(m_Source, AL_POSITION, m_Position);
    alSourcefv(m_Source, AL_VELOCITY, m_Velocity);
    alSourcei(m_Source, AL_LOOPING, AL_FALSE);
    return true;
}

// The source is deleted before the buffer reference is dropped, so the buffer is never deleted
// while still attached.
void VeltaneSoundSource::Uninitialize()
{
    DeleteSource();
    m_Buffer.reset();
}

void VeltaneSoundSource::GenerateSource()
{
    // Any source held already is deleted first, so a second Initialize does not leak one.
    DeleteSource();
    alGetError(); // an error of the caller's is not this one's
    alGenSources(1, &m_Source);
    if (alGetError() != AL_NO_ERROR)
        m_Source = 0;
}

void VeltaneSoundSource::DeleteSource()
{
    if (m_Source == 0)
        return;
    alDeleteSources(1, &m_Source);
    m_Source = 0;
}

void VeltaneSoundSource::SetBuffer(std::shared_ptr<VeltaneSoundBuffer> buffer)
{
    // The previous buffer goes only once the source has let go of it.
    std::shared_ptr<VeltaneSoundBuffer> previous = std::exchange(m_Buffer, std::move(buffer));
    // OpenAL refuses to delete a buffer that is still attached, so an earlier release would leave
    // it undeleted.
    alSourcei(m_Source, AL_BUFFER, m_Buffer ? static_cast<ALint>(m_Buffer->Getbuffer()) : 0);
}

void VeltaneSoundSource::SetVolume(float volume)
{
    alSourcef(m_Source, AL_GAIN, volume);
}

void VeltaneSoundSource::Play(bool loop)
{
    // Looping is set on every call, so a replay can switch between once and looped.
    alSourcei(m_Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(m_Source);
}

void VeltaneSoundSource::Stop()
{
    alSourceStop(m_Source);
}

void VeltaneSoundSource::Rewind()
{
    alSourceRewind(m_Source);
}

void VeltaneSoundSource::Pause()
{
    alSourcePause(m_Source);
}

bool VeltaneSoundSource::IsStopped()
{
    // A source that has never played reports AL_INITIAL, not AL_STOPPED.
    alGetSourcei(m_Source, AL_SOURCE_STATE, &m_State);
    return m_State == AL_STOPPED;
}

} // namespace ns_zarn
