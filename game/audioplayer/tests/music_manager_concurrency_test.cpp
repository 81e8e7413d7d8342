// The music manager over a fake music player: the order of a change of music, the
// volume steps of the fades, the stop position, shut-down during fades, and the
// frame-loop calls racing the fades on their worker threads.
#include "VeltaneMusicManager.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace ns_zarn {
namespace {

// One recorded call to the player. Fields a kind does not use keep their defaults, so Render and
// the comparisons see fixed values.
struct PlayerCall {
    enum Kind { INITIALIZE, UNINITIALIZE, OPEN, CLOSE, PLAY, STOP, VOLUME } kind;
    std::string path = {};
    unsigned position = 0;
    bool loop = false;
    float volume = 0.0f;
};

// What the player was asked to do, in order; outlives the player the manager owns.
class CallLog {
public:
    // Called from the manager's fade threads as well as the test thread, so every access is under
    // the mutex.
    void Add(const PlayerCall& call)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Calls.push_back(call);
    }

    // Returns a copy under the lock, so callers can scan it while the fades keep adding calls.
    std::vector<PlayerCall> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Calls;
    }

private:
    // mutable so that the const Calls can still lock it.
    mutable std::mutex m_Mutex;
    std::vector<PlayerCall> m_Calls;
};

// Records every call in the shared log. Stop and GetCurrentPosition report m_Position, and
// GetCurrentMusicLength reports m_Length; these are atomics because the test sets them while
// manager threads read them.
class FakeMusicPlayer : public VeltaneMusicPlayer {
public:
    explicit FakeMusicPlayer(CallLog& log) : m_Log(log) {}

    bool Initialize() override
    {
        Add({PlayerCall::INITIALIZE});
        return true;
    }
    void Uninitialize() override { Add({PlayerCall::UNINITIALIZE}); }
    void Open(const std::string& path) override { Add({PlayerCall::OPEN, path}); }
    void Close() override { Add({PlayerCall::CLOSE}); }
    void Play(unsigned position, bool loop) override { Add({PlayerCall::PLAY, "", position, loop}); }
    unsigned Stop() override
    {
        Add({PlayerCall::STOP});
        return m_Position.load();
    }
    void SetVolume(float volume) override { Add({PlayerCall::VOLUME, "", 0, false, volume}); }
    unsigned GetCurrentMusicLength() override { return m_Length.load(); }
    unsigned GetCurrentPosition() override { return m_Position.load(); }

    std::atomic<unsigned> m_Length{0};
    std::atomic<unsigned> m_Position{0};

private:
    void Add(const PlayerCall& call) { m_Log.Add(call); }

    CallLog& m_Log;
};

// One line per call, volumes with three decimals: "open a.ogg", "play 0 loop", "volume 1.000".
std::vector<std::string> Render(const std::vector<PlayerCall>& calls)
{
    std::vector<std::string> lines;
    for (const PlayerCall& call : calls) {
        // snprintf cuts a line that would pass 159 characters rather than overrun the buffer.
        char line[160];
        switch (call.kind) {
        case PlayerCall::INITIALIZE:
            std::snprintf(line, sizeof line, "initialize");
            break;
        case PlayerCall::UNINITIALIZE:
            std::snprintf(line, sizeof line, "uninitialize");
            break;
        case PlayerCall::OPEN:
            std::snprintf(line, sizeof line, "open %s", call.path.c_str());
            break;
        case PlayerCall::CLOSE:
            std::snprintf(line, sizeof line, "close");
            break;
        case PlayerCall::PLAY:
            std::snprintf(line, sizeof line, "play %u %s", call.position, call.loop ? "loop" : "once");
            break;
        case PlayerCall::STOP:
            std::snprintf(line, sizeof line, "stop");
            break;
        case PlayerCall::VOLUME:
            // Three decimals make a float such as 0.4f read as "0.400" whatever its binary value.
            std::snprintf(line, sizeof line, "volume %.3f", call.volume);
            break;
        }
        lines.emplace_back(line);
    }
    return lines;
}

