// The one background music of the game: which piece plays, from where, looping or
// not, at which volume; a change of music fades the old piece out and the new in.
#pragma once

#include "VeltaneLock.h"
#include "VeltaneMusicPlayer.h"
#include "VeltaneWorkQueue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn {

class ThreadWorkQueue;
class VeltaneMusicManager;

// Runs the fades: requests of the channel "FADE_EFFECT", type 0 a fade in, type 1 a
// fade out, the manager as payload. A fade answers with a response that succeeded,
// which no one waits for; a request without a manager has none.
class FadeEffect : public VeltaneWorkQueue::RequestHandler {
public:
    static constexpr const char* CHANNEL = "FADE_EFFECT";
    static constexpr uint16_t FADE_IN = 0;
    static constexpr uint16_t FADE_OUT = 1;

    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue* queue) override;
    std::vector<std::string> GetRequestChannels() override;

private:
    // Steps the volume every 100 ms over the fade time; a fade in first opens and
    // plays the current piece, a fade out ends by stopping it.
    static void Fade(VeltaneMusicManager& manager, bool fadeIn);
    // Holds a fade in until every fade out queued before it has finished.
    static void WaitForEarlierFadeOuts(const VeltaneMusicManager& manager, uint32_t fadeInId);
    static void FinishFadeOut(VeltaneMusicManager& manager, uint32_t fadeOutId);
};

// Called from the frame-loop thread; the fades run on a work queue of the
// manager's own, so they never hold up the frame loop or other queued work.
//
// Fades take MUSIC_LOCK for each step and let go of it while they wait, and so do
// the frame-loop calls that read or change the current piece (its name, position
// and loop state). Fades run one after another: a fade in waits while a fade out
// runs and the other way round, both decided under the lock; and a fade in never
// overtakes a fade out queued before it, so the last piece asked for is the one
// that plays. The fade flags and the volume are atomics.
class VeltaneMusicManager {
public:
    static VeltaneLock MUSIC_LOCK;

    VeltaneMusicManager();
    ~VeltaneMusicManager();
    VeltaneMusicManager(const VeltaneMusicManager&) = delete;
    VeltaneMusicManager& operator=(const VeltaneMusicManager&) = delete;

    // Plays through libVLC.
    void Initialize(unsigned fadeTime, float lowFadeRate);
    // Plays through the given player (tests give one of their own).
    void Initialize(unsigned fadeTime, float lowFadeRate, std::unique_ptr<VeltaneMusicPlayer> player);
    // A fade under way ends at once, queued fades are dropped; the player stops.
    void Uninitialize();

    // Changes to the piece at path from position (milliseconds); nothing happens when
    // that piece is current and position is 0.
    void ZrPlayMusic(const std::string& path, unsigned position, bool loop);
    // Fades the piece out; returns where it will have got to when the fade ends
    // (to resume it there later), 0 when nothing plays.
    unsigned ZrStopMusic();
    // Takes effect at once, also in a fade under way.
    void SetMusicVolume(float volume);
    void StartFade(bool fadeIn);
    unsigned GetCurrentMusicLength();
    unsigned GetCurrentPosition();

    bool IsFadingIn() const { return m_FadingIn.load(); }
    bool IsFadingOut() const { return m_FadingOut.load(); }
    void SetFadingInEnable(bool enable) { m_FadingIn.store(enable); }
    void SetFadingOutEnable(bool enable) { m_FadingOut.store(enable); }
    unsigned GetFadeTime() const { return m_FadeTime.load(); }
    void SetFadeTime(unsigned fadeTime) { m_FadeTime.store(fadeTime); }
    float GetVolume() const { return m_Volume.load(); }
    float GetLowFadeVolumeRate() const { return m_LowFadeVolumeRate.load(); }
    void SetLowFadeVolumeRate(float rate) { m_LowFadeVolumeRate.store(rate); }
    // Copies the name of the current piece, empty when none.
    void GetCurrentMusicName(std::string& name) const;
    unsigned GetMusicPosition() const;
    bool GetLoopState() const;
    // True while a fade out is queued or under way: a fade in queued now would wait
    // until it has stopped the old piece.
    bool GetFadeInWaitEnable() const;
    VeltaneMusicPlayer* GetMusicPlayer() const { return m_MusicPlayer.get(); }

private:
    friend class FadeEffect;

    std::unique_ptr<VeltaneMusicPlayer> m_MusicPlayer;
    std::unique_ptr<ThreadWorkQueue> m_WorkQueue;
    std::unique_ptr<FadeEffect> m_FadeEffect;
    std::atomic<float> m_LowFadeVolumeRate{0.0f};
    std::atomic<bool> m_FadingIn{false};
    std::atomic<bool> m_FadingOut{false};
    std::atomic<unsigned> m_FadeTime{0};
    std::atomic<float> m_Volume{1.0f};
    // The current piece, under MUSIC_LOCK.
    std::string m_CurrentMusicName;
    unsigned m_MusicPosition = 0;
    bool m_LoopState = true;
    // Request ids of the fade outs queued and not yet finished, under MUSIC_LOCK. A
    // fade in waits for those queued before it, so it cannot overtake them.
    std::set<uint32_t> m_PendingFadeOuts;
    // Set by Uninitialize: fades end at once.
    std::atomic<bool> m_Stopping{false};
};

} // namespace ns_zarn
