// A JSON document is written only when the next read takes it: past the bound, or holding an infinity, the file keeps
// what it held.
#include "JsonStreamIO.h"
#include "LogCapture.h"
#include "ResourceManagerLog.h"
#include "TestFolder.h"
#include "VeltaneFileStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ns_zarn::test {
namespace {

TEST(JsonWriteBound, ADocumentPastTheBoundIsNotWrittenAndTheFileKeepsWhatItHeld)
{
    TestFolder folder;
    const std::string path = folder / "document.json";
    Json::Value document;
    document["name"] = "a document of some bytes";
    std::string text;
    ASSERT_TRUE(JsonStreamIO::StyledText(document, text));
    const struct {
        const char* what;
        uint64_t bound;
        bool written;
    } cases[] = {
        {"at the bound", text.size(), true},
        {"a byte past it", text.size() - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(path, "what the file held"));
        LogCapture log(RESOURCE_MANAGER_LOGGER);
        VeltaneFileStream stream(path, STREAM_MODE_OUT | STREAM_MODE_TRUNCATE | STREAM_MODE_BINARY);
        EXPECT_EQ(JsonStreamIO::Write(stream, document, FileSizeBound{"a test document", c.bound}), c.written);
        EXPECT_EQ(ReadWholeFile(path), c.written ? text : "what the file held");
        if (!c.written) {
            EXPECT_TRUE(log.Contains("[" + path + "] is not written, it keeps what it held: it holds " +
                                     std::to_string(text.size()) + " bytes, more than"))
                << log.Text();
        }
    }
}

// A number JSON's text cannot hold (an infinity, NaN) would be written as text no read
// takes back: the document is not written, the file keeps what it held, and the log
// says why.
TEST(JsonWriteBound, ADocumentHoldingAnInfinityOrNaNIsNotWritten)
{
    TestFolder folder;
    const std::string path = folder / "document.json";
    for (const double number : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(number);
        Json::Value document;
        document["name"] = "a document";
        document["scale"].append(1.0);
        document["scale"].append(number);
        ASSERT_TRUE(WriteWholeFile(path, "what the file held"));
        LogCapture log(RESOURCE_MANAGER_LOGGER);
        VeltaneFileStream stream(path, STREAM_MODE_OUT | STREAM_MODE_TRUNCATE | STREAM_MODE_BINARY);
        EXPECT_FALSE(JsonStreamIO::Write(stream, document));
        EXPECT_EQ(ReadWholeFile(path), "what the file held");
        EXPECT_TRUE(log.Contains("[" + path +
                                 "] is not written, it keeps what it held: it holds an infinite number "
                                 "or no number (NaN)"))
            << log.Text();
    }
}

} // namespace
} // namespace ns_zarn::test
