// The WAV reader against files of many layouts, canonical, unusual and damaged: the
// format fields, the data size and the sample bytes it hands out.
#include "TestFolder.h"
#include "WavBuilder.h"
#include "WavFileRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

using test::Chunk;
using test::ChunkHeader;
using test::FormatChunk;
using test::MONO16;
using test::RiffWave;
using test::WavFormat;

const WavFormat STEREO8{1, 2, 11025, 8};
const WavFormat MONO24{1, 1, 48000, 24};
// 36 bytes, an even count, so a "data" chunk holding them gets no pad byte.
const std::string SAMPLES = "0123456789abcdefghijklmnopqrstuvwxyz";

struct WavCase {
    const char* name;
    std::string file;
    // Compared field by field with the reader's getters.
    WavFormat format;     // expected fields (all 0 when no "fmt " chunk is read)
    std::string expected; // the sample bytes handed out
};

// Lets gtest print a failing parameter by its name instead of dumping its bytes.
void PrintTo(const WavCase& wav, std::ostream* out)
{
    *out << wav.name;
}

std::string InfoList()
{
    // An odd-sized entry (with its pad byte) and an even one.
    return Chunk("LIST", "INFO" + Chunk("ISFT", "Veltane test") + Chunk("INAM", "tone"));
}

// In the cases where the header's size goes past the file's end, only the bytes actually present
// are expected, so 36 for a data header claiming 1000. A junk chunk that claims more than the file
// holds hides the data chunk behind it entirely. Fields are expected from a "fmt " chunk found
// after the data too.
std::vector<WavCase> Cases()
{
    // Expected for files in which no complete "fmt " chunk is read.
    const WavFormat none{0, 0, 0, 0};
    return {
        {"CanonicalHeader", test::CanonicalWav(MONO16, SAMPLES), MONO16, SAMPLES},
        {"FormatChunkOf18Bytes", RiffWave(FormatChunk(STEREO8, 2) + Chunk("data", SAMPLES)), STEREO8, SAMPLES},
        {"ExtensibleFormatChunkOf40Bytes", RiffWave(FormatChunk(MONO16, 24) + Chunk("data", SAMPLES)), MONO16, SAMPLES},
        {"FormatChunkOf200Bytes", RiffWave(FormatChunk(MONO16, 184) + Chunk("data", SAMPLES)), MONO16, SAMPLES},
        {"FactChunkBeforeData",
         RiffWave(FormatChunk(MONO16) + Chunk("fact", test::LittleEndian32(18)) + Chunk("data", SAMPLES)), MONO16,
         SAMPLES},
        {"ListInfoBeforeData", RiffWave(FormatChunk(MONO16) + InfoList() + Chunk("data", SAMPLES)), MONO16, SAMPLES},
        {"ListInfoBeforeFormat", RiffWave(InfoList() + FormatChunk(MONO16) + Chunk("data", SAMPLES)), MONO16, SAMPLES},
        {"LongFirstListEntry",
         RiffWave(FormatChunk(MONO16) + Chunk("LIST", "INFO" + Chunk("ICMT", std::string(300, 'c'))) +
                  Chunk("data", SAMPLES)),
         MONO16, SAMPLES},
        {"OddChunkWithPadByte", RiffWave(FormatChunk(MONO16) + Chunk("junk", "odd") + Chunk("data", SAMPLES)), MONO16,
         SAMPLES},
        {"SamplesOf24Bits", test::CanonicalWav(MONO24, SAMPLES), MONO24, SAMPLES},
        {"TruncatedData", RiffWave(FormatChunk(MONO16) + ChunkHeader("data", 1000) + SAMPLES), MONO16, SAMPLES},
        {"DataSizeBeyondAnyFile", RiffWave(FormatChunk(MONO16) + ChunkHeader("data", 0xFFFFFFF0u) + SAMPLES), MONO16,
         SAMPLES},
        {"ChunkLargerThanTheFile",
         RiffWave(FormatChunk(MONO16) + ChunkHeader("junk", 0x7FFFFFFFu) + Chunk("data", SAMPLES)), MONO16, ""},
        {"NoDataChunk", RiffWave(FormatChunk(MONO16)), MONO16, ""},
        {"EmptyDataChunk", RiffWave(FormatChunk(MONO16) + Chunk("data", "")), MONO16, ""},
        {"TruncatedFormatChunk", RiffWave(ChunkHeader("fmt ", 16) + "\x01\x00\x01\x00"), none, ""},
        {"DataWithoutFormat", RiffWave(Chunk("data", SAMPLES)), none, SAMPLES},
        {"DataBeforeFormat", RiffWave(Chunk("data", SAMPLES) + FormatChunk(STEREO8)), STEREO8, SAMPLES},
        {"OddDataBeforeFormat", RiffWave(Chunk("data", "odd") + InfoList() + FormatChunk(MONO16)), MONO16, "odd"},
        {"ShorterThanARiffHeader", "RIFF\x10", none, ""},
        {"EmptyFile", "", none, ""},
    };
}

