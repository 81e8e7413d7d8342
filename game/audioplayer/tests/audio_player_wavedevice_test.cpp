// The audio player on OpenAL's wave driver, which mixes into a WAV file: what it
// records of a generated tone, at full and at half volume.
#include "OpenAlEnvironment.h"
#include "TestFolder.h"
#include "VeltaneAudioPlayer.h"
#include "VeltaneSoundManager.h"
#include "WaitUntil.h"
#include "WavBuilder.h"
#include "WavFileRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace ns_zarn {
namespace {

constexpr uint32_t RATE = 44100;
constexpr double TONE = 440.0;

const test::TestFolder& Recordings()
{
    static const test::TestFolder folder;
    return folder;
}

std::string RecordingPath()
{
    return Recordings() / "recording.wav";
}

// Stereo 16-bit at the tone's rate, no limiter or dither to change the samples.
std::string WaveDriverConfig()
{
    const std::string path = Recordings() / "alsoft.conf";
    test::WriteWholeFile(path, "[general]\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                               "output-limiter = false\ndither = false\n[wave]\nfile = " +
                                   RecordingPath() + "\n");
    return path;
}

const testing::Environment* const OPENAL_DRIVER =
    testing::AddGlobalTestEnvironment(new test::OpenAlEnvironment("wave", WaveDriverConfig()));

// The left channel of what the device recorded while the player played the tone
// twice at the volume; the device writes its file until it is closed.
std::vector<int16_t> RecordTone(float volume)
{
    const std::string tone = Recordings() / "tone.wav";
    const test::WavFormat format{1, 1, RATE, 16};
    EXPECT_TRUE(test::WriteWholeFile(tone, test::CanonicalWav(format, test::ToneSamples16(TONE, 0.5, RATE, RATE / 4))));

    VeltaneAudioPlayer player;
    player.Initialize(1000, 0.0f);
    player.SetSoundVolume(volume);
    for (int round = 0; round < 2; ++round) {
        player.ZrPlaySound(tone, false);
        EXPECT_TRUE(test::WaitUntil([&] { return player.SoundIsStopped(tone); }));
        EXPECT_EQ(player.GetSoundManager()->GetSoundCount(), 1u) << "one source per path";
    }
    player.ReleaseStoppedSound();
    EXPECT_EQ(player.GetSoundManager()->GetSoundCount(), 0u) << "stopped sounds released";
    player.Uninitialize();

    WavFileRecorder recording;
    std::unique_ptr<char[]> data;
    EXPECT_TRUE(recording.Open(RecordingPath()));
    EXPECT_TRUE(recording.GetAudioDataBuffer(data));
    EXPECT_EQ(recording.GetAudioChannels(), 2u);
    EXPECT_EQ(recording.GetAudioBitsPerSample(), 16u);
    std::vector<int16_t> left;
    const auto* frames = reinterpret_cast<const unsigned char*>(data.get());
    for (uint32_t i = 0; i + 4 <= recording.GetAudioDataSize(); i += 4)
        left.push_back(static_cast<int16_t>(frames[i] | frames[i + 1] << 8));
    return left;
}

int Peak(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The frequency, in steps of 5 Hz from 100 Hz to 2000 Hz, with the most energy in
// a stretch of the first sound in the recording.
double DominantFrequency(const std::vector<int16_t>& samples)
{
    const int threshold = Peak(samples) / 4;
    size_t start = 0;
    while (start < samples.size() && std::abs(static_cast<int>(samples[start])) < threshold)
        ++start;
    start += 1000; // past the gain ramp at the start of the sound
    const size_t length = 8192;
    if (start + length > samples.size())
        return 0.0;
    const double pi = std::acos(-1.0);
    double best = 0.0;
    double bestEnergy = -1.0;
    for (double frequency = 100.0; frequency <= 2000.0; frequency += 5.0) {
        double re = 0.0;
        double im = 0.0;
        for (size_t i = 0; i < length; ++i) {
            const double phase = 2.0 * pi * frequency * static_cast<double>(i) / RATE;
            re += samples[start + i] * std::cos(phase);
            im += samples[start + i] * std::sin(phase);
        }
        const double energy = re * re + im * im;
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = frequency;
        }
    }
    return best;
}

TEST(AudioPlayerOnWaveDevice, RecordedToneHasItsDominantFrequencyAt440Hz)
{
    const std::vector<int16_t> recording = RecordTone(1.0f);
    ASSERT_GT(Peak(recording), 1000);
    EXPECT_EQ(DominantFrequency(recording), TONE);
}

TEST(AudioPlayerOnWaveDevice, HalfTheVolumeHalvesTheRecordedAmplitude)
{
    const int full = Peak(RecordTone(1.0f));
    const int half = Peak(RecordTone(0.5f));
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.02);
}

} // namespace
} // namespace ns_zarn
