// Feeds arbitrary bytes to the WAV reader as a sound file: the chunk walk must stay
// within the file and its chunk bound, the samples it hands out in any form must be
// bytes of the file, and the words for a format OpenAL does not play must form.
#include "TestFolder.h"
#include "VeltaneSoundBuffer.h"
#include "WavFileRecorder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A folder of its own for the input file, removed when the program ends.
const ns_zarn::test::TestFolder ROOT;

// True when the samples are a run of the file's bytes after its 12-byte RIFF header
// and at least one 8-byte chunk header.
bool ComeFromTheFile(const uint8_t* file, size_t size, const char* samples, size_t count)
{
    for (size_t offset = 20; offset + count <= size; ++offset)
        if (std::memcmp(file + offset, samples, count) == 0)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (ROOT.Path().empty())
        return 0;
    const std::string path = ROOT / "sound.wav";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    ns_zarn::WavFileRecorder reader;
    std::unique_ptr<char[]> samples;
    if (reader.Open(path)) {
        const bool read = reader.GetAudioDataBuffer(samples);
        const size_t count = reader.GetAudioDataSize();
        if (read != (count > 0) || read != (samples != nullptr) || count > size || (read && reader.PassedChunkBound()))
            std::abort();
        // A walk past its bound read at least that many chunk headers.
        if (reader.PassedChunkBound() && size < 12 + 8 * size_t{ns_zarn::WavFileRecorder::MAX_CHUNKS})
            std::abort();
        if (!reader.HasFormat() &&
            (reader.GetAudioChannels() != 0 || reader.GetAudioBitsPerSample() != 0 || reader.GetAudioSampleRate() != 0))
            std::abort();
        // A file without a format is never taken as one OpenAL plays.
        if (read && !reader.HasFormat() && ns_zarn::VeltaneSoundBuffer::FormatRefusal(reader).empty())
            std::abort();
        if (read && !ComeFromTheFile(data, size, samples.get(), count))
            std::abort();
        // The view of the samples holds the same bytes.
        ns_zarn::WavAudioData view;
        if (reader.GetAudioData(view) != read || view.Size() != count ||
            (read && std::memcmp(view.Data(), samples.get(), count) != 0))
            std::abort();
        // And so does the read of the samples a walk found, after a read of some of them.
        char some[2];
        if (read && (!reader.FindAudioData() || reader.ReadAudioData(some, sizeof some) == 0 ||
                     !reader.ReadFoundAudioData(view) || view.Size() != count ||
                     std::memcmp(view.Data(), samples.get(), count) != 0))
            std::abort();
        reader.Close();
    }
    std::remove(path.c_str());
    return 0;
}