// gtest makes a fresh fixture for each case, so each case writes into a folder of its own.
class WavFileRecorderCases : public testing::TestWithParam<WavCase> {
protected:
    test::TestFolder m_Folder;
};

TEST_P(WavFileRecorderCases, ReadsTheFieldsAndExactlyTheSampleBytesWithinTheFile)
{
    const WavCase& wav = GetParam();
    const std::string path = m_Folder / "sound.wav";
    ASSERT_TRUE(test::WriteWholeFile(path, wav.file));

    WavFileRecorder reader;
    ASSERT_TRUE(reader.Open(path));
    std::unique_ptr<char[]> data;
    // The result is kept and checked at 425, after the getters, so that a failed read still has
    // its fields compared.
    const bool read = reader.GetAudioDataBuffer(data);

    EXPECT_EQ(reader.GetAudioChannels(), wav.format.channels);
    EXPECT_EQ(reader.GetAudioSampleRate(), wav.format.sampleRate);
    EXPECT_EQ(reader.GetAudioBitsPerSample(), wav.format.bitsPerSample);
    // Because the size must equal the bytes actually handed out, it is clamped to the file's end.
    EXPECT_EQ(reader.GetAudioDataSize(), wav.expected.size());
    EXPECT_EQ(read, !wav.expected.empty());
    if (wav.expected.empty()) {
        EXPECT_EQ(data, nullptr);
    } else {
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::string(data.get(), reader.GetAudioDataSize()), wav.expected);
    }

    // The same samples without a copy.
    WavAudioData view;
    EXPECT_EQ(reader.GetAudioData(view), !wav.expected.empty());
    // view.Data() may be null when there are no samples, so "" is put in its place before the
    // std::string is built.
    EXPECT_EQ(std::string(view.Data() ? view.Data() : "", view.Size()), wav.expected);
    EXPECT_TRUE(reader.Close());
}

// The fourth argument names each instantiated test after its case. The names must stay unique and
// usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Layouts, WavFileRecorderCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WavCase>& info) { return info.param.name; });

TEST(WavFileRecorder, CanonicalFileHasItsSamplesRightAfterTheHeader)
{
    // 44 bytes of header plus 36 of samples make 80.
    EXPECT_EQ(test::CanonicalWav(MONO16, SAMPLES).size(), WAV_FILE_HEAD_SIZE + SAMPLES.size());
}

TEST(WavFileRecorder, MissingFileFailsToOpenAndYieldsNoSamples)
{
    test::TestFolder folder;
    WavFileRecorder reader;
    EXPECT_FALSE(reader.Open(folder / "missing.wav"));
    // The buffer starts out non-null, so the test shows that a failed read resets it.
    std::unique_ptr<char[]> data(new char[4]);
    EXPECT_FALSE(reader.GetAudioDataBuffer(data));
    EXPECT_EQ(data, nullptr);
    WavAudioData view;
    EXPECT_FALSE(reader.GetAudioData(view));
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_EQ(reader.GetAudioDataSize(), 0u);
}

// Not even where nothing confines the reads (the editor, a tool): a pipe would hold
// the reader until a writer came, a folder or a device has no sound.
TEST(WavFileRecorder, OnlyARegularFileOpens)
{
    test::TestFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    // A FIFO, the test folder itself and a character device must each be refused, with the verdict
    // NOT_A_FILE.
    for (const std::string& path : {folder / "pipe.wav", folder.Path(), std::string("/dev/zero")}) {
        WavFileRecorder reader;
        EXPECT_FALSE(reader.Open(path)) << path;
        EXPECT_EQ(reader.GetOpenVerdict(), FILE_ACCESS::NOT_A_FILE) << path;
        std::unique_ptr<char[]> data;
        EXPECT_FALSE(reader.GetAudioDataBuffer(data));
    }
}