// Index of the last call of a kind, -1 when there is none.
int LastOf(const std::vector<PlayerCall>& calls, PlayerCall::Kind kind)
{
    // Scans from the end. The int cast makes an empty list start at -1, so the loop is skipped and
    // -1 is returned.
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i)
        if (calls[i].kind == kind)
            return i;
    return -1;
}

// The volumes set between two calls (exclusive).
std::vector<float> VolumesBetween(const std::vector<PlayerCall>& calls, int from, int to)
{
    std::vector<float> volumes;
    // A from of -1, as LastOf gives when there is no such call, starts the scan at the first call.
    for (int i = from + 1; i < to; ++i)
        if (calls[i].kind == PlayerCall::VOLUME)
            volumes.push_back(calls[i].volume);
    return volumes;
}

class MusicManagerTest : public testing::Test {
protected:
    void Start(unsigned fadeTime, float lowFadeRate = 0.0f)
    {
        // The manager takes ownership of the player; the raw pointer is kept only so tests can set
        // its length and position.
        auto player = std::make_unique<FakeMusicPlayer>(m_Log);
        m_Player = player.get();
        m_Manager.Initialize(fadeTime, lowFadeRate, std::move(player));
    }

    // True once the last piece opened is path, it was played, and its fade in has
    // ended with the manager's volume (the only volume a fade in sets that is not
    // below it) and no stop came after.
    bool WaitForPiece(const std::string& path)
    {
        return test::WaitUntil([&] {
            const std::vector<PlayerCall> calls = m_Log.Calls();
            const int open = LastOf(calls, PlayerCall::OPEN);
            const int play = LastOf(calls, PlayerCall::PLAY);
            const int volume = LastOf(calls, PlayerCall::VOLUME);
            // Each index must follow the one before it: open, then play, then a volume equal to
            // the manager's. Without any stop, LastOf gives -1, which is below any open found.
            return open >= 0 && calls[open].path == path && play > open && volume > play &&
                   calls[volume].volume == m_Manager.GetVolume() && LastOf(calls, PlayerCall::STOP) < open &&
                   !m_Manager.IsFadingIn();
        });
    }

    bool WaitForStop()
    {
        return test::WaitUntil([&] {
            const std::vector<PlayerCall> calls = m_Log.Calls();
            // With no play at all, LastOf gives -1 for PLAY, so any stop is enough.
            return LastOf(calls, PlayerCall::STOP) > LastOf(calls, PlayerCall::PLAY);
        });
    }

    // Declared first, so it is destroyed last, after m_Manager and the FakeMusicPlayer it owns,
    // which still holds a reference to this log.
    CallLog m_Log;
    FakeMusicPlayer* m_Player = nullptr;
    VeltaneMusicManager m_Manager;
};

TEST_F(MusicManagerTest, ChangeOfMusicFadesOutAndStopsTheOldPieceThenOpensAndPlaysTheNewOne)
{
    // A fade time of 0 makes each fade end at once.
    Start(0);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    m_Manager.ZrPlayMusic("b.ogg", 2000, false);
    ASSERT_TRUE(WaitForPiece("b.ogg"));
    m_Manager.Uninitialize();

    // A fade time of 0 ends each fade on its first pass, at the full volume.
    const std::vector<std::string> expected = {"initialize",   "open a.ogg",  "play 0 loop", "volume 1.000",
                                               "volume 1.000", "stop",        "open b.ogg",  "play 2000 once",
                                               "volume 1.000", "uninitialize"};
    EXPECT_EQ(Render(m_Log.Calls()), expected);
}

