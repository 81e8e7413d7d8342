// Writing a JSON value in the styled text layout of the settings documents.
#pragma once

#include <json/json.h>

#include <string>
#include <string_view>

namespace ns_zarn {

// The styled JSON text of a value: objects one member a line with " : ", members
// in byte order, nested brackets on the line of their name, 3 spaces of indentation
// a level; an array on one line ("[ a, b ]") when it has no non-empty array or
// object inside and the line stays under 74 characters, else one element a line.
// The whole text ends with one line break.
std::string StyledJsonText(const Json::Value& root);

// A string in JSON quotes with its bytes as they are: only the quote, the backslash
// and the bytes below 32 are escaped; bytes from 127 up pass through unchanged.
std::string QuotedJsonString(std::string_view text);

} // namespace ns_zarn
