// The fades of the music: volume steps on the manager's work queue.
#include "AudioPlayerLog.h"
#include "VeltaneMusicManager.h"

#include <chrono>
#include <thread>

namespace ns_zarn {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FADE_STEP = std::chrono::milliseconds(100);
constexpr auto FADE_IN_WAIT_POLL = std::chrono::milliseconds(50);
// While the other kind of fade runs; it holds the lock only for its steps.
constexpr auto OTHER_FADE_POLL = std::chrono::milliseconds(10);

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The volume at a point of a fade: from volume × lowRate up to volume over the
// fade time for a fade in, the same way down for a fade out.
double FadeVolume(bool fadeIn, double elapsed, unsigned fadeTime, float volume, float lowRate)
{
    const double low = static_cast<double>(lowRate) * volume;
    const double part = elapsed / fadeTime * (volume - low);
    return fadeIn ? low + part : volume - part;
}

} // namespace

std::vector<std::string> FadeEffect::GetRequestChannels()
{
    return {CHANNEL};
}

VeltaneWorkQueue::Response* FadeEffect::HandleRequest(const VeltaneWorkQueue::Request* request, const VeltaneWorkQueue*)
{
    if (request->GetData().IsEmpty())
        return nullptr;
    VeltaneMusicManager& manager = *request->GetData().Get<VeltaneMusicManager*>();
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "FADE - up");
    if (request->GetType() == FADE_IN)
        WaitForEarlierFadeOuts(manager, request->GetId());
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "FADE - down");
    switch (request->GetType()) {
    case FADE_IN:
        Fade(manager, true);
        break;
    case FADE_OUT:
        Fade(manager, false);
        FinishFadeOut(manager, request->GetId());
        break;
    default:
        VeltaneMusicManager::MUSIC_LOCK.Lock();
        VeltaneMusicManager::MUSIC_LOCK.Unlock();
        break;
    }
    // Nobody waits for the answer; without one the queue would take the request for
    // one no handler could serve and log an error at every fade.
    return new VeltaneWorkQueue::Response(request, true, Any());
}

void FadeEffect::WaitForEarlierFadeOuts(const VeltaneMusicManager& manager, uint32_t fadeInId)
{
    // Request ids grow in the order the requests were queued, and the queue hands
    // them out in that order: the fade outs waited for run on the other worker, so
    // the wait always ends.
    const auto earlierFadeOutPending = [&manager, fadeInId] {
        VeltaneLockGuard guard(VeltaneMusicManager::MUSIC_LOCK);
        return !manager.m_PendingFadeOuts.empty() && *manager.m_PendingFadeOuts.begin() < fadeInId;
    };
    while (!manager.m_Stopping.load() && earlierFadeOutPending())
        std::this_thread::sleep_for(FADE_IN_WAIT_POLL);
}

void FadeEffect::FinishFadeOut(VeltaneMusicManager& manager, uint32_t fadeOutId)
{
    VeltaneLockGuard guard(VeltaneMusicManager::MUSIC_LOCK);
    manager.m_PendingFadeOuts.erase(fadeOutId);
}

void FadeEffect::Fade(VeltaneMusicManager& manager, bool fadeIn)
{
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, fadeIn ? "FADE IN" : "FADE OUT");
    std::atomic<bool>& fading = fadeIn ? manager.m_FadingIn : manager.m_FadingOut;
    const std::atomic<bool>& otherFading = fadeIn ? manager.m_FadingOut : manager.m_FadingIn;
    VeltaneMusicPlayer& player = *manager.m_MusicPlayer;
    bool firstStep = true;
    Clock::time_point start = Clock::now();
    for (;;) {
        Clock::duration pause = FADE_STEP;
        {
            VeltaneLockGuard guard(VeltaneMusicManager::MUSIC_LOCK);
            // Until this fade's first step sets its flag, the flag belongs to another
            // fade of the same kind, which this one then leaves to its work.
            if (firstStep && fading.load())
                return;
            // A fade that has not begun when the manager shuts down is dropped; one
            // under way ends at once below.
            const bool stopping = manager.m_Stopping.load();
            if (otherFading.load()) {
                if (stopping)
                    return;
                start = Clock::now();
                VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, fadeIn ? "fade in wait." : "fade out wait.");
                pause = OTHER_FADE_POLL;
            } else {
                if (firstStep && stopping)
                    return;
                if (firstStep && fadeIn) {
                    // The music was stopped again before this fade in began.
                    if (manager.m_CurrentMusicName.empty())
                        return;
                    player.Open(manager.m_CurrentMusicName);
                    player.Play(manager.m_MusicPosition, manager.m_LoopState);
                    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "play");
                }
                firstStep = false;
                const float volume = manager.GetVolume();
                const unsigned fadeTime = manager.GetFadeTime();
                const double elapsed = MillisecondsSince(start);
                if (elapsed >= fadeTime || stopping) {
                    player.SetVolume(volume);
                    if (fadeIn) {
                        VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "fade in volume %lf", static_cast<double>(volume));
                    } else {
                        VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "stop");
                        player.Stop();
                    }
                    fading.store(false);
                    return;
                }
                const double step = FadeVolume(fadeIn, elapsed, fadeTime, volume, manager.GetLowFadeVolumeRate());
                VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, fadeIn ? "fade in volume %lf" : "fade out volume %lf", step);
                player.SetVolume(static_cast<float>(step));
                fading.store(true);
            }
        }
        std::this_thread::sleep_for(pause);
    }
}

} // namespace ns_zarn
