// Reading and writing JSON documents through data streams.
#pragma once

#include "FileSizeBound.h"

#include <json/value.h>

#include <string>

namespace ns_zarn {

class VeltaneDataStream;

// Reading and writing JSON documents through data streams, shared by the
// resource manager script and the JSON codec.
namespace JsonStreamIO {

// The largest JSON document the engine reads: the game's object documents and the
// resource manager script, in the editor and in the players. Parsed, a document takes
// several times its size in memory, so one past the bound would take gigabytes; a
// game's largest documents, of some millions of records, stay well within it.
inline constexpr FileSizeBound DOCUMENT_BOUND{"a JSON document", uint64_t{256} << 20};

// Opens the stream, reads it whole and closes it, then parses the text with
// comments kept. A file that does not open is logged as missing (or as not
// opened, when it is there); one past DOCUMENT_BOUND is refused by its size before
// it is read, and logged so; a parse error is logged ("Failed to parse input
// file", the stream's file name and the reader's messages). Never throws.
bool Parse(VeltaneDataStream& stream, Json::Value& document);
// Parses text with comments kept; on a parse error, false with the reader's
// messages in errors, for the caller to log. Never throws.
bool ParseText(const std::string& text, Json::Value& document, std::string& errors);

// The document's text in the styled layout the engine's files are written in: three
// spaces a level, one member or element a line, an array of scalars on one line
// while it is short, comments kept. Real numbers take the shortest text that reads
// back as the same number, so that numbers read from a file are written as they were.
// JSON's text has no infinity and no NaN (JsonCpp writes an infinity as 1e+9999, which
// no reader takes back): a document holding one has no text, and the answer is false
// with text empty.
bool StyledText(const Json::Value& document, std::string& text);
// Writes the document in the styled layout: open, write all, flush, close. True
// only when every step succeeded. A document that has no text (StyledText), or whose
// text is past bound (by default the one every read takes), is not written: the file
// keeps what it held, and the refusal is logged with the reason (the text's size and
// the bound).
bool Write(VeltaneDataStream& stream, const Json::Value& document, const FileSizeBound& bound = DOCUMENT_BOUND);

} // namespace JsonStreamIO
} // namespace ns_zarn
