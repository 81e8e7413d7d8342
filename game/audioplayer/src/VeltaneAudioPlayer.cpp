// The audio player: hands music to the music manager and sounds to the sound manager.
#include "VeltaneAudioPlayer.h"

#include "VeltaneMusicManager.h"
#include "VeltaneSoundManager.h"

namespace ns_zarn {

// Front of the audio player: owns a sound manager and a music manager, built by Initialize and
// torn down by Uninitialize, and forwards each call to one of them. Every forwarding call checks
// its manager first, so before Initialize or after Uninitialize play, stop and volume calls do
// nothing and queries give 0, false or an empty name.
VeltaneAudioPlayer::VeltaneAudioPlayer() = default;

VeltaneAudioPlayer::~VeltaneAudioPlayer()
{
    Uninitialize();
}

void VeltaneAudioPlayer::Initialize(unsigned fadeTime, float lowFadeRate)
{
    // A second Initialize first tears down the managers of the first one.
    Uninitialize();
    m_SoundManager = std::make_unique<VeltaneSoundManager>();
    m_MusicManager = std::make_unique<VeltaneMusicManager>();
    // Both managers exist before either is initialized; the sound manager is initialized first.
    m_SoundManager->Initialize();
    m_MusicManager->Initialize(fadeTime, lowFadeRate);
    m_Initialized = true;
}

void VeltaneAudioPlayer::Uninitialize()
{
    // Makes repeated calls, and the destructor after an explicit Uninitialize, do nothing.
    if (!m_Initialized)
        return;
    // Each manager is uninitialized before it is freed, sounds before music.
    m_SoundManager->Uninitialize();
    m_MusicManager->Uninitialize();
    m_SoundManager.reset();
    m_MusicManager.reset();
    m_Initialized = false;
}

void VeltaneAudioPlayer::ZrPlaySound(const std::string& path, bool loop)
{
    if (m_SoundManager)
        m_SoundManager->ZrPlaySound(path, loop);
}

void VeltaneAudioPlayer::ZrStopSound(const std::string& path)
{
    if (m_SoundManager)
        m_SoundManager->ZrStopSound(path);
}

void VeltaneAudioPlayer::ZrPauseSound(const std::string& path)
{
    if (m_SoundManager)
        m_SoundManager->ZrPauseSound(path);
}

void VeltaneAudioPlayer::SetSoundVolume(float volume)
{
    if (m_SoundManager)
        m_SoundManager->SetVolume(volume);
}

bool VeltaneAudioPlayer::SoundIsStopped(const std::string& path)
{
    // False, not stopped, when there is no sound manager.
    return m_SoundManager && m_SoundManager->SoundIsStopped(path);
}

void VeltaneAudioPlayer::ReleaseSound(const std::string& path)
{
    if (m_SoundManager)
        m_SoundManager->ReleaseSound(path);
}

void VeltaneAudioPlayer::ReleaseStoppedSound()
{
    if (m_SoundManager)
        m_SoundManager->ReleaseStoppedSound();
}

void VeltaneAudioPlayer::ReleaseAllSound()
{
    if (m_SoundManager)
        m_SoundManager->ReleaseAllSound();
}

void VeltaneAudioPlayer::ZrPlayMusic(const std::string& path, unsigned position, bool loop)
{
    if (m_MusicManager)
        m_MusicManager->ZrPlayMusic(path, position, loop);
}

unsigned VeltaneAudioPlayer::ZrStopMusic()
{
    // The value the music manager returns: where the piece will be when the fade ends, or 0
    // without music.
    return m_MusicManager ? m_MusicManager->ZrStopMusic() : 0;
}

void VeltaneAudioPlayer::SetMusicVolume(float volume)
{
    if (m_MusicManager)
        m_MusicManager->SetMusicVolume(volume);
}

unsigned VeltaneAudioPlayer::GetCurrentMusicLength()
{
    return m_MusicManager ? m_MusicManager->GetCurrentMusicLength() : 0;
}

unsigned VeltaneAudioPlayer::GetCurrentMusicPosition()
{
    return m_MusicManager ? m_MusicManager->GetCurrentPosition() : 0;
}

void VeltaneAudioPlayer::GetCurrentMusicName(std::string& name)
{
    // Cleared first, so the caller gets an empty name without a music manager.
    name.clear();
    if (m_MusicManager)
        m_MusicManager->GetCurrentMusicName(name);
}

} // namespace ns_zarn
