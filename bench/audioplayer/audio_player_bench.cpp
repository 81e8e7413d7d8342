// Loading a sound: reading a 5 MB WAV file and filling an OpenAL buffer with its
// samples, against only reading the same file into memory with fread.
#include "TestFolder.h"
#include "VeltaneSoundBuffer.h"
#include "WavBuilder.h"

#include <AL/alc.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace ns_zarn;

constexpr uint32_t SAMPLE_RATE = 44100;
constexpr uint32_t SAMPLE_BYTES = 5 * 1024 * 1024; // 16-bit stereo, about 30 s

// The 5 MB sound file, and an OpenAL context on the null device to fill buffers in.
class SoundFixture {
public:
    SoundFixture()
    {
        const test::WavFormat format{1, 2, SAMPLE_RATE, 16};
        test::WriteWholeFile(
            m_Path, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, SAMPLE_RATE, SAMPLE_BYTES / 2)));
        setenv("ALSOFT_DRIVERS", "null", 0);
        m_Device = alcOpenDevice(nullptr);
        m_Context = m_Device ? alcCreateContext(m_Device, nullptr) : nullptr;
        if (m_Context)
            alcMakeContextCurrent(m_Context);
    }
    ~SoundFixture()
    {
        alcMakeContextCurrent(nullptr);
        if (m_Context)
            alcDestroyContext(m_Context);
        if (m_Device)
            alcCloseDevice(m_Device);
    }
    const std::string& Path() const { return m_Path; }
    bool HasContext() const { return m_Context != nullptr; }

private:
    test::TestFolder m_Folder;
    std::string m_Path = m_Folder / "sound.wav";
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
};

const SoundFixture& Fixture()
{
    static const SoundFixture fixture;
    return fixture;
}

void LoadSound_Ours(benchmark::State& state)
{
    if (!Fixture().HasContext()) {
        state.SkipWithError("no OpenAL device");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<VeltaneSoundBuffer> buffer = VeltaneSoundBuffer::CreateFromWavFile(Fixture().Path());
        benchmark::DoNotOptimize(buffer->Getbuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SAMPLE_BYTES);
}
BENCHMARK(LoadSound_Ours)->Unit(benchmark::kMicrosecond);

void LoadSound_Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        FILE* file = std::fopen(Fixture().Path().c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        const long size = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
        std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size)]);
        benchmark::DoNotOptimize(std::fread(bytes.get(), 1, static_cast<size_t>(size), file));
        std::fclose(file);
        benchmark::DoNotOptimize(bytes.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SAMPLE_BYTES);
}
BENCHMARK(LoadSound_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
