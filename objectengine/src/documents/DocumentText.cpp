// Reading an object document's text: valid JSON, UTF-8 throughout, each key once per object.
#include "DocumentText.h"

#include <json/reader.h>

#include <cctype>
#include <exception>
#include <memory>
#include <sstream>

namespace ns_zarn::DocumentText {

namespace {

// Longest key quoted in a message: the designer needs to find it, not to read it whole.
constexpr size_t QUOTED_KEY_LIMIT = 64;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at text[at] (Unicode's table of well-formed
// byte sequences: no overlong forms, no surrogates, nothing above U+10FFFF); 0 when
// it is not one.
size_t SequenceLength(const std::string& text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}

// "line L, column C" of an offset, both counted from 1 (columns in bytes).
std::string Position(const std::string& text, size_t offset)
{
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The reader's messages on one line: "Line 3, Column 5; Missing ','".
std::string OneLine(const std::string& messages)
{
    std::string line;
    std::istringstream lines(messages);
    std::string part;
    while (std::getline(lines, part)) {
        const size_t start = part.find_first_not_of(" *");
        if (start == std::string::npos)
            continue;
        if (!line.empty())
            line += "; ";
        line += part.substr(start);
    }
    return line;
}

// The reason for the reader's refusal: a key given twice is named as such.
std::string ParseProblem(const std::string& messages)
{
    static const std::string DUPLICATE = "Duplicate key: '";
    const size_t duplicate = messages.find(DUPLICATE);
    if (duplicate == std::string::npos)
        return "it is not valid JSON (" + OneLine(messages) + ")";
    const size_t keyStart = duplicate + DUPLICATE.size();
    const size_t keyEnd = messages.find("'\n", keyStart);
    std::string key = messages.substr(keyStart, keyEnd == std::string::npos ? std::string::npos : keyEnd - keyStart);
    if (key.size() > QUOTED_KEY_LIMIT)
        key = key.substr(0, QUOTED_KEY_LIMIT) + "...";
    const size_t where = messages.find("Line ");
    const size_t whereEnd = messages.find('\n', where);
    std::string position = where < duplicate ? messages.substr(where, whereEnd - where) : "an unknown place";
    // "Line 9, Column 4" reads "line 9, column 4" inside the sentence.
    for (char& c : position)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "the key \"" + key + "\" appears twice in one object (the second at " + position +
           "); only one of the two could be kept";
}

} // namespace

size_t FirstInvalidUtf8(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string::npos;
}

bool Parse(const std::string& text, Json::Value& document, std::string& problem)
{
    document = Json::Value();
    const size_t invalid = FirstInvalidUtf8(text);
    if (invalid != std::string::npos) {
        problem = "it holds bytes that are not UTF-8 text (the first at " + Position(text, invalid) +
                  "); a save would replace them with other characters";
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["allowComments"] = true;
    builder["strictRoot"] = false;
    builder["rejectDupKeys"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string messages;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &document, &messages);
    } catch (const std::exception& error) {
        // The reader throws on input nested too deeply.
        messages = error.what();
    }
    if (parsed)
        return true;
    document = Json::Value();
    problem = ParseProblem(messages);
    return false;
}

} // namespace ns_zarn::DocumentText
