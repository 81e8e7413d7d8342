// The audio player facade on OpenAL's null device: sounds by path, music without
// a piece, the singleton, and calls outside its initialised life.
#include "OpenAlEnvironment.h"
#include "TestFolder.h"
#include "VeltaneAudioPlayer.h"
#include "VeltaneSoundManager.h"
#include "WavBuilder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Registers the null-driver OpenAL environment with gtest at static initialisation, so it is set
// up before any test here runs; the constant is kept only so that the call happens.
const testing::Environment* const AUDIO_PLAYER_DRIVER =
    testing::AddGlobalTestEnvironment(new test::OpenAlEnvironment("null"));

// Writes a mono 16-bit tone of 2205 samples at 22050 Hz, a tenth of a second, and returns its
// path. EXPECT is used rather than ASSERT because gtest's ASSERT needs a function that returns
// void.
std::string WriteTone(const test::TestFolder& folder, const std::string& name)
{
    const test::WavFormat format{1, 1, 22050, 16};
    const std::string path = folder / name;
    EXPECT_TRUE(test::WriteWholeFile(path, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, 22050, 2205))));
    return path;
}

// Every operation, with the answers of a player that has nothing to do.
void ExpectSilentAndEmpty(VeltaneAudioPlayer& player, const std::string& sound)
{
    // Play, pause and stop run in this order so each acts on what the one before would have left;
    // SoundIsStopped must still be false, as nothing was ever played.
    player.ZrPlaySound(sound, true);
    player.ZrPauseSound(sound);
    player.ZrStopSound(sound);
    player.SetSoundVolume(0.5f);
    EXPECT_FALSE(player.SoundIsStopped(sound));
    player.ReleaseSound(sound);
    player.ReleaseStoppedSound();
    player.ReleaseAllSound();
    // The music path need not exist: a player that does nothing never looks at it.
    player.ZrPlayMusic("music.ogg", 0, true);
    player.SetMusicVolume(0.5f);
    EXPECT_EQ(player.ZrStopMusic(), 0u);
    EXPECT_EQ(player.GetCurrentMusicLength(), 0u);
    EXPECT_EQ(player.GetCurrentMusicPosition(), 0u);
    // Seeded with text so the check shows that GetCurrentMusicName clears the name rather than
    // leaving it untouched.
    std::string name = "unchanged";
    player.GetCurrentMusicName(name);
    EXPECT_EQ(name, "");
}

TEST(AudioPlayer, IsTheSingletonForItsLife)
{
    // Before any player is built and after it is destroyed, the singleton pointer is null; inside
    // the scope it is the player itself.
    EXPECT_EQ(VeltaneAudioPlayer::GetSingletonPtr(), nullptr);
    {
        VeltaneAudioPlayer player;
        EXPECT_EQ(VeltaneAudioPlayer::GetSingletonPtr(), &player);
    }
    EXPECT_EQ(VeltaneAudioPlayer::GetSingletonPtr(), nullptr);
}

TEST(AudioPlayer, PlaysStopsAndReleasesSoundsByPath)
{
    test::TestFolder folder;
    const std::string sound = WriteTone(folder, "sound.wav");
    VeltaneAudioPlayer player;
    player.Initialize(1000, 0.0f);

    // SoundIsStopped is false for a path that was never played, not only for one that is playing.
    EXPECT_FALSE(player.SoundIsStopped(sound)) << "never played";
    player.ZrPlaySound(sound, true);
    // A second play of the same path must not add a sound: the count stays at one.
    player.ZrPlaySound(sound, true);
    EXPECT_EQ(player.GetSoundManager()->GetSoundCount(), 1u);
    EXPECT_FALSE(player.SoundIsStopped(sound));
    player.ZrStopSound(sound);
    EXPECT_TRUE(player.SoundIsStopped(sound));
    player.ReleaseStoppedSound();
    // After ReleaseStoppedSound the path is unknown again, so it reads as not stopped.
    EXPECT_FALSE(player.SoundIsStopped(sound)) << "released";
    EXPECT_EQ(player.GetSoundManager()->GetSoundCount(), 0u);
}

TEST(AudioPlayer, StopWithoutMusicReturnsZero)
{
    VeltaneAudioPlayer player;
    player.Initialize(1000, 0.0f);
    EXPECT_EQ(player.ZrStopMusic(), 0u);
    std::string name = "unchanged";
    player.GetCurrentMusicName(name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(player.GetCurrentMusicLength(), 0u);
}

TEST(AudioPlayer, DoesNothingBeforeInitializeAndAfterUninitialize)
{
    test::TestFolder folder;
    const std::string sound = WriteTone(folder, "sound.wav");
    VeltaneAudioPlayer player;
    ExpectSilentAndEmpty(player, sound);

    player.Initialize(1000, 0.0f);
    player.ZrPlaySound(sound, true);
    player.Uninitialize();
    // The second Uninitialize must be harmless, and the sound manager is gone afterwards.
    player.Uninitialize();
    EXPECT_EQ(player.GetSoundManager(), nullptr);
    ExpectSilentAndEmpty(player, sound);
}

} // namespace
} // namespace ns_zarn
