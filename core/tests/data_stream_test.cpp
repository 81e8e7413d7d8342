// Tests of the file streams and the line reading every stream shares.
#include "FileSizeLimit.h"
#include "FileSystem.h"
#include "StreamModes.h"
#include "TestFolder.h"
#include "VeltaneDataStream.h"
#include "VeltaneFileStream.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::READ_BINARY;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WRITE_BINARY;
using ns_zarn::test::WriteWholeFile;

namespace {

// A stream over a string that keeps the base class's line reading.
class MemoryStream : public VeltaneDataStream {
public:
    // Opens for reading over a copy of the string; every position and size is a byte offset into
    // m_Content.
    explicit MemoryStream(std::string content) : VeltaneDataStream("memory", READ), m_Content(std::move(content)) {}

    uint32_t GetSize() override { return static_cast<uint32_t>(m_Content.size()); }
    uint32_t Read(void* buffer, uint32_t count) override
    {
        // Reads what is left, up to count. Asking for more than remains sets the end flag, as a
        // short file read would, so 3 bytes left and 5 asked return 3 with Eof true.
        const size_t available = m_Content.size() - m_Position;
        const size_t read = std::min<size_t>(count, available);
        std::memcpy(buffer, m_Content.data() + m_Position, read);
        m_Position += read;
        m_Eof = read < count;
        return static_cast<uint32_t>(read);
    }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    bool Flush() override { return true; }
    // Goes through Seek, so the result is clamped: position 2 with offset -5 gives -3, which as
    // uint32_t is huge and lands at the end.
    void Skip(int32_t offset) override { Seek(static_cast<uint32_t>(static_cast<int64_t>(m_Position) + offset)); }
    void Seek(uint32_t position) override
    {
        // Clamps to the content and clears the end flag, so a stream read to its end can be read
        // again after a Seek.
        m_Position = std::min<size_t>(position, m_Content.size());
        m_Eof = false;
    }
    uint32_t Tell() override { return static_cast<uint32_t>(m_Position); }
    bool Eof() const override { return m_Eof; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool IsOpen() const override { return true; }

private:
    std::string m_Content;
    size_t m_Position = 0;
    bool m_Eof = false;
};

using StreamHolder = std::unique_ptr<VeltaneDataStream, std::function<void(VeltaneDataStream*)>>;

// The three ways a stream reads lines: the base chunked reader (memory), the
// private file stream and the shared preloaded stream, each over the same content.
class StreamKinds : public ::testing::Test {
protected:
    // The file system is rooted at the fixture's own folder, so the names NewFile returns are
    // relative to it.
    StreamKinds() : m_FileSystem(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE) {}

    struct Kind {
        const char* name;
        std::function<StreamHolder(const std::string&)> make;
    };

    std::vector<Kind> Kinds()
    {
        return {
            {"memory",
             [](const std::string& content) {
                 // Each holder frees its stream the way it was made: delete here, and the file
                 // system's matching destroy call for the other two kinds.
                 return StreamHolder(new MemoryStream(content), [](VeltaneDataStream* s) { delete s; });
             }},
            {"file",
             [this](const std::string& content) {
                 // The file kind is opened here before use; the preloaded kind below is handed
                 // over without a call to Open.
                 VeltaneDataStream* stream = m_FileSystem.CreateFileStream(NewFile(content), READ_BINARY);
                 stream->Open();
                 return StreamHolder(stream, [this](VeltaneDataStream* s) { m_FileSystem.DestoryFileStream(s); });
             }},
            {"preloaded",
             [this](const std::string& content) {
                 VeltaneDataStream* stream = m_FileSystem.CreatePreloadedFileStream(NewFile(content), READ_BINARY);
                 return StreamHolder(stream,
                                     [this](VeltaneDataStream* s) { m_FileSystem.DestroyPreloadedFileStream(s); });
             }},
        };
    }

