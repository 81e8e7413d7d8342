// The sound manager on OpenAL's null device: one source per path, volumes, the
// release of stopped sounds, the formats of the buffers, the sounds it does not play
// and why, and the bounds of its sources and samples.
#include "AudioFileBounds.h"
#include "LogCapture.h"
#include "OpenAlEnvironment.h"
#include "ServedGame.h"
#include "TextCount.h"
#include "TestFolder.h"
#include "VeltaneSoundManager.h"
#include "WaitUntil.h"
#include "WavBuilder.h"
#include "WavFileRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

// AddGlobalTestEnvironment takes ownership of the environment and runs its setup before the first
// test and its teardown after the last; keeping the result in a namespace-scope constant makes the
// registration happen during static initialization, before any test starts.
const testing::Environment* const SOUND_MANAGER_DRIVER =
    testing::AddGlobalTestEnvironment(new test::OpenAlEnvironment("null"));

using test::MONO16;

// Each test gets its own folder and its own manager. Members are destroyed in reverse order, so
// the manager, with its sources and buffers, goes before the folder that holds the files.
class SoundManagerTest : public testing::Test {
protected:
    // An assertion that fails in SetUp skips the test body, so no test runs on a manager that did
    // not initialize.
    void SetUp() override { ASSERT_TRUE(m_Manager.Initialize()); }

    // A WAV file of a short tone; 0.05 s plays to its end quickly.
    std::string WriteTone(const std::string& name, const test::WavFormat& format = MONO16, double seconds = 0.05)
    {
        // Truncated to whole frames: at 11025 Hz, 0.05 s gives 551.25, so 551 frames.
        const uint32_t frames = static_cast<uint32_t>(format.sampleRate * seconds);
        // The tone has two bytes per sample and one sample per channel in each frame.
        std::string samples = test::ToneSamples16(440.0, 0.5, format.sampleRate, frames * format.channels);
        // Fits the tone to the format's byte count: unchanged for 16 bits, cut to its first half
        // for 8 bits (551 stereo frames: 2204 bytes become 1102), padded with zero bytes for wider
        // samples.
        samples.resize(static_cast<size_t>(frames) * format.channels * format.bitsPerSample / 8, '\0');
        const std::string path = m_Folder / name;
        // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions
        // returning void; a failed write still fails the test.
        EXPECT_TRUE(test::WriteWholeFile(path, test::CanonicalWav(format, samples)));
        return path;
    }

    // The path must already have a source: the pointer from GetSoundSource is used unchecked, so
    // callers assert it first.
    ALint SourceState(const std::string& path) const
    {
        // 0 is none of OpenAL's source states, so a query that writes nothing matches no expected
        // state.
        ALint state = 0;
        alGetSourcei(m_Manager.GetSoundSource(path)->GetSource(), AL_SOURCE_STATE, &state);
        return state;
    }

    ALfloat SourceGain(const std::string& path) const
    {
        // A gain is never negative, so a query that writes nothing fails any expectation of a real
        // gain.
        ALfloat gain = -1.0f;
        alGetSourcef(m_Manager.GetSoundSource(path)->GetSource(), AL_GAIN, &gain);
        return gain;
    }

    test::TestFolder m_Folder;
    VeltaneSoundManager m_Manager;
};

TEST_F(SoundManagerTest, PlayingAPathAgainReplaysItsSourceWithoutReadingTheFile)
{
    const std::string path = WriteTone("a.wav");
    m_Manager.ZrPlaySound(path, true);
    VeltaneSoundSource* source = m_Manager.GetSoundSource(path);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(SourceState(path), AL_PLAYING);

    // With the file gone, the second play can only come from what the manager already holds.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    m_Manager.ZrStopSound(path);
    // Replays the same source with looping now off: the flag of each play is applied to the
    // existing source.
    m_Manager.ZrPlaySound(path, false);

    EXPECT_EQ(m_Manager.GetSoundCount(), 1u);
    EXPECT_EQ(m_Manager.GetSoundSource(path), source);
    // Starts at AL_TRUE so only a source really set not to loop passes.
    ALint looping = AL_TRUE;
    alGetSourcei(source->GetSource(), AL_LOOPING, &looping);
    EXPECT_EQ(looping, AL_FALSE);
}