TEST_F(MusicManagerTest, TheCurrentPieceFromTheStartIsLeftAloneButFromAPositionItFadesOutAndBackIn)
{
    Start(0);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    // Asking for the current piece from 0 leaves no call. Asking for it from 5000 restarts it with
    // stop, open and "play 5000 loop", and the loop flag comes from this later call.
    m_Manager.ZrPlayMusic("a.ogg", 0, false);
    m_Manager.ZrPlayMusic("a.ogg", 5000, true);
    // Waits for the stop first: before it, the old a.ogg already meets every condition of
    // WaitForPiece, which would then return at once.
    ASSERT_TRUE(test::WaitUntil([&] { return LastOf(m_Log.Calls(), PlayerCall::STOP) >= 0; }));
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    m_Manager.Uninitialize();

    const std::vector<std::string> expected = {"initialize",   "open a.ogg",  "play 0 loop", "volume 1.000",
                                               "volume 1.000", "stop",        "open a.ogg",  "play 5000 loop",
                                               "volume 1.000", "uninitialize"};
    EXPECT_EQ(Render(m_Log.Calls()), expected);
}

TEST_F(MusicManagerTest, MusicStartedWhileNothingPlaysOnlyFadesIn)
{
    Start(0);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    // With nothing playing, the fade in does not wait on a fade out.
    EXPECT_FALSE(m_Manager.GetFadeInWaitEnable());
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    m_Manager.Uninitialize();

    EXPECT_EQ(LastOf(m_Log.Calls(), PlayerCall::STOP), -1);
}

TEST_F(MusicManagerTest, StopAndPlayInOneFrameEndWithTheNewPiecePlaying)
{
    Start(0);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    // Each round stops and plays in the same frame, switching between b.ogg and a.ogg; each round
    // must end with the new piece at full volume.
    for (int round = 0; round < 10; ++round) {
        const std::string piece = round % 2 == 0 ? "b.ogg" : "a.ogg";
        m_Manager.ZrStopMusic();
        m_Manager.ZrPlayMusic(piece, 0, true);
        ASSERT_TRUE(WaitForPiece(piece)) << "round " << round;
    }
}

TEST_F(MusicManagerTest, MusicStoppedBeforeItsFadeInBeganIsNotPlayed)
{
    Start(0);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    m_Manager.ZrStopMusic();
    // Returns once a stop follows the last play, or at the first stop if nothing was played.
    ASSERT_TRUE(WaitForStop());
    m_Manager.Uninitialize();

    // The fade in found no current piece, or the piece before the stop took it.
    for (const PlayerCall& call : m_Log.Calls()) {
        if (call.kind == PlayerCall::OPEN) {
            EXPECT_EQ(call.path, "a.ogg");
        }
    }
}

// A looping piece's length, the position when stopped, the fade time, and the position ZrStopMusic
// must return.
struct StopPositionCase {
    unsigned length;
    unsigned position;
    unsigned fadeTime;
    unsigned expected;
};

void PrintTo(const StopPositionCase& stop, std::ostream* out)
{
    *out << stop.position << " of " << stop.length << " ms, fade " << stop.fadeTime << " ms";
}

class MusicManagerStopPosition : public MusicManagerTest, public testing::WithParamInterface<StopPositionCase> {};

TEST_P(MusicManagerStopPosition, StopReturnsWhereThePieceWillBeWhenTheFadeOutEnds)
{
    const StopPositionCase& stop = GetParam();
    Start(stop.fadeTime);
    // Set before ZrPlayMusic, so the values are in place whenever the manager reads them.
    m_Player->m_Length = stop.length;
    m_Player->m_Position = stop.position;
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    // Expected values are position plus fade, wrapped at the length. For example, 59500 + 1000 =
    // 60500 wraps to 500, and 59000 + 1000 gives 0. A fade of 0 returns the position itself, and a
    // length of 0 gives 0.
    EXPECT_EQ(m_Manager.ZrStopMusic(), stop.expected);

    std::string name = "unchanged";
    m_Manager.GetCurrentMusicName(name);
    EXPECT_EQ(name, "");
}

