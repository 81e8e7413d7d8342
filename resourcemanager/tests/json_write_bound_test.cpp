// A JSON document is written only when the next read takes it: past the bound, the file keeps what it held.
#include "JsonStreamIO.h"
#include "LogCapture.h"
#include "ResourceManagerLog.h"
#include "TestFolder.h"
#include "VeltaneFileStream.h"

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn::test {
namespace {

TEST(JsonWriteBound, ADocumentPastTheBoundIsNotWrittenAndTheFileKeepsWhatItHeld)
{
    TestFolder folder;
    const std::string path = folder / "document.json";
    Json::Value document;
    document["name"] = "a document of some bytes";
    const std::string text = JsonStreamIO::StyledText(document);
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
        if (!c.written)
            EXPECT_TRUE(log.Contains("[" + path + "] is not written, it keeps what it held: it holds " +
                                     std::to_string(text.size()) + " bytes, more than"))
                << log.Text();
    }
}

} // namespace
} // namespace ns_zarn::test