TEST_F(SoundManagerTest, VolumeIsTheGainOfEverySourceNowAndLater)
{
    // Set before any source exists: the first source must take the current volume when it is made.
    m_Manager.SetVolume(0.5f);
    const std::string first = WriteTone("first.wav");
    m_Manager.ZrPlaySound(first, true);
    EXPECT_FLOAT_EQ(SourceGain(first), 0.5f);

    // Applied to the source already playing as well as to the next one made.
    m_Manager.SetVolume(0.25f);
    const std::string second = WriteTone("second.wav");
    m_Manager.ZrPlaySound(second, true);
    EXPECT_FLOAT_EQ(SourceGain(first), 0.25f);
    EXPECT_FLOAT_EQ(SourceGain(second), 0.25f);
}

TEST_F(SoundManagerTest, SoundsStopAtTheirEndOrWhenStoppedAndOnlyStoppedOnesAreReleased)
{
    // Four sounds in the four states the manager tells apart: looping, paused, stopped by the
    // game, and ended by playing once to its end.
    const std::string looping = WriteTone("looping.wav");
    const std::string paused = WriteTone("paused.wav");
    const std::string stopped = WriteTone("stopped.wav");
    const std::string ended = WriteTone("ended.wav");
    m_Manager.ZrPlaySound(looping, true);
    m_Manager.ZrPlaySound(paused, true);
    m_Manager.ZrPauseSound(paused);
    m_Manager.ZrPlaySound(stopped, true);
    m_Manager.ZrStopSound(stopped);
    m_Manager.ZrPlaySound(ended, false);

    // A path with no sound reads as not stopped, so "stopped" is only said of a sound the manager
    // holds.
    EXPECT_FALSE(m_Manager.SoundIsStopped("never played.wav"));
    EXPECT_FALSE(m_Manager.SoundIsStopped(looping));
    // Paused is not stopped, which is why the release below keeps the paused sound.
    EXPECT_FALSE(m_Manager.SoundIsStopped(paused));
    EXPECT_TRUE(m_Manager.SoundIsStopped(stopped));
    // The non-looping tone lasts 0.05 s and ends on its own, so the test polls for its end rather
    // than checking at once.
    ASSERT_TRUE(test::WaitUntil([&] { return m_Manager.SoundIsStopped(ended); }));

    // Only the stopped and the ended sounds go, leaving 2 of the 4.
    m_Manager.ReleaseStoppedSound();
    EXPECT_EQ(m_Manager.GetSoundCount(), 2u);
    EXPECT_NE(m_Manager.GetSoundSource(looping), nullptr);
    EXPECT_NE(m_Manager.GetSoundSource(paused), nullptr);
    // Once released, the stopped path has no sound and so reads as not stopped, like a path never
    // played.
    EXPECT_FALSE(m_Manager.SoundIsStopped(stopped));
}

