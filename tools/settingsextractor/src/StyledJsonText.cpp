// Writing a JSON value in the styled text layout of the settings documents.
#include "StyledJsonText.h"

#include <cstdio>

namespace ns_zarn {

namespace {

// A one-line array must be strictly shorter than this, counted from its "[" to its "]", without
// indentation or name.
constexpr size_t kRightMargin = 74;
constexpr size_t kIndentSize = 3;

// Declared ahead because AppendObject and AppendArray recurse through it.
void AppendValue(const Json::Value& value, const std::string& indent, std::string& text);

std::string ScalarText(const Json::Value& value)
{
    switch (value.type()) {
    case Json::intValue:
        // Printing through the largest integer types keeps every digit of a 64-bit value.
        return Json::valueToString(value.asLargestInt());
    case Json::uintValue:
        return Json::valueToString(value.asLargestUInt());
    case Json::realValue:
        // The text of a real can show more digits than the input. For example, 1.9 is written as
        // 1.8999999999999999.
        return Json::valueToString(value.asDouble());
    case Json::booleanValue:
        return value.asBool() ? "true" : "false";
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        // A value holding no string buffer is written as the empty string.
        if (!value.getString(&begin, &end))
            return "\"\"";
        // The length comes from the pointer range, so a string with zero bytes inside is written
        // whole.
        return QuotedJsonString(std::string_view(begin, static_cast<size_t>(end - begin)));
    }
    // Only empty containers arrive here. AppendValue and OneLineArray send non-empty ones
    // elsewhere.
    case Json::arrayValue:
        return "[]";
    case Json::objectValue:
        return "{}";
    default:
        return "null";
    }
}

bool IsNonEmptyContainer(const Json::Value& value)
{
    return (value.isArray() || value.isObject()) && !value.empty();
}

// The one-line form "[ a, b ]" of an array, or an empty string when the array must
// be spread over several lines.
std::string OneLineArray(const Json::Value& array)
{
    const Json::ArrayIndex size = array.size();
    // A quick bound: each element needs at least one character and a ", ". From 25 elements on (25
    // × 3 = 75) the array is spread without building the line. With 24 one-digit elements, the
    // built line is 2 + 24 + 23 × 2 + 2 = 74, which fails the final check below.
    if (size * 3 >= kRightMargin)
        return {};
    // Only a non-empty container inside forces the spread form. [] and {} fit on one line.
    for (const Json::Value& element : array)
        if (IsNonEmptyContainer(element))
            return {};
    std::string line = "[ ";
    for (Json::ArrayIndex index = 0; index < size; ++index) {
        if (index > 0)
            line += ", ";
        line += ScalarText(array[index]);
    }
    line += " ]";
    // The built line must stay under the margin. With 23 one-digit elements it is 71 characters
    // and is kept.
    return line.size() < kRightMargin ? line : std::string();
}

void AppendObject(const Json::Value& object, const std::string& indent, std::string& text)
{
    const std::string inner = indent + std::string(kIndentSize, ' ');
    text += "{\n";
    // Members come out in the value's own iteration order, which gives the byte order of their
    // names.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it != object.begin())
            text += ",\n";
        text += inner;
        text += QuotedJsonString(it.name());
        text += " : ";
        // A nested value starts on the line of its name and takes the inner indentation for its
        // own members.
        AppendValue(*it, inner, text);
    }
    // The closing bracket goes at the parent's indentation with no line break after it. The caller
    // adds ",\n" or its own closing line.
    text += "\n" + indent + "}";
}

void AppendArray(const Json::Value& array, const std::string& indent, std::string& text)
{
    const std::string line = OneLineArray(array);
    if (!line.empty()) {
        text += line;
        return;
    }
    const std::string inner = indent + std::string(kIndentSize, ' ');
    text += "[\n";
    for (Json::ArrayIndex index = 0; index < array.size(); ++index) {
        if (index > 0)
            text += ",\n";
        text += inner;
        AppendValue(array[index], inner, text);
    }
    text += "\n" + indent + "]";
}

void AppendValue(const Json::Value& value, const std::string& indent, std::string& text)
{
    // Empty objects and arrays fall through to ScalarText and come out as {} and [].
    if (value.isObject() && !value.empty())
        AppendObject(value, indent, text);
    else if (value.isArray() && !value.empty())
        AppendArray(value, indent, text);
    else
        text += ScalarText(value);
}

} // namespace

std::string StyledJsonText(const Json::Value& root)
{
    std::string text;
    AppendValue(root, std::string(), text);
    // Only the whole text ends with a line break. Nested values never add one.
    text += '\n';
    return text;
}

std::string QuotedJsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\b':
            quoted += "\\b";
            break;
        case '\f':
            quoted += "\\f";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                // The unsigned char cast keeps bytes from 0x80 up out of this branch, where a
                // signed char would be negative and below 0x20.
                std::snprintf(escape, sizeof(escape), "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                quoted += escape;
            } else {
                // DEL and every byte from 0x80 up are copied unchanged, so UTF-8 text and invalid
                // bytes pass through as they are.
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace ns_zarn
