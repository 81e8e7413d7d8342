// Tests of the shared preloaded streams.
#include "DataStream/PreloadedStreamRegistry.h"
#include "FileSystem.h"
#include "StreamModes.h"
#include "TestFolder.h"
#include "VeltanePreloadedFileStream.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>

using namespace ns_zarn;
using ns_zarn::test::READ_BINARY;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

namespace {

PreloadedStreamRegistry& Registry()
{
    return PreloadedStreamRegistry::Instance();
}

class PreloadedStreams : public ::testing::Test {
protected:
    PreloadedStreams() : m_FileSystem(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE)
    {
        EXPECT_TRUE(WriteWholeFile(m_Folder / "shared.txt", "line one\nline two\n"));
    }

    TestFolder m_Folder;
    FileSystem m_FileSystem;
};

// A stream whose count a test can put at its limit.
class CountedStream : public VeltanePreloadedFileStream {
public:
    using VeltanePreloadedFileStream::VeltanePreloadedFileStream;
    void SetReferenceCount(uint32_t count) { m_ReferenceCount = count; }
};

} // namespace

TEST_F(PreloadedStreams, SharedPerPathUntilTheLastRelease)
{
    const size_t before = Registry().Count();
    VeltaneDataStream* first = m_FileSystem.CreatePreloadedFileStream("shared.txt", READ_BINARY);
    ASSERT_NE(first, nullptr);
    auto* preloaded = static_cast<VeltanePreloadedFileStream*>(first);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(first->GetSize(), 18u);
    EXPECT_EQ(first->GetFileName(), m_Folder / "shared.txt");

    // Another spelling of the same file and another file system share the stream.
    FileSystem other(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE);
    EXPECT_EQ(other.CreatePreloadedFileStream("SHARED.txt", READ_BINARY), first);
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream(m_Folder / "shared.txt", READ_BINARY), first);
    EXPECT_EQ(preloaded->GetReferenceCount(), 3u);
    EXPECT_EQ(Registry().Count(), before + 1);

    other.DestroyPreloadedFileStream(first);
    m_FileSystem.DestroyPreloadedFileStream("shared.txt");
    EXPECT_EQ(preloaded->GetReferenceCount(), 1u);
    std::string line;
    first->GetLine(line, false); // still usable by the last holder
    EXPECT_EQ(line, "line one");

    m_FileSystem.DestroyPreloadedFileStream(first);
    EXPECT_EQ(Registry().Find(m_Folder / "shared.txt"), nullptr);
    EXPECT_EQ(Registry().Count(), before);

    // Releasing again, by pointer or path, finds nothing and does nothing.
    m_FileSystem.DestroyPreloadedFileStream(first);
    m_FileSystem.DestroyPreloadedFileStream("shared.txt");
    EXPECT_EQ(Registry().Count(), before);
}

TEST_F(PreloadedStreams, MissingFileStaysRegisteredUntilReleased)
{
    VeltaneDataStream* stream = m_FileSystem.CreatePreloadedFileStream("missing.txt", READ_BINARY);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(stream->GetSize(), 0u);
    EXPECT_EQ(Registry().Find(m_Folder / "missing.txt"), stream);
    m_FileSystem.DestroyPreloadedFileStream(stream);
    EXPECT_EQ(Registry().Find(m_Folder / "missing.txt"), nullptr);
}

TEST_F(PreloadedStreams, RefusalsAndOtherStreams)
{
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream("", READ_BINARY), nullptr);
    // Output-only and append-only modes need a writable file, and the shared variant
    // does not make a read-only file writable.
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream("new.txt", STREAM_MODE_OUT), nullptr);
    ASSERT_EQ(chmod((m_Folder / "shared.txt").c_str(), 0444), 0);
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream("shared.txt", STREAM_MODE_APPEND), nullptr);
    EXPECT_EQ(Registry().Find(m_Folder / "shared.txt"), nullptr);

    // A private stream handed to the release is not the registry's: it stays alive.
    VeltaneDataStream* plain = m_FileSystem.CreateFileStream("shared.txt", READ_BINARY);
    ASSERT_NE(plain, nullptr);
    m_FileSystem.DestroyPreloadedFileStream(plain);
    EXPECT_TRUE(plain->Open());
    m_FileSystem.DestoryFileStream(plain);
}

TEST_F(PreloadedStreams, CountRefusesAtItsMaximum)
{
    const std::string path = m_Folder / "shared.txt";
    auto* stream = new CountedStream(path, READ_BINARY);
    ASSERT_TRUE(stream->Open()); // opening registers it under its name
    EXPECT_EQ(Registry().Find(path), stream);

    stream->SetReferenceCount(std::numeric_limits<uint32_t>::max() - 1);
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream("shared.txt", READ_BINARY), stream);
    EXPECT_EQ(m_FileSystem.CreatePreloadedFileStream("shared.txt", READ_BINARY), nullptr);
    EXPECT_EQ(stream->GetReferenceCount(), std::numeric_limits<uint32_t>::max());

    m_FileSystem.DestroyPreloadedFileStream(stream);
    EXPECT_EQ(stream->GetReferenceCount(), std::numeric_limits<uint32_t>::max() - 1);
    delete stream; // leaves the registry
    EXPECT_EQ(Registry().Find(path), nullptr);
}

// A second stream opened for a path registers the path again; releasing the first
// releases the first, not whatever the path names now.
TEST_F(PreloadedStreams, ReleaseByPointerReleasesExactlyThatStream)
{
    const std::string path = m_Folder / "shared.txt";
    VeltaneDataStream* first = m_FileSystem.CreatePreloadedFileStream("shared.txt", READ_BINARY);
    ASSERT_NE(first, nullptr);
    auto* second = new VeltanePreloadedFileStream(path, READ_BINARY);
    ASSERT_TRUE(second->Open());
    ASSERT_EQ(Registry().Find(path), second);

    m_FileSystem.DestroyPreloadedFileStream(first);
    EXPECT_EQ(Registry().Find(path), second);
    EXPECT_EQ(second->GetReferenceCount(), 1u);
    std::string line;
    second->GetLine(line, false); // still alive
    EXPECT_EQ(line, "line one");

    m_FileSystem.DestroyPreloadedFileStream(second);
    EXPECT_EQ(Registry().Find(path), nullptr);
}

TEST_F(PreloadedStreams, WriteMeasuresTheFileAgain)
{
    const uint8_t readWrite = STREAM_MODE_IN | STREAM_MODE_OUT | STREAM_MODE_BINARY;
    VeltaneDataStream* stream = m_FileSystem.CreatePreloadedFileStream("shared.txt", readWrite);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->IsWriteable());
    stream->Seek(18);
    EXPECT_EQ(stream->Write("three\n", 6), 6u);
    EXPECT_EQ(stream->GetSize(), 24u);
    EXPECT_EQ(stream->Tell(), 24u);
    EXPECT_TRUE(stream->Close());
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_TRUE(stream->Open()); // a closed shared stream can be opened again
    std::string text;
    stream->GetAsString(text);
    EXPECT_EQ(text, "line one\nline two\nthree\n");
    m_FileSystem.DestroyPreloadedFileStream(stream);
}
