// Reading an object document's text: only what a save writes back unchanged is taken.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

namespace ns_zarn::DocumentText {

// The offset of the first byte that is not part of a well-formed UTF-8 sequence;
// npos when the whole text is UTF-8.
size_t FirstInvalidUtf8(const std::string& text);

// Parses a document (comments allowed and kept). Refuses, with the reason in
// problem, text that is not valid JSON, bytes that are not UTF-8 (a save would
// write them as other characters) and a key that appears twice in one object (a
// save would keep only one of the two). On refusal document is left null.
bool Parse(const std::string& text, Json::Value& document, std::string& problem);

} // namespace ns_zarn::DocumentText
