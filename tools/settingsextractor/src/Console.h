// The settings extractor's messages on standard output, and its steps on standard error.
#pragma once

#include <string_view>

namespace ns_zarn {

// Every message of the program goes to standard output, written byte for byte
// (names from the document may hold any bytes) and flushed at once, so a caller
// that captures the output sees it even if the program is ended early.
void PrintText(std::string_view text);

// The steps of an extraction, in the order they are taken.
enum class Step { Reading, Parsing, Choosing, Writing };
inline constexpr int STEP_COUNT = 4;
// With the argument "--progress", each step is said as it begins, one line on standard
// error ("step 2/4 parsing"), for a caller that shows how far the extraction is.
void PrintStep(Step step);

} // namespace ns_zarn