    std::string NewFile(const std::string& content)
    {
        // The counter gives every stream its own file, named file0.txt, file1.txt and so on, so no
        // two streams share one.
        const std::string name = "file" + std::to_string(m_Files++) + ".txt";
        // EXPECT rather than ASSERT: a failed write marks the test but still returns the name.
        EXPECT_TRUE(WriteWholeFile(m_Folder / name, content));
        return name;
    }

    TestFolder m_Folder;
    FileSystem m_FileSystem;
    int m_Files = 0;
};

// Lines whose ends fall on and around the 1023-byte chunk borders.
struct LineCase {
    size_t length;      // bytes of the first line
    const char* ending; // its line end
};
// With chunks holding bytes 0 to 1022, 1022 with CRLF puts the carriage return last in a chunk and
// the line feed first in the next. 1023 with LF puts the line feed first in the second chunk, and
// 2045 with CRLF splits at the second border.
const LineCase LINE_CASES[] = {
    {0, "\n"},    {0, "\r\n"},    {2, "\r\n"},    {1021, "\r\n"}, {1022, "\n"}, {1022, "\r\n"},
    {1023, "\n"}, {1023, "\r\n"}, {1024, "\r\n"}, {2045, "\r\n"}, {2046, "\n"}, {3000, "\r\n"},
};

std::string Letters(size_t length)
{
    std::string text(length, 'a');
    // Letters cycle from a to z, so a line cut or joined at the wrong offset shows as different
    // text; length 28 ends in "ab".
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

} // namespace

TEST_F(StreamKinds, GetLineAcrossCarriageReturnsAndChunkBorders)
{
    for (const Kind& kind : Kinds())
        for (const LineCase& c : LINE_CASES) {
            const std::string line = Letters(c.length);
            StreamHolder stream = kind.make(line + c.ending + "next\r\nlast");
            SCOPED_TRACE(std::string(kind.name) + " length " + std::to_string(c.length) + " ending " +
                         (c.ending[0] == '\r' ? "CRLF" : "LF"));
            std::string got;
            stream->GetLine(got, false);
            EXPECT_EQ(got, line);
            // GetLine consumes the line end as well: 1022 bytes with CRLF leave Tell at 1024.
            EXPECT_EQ(stream->Tell(), c.length + std::strlen(c.ending));
            got.clear();
            stream->GetLine(got, false);
            EXPECT_EQ(got, "next");
            got.clear();
            stream->GetLine(got, false); // the last line has no line feed
            EXPECT_EQ(got, "last");
            got.clear();
            // A read past the last line gives an empty string and sets the end flag.
            stream->GetLine(got, false);
            EXPECT_EQ(got, "");
            EXPECT_TRUE(stream->Eof());
        }
}

TEST_F(StreamKinds, ReadLineAndSkipLineAcrossChunkBorders)
{
    for (const Kind& kind : Kinds())
        for (const LineCase& c : LINE_CASES) {
            const std::string line = Letters(c.length);
            const std::string content = line + c.ending + "next\n";
            SCOPED_TRACE(std::string(kind.name) + " length " + std::to_string(c.length));

            StreamHolder reader = kind.make(content);
            // The buffer is one byte larger than the 4096 passed and filled with x, so a missing
            // string end would show up as trailing x characters.
            std::vector<char> buffer(4097, 'x');
            // ReadLine counts the bytes of the line without its end, while SkipLine counts
            // everything it passes, the end included.
            EXPECT_EQ(reader->ReadLine(buffer.data(), 4096), c.length);
            EXPECT_EQ(std::string(buffer.data()), line);
            EXPECT_EQ(reader->ReadLine(buffer.data(), 4096), 4u);
            EXPECT_STREQ(buffer.data(), "next");

            StreamHolder skipper = kind.make(content);
            EXPECT_EQ(skipper->SkipLine(), c.length + std::strlen(c.ending));
            EXPECT_EQ(skipper->ReadLine(buffer.data(), 4096), 4u);
            EXPECT_STREQ(buffer.data(), "next");
        }
}

TEST_F(StreamKinds, LineOperationsOnEdges)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        char buffer[16];

