// Loading a sound: reading a 5 MB WAV file and filling an OpenAL buffer with its
// samples, against only reading the same file into memory with fread. And sounds of
// 63 MiB made of nothing but chunks (empty ones, or of one byte and its pad byte)
// before their format and samples, against loading a plain sound of the same size: the
// chunk walk stops at its bound, so such a file costs less than the plain one.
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

// Three sounds of the same size, 8,257,536 chunk headers long: the samples right
// after the header, or after chunks that fill the file.
class ChunkedSounds {
public:
    ChunkedSounds()
    {
        const test::WavFormat format{1, 2, SAMPLE_RATE, 16};
        const std::string tail = test::FormatChunk(format) + test::Chunk("data", std::string(4000, '\0'));
        const size_t size = CHUNK_HEADERS * 8;
        std::string chunks;
        chunks.reserve(size);
        while (chunks.size() + 8 <= size - tail.size())
            chunks += test::Chunk("junk", "");
        test::WriteWholeFile(m_Empty, test::RiffWave(chunks + tail));
        chunks.clear();
        while (chunks.size() + 10 <= size - tail.size())
            chunks += test::Chunk("junk", "x");
        test::WriteWholeFile(m_Odd, test::RiffWave(chunks + tail));
        test::WriteWholeFile(m_Plain, test::CanonicalWav(format, std::string(size - 32, '\0')));
    }
    const std::string& Empty() const { return m_Empty; }
    const std::string& Odd() const { return m_Odd; }
    const std::string& Plain() const { return m_Plain; }

private:
    static constexpr size_t CHUNK_HEADERS = 8257536;
    test::TestFolder m_Folder;
    std::string m_Empty = m_Folder / "empty chunks.wav";
    std::string m_Odd = m_Folder / "odd chunks.wav";
    std::string m_Plain = m_Folder / "plain.wav";
};

const ChunkedSounds& Chunked()
{
    static const ChunkedSounds sounds;
    return sounds;
}

void LoadChunkedSound(benchmark::State& state, const std::string& path)
{
    if (!Fixture().HasContext()) {
        state.SkipWithError("no OpenAL device");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(VeltaneSoundBuffer::CreateFromWavFile(path));
}

void LoadEmptyChunks_Ours(benchmark::State& state)
{
    LoadChunkedSound(state, Chunked().Empty());
}
BENCHMARK(LoadEmptyChunks_Ours)->Unit(benchmark::kMillisecond);

void LoadEmptyChunks_Baseline(benchmark::State& state)
{
    LoadChunkedSound(state, Chunked().Plain());
}
BENCHMARK(LoadEmptyChunks_Baseline)->Unit(benchmark::kMillisecond);

void LoadOneByteChunks_Ours(benchmark::State& state)
{
    LoadChunkedSound(state, Chunked().Odd());
}
BENCHMARK(LoadOneByteChunks_Ours)->Unit(benchmark::kMillisecond);

void LoadOneByteChunks_Baseline(benchmark::State& state)
{
    LoadChunkedSound(state, Chunked().Plain());
}
BENCHMARK(LoadOneByteChunks_Baseline)->Unit(benchmark::kMillisecond);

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