// gtest needs a distinct alphanumeric name for each case; these are built from length, position
// and fade, such as "Length60000At59500Fade1000".
INSTANTIATE_TEST_SUITE_P(Positions, MusicManagerStopPosition,
                         testing::Values(StopPositionCase{60000, 59500, 1000, 500},
                                         StopPositionCase{60000, 1000, 1000, 2000},
                                         StopPositionCase{60000, 59000, 1000, 0},
                                         StopPositionCase{60000, 30000, 0, 30000}, StopPositionCase{0, 0, 1000, 0}),
                         [](const testing::TestParamInfo<StopPositionCase>& info) {
                             return "Length" + std::to_string(info.param.length) + "At" +
                                    std::to_string(info.param.position) + "Fade" + std::to_string(info.param.fadeTime);
                         });

TEST_F(MusicManagerTest, StopWithNothingCurrentReturnsZeroAndQueuesNoFade)
{
    Start(0);
    m_Player->m_Length = 60000;
    // A length and position are set, yet with no piece current, ZrStopMusic returns 0 and only
    // initialize and uninitialize reach the player.
    m_Player->m_Position = 100;
    EXPECT_EQ(m_Manager.ZrStopMusic(), 0u);
    m_Manager.Uninitialize();

    const std::vector<std::string> expected = {"initialize", "uninitialize"};
    EXPECT_EQ(Render(m_Log.Calls()), expected);
}

struct FadeCase {
    float lowFadeRate;
    float volume;
};

void PrintTo(const FadeCase& fade, std::ostream* out)
{
    *out << "low rate " << fade.lowFadeRate << ", volume " << fade.volume;
}

class MusicManagerFadeSteps : public MusicManagerTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(MusicManagerFadeSteps, VolumeRisesFromTheLowVolumeToTheVolumeAndFallsBackBeforeTheStop)
{
    const FadeCase& fade = GetParam();
    // The lowest volume a fade reaches: 0.25 × 0.8 = 0.2 in the second case, 0 in the first.
    const float low = fade.lowFadeRate * fade.volume;
    // A 300 ms fade, so each fade takes several volume steps rather than one.
    Start(300, fade.lowFadeRate);
    m_Manager.SetMusicVolume(fade.volume);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    m_Manager.ZrStopMusic();
    ASSERT_TRUE(WaitForStop());

    const std::vector<PlayerCall> calls = m_Log.Calls();
    const int play = LastOf(calls, PlayerCall::PLAY);
    const int stop = LastOf(calls, PlayerCall::STOP);
    const std::vector<float> volumes = VolumesBetween(calls, play, stop);
    // The fade in ends on the volume, the fade out restores it before the stop.
    ASSERT_GE(volumes.size(), 3u);
    EXPECT_EQ(volumes.back(), fade.volume);
    size_t inEnd = 0;
    // inEnd is the first step at the full volume, where the fade in ends.
    while (volumes[inEnd] != fade.volume)
        ++inEnd;
    // For example, with 0.2 and 0.8 the first step may be at most 0.2 + 0.3 = 0.5.
    EXPECT_LE(volumes.front(), low + (fade.volume - low) / 2) << "the fade in starts near the low volume";
    for (size_t i = 0; i < inEnd; ++i) {
        // The tolerance allows for the float product in low, which the manager may compute with
        // its own rounding.
        EXPECT_GE(volumes[i], low - 1e-6f);
        EXPECT_LT(volumes[i], fade.volume);
        if (i > 0) {
            EXPECT_GE(volumes[i], volumes[i - 1]);
        }
    }
    // Fade out steps lie between the end of the fade in and the final restored value. They never
    // rise and stay strictly above the low volume.
    for (size_t i = inEnd + 1; i + 1 < volumes.size(); ++i) {
        EXPECT_GT(volumes[i], low - 1e-6f);
        EXPECT_LE(volumes[i], fade.volume);
        if (i > inEnd + 1) {
            EXPECT_LE(volumes[i], volumes[i - 1]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MusicManagerFadeSteps, testing::Values(FadeCase{0.0f, 1.0f}, FadeCase{0.25f, 0.8f}),
                         [](const testing::TestParamInfo<FadeCase>& info) {
                             // Rates and volumes are scaled to whole percents, for example
                             // "LowRate25Volume80".
                             return "LowRate" + std::to_string(static_cast<int>(info.param.lowFadeRate * 100)) +
                                    "Volume" + std::to_string(static_cast<int>(info.param.volume * 100));
                         });

TEST_F(MusicManagerTest, VolumeReachesThePlayerAtOnceAndEndsTheNextFade)
{
    Start(0);
    m_Manager.SetMusicVolume(0.4f);
    // With no music playing, the volume still reaches the player at once.
    EXPECT_EQ(Render(m_Log.Calls()).back(), "volume 0.400");
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("a.ogg"));
    // The fade in then ends on 0.4, not 1.0.
    EXPECT_EQ(Render(m_Log.Calls()).back(), "volume 0.400");
}

TEST_F(MusicManagerTest, UninitializeEndsFadesUnderWayAndFadesWaitingForThem)
{
    // A fade time of one minute keeps the fade in under way, so Uninitialize must end it rather
    // than wait for it.
    Start(60000);
    m_Manager.ZrPlayMusic("a.ogg", 0, true);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Manager.IsFadingIn(); }));
    // The fade out waits for the long fade in, the next fade in for the fade out.
    m_Manager.ZrPlayMusic("b.ogg", 0, true);
    m_Manager.Uninitialize();

    const std::vector<PlayerCall> calls = m_Log.Calls();
    // Nothing reaches the player after uninitialize, and no fade is left running.
    EXPECT_EQ(calls.back().kind, PlayerCall::UNINITIALIZE);
    EXPECT_FALSE(m_Manager.IsFadingIn());
    EXPECT_FALSE(m_Manager.IsFadingOut());
}

