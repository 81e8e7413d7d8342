// The styled text of documents is the one the files have always been written in.
#include "JsonStreamIO.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <string>

// Json::StyledWriter is the layout the engine's files have.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace ns_zarn;

std::string Reference(const Json::Value& document)
{
    return Json::StyledWriter().write(document);
}

Json::Value Parsed(const std::string& text)
{
    Json::Value document;
    std::string errors;
    EXPECT_TRUE(JsonStreamIO::ParseText(text, document, errors)) << errors << "\n" << text;
    return document;
}

// An array of count numbers, each the given value.
std::string Numbers(int count, const std::string& value)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + value;
    return text + "]";
}

TEST(JsonStyledText, TextsReadFromFilesAreLaidOutAsBefore)
{
    const std::string cases[] = {
        "null",
        "42",
        "\"just text\"",
        "{}",
        "[]",
        R"({"b": 1, "a": [], "c": {}, "d": [1, 2.5, -3, true, null, "x"]})",
        R"({"outer": {"inner": {"deep": [[], {}, [1], {"k": "v"}]}}})",
        R"([{"a": 1}, {"b": [1, 2, 3]}, [4, 5], "tail"])",
        // 24 elements fit the one-line count, 25 do not; longer texts break the line.
        Numbers(24, "1"),
        Numbers(25, "1"),
        Numbers(10, "1234567"),
        Numbers(9, "1234567"),
        R"({"names": ["Harbour \"quay\"", "back\\slash", "tab\there", "new\nline", "a/b"]})",
        R"({"unicode": "caf\u00e9 \u6e2f\u53e3 \ud83d\ude00", "control": "\u0001\u001f"})",
        R"({"reals": [0.1, 1e300, -2.5e-7, 3.0, 1.0000000000000002], "big": [18446744073709551615, -9223372036854775808]})",
        // Comments before, after and on the line of members and elements.
        "// the project\n{\n   // first\n   \"a\" : 1, // one\n   \"b\" : [ 1, // in\n 2 ]\n   /* after */\n}\n",
        "{ \"list\" : [\n  // lead\n  1,\n  2 ] }",
        "[ 1, 2 ] // end",
    };
    for (const std::string& text : cases) {
        const Json::Value document = Parsed(text);
        EXPECT_EQ(JsonStreamIO::StyledText(document), Reference(document)) << text;
    }
}

TEST(JsonStyledText, BuiltValuesAreLaidOutAsBefore)
{
    Json::Value document;
    document["with null"] = std::string("a\0b", 3);
    document["empty"] = "";
    document[std::string("key\0cut", 7)] = 1;
    document["nested"]["list"].append(Json::Value(Json::arrayValue));
    document["nested"]["list"].append(Json::Value(Json::objectValue));
    document["nested"]["list"].append(std::string(80, 'x'));
    document["unsigned"] = Json::Value(4294967295u);
    document["negative"] = -1;
    for (int i = 0; i < 30; ++i)
        document["many"][std::to_string(i)] = i * 0.5;
    EXPECT_EQ(JsonStreamIO::StyledText(document), Reference(document));
}

} // namespace
