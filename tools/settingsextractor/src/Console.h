// The settings extractor's messages on standard output.
#pragma once

#include <string_view>

namespace ns_zarn {

// Every message of the program goes to standard output, written byte for byte
// (names from the document may hold any bytes) and flushed at once, so a caller
// that captures the output sees it even if the program is ended early.
void PrintText(std::string_view text);

} // namespace ns_zarn