TEST(MusicManager, CallsBeforeInitializeOrAfterUninitializeDoNothing)
{
    VeltaneMusicManager manager;
    // The first round runs before any Initialize; the second runs after an Initialize and
    // Uninitialize.
    for (int round = 0; round < 2; ++round) {
        manager.ZrPlayMusic("a.ogg", 0, true);
        EXPECT_EQ(manager.ZrStopMusic(), 0u);
        manager.SetMusicVolume(0.5f);
        EXPECT_EQ(manager.GetCurrentMusicLength(), 0u);
        EXPECT_EQ(manager.GetCurrentPosition(), 0u);
        std::string name;
        manager.GetCurrentMusicName(name);
        EXPECT_EQ(name, "");
        manager.Uninitialize();

        CallLog log;
        manager.Initialize(0, 0.0f, std::make_unique<FakeMusicPlayer>(log));
        manager.Uninitialize();
    }
}

TEST_F(MusicManagerTest, FrameLoopCallsRaceTheFadesAndTheLastPieceAskedForPlays)
{
    // Fade time 0 with a low rate of 0.5, so the fades still set volumes below the target.
    Start(0, 0.5f);
    const char* const pieces[] = {"a.ogg", "b.ogg", "c.ogg"};
    for (int i = 0; i < 300; ++i) {
        // Start positions switch between 0 and 1000, and looping is on only for even i.
        m_Manager.ZrPlayMusic(pieces[i % 3], static_cast<unsigned>(i % 2) * 1000, i % 2 == 0);
        m_Manager.SetMusicVolume(static_cast<float>(i % 10) / 10.0f);
        std::string name;
        m_Manager.GetCurrentMusicName(name);
        // The name is the piece just asked for, at once, before any fade has run.
        EXPECT_EQ(name, pieces[i % 3]);
        if (i % 7 == 0)
            m_Manager.ZrStopMusic();
        m_Manager.GetCurrentPosition();
    }
    m_Manager.SetMusicVolume(1.0f);
    // After 300 racing calls, the last piece asked for must end up playing at volume 1.0.
    m_Manager.ZrPlayMusic("last.ogg", 0, true);
    ASSERT_TRUE(WaitForPiece("last.ogg"));
}

} // namespace
} // namespace ns_zarn
