// The audio player where OpenAL finds no sound device: sounds stay silent and no
// call fails; music is not affected.
#include "OpenAlEnvironment.h"
#include "TestFolder.h"
#include "VeltaneAudioPlayer.h"
#include "VeltaneSoundManager.h"
#include "WavBuilder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// A driver OpenAL does not have: opening the default device fails.
const testing::Environment* const OPENAL_DRIVER =
    testing::AddGlobalTestEnvironment(new test::OpenAlEnvironment("no-such-driver"));

TEST(AudioPlayerWithoutDevice, SoundsAreSilentAndEveryCallDoesNothing)
{
    test::TestFolder folder;
    const std::string sound = folder / "sound.wav";
    const test::WavFormat format{1, 1, 22050, 16};
    ASSERT_TRUE(test::WriteWholeFile(sound, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, 22050, 2205))));

    VeltaneAudioPlayer player;
    player.Initialize(1000, 0.0f);
    EXPECT_FALSE(player.GetSoundManager()->IsAudible());

    player.SetSoundVolume(0.5f);
    player.ZrPlaySound(sound, true);
    EXPECT_EQ(player.GetSoundManager()->GetSoundCount(), 0u);
    player.ZrPauseSound(sound);
    player.ZrStopSound(sound);
    EXPECT_FALSE(player.SoundIsStopped(sound));
    player.ReleaseSound(sound);
    player.ReleaseStoppedSound();
    player.ReleaseAllSound();

    EXPECT_EQ(player.ZrStopMusic(), 0u);
    player.Uninitialize();
}

} // namespace
} // namespace ns_zarn
