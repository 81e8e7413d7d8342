// The background music: the current piece, its changes and the fades they queue.
#include "VeltaneMusicManager.h"

#include "AudioPlayerLog.h"
#include "ThreadWorkQueue.h"
#include "VeltaneMusicPlayerWin32.h"

namespace ns_zarn {

namespace {

// A fade holds a worker for its whole length and a fade in may wait for a fade out
// on the other: two workers keep a change of music moving.
constexpr uint8_t FADE_WORKERS = 2;

} // namespace

VeltaneLock VeltaneMusicManager::MUSIC_LOCK;

VeltaneMusicManager::VeltaneMusicManager() = default;

VeltaneMusicManager::~VeltaneMusicManager()
{
    Uninitialize();
}

void VeltaneMusicManager::Initialize(unsigned fadeTime, float lowFadeRate)
{
    Initialize(fadeTime, lowFadeRate, std::make_unique<VeltaneMusicPlayerWin32>());
}

void VeltaneMusicManager::Initialize(unsigned fadeTime, float lowFadeRate, std::unique_ptr<VeltaneMusicPlayer> player)
{
    Uninitialize();
    m_LowFadeVolumeRate.store(lowFadeRate);
    m_FadingIn.store(false);
    m_FadingOut.store(false);
    m_FadeTime.store(fadeTime);
    m_Volume.store(1.0f);
    m_Stopping.store(false);
    {
        VeltaneLockGuard guard(MUSIC_LOCK);
        m_CurrentMusicName.clear();
        m_MusicPosition = 0;
        m_LoopState = true;
        m_PendingFadeOuts.clear();
    }

    m_MusicPlayer = std::move(player);
    m_MusicPlayer->Initialize();
    m_FadeEffect = std::make_unique<FadeEffect>();
    m_WorkQueue = std::make_unique<ThreadWorkQueue>(FADE_WORKERS);
    m_WorkQueue->Startup();
    m_WorkQueue->AddRequestHandler(m_FadeEffect.get());
}

void VeltaneMusicManager::Uninitialize()
{
    if (!m_MusicPlayer)
        return;
    m_Stopping.store(true);
    // Joins the workers: the fades under way end at once, queued ones are dropped.
    m_WorkQueue->ShutDown();
    m_WorkQueue->RemoveRequestHandler(m_FadeEffect.get());
    m_WorkQueue.reset();
    m_FadeEffect.reset();
    m_MusicPlayer->Uninitialize();
    m_MusicPlayer.reset();
}

void VeltaneMusicManager::ZrPlayMusic(const std::string& path, unsigned position, bool loop)
{
    if (!m_MusicPlayer)
        return;
    bool changing = false;
    {
        VeltaneLockGuard guard(MUSIC_LOCK);
        if (path == m_CurrentMusicName && position == 0)
            return;
        changing = !m_CurrentMusicName.empty();
        m_CurrentMusicName = path;
        m_MusicPosition = position;
        m_LoopState = loop;
    }
    // The fade in, queued after the fade out, waits for it to stop the old piece.
    if (changing)
        StartFade(false);
    StartFade(true);
}

unsigned VeltaneMusicManager::ZrStopMusic()
{
    if (!m_MusicPlayer)
        return 0;
    {
        VeltaneLockGuard guard(MUSIC_LOCK);
        if (m_CurrentMusicName.empty())
            return 0;
        m_CurrentMusicName.clear();
    }
    StartFade(false);
    const unsigned length = m_MusicPlayer->GetCurrentMusicLength();
    if (length == 0)
        return 0;
    const uint64_t fadeEnd = static_cast<uint64_t>(m_MusicPlayer->GetCurrentPosition()) + m_FadeTime.load();
    return static_cast<unsigned>(fadeEnd % length);
}

void VeltaneMusicManager::SetMusicVolume(float volume)
{
    m_Volume.store(volume);
    if (m_MusicPlayer)
        m_MusicPlayer->SetVolume(volume);
}

void VeltaneMusicManager::StartFade(bool fadeIn)
{
    if (!m_WorkQueue)
        return;
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, fadeIn ? "request - fade in" : "request - fade out");
    // A fade out is entered as pending before its handler can look for it.
    VeltaneLockGuard guard(MUSIC_LOCK);
    const uint32_t id =
        m_WorkQueue->AddRequest(FadeEffect::CHANNEL, fadeIn ? FadeEffect::FADE_IN : FadeEffect::FADE_OUT, Any(this), 0,
                                WORK_PRIORITY_HIGH, false);
    if (!fadeIn && id != 0)
        m_PendingFadeOuts.insert(id);
}

unsigned VeltaneMusicManager::GetCurrentMusicLength()
{
    return m_MusicPlayer ? m_MusicPlayer->GetCurrentMusicLength() : 0;
}

unsigned VeltaneMusicManager::GetCurrentPosition()
{
    return m_MusicPlayer ? m_MusicPlayer->GetCurrentPosition() : 0;
}

void VeltaneMusicManager::GetCurrentMusicName(std::string& name) const
{
    VeltaneLockGuard guard(MUSIC_LOCK);
    name = m_CurrentMusicName;
}

unsigned VeltaneMusicManager::GetMusicPosition() const
{
    VeltaneLockGuard guard(MUSIC_LOCK);
    return m_MusicPosition;
}

bool VeltaneMusicManager::GetFadeInWaitEnable() const
{
    VeltaneLockGuard guard(MUSIC_LOCK);
    return !m_PendingFadeOuts.empty();
}

bool VeltaneMusicManager::GetLoopState() const
{
    VeltaneLockGuard guard(MUSIC_LOCK);
    return m_LoopState;
}

} // namespace ns_zarn
