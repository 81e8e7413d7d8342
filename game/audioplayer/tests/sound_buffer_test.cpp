// Sound buffers loaded both ways OpenAL can take the samples: straight into its
// own storage (the map-buffer extension) and through a copy of ours. Both must
// hold the same samples, format and frequency, and treat damaged files alike. The
// buffers are played on a loopback device, which renders into memory, so the test
// compares what OpenAL would play.
#include "OpenAlEnvironment.h"
#include "TestFolder.h"
#include "VeltaneSoundBuffer.h"
#include "WavBuilder.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ns_zarn {
namespace {

const testing::Environment* const SOUND_BUFFER_DRIVER =
    testing::AddGlobalTestEnvironment(new test::OpenAlEnvironment("null"));

using Transfer = VeltaneSoundBuffer::SampleTransfer;
constexpr ALCint RENDER_RATE = 22050;
constexpr ALuint MAP_WRITE_BIT = 0x00000002;

// A loopback device and its context, current for the test's life.
class SoundBufferTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        m_Render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        ASSERT_TRUE(open && m_Render) << "OpenAL has no loopback device";
        m_Device = open(nullptr);
        ASSERT_NE(m_Device, nullptr);
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     RENDER_RATE,
                                     0};
        m_Context = alcCreateContext(m_Device, attributes);
        ASSERT_NE(m_Context, nullptr);
        ASSERT_TRUE(alcMakeContextCurrent(m_Context));
    }

    void TearDown() override
    {
        alcMakeContextCurrent(nullptr);
        if (m_Context)
            alcDestroyContext(m_Context);
        if (m_Device)
            alcCloseDevice(m_Device);
    }

    // What a source playing the buffer renders over the first `frames` frames, in
    // floating point (OpenAL dithers the integer formats).
    std::vector<float> Render(ALuint buffer, size_t frames)
    {
        ALuint source = 0;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(source);
        std::vector<float> rendered(frames);
        m_Render(m_Device, rendered.data(), static_cast<ALCsizei>(frames));
        alSourceStop(source);
        alDeleteSources(1, &source);
        // The stop fades the source out over the next frames: rendered here, so that
        // the next sound starts from silence.
        std::vector<float> drain(static_cast<size_t>(RENDER_RATE) / 10);
        m_Render(m_Device, drain.data(), static_cast<ALCsizei>(drain.size()));
        return rendered;
    }

    test::TestFolder m_Folder;

private:
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    LPALCRENDERSAMPLESSOFT m_Render = nullptr;
};

struct BufferProperties {
    ALint size = -1, bits = -1, channels = -1, frequency = -1;
    bool operator==(const BufferProperties& other) const
    {
        return size == other.size && bits == other.bits && channels == other.channels && frequency == other.frequency;
    }
};

void PrintTo(const BufferProperties& p, std::ostream* out)
{
    *out << p.size << " bytes, " << p.bits << " bits, " << p.channels << " channels, " << p.frequency << " Hz";
}

BufferProperties PropertiesOf(ALuint buffer)
{
    BufferProperties p;
    alGetBufferi(buffer, AL_SIZE, &p.size);
    alGetBufferi(buffer, AL_BITS, &p.bits);
    alGetBufferi(buffer, AL_CHANNELS, &p.channels);
    alGetBufferi(buffer, AL_FREQUENCY, &p.frequency);
    return p;
}

// Whether OpenAL lets the buffer's storage be mapped for writing: only a buffer whose
// samples were read into its storage was made mappable.
bool IsMappable(ALuint buffer, ALint size)
{
    auto map =
        reinterpret_cast<void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, ALuint)>(alGetProcAddress("alMapBufferSOFT"));
    auto unmap = reinterpret_cast<void(AL_APIENTRY*)(ALuint)>(alGetProcAddress("alUnmapBufferSOFT"));
    if (!map || !unmap)
        return false;
    void* storage = map(buffer, 0, size, MAP_WRITE_BIT);
    if (!storage) {
        alGetError();
        return false;
    }
    unmap(buffer);
    return true;
}

struct LoadCase {
    const char* name;
    test::WavFormat format;
    uint32_t frames;    // in the file
    uint32_t cutBytes;  // taken off the file's end
    ALint expectedSize; // of the loaded buffer; -1 when the load must fail
};

// A tone whose 8-bit samples are its 16-bit ones' high bytes, offset to unsigned.
std::string Samples(const test::WavFormat& format, uint32_t frames)
{
    const std::string tone = test::ToneSamples16(330.0, 0.6, format.sampleRate, frames * format.channels);
    if (format.bitsPerSample == 16)
        return tone;
    std::string bytes;
    for (size_t i = 1; i < tone.size(); i += 2)
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(tone[i]) ^ 0x80));
    return bytes;
}

TEST_F(SoundBufferTest, BothWaysOfLoadingGiveTheSameBufferAndFailAlike)
{
    const LoadCase cases[] = {
        {"mono 16 bits", {1, 1, 22050, 16}, 2000, 0, 4000},
        {"stereo 8 bits", {1, 2, 11025, 8}, 1500, 0, 3000},
        {"stereo 16 bits at 44100 Hz", {1, 2, 44100, 16}, 1200, 0, 4800},
        // The data chunk announces more than is left: what is left, in whole frames.
        {"samples cut short", {1, 2, 22050, 16}, 1000, 1001, 2996},
        {"cut inside the header", {1, 1, 22050, 16}, 1000, 2000 + 20, -1},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = test::CanonicalWav(c.format, Samples(c.format, c.frames));
        file.resize(file.size() - c.cutBytes);
        const std::string path = m_Folder / "sound.wav";
        ASSERT_TRUE(test::WriteWholeFile(path, file));

        const auto mapped = VeltaneSoundBuffer::CreateFromWavFile(path);
        const auto copied = VeltaneSoundBuffer::CreateFromWavFile(path, Transfer::CopyAlways);
        if (c.expectedSize < 0) {
            EXPECT_EQ(mapped, nullptr);
            EXPECT_EQ(copied, nullptr);
            continue;
        }
        ASSERT_NE(mapped, nullptr);
        ASSERT_NE(copied, nullptr);
        const BufferProperties expected{c.expectedSize, c.format.bitsPerSample, c.format.channels,
                                        static_cast<ALint>(c.format.sampleRate)};
        EXPECT_EQ(PropertiesOf(mapped->Getbuffer()), expected);
        EXPECT_EQ(PropertiesOf(copied->Getbuffer()), expected);
        // The two ways really were taken: a buffer filled whole through the mapping
        // stays mappable, one filled by a copy is not.
        if (c.cutBytes == 0) {
            EXPECT_TRUE(IsMappable(mapped->Getbuffer(), c.expectedSize));
        }
        EXPECT_FALSE(IsMappable(copied->Getbuffer(), c.expectedSize));

        const size_t frames = static_cast<size_t>(RENDER_RATE) * c.frames / c.format.sampleRate;
        const std::vector<float> fromMapped = Render(mapped->Getbuffer(), frames);
        EXPECT_TRUE(std::any_of(fromMapped.begin(), fromMapped.end(), [](float s) { return s != 0.0f; }));
        EXPECT_EQ(fromMapped, Render(copied->Getbuffer(), frames));
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
    }
}

} // namespace
} // namespace ns_zarn
