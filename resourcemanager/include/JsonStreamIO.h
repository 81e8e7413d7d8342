#pragma once

#include <json/value.h>

namespace ns_zarn {

class VeltaneDataStream;

// Reading and writing JSON documents through data streams, shared by the
// resource manager script and the JSON codec.
namespace JsonStreamIO {

// Opens the stream, reads it whole and closes it, then parses the text with
// comments kept. On a parse error prints "Failed to parse input file" with the
// reader's messages to standard output. Never throws.
bool Parse(VeltaneDataStream& stream, Json::Value& document);
bool ParseText(const std::string& text, Json::Value& document);

// Writes the document in the styled layout: open, write all, flush, close. True
// only when every step succeeded.
bool Write(VeltaneDataStream& stream, const Json::Value& document);

} // namespace JsonStreamIO
} // namespace ns_zarn