TEST(WavFileRecorder, LongPathsOpen)
{
    test::TestFolder folder;
    std::string path = folder.Path();
    // Components of 40 characters are appended until the path reaches at least 300 characters.
    // Each single name stays short while the whole path grows long.
    while (path.size() < 300)
        path += "/" + std::string(40, 'd');
    ASSERT_TRUE(std::filesystem::create_directories(path));
    path += "/sound.wav";
    ASSERT_TRUE(test::WriteWholeFile(path, test::CanonicalWav(MONO16, SAMPLES)));

    WavFileRecorder reader;
    ASSERT_TRUE(reader.Open(path));
    std::unique_ptr<char[]> data;
    EXPECT_TRUE(reader.GetAudioDataBuffer(data));
    EXPECT_EQ(reader.GetAudioDataSize(), SAMPLES.size());
}

// The samples a walk found are the ones read, whatever was read meanwhile and however
// the file changed since: what a caller judged by their size is what it gets.
TEST(WavFileRecorder, TheSamplesFoundAreReadWithoutAnotherWalk)
{
    test::TestFolder folder;
    const std::string path = folder / "sound.wav";
    ASSERT_TRUE(test::WriteWholeFile(path, test::CanonicalWav(MONO16, SAMPLES)));
    WavFileRecorder reader;
    ASSERT_TRUE(reader.Open(path));
    ASSERT_TRUE(reader.FindAudioData());
    char first[4];
    // Reading 4 bytes moves the reader's position into the samples before the file is rewritten.
    ASSERT_EQ(reader.ReadAudioData(first, sizeof first), sizeof first);
    // Written over in place: twice the samples, after a chunk of metadata.
    const std::string rewritten =
        RiffWave(FormatChunk(MONO16) + Chunk("LIST", "INFO") + Chunk("data", SAMPLES + SAMPLES));
    ASSERT_TRUE(test::WriteWholeFile(path, rewritten));

    WavAudioData found;
    ASSERT_TRUE(reader.ReadFoundAudioData(found));
    // The expected 36 bytes start at the old offset 44, not at 48, so the 4 bytes read earlier do
    // not shift where ReadFoundAudioData starts.
    EXPECT_EQ(std::string(found.Data(), found.Size()), rewritten.substr(WAV_FILE_HEAD_SIZE, SAMPLES.size()))
        << "the bytes at the samples' place, as many as were found";
    ASSERT_TRUE(reader.GetAudioData(found));
    // A fresh walk finds the new data chunk: 72 bytes, after the LIST chunk.
    EXPECT_EQ(std::string(found.Data(), found.Size()), SAMPLES + SAMPLES) << "a walk of its own finds the new samples";
}

TEST(WavFileRecorder, ReadingAgainGivesTheSameSamplesAndReopeningReadsTheNewFile)
{
    test::TestFolder folder;
    ASSERT_TRUE(test::WriteWholeFile(folder / "a.wav", test::CanonicalWav(MONO16, SAMPLES)));
    // b.wav has a STEREO8 "fmt " chunk and no data chunk.
    ASSERT_TRUE(test::WriteWholeFile(folder / "b.wav", RiffWave(FormatChunk(STEREO8))));

    WavFileRecorder reader;
    ASSERT_TRUE(reader.Open(folder / "a.wav"));
    std::unique_ptr<char[]> first;
    std::unique_ptr<char[]> second;
    ASSERT_TRUE(reader.GetAudioDataBuffer(first));
    ASSERT_TRUE(reader.GetAudioDataBuffer(second));
    // Both buffers hold the 36 samples, so the second read must not depend on where the first one
    // left the file.
    EXPECT_EQ(std::memcmp(first.get(), second.get(), SAMPLES.size()), 0);

    // A file without samples leaves no size from the file read before.
    ASSERT_TRUE(reader.Open(folder / "b.wav"));
    EXPECT_FALSE(reader.GetAudioDataBuffer(first));
    EXPECT_EQ(reader.GetAudioDataSize(), 0u);
    // The fields come from b.wav, so its 2 channels are expected here.
    EXPECT_EQ(reader.GetAudioChannels(), 2u);
}

} // namespace
} // namespace ns_zarn
