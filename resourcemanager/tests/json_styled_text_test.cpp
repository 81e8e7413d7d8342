// The styled text of documents is the one the files have always been written in.
#include "JsonStreamIO.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <limits>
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

// The document's text, which it must have.
std::string Text(const Json::Value& document)
{
    std::string text;
    EXPECT_TRUE(JsonStreamIO::StyledText(document, text));
    return text;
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
        // Reals that JsonCpp's 17 digits write in their shortest text too (see below for the others).
        R"({"reals": [0.5, 0.0009765625, -2.5, 3.0, 1.2676506002282294e+30], "big": [18446744073709551615, -9223372036854775808]})",
        // Comments before, after and on the line of members and elements.
        "// the project\n{\n   // first\n   \"a\" : 1, // one\n   \"b\" : [ 1, // in\n 2 ]\n   /* after */\n}\n",
        "{ \"list\" : [\n  // lead\n  1,\n  2 ] }",
        "[ 1, 2 ] // end",
    };
    for (const std::string& text : cases) {
        const Json::Value document = Parsed(text);
        EXPECT_EQ(Text(document), Reference(document)) << text;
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
    EXPECT_EQ(Text(document), Reference(document));
}

// JsonCpp writes 17 significant digits, which turns the 0.9 of a file into
// 0.90000000000000002 at the next save; the documents keep the text they were read with.
TEST(JsonStyledText, RealsTakeTheShortestTextThatReadsBackTheSameNumber)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.9, "0.9"},
        {0.02, "0.02"},
        {0.1, "0.1"},
        {60.0, "60.0"},
        {-3.0, "-3.0"},
        {0.0, "0.0"},
        {1e300, "1e+300"},
        {-2.5e-7, "-2.5e-07"},
        {1.0000000000000002, "1.0000000000000002"},
        {static_cast<double>(0.02f), "0.019999999552965164"},
        {1e21, "1e+21"},
    };
    for (const auto& row : cases) {
        const std::string text = Text(Json::Value(row.value));
        EXPECT_EQ(text, std::string(row.text) + "\n") << row.text;
        const Json::Value read = Parsed(text);
        EXPECT_TRUE(read.isDouble() && read.type() == Json::realValue) << text << " reads back as a real";
        EXPECT_EQ(read.asDouble(), row.value) << text;
    }
}

TEST(JsonStyledText, ADocumentReadAndWrittenKeepsItsNumbers)
{
    const std::string text = "{\n"
                             "   \"attenuation\" : [ 60, 1, 0.02, 0 ],\n"
                             "   \"colour\" : [ 1, 0.9, 0.7 ],\n"
                             "   \"direction\" : [ -0.68, -0.44, -0.68 ],\n"
                             "   \"scale\" : 1.0\n"
                             "}\n";
    EXPECT_EQ(Text(Parsed(text)), text);
}

// JSON's text has no infinity and no NaN: JsonCpp writes an infinity as 1e+9999, which
// no reader takes back. A document holding one anywhere, alone, in a member, in an array
// on one line or on many, has no text; the next document has its text as before.
TEST(JsonStyledText, ADocumentHoldingAnInfinityOrNaNHasNoText)
{
    const double INF = std::numeric_limits<double>::infinity();
    const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    Json::Value member = Parsed(R"({"a": 1, "b": 2.5})");
    member["b"] = INF;
    Json::Value shortArray = Parsed("[1.0, 2.0]");
    shortArray[1] = NOT_A_NUMBER;
    Json::Value longArray = Parsed(Numbers(30, "0.5"));
    longArray[29] = -INF;
    Json::Value deep = Parsed(R"({"a": 1, "b": {"c": [1, {"d": [2, 3]}]}, "z": "last"})");
    deep["b"]["c"][1]["d"][1] = NOT_A_NUMBER;
    const struct {
        const char* what;
        Json::Value document;
    } cases[] = {
        {"an infinity", Json::Value(INF)},
        {"a negative infinity", Json::Value(-INF)},
        {"NaN", Json::Value(NOT_A_NUMBER)},
        {"a member", member},
        {"an array on one line", shortArray},
        {"an array on many lines", longArray},
        {"deep inside", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "what was there";
        EXPECT_FALSE(JsonStreamIO::StyledText(c.document, text));
        EXPECT_TRUE(text.empty()) << text;
    }
    EXPECT_EQ(Text(Parsed("[0.9, 2.5]")), "[ 0.9, 2.5 ]\n");
}

} // namespace