        // A line longer than maxCount comes in pieces.
        StreamHolder stream = kind.make("abcde\nxy");
        // Three bytes fit and the rest stays for the next call, which stops at the line feed; the
        // last piece has no line end.
        EXPECT_EQ(stream->ReadLine(buffer, 3), 3u);
        EXPECT_STREQ(buffer, "abc");
        EXPECT_EQ(stream->ReadLine(buffer, 3), 2u);
        EXPECT_STREQ(buffer, "de");
        EXPECT_EQ(stream->ReadLine(buffer, 3), 2u);
        EXPECT_STREQ(buffer, "xy");

        // Another delimiter; a carriage return stays when the line feed is no delimiter.
        stream = kind.make("key=va\r;rest");
        // Seven bytes: key=va and the carriage return, stopping at the semicolon.
        EXPECT_EQ(stream->ReadLine(buffer, 15, ";"), 7u);
        EXPECT_STREQ(buffer, "key=va\r");
        // What remains is rest, 4 bytes.
        EXPECT_EQ(stream->SkipLine("="), 4u); // no delimiter: everything to the end
        stream = kind.make("key=value");
        // Here the count includes the delimiter: key= is 4 bytes, and the read after it starts at
        // value.
        EXPECT_EQ(stream->SkipLine("="), 4u);
        EXPECT_EQ(stream->ReadLine(buffer, 15), 5u);
        EXPECT_STREQ(buffer, "value");

        // GetLine appends to the string and trims the whole of it on request.
        stream = kind.make(" \tpadded \r\n");
        std::string line = "  ";
        // The two spaces already in the string are trimmed together with the tab, space and CRLF
        // read from the stream.
        stream->GetLine(line, true);
        EXPECT_EQ(line, "padded");
    }
}

TEST_F(StreamKinds, GetAsStringReadsEverythingFromTheStart)
{
    const std::string content = Letters(5000) + "\r\nend";
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        StreamHolder stream = kind.make(content);
        std::string skipped;
        // Reading one line first shows that GetAsString starts again at byte 0, not at the current
        // position, and appends to what the string held.
        stream->GetLine(skipped, false);
        std::string text = "prefix:";
        stream->GetAsString(text);
        EXPECT_EQ(text, "prefix:" + content);
    }
}

// A bounded read takes a content up to its bound whole and leaves the text as it was
// for anything longer, at every stream kind, reading no more than a chunk past it.
TEST_F(StreamKinds, GetAsStringWithinTakesAContentUpToItsBoundWhole)
{
    const std::string content = Letters(3000);
    const struct {
        const char* name;
        uint64_t bound;
        bool whole;
    } bounds[] = {
        {"far above", 1u << 20, true}, {"at the size", 3000, true}, {"one short", 2999, false}, {"nothing", 0, false}};
    for (const Kind& kind : Kinds()) {
        for (const auto& bound : bounds) {
            SCOPED_TRACE(std::string(kind.name) + ", bound " + bound.name);
            StreamHolder stream = kind.make(content);
            std::string text = "prefix:";
            EXPECT_EQ(stream->GetAsStringWithin(text, bound.bound), bound.whole);
            // A failed bounded read must leave no partial copy behind the prefix.
            EXPECT_EQ(text, bound.whole ? "prefix:" + content : "prefix:");
        }
    }
}