TEST_F(SoundManagerTest, ReleasingASoundDeletesItsSourceAndItsBuffer)
{
    const std::string one = WriteTone("one.wav");
    const std::string two = WriteTone("two.wav");
    m_Manager.ZrPlaySound(one, true);
    m_Manager.ZrPlaySound(two, true);
    // The OpenAL names are read before any release, since GetSoundSource returns nullptr for a
    // released path.
    const ALuint oneSource = m_Manager.GetSoundSource(one)->GetSource();
    const ALuint oneBuffer = m_Manager.GetSoundSource(one)->GetBuffer()->Getbuffer();
    const ALuint twoSource = m_Manager.GetSoundSource(two)->GetSource();
    const ALuint twoBuffer = m_Manager.GetSoundSource(two)->GetBuffer()->Getbuffer();

    m_Manager.ReleaseSound(one);
    EXPECT_EQ(m_Manager.GetSoundSource(one), nullptr);
    EXPECT_FALSE(alIsSource(oneSource));
    // The buffer goes with its sound, while the other sound's buffer stays.
    EXPECT_FALSE(alIsBuffer(oneBuffer));
    EXPECT_TRUE(alIsBuffer(twoBuffer));

    m_Manager.ReleaseAllSound();
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
    EXPECT_FALSE(alIsSource(twoSource));
    EXPECT_FALSE(alIsBuffer(twoBuffer));
    // alGetError reports the first error since it was last called, so this covers every OpenAL
    // call of the test.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(SoundManagerTest, UnknownPathsAreIgnored)
{
    // Stop, pause and release of an unknown path do nothing and make no sound.
    m_Manager.ZrStopSound("unknown.wav");
    m_Manager.ZrPauseSound("unknown.wav");
    m_Manager.ReleaseSound("unknown.wav");
    EXPECT_FALSE(m_Manager.SoundIsStopped("unknown.wav"));
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
}

TEST_F(SoundManagerTest, FilesWithoutSamplesMakeNoSource)
{
    const std::string noData = m_Folder / "no data.wav";
    const std::string empty = m_Folder / "empty.wav";
    // A RIFF file with a format chunk but no data chunk.
    ASSERT_TRUE(test::WriteWholeFile(noData, test::RiffWave(test::FormatChunk(MONO16))));
    ASSERT_TRUE(test::WriteWholeFile(empty, ""));

    // A path with no file at all is treated like the two files without samples.
    for (const std::string& path : {noData, empty, m_Folder / "missing.wav"}) {
        m_Manager.ZrPlaySound(path, false);
        EXPECT_EQ(m_Manager.GetSoundSource(path), nullptr) << path;
    }
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
}

// In a player the game's folder is served at the game's file gate: a sound whose file
// leads out of it, or that is no regular file, is not read, and named with the reason.
TEST_F(SoundManagerTest, SoundsTheGameGateRefusesAreNotReadAndNamed)
{
    // The audio player's log lines are read back from this capture.
    test::LogCapture log("VeltaneAudioPlayer");
    // The gate serves only m_Folder while it lives; outside is a folder of its own that it does
    // not serve.
    const test::ServedGame gate({m_Folder.Path()});
    const test::TestFolder outside;
    const std::string inside = WriteTone("inside.wav");
    // A copy of a playable tone, so that outside/home.wav is refused for where it lies and not for
    // what it holds.
    ASSERT_TRUE(test::WriteWholeFile(outside / "home.wav", test::ReadWholeFile(inside)));
    // A link spelled inside the folder but leading out of it; linked-in.wav, leading back inside,
    // must play below.
    std::filesystem::create_symlink(outside / "home.wav", m_Folder / "linked-out.wav");
    std::filesystem::create_symlink(inside, m_Folder / "linked-in.wav");
    // A named pipe: opening it for reading blocks until a writer comes, so it must be refused by
    // its type before any read.
    ASSERT_EQ(mkfifo((m_Folder / "pipe.wav").c_str(), 0600), 0);
    struct Refused {
        std::string path;
        const char* why;
    };
    // The folder itself is refused like the pipe, and a missing file gets a reason of its own.
    const Refused sounds[] = {
        {m_Folder / "linked-out.wav", "it leads out of the folders it belongs to"},
        {outside / "home.wav", "it leads out of the folders it belongs to"},
        {m_Folder / "pipe.wav", "it is not a regular file"},
        {m_Folder.Path(), "it is not a regular file"},
        {m_Folder / "missing.wav", "it is missing"},
    };
    for (const Refused& sound : sounds) {
        m_Manager.ZrPlaySound(sound.path, false);
        EXPECT_EQ(m_Manager.GetSoundSource(sound.path), nullptr) << sound.path;
        EXPECT_TRUE(log.Contains("The sound \"" + sound.path + "\" is not played: " + sound.why)) << log.Text();
    }
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
    // A plain file and a link that stays inside the folder both play.
    for (const std::string& path : {inside, m_Folder / "linked-in.wav"}) {
        m_Manager.ZrPlaySound(path, false);
        EXPECT_NE(m_Manager.GetSoundSource(path), nullptr) << path;
    }
}

// A sound is read whole into memory: a file past the bound of a sound is refused by
// its size (sparse files here), named once with its size and the bound, and never
// read, be it a whole WAV or a RIFF header followed by nothing but zeros, whose chunks
// a reader would walk eight bytes at a time. The refusal is said with the others of
// the game's files: on standard error where the log configuration names no logger of
// the sounds.
TEST_F(SoundManagerTest, SoundsPastTheirBoundAreRefusedByTheirSizeAndNamedOnce)
{
    // Two sparse files: a real WAV stretched one byte past SOUND_FILE_BOUND, and "RIFF" followed
    // by zeros up to 3 << 30 = 3221225472 bytes, past the largest signed 32-bit value.
    const struct {
        const char* name;
        std::string content;
        uint64_t size;
    } sounds[] = {
        {"long tone.wav", test::ReadWholeFile(WriteTone("tone.wav")), SOUND_FILE_BOUND.bytes + 1},
        {"riff and zeros.wav", "RIFF", uint64_t{3} << 30},
    };
    // Once with the audio player's logger captured, once with only another library's logger
    // captured, where the refusals must reach standard error instead.
    for (const bool audioLogger : {true, false}) {
        SCOPED_TRACE(audioLogger ? "a log of the sounds" : "no log of the sounds");
        // Each run names its sounds afresh.
        const test::ServedGame gate({m_Folder.Path()});
        test::LogCapture log(audioLogger ? "VeltaneAudioPlayer" : "AnotherLibrary");
        // Standard error is captured in both runs; each CaptureStderr is ended by one
        // GetCapturedStderr so the next run can capture again.
        testing::internal::CaptureStderr();
        for (const auto& sound : sounds) {
            const std::string path = m_Folder / sound.name;
            ASSERT_TRUE(test::WriteWholeFile(path, sound.content));
            // Extends the file with zeros to its size; the written content stays at its start.
            std::filesystem::resize_file(path, sound.size);
            m_Manager.ZrPlaySound(path, false);
            // Played twice: the refusal must still be said only once.
            m_Manager.ZrPlaySound(path, false);
            EXPECT_EQ(m_Manager.GetSoundSource(path), nullptr) << path;
        }
        const std::string said = audioLogger ? log.Text() : testing::internal::GetCapturedStderr();
        // In the logger run standard error is read only to end the capture.
        if (audioLogger)
            testing::internal::GetCapturedStderr();
        for (const auto& sound : sounds) {
            const std::string path = m_Folder / sound.name;
            // Exactly one line per sound over both plays, with the size in bytes the file holds,
            // 3221225472 for the zeros.
            EXPECT_EQ(test::CountOf(said, "The sound \"" + path + "\" is not played: it holds " +
                                              std::to_string(sound.size) +
                                              " bytes, more than the 64 MiB a sound may have."),
                      1u)
                << said;
        }
    }
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
}

TEST_F(SoundManagerTest, TrailingPartOfASampleFrameIsDroppedAndTheRestPlays)
{
    const std::string path = m_Folder / "odd.wav";
    // 1000 samples of 16 bits are 2000 bytes; the extra "x" makes 2001, half a sample over.
    const std::string samples = test::ToneSamples16(440.0, 0.5, MONO16.sampleRate, 1000) + "x";
    ASSERT_TRUE(test::WriteWholeFile(path, test::CanonicalWav(MONO16, samples)));
    m_Manager.ZrPlaySound(path, true);
    ASSERT_NE(m_Manager.GetSoundSource(path), nullptr);

    ALint size = -1;
    alGetBufferi(m_Manager.GetSoundSource(path)->GetBuffer()->Getbuffer(), AL_SIZE, &size);
    // 1000 frames of 2 bytes: the odd byte is not loaded.
    EXPECT_EQ(size, 2000);
    EXPECT_EQ(SourceState(path), AL_PLAYING);
}

// A WAV format and the bits and channels OpenAL must report for the buffer made from it.
struct BufferFormatCase {
    test::WavFormat format;
    ALint bits; // as OpenAL stores the samples
    ALint channels;
};

// gtest finds this through argument-dependent lookup to print a parameter in failure messages.
void PrintTo(const BufferFormatCase& format, std::ostream* out)
{
    *out << format.format.bitsPerSample << " bits, " << format.format.channels << " channels";
}

// Inherits the SetUp of SoundManagerTest, so each parameter gets a freshly initialized manager.
class SoundBufferFormats : public SoundManagerTest, public testing::WithParamInterface<BufferFormatCase> {};

TEST_P(SoundBufferFormats, BitsAndChannelsChooseTheBufferFormat)
{
    const BufferFormatCase& wanted = GetParam();
    const std::string path = WriteTone("format.wav", wanted.format);
    m_Manager.ZrPlaySound(path, false);
    VeltaneSoundSource* source = m_Manager.GetSoundSource(path);
    ASSERT_NE(source, nullptr);

    const ALuint buffer = source->GetBuffer()->Getbuffer();
    ALint size = -1;
    ALint bits = 0;
    ALint channels = 0;
    ALint frequency = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    alGetBufferi(buffer, AL_BITS, &bits);
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    EXPECT_EQ(bits, wanted.bits);
    EXPECT_EQ(channels, wanted.channels);
    EXPECT_EQ(frequency, static_cast<ALint>(wanted.format.sampleRate));
    EXPECT_GT(size, 0);
}

// 8 and 16 bits, mono and stereo, each pair at one sample rate.
INSTANTIATE_TEST_SUITE_P(Formats, SoundBufferFormats,
                         testing::Values(BufferFormatCase{{1, 1, 11025, 8}, 8, 1},
                                         BufferFormatCase{{1, 2, 11025, 8}, 8, 2},
                                         BufferFormatCase{{1, 1, 22050, 16}, 16, 1},
                                         BufferFormatCase{{1, 2, 44100, 16}, 16, 2}),
                         [](const testing::TestParamInfo<BufferFormatCase>& info) {
                             // Names each case after its bits and channels, such as
                             // "8Bits2Channels"; gtest needs the names unique and made of letters,
                             // digits and underscores, which the four pairs give.
                             return std::to_string(info.param.format.bitsPerSample) + "Bits" +
                                    std::to_string(info.param.format.channels) + "Channels";
                         });

// The chunks of a file in any order RIFF allows: the samples before their format, and
// metadata between them.
TEST_F(SoundManagerTest, SamplesBeforeTheirFormatPlay)
{
    // 2000 mono 16-bit samples, 4000 bytes.
    const std::string samples = test::ToneSamples16(440.0, 0.5, MONO16.sampleRate, 2000);
    const std::string path = m_Folder / "data first.wav";
    // The data chunk first, then a LIST chunk, then the format: the reader must find the format
    // after the samples and step over the chunk it does not use.
    ASSERT_TRUE(test::WriteWholeFile(
        path, test::RiffWave(test::Chunk("data", samples) + test::Chunk("LIST", "INFO") + test::FormatChunk(MONO16))));
    m_Manager.ZrPlaySound(path, true);
    ASSERT_NE(m_Manager.GetSoundSource(path), nullptr);
    const ALuint buffer = m_Manager.GetSoundSource(path)->GetBuffer()->Getbuffer();
    ALint size = -1;
    ALint frequency = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    // All 4000 bytes are loaded at the format's rate, though the samples come before the format.
    EXPECT_EQ(size, 4000);
    EXPECT_EQ(frequency, static_cast<ALint>(MONO16.sampleRate));
    EXPECT_EQ(SourceState(path), AL_PLAYING);
}

// count chunks of the given body, each with its pad byte when odd, then the format and
// the samples.
std::string FileOfChunks(size_t count, const std::string& body)
{
    // Each chunk header is 8 bytes, so an empty-bodied junk chunk is 8 bytes and one with "x" is
    // 10: header, byte and pad.
    std::string chunks;
    for (size_t chunk = 0; chunk < count; ++chunk)
        chunks += test::Chunk("junk", body);
    // 400 zero bytes: 200 frames of mono 16-bit silence after the format.
    return test::RiffWave(chunks + test::FormatChunk(MONO16) + test::Chunk("data", std::string(400, '\0')));
}

// The chunk walk stops at its bound, not at the size of the file: the format and the
// samples among the first chunks play, one chunk further they do not, and a plain file
// of the same size plays.
TEST_F(SoundManagerTest, FormatAndSamplesPlayWithinTheChunkBound)
{
    const test::ServedGame gate({m_Folder.Path()});
    test::LogCapture log("VeltaneAudioPlayer");
    const std::string within = m_Folder / "within.wav";
    const std::string past = m_Folder / "past.wav";
    const std::string plain = m_Folder / "plain.wav";
    // MAX_CHUNKS - 2 junk chunks plus the format and the data make MAX_CHUNKS chunks after the
    // RIFF header, the data chunk being the last of them.
    ASSERT_TRUE(test::WriteWholeFile(within, FileOfChunks(WavFileRecorder::MAX_CHUNKS - 2, "")));
    // One junk chunk more pushes the data chunk to number MAX_CHUNKS + 1.
    ASSERT_TRUE(test::WriteWholeFile(past, FileOfChunks(WavFileRecorder::MAX_CHUNKS - 1, "")));
    const size_t pastSize = std::filesystem::file_size(past);
    // A canonical WAV has a 44-byte head, so these samples make the file exactly as long as
    // past.wav: its size alone cannot be why past.wav is refused.
    ASSERT_TRUE(test::WriteWholeFile(plain, test::CanonicalWav(MONO16, std::string(pastSize - 44, '\0'))));
    ASSERT_EQ(std::filesystem::file_size(plain), pastSize);

    for (const std::string& path : {within, plain}) {
        m_Manager.ZrPlaySound(path, true);
        ASSERT_NE(m_Manager.GetSoundSource(path), nullptr) << path;
        EXPECT_EQ(SourceState(path), AL_PLAYING) << path;
    }
    m_Manager.ZrPlaySound(past, true);
    EXPECT_EQ(m_Manager.GetSoundSource(past), nullptr);
    EXPECT_TRUE(log.Contains("The sound \"" + past +
                             "\" is not played: its format and samples are not among its "
                             "first 1024 chunks."))
        << log.Text();
}

// A sound that is not played is never silently silent: it makes no source, and it is
// named once with the reason, however often the game asks for it.
TEST_F(SoundManagerTest, SoundsThatCannotPlayAreNamedOnceWithTheReason)
{
    const test::ServedGame gate({m_Folder.Path()});
    test::LogCapture log("VeltaneAudioPlayer");
    // 400 bytes of silence, whole frames in every format below.
    const std::string samples(400, '\0');
    const auto wav = [&](const test::WavFormat& format) { return test::CanonicalWav(format, samples); };
    // The one reason shared by the two files whose format and samples lie past the chunk bound.
    const std::string chunks = "its format and samples are not among its first 1024 chunks";
    // 0x80000000 is 2147483648, one past the largest signed 32-bit value; 0xFFFFFFFF is
    // 4294967295, the largest unsigned one; 65535 is the most bits the 16-bit field holds. Empty
    // chunks are 8 bytes each, one-byte ones 10 with their pad byte.
    const struct {
        const char* name;
        std::string file;
        std::string why;
    } sounds[] = {
        {"rate 0.wav", wav({1, 1, 0, 16}), "its sample rate of 0 Hz is not one OpenAL plays"},
        {"rate past a signed size.wav", wav({1, 1, 0x80000000u, 16}),
         "its sample rate of 2147483648 Hz is not one OpenAL plays"},
        {"rate of all bits.wav", wav({1, 1, 0xFFFFFFFFu, 16}),
         "its sample rate of 4294967295 Hz is not one OpenAL plays"},
        {"24 bits.wav", wav({1, 1, 48000, 24}),
         "its samples have 24 bits and 1 channel, where 8 or 16 bits and 1 or 2 channels play"},
        {"4 channels.wav", wav({1, 4, 44100, 16}),
         "its samples have 16 bits and 4 channels, where 8 or 16 bits and 1 or 2 channels play"},
        {"65535 bits.wav", wav({1, 1, 22050, 65535}),
         "its samples have 65535 bits and 1 channel, where 8 or 16 bits and 1 or 2 channels play"},
        {"no format.wav", test::RiffWave(test::Chunk("data", samples)), "it has no format chunk"},
        {"no samples.wav", test::RiffWave(test::FormatChunk(MONO16)), "it holds no samples"},
        {"empty samples.wav", test::RiffWave(test::FormatChunk(MONO16) + test::Chunk("data", "")),
         "it holds no samples"},
        {"empty.wav", "", "it holds no samples"},
        {"empty chunks.wav", FileOfChunks(WavFileRecorder::MAX_CHUNKS, ""), chunks},
        {"one-byte chunks.wav", FileOfChunks(WavFileRecorder::MAX_CHUNKS, "x"), chunks},
    };
    for (const auto& sound : sounds) {
        const std::string path = m_Folder / sound.name;
        ASSERT_TRUE(test::WriteWholeFile(path, sound.file));
        // Played twice, once looping and once not, yet each path must be named only once.
        m_Manager.ZrPlaySound(path, false);
        m_Manager.ZrPlaySound(path, true);
        EXPECT_EQ(m_Manager.GetSoundSource(path), nullptr) << path;
    }
    EXPECT_EQ(m_Manager.GetSoundCount(), 0u);
    for (const auto& sound : sounds) {
        const std::string path = m_Folder / sound.name;
        // The reason ends with a period and appears exactly once.
        EXPECT_EQ(test::CountOf(log.Text(), "The sound \"" + path + "\" is not played: " + sound.why + "."), 1u)
            << log.Text();
    }
}

// OpenAL has a fixed number of sources. A sound past them is not given a dead source
// for good: it is named, and played once a source is free, the sounds that have
// stopped let go for it.
TEST_F(SoundManagerTest, SoundsPastTheSourcesAreNamedAndPlayOnceASourceIsFree)
{
    const test::ServedGame gate({m_Folder.Path()});
    test::LogCapture log("VeltaneAudioPlayer");
    std::vector<std::string> paths;
    // 300 sounds, meant to outnumber OpenAL's sources, which the ASSERT below checks; looping
    // keeps every source busy for the whole test.
    for (int sound = 0; sound < 300; ++sound)
        paths.push_back(WriteTone("sound " + std::to_string(sound) + ".wav"));
    for (const std::string& path : paths)
        m_Manager.ZrPlaySound(path, true);
    std::vector<std::string> refused;
    // The number of sources is OpenAL's, so the refused sounds are found rather than counted in
    // advance.
    for (const std::string& path : paths) {
        if (m_Manager.GetSoundSource(path) == nullptr)
            refused.push_back(path);
        else
            EXPECT_EQ(SourceState(path), AL_PLAYING) << path;
    }
    ASSERT_FALSE(refused.empty()) << "OpenAL had a source for every sound";
    // Every path either holds a source or was refused.
    EXPECT_EQ(m_Manager.GetSoundCount() + refused.size(), paths.size());
    for (const std::string& path : refused) {
        // Played again while every source is still busy: no source, and no second line.
        m_Manager.ZrPlaySound(path, true);
        EXPECT_EQ(m_Manager.GetSoundSource(path), nullptr) << path;
        EXPECT_EQ(test::CountOf(log.Text(), "The sound \"" + path +
                                                "\" is not played: every sound source of OpenAL is playing another "
                                                "sound; it is tried again when it is played next."),
                  1u)
            << path;
    }

    // Stopping one sound lets its source be taken by the next play.
    m_Manager.ZrStopSound(paths.front());
    m_Manager.ZrPlaySound(refused.front(), true);
    ASSERT_NE(m_Manager.GetSoundSource(refused.front()), nullptr);
    EXPECT_EQ(SourceState(refused.front()), AL_PLAYING);
    EXPECT_EQ(m_Manager.GetSoundSource(paths.front()), nullptr) << "the stopped sound is let go";
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// Each way of writing the path of one file (".", "..", doubled slashes, a link) plays
// the one copy of its samples, each through a source of its own.
TEST_F(SoundManagerTest, EverySpellingOfAFilePlaysTheSamplesHeldOnce)
{
    // audio/sub must exist: the file system resolves "sub/.." by entering sub.
    std::filesystem::create_directories(m_Folder / "audio/sub");
    const std::string path = WriteTone("audio/x.wav");
    std::filesystem::create_symlink(path, m_Folder / "audio/link.wav");
    const std::string folder = m_Folder / "audio";
    // Five spellings of one file: plain, with ".", with a doubled slash, through sub and back, and
    // through a link.
    const std::string spellings[] = {path, folder + "/./x.wav", folder + "//x.wav", folder + "/sub/../x.wav",
                                     folder + "/link.wav"};
    for (const std::string& spelling : spellings)
        m_Manager.ZrPlaySound(spelling, true);

    // The buffer of the plain spelling, which every other spelling must share.
    const ALuint buffer = m_Manager.GetSoundSource(path)->GetBuffer()->Getbuffer();
    for (const std::string& spelling : spellings) {
        ASSERT_NE(m_Manager.GetSoundSource(spelling), nullptr) << spelling;
        EXPECT_EQ(m_Manager.GetSoundSource(spelling)->GetBuffer()->Getbuffer(), buffer) << spelling;
        EXPECT_EQ(SourceState(spelling), AL_PLAYING) << spelling;
    }
    EXPECT_EQ(m_Manager.GetSoundCount(), std::size(spellings));
    // The samples count once, not five times: the file's size less its WAV head.
    EXPECT_EQ(m_Manager.GetHeldSampleBytes(), std::filesystem::file_size(path) - WAV_FILE_HEAD_SIZE);

    // The samples go with the last sound that plays them.
    for (size_t sound = 1; sound < std::size(spellings); ++sound)
        m_Manager.ReleaseSound(spellings[sound]);
    // Four spellings released; the buffer stays for the fifth.
    EXPECT_TRUE(alIsBuffer(buffer));
    m_Manager.ReleaseSound(path);
    EXPECT_FALSE(alIsBuffer(buffer));
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// The samples held have a bound: the sounds that have stopped are let go to make room,
// and a sound that still finds none is named and tried again when it is played next.
TEST(SoundManagerHeldSamples, StoppedSoundsMakeRoomAndASoundWithoutRoomIsNamed)
{
    const test::TestFolder folder;
    const test::ServedGame gate({folder.Path()});
    test::LogCapture log("VeltaneAudioPlayer");
    // A manager bounded to 1 << 20 = 1048576 bytes of samples, 1 MiB.
    VeltaneSoundManager manager(uint64_t{1} << 20);
    ASSERT_TRUE(manager.Initialize());
    std::vector<std::string> paths;
    for (int sound = 0; sound < 4; ++sound) {
        paths.push_back(folder / ("sound " + std::to_string(sound) + ".wav"));
        // Each file holds 300000 bytes of samples.
        ASSERT_TRUE(test::WriteWholeFile(paths.back(), test::CanonicalWav(MONO16, std::string(300000, '\0'))));
    }
    for (size_t sound = 0; sound < 3; ++sound)
        manager.ZrPlaySound(paths[sound], true);
    // 3 × 300000 = 900000, within 1048576.
    EXPECT_EQ(manager.GetHeldSampleBytes(), 900000u);

    const std::string noRoom = "\" is not played: its 300000 bytes of samples and the 900000 held by the sounds not "
                               "stopped would pass the 1 MiB sounds may hold; it is tried again when it is played "
                               "next.";
    // A fourth would make 1200000, past the bound, and none of the three is stopped, so none can
    // be let go.
    manager.ZrPlaySound(paths[3], true);
    // The second play is refused too but not named again.
    manager.ZrPlaySound(paths[3], true);
    EXPECT_EQ(manager.GetSoundSource(paths[3]), nullptr);
    EXPECT_EQ(test::CountOf(log.Text(), "The sound \"" + paths[3] + noRoom), 1u) << log.Text();

    // The stopped sound is let go on the next play: 600000 held plus the fourth's 300000 makes
    // 900000 again.
    manager.ZrStopSound(paths[0]);
    manager.ZrPlaySound(paths[3], true);
    EXPECT_NE(manager.GetSoundSource(paths[3]), nullptr);
    EXPECT_EQ(manager.GetSoundSource(paths[0]), nullptr) << "the stopped sound is let go";
    EXPECT_EQ(manager.GetHeldSampleBytes(), 900000u);

    // paths[0] now meets 900000 held by the other three and is refused for room; being its first
    // refusal, it is named once.
    manager.ZrPlaySound(paths[0], true);
    EXPECT_EQ(manager.GetSoundSource(paths[0]), nullptr);
    EXPECT_EQ(test::CountOf(log.Text(), "The sound \"" + paths[0] + noRoom), 1u) << log.Text();
}

} // namespace
} // namespace ns_zarn