TEST(VeltaneFileStream, OpenModesAndAccess)
{
    TestFolder folder;
    VeltaneFileStream writer(folder / "out.bin", WRITE_BINARY);
    EXPECT_TRUE(writer.IsReadable());
    EXPECT_FALSE(writer.IsWriteable()); // nothing is writeable before Open
    EXPECT_EQ(writer.GetSize(), 0u);
    ASSERT_TRUE(writer.Open());
    EXPECT_TRUE(writer.IsWriteable());
    // Eleven bytes with a NUL at index 5: Write takes the count, not the C-string length.
    EXPECT_EQ(writer.Write("hello\0world", 11), 11u);
    EXPECT_TRUE(writer.Flush());
    EXPECT_TRUE(writer.Close());
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Open()); // Close ends a stream for good
    EXPECT_EQ(ReadWholeFile(folder / "out.bin"), std::string("hello\0world", 11));

    VeltaneFileStream reader(folder / "out.bin", READ_BINARY);
    ASSERT_TRUE(reader.Open());
    EXPECT_FALSE(reader.IsWriteable());
    EXPECT_EQ(reader.Write("x", 1), 0u);
    char buffer[32];
    EXPECT_EQ(reader.Read(buffer, 4), 4u);
    EXPECT_EQ(reader.Tell(), 4u);
    EXPECT_EQ(reader.GetSize(), 11u);
    EXPECT_EQ(reader.Tell(), 0u); // measuring leaves the position at the start
    // Seek to 6 and Skip back one land on the NUL at 5, so six bytes remain. Asking for 32 returns
    // those six and sets the end flag.
    reader.Seek(6);
    reader.Skip(-1);
    EXPECT_EQ(reader.Read(buffer, 32), 6u);
    EXPECT_EQ(std::string(buffer, 6), std::string("\0world", 6));
    EXPECT_TRUE(reader.Eof());
    EXPECT_TRUE(reader.Flush()); // nothing to flush on a read stream

    // The file does not exist: Open fails, and each later call returns nothing and leaves its
    // output alone.
    VeltaneFileStream missing(folder / "missing.bin", READ_BINARY);
    EXPECT_FALSE(missing.Open());
    std::string untouched = "same";
    missing.GetAsString(untouched);
    EXPECT_EQ(untouched, "same");
    EXPECT_EQ(missing.GetSize(), 0u);
    EXPECT_EQ(missing.Read(buffer, 4), 0u);
}

TEST(VeltaneFileStream, AppendAddsToTheEnd)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "log.txt", "one\n"));
    // Append mode writes after the existing bytes instead of truncating, so one stays ahead of
    // two.
    VeltaneFileStream appender(folder / "log.txt", STREAM_MODE_OUT | STREAM_MODE_APPEND | STREAM_MODE_BINARY);
    ASSERT_TRUE(appender.Open());
    EXPECT_EQ(appender.Write("two\n", 4), 4u);
    EXPECT_TRUE(appender.Close());
    EXPECT_EQ(ReadWholeFile(folder / "log.txt"), "one\ntwo\n");
}

TEST(VeltaneFileStream, ShortWritesAndFailedFlushesAreReported)
{
    TestFolder folder;
    {
        // Too large for the stream's buffer: the write reaches the disk at once.
        VeltaneFileStream stream(folder / "large.bin", WRITE_BINARY);
        ASSERT_TRUE(stream.Open());
        const std::string data = Letters(100000);
        FileSizeLimit limit(4096);
        const uint32_t written = stream.Write(data.data(), static_cast<uint32_t>(data.size()));
        EXPECT_LT(written, data.size());
        EXPECT_EQ(stream.Write("more", 4), 0u); // the stream stays failed
        stream.Close();
        // The file holds exactly the prefix Write reported, so the returned count matches what
        // reached the disk.
        EXPECT_EQ(ReadWholeFile(folder / "large.bin"), data.substr(0, written));
    }
    {
        // Small writes wait in the buffer; the flush and the close must fail.
        VeltaneFileStream stream(folder / "small.bin", WRITE_BINARY);
        ASSERT_TRUE(stream.Open());
        const std::string data = Letters(500);
        FileSizeLimit limit(100);
        // All 500 bytes are accepted into the buffer; the failure shows only when they are written
        // out.
        EXPECT_EQ(stream.Write(data.data(), static_cast<uint32_t>(data.size())), data.size());
        EXPECT_FALSE(stream.Flush());
        EXPECT_FALSE(stream.Close());
    }
    {
        VeltaneFileStream stream(folder / "closing.bin", WRITE_BINARY);
        ASSERT_TRUE(stream.Open());
        FileSizeLimit limit(10);
        // With no flush in between, the 19 bytes stay buffered until Close.
        EXPECT_EQ(stream.Write("more than ten bytes", 19), 19u);
        EXPECT_FALSE(stream.Close()); // the close writes the buffer and fails
    }
}
