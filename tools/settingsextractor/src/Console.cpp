// The settings extractor's messages on standard output.
#include "Console.h"

#include <cstdio>

namespace ns_zarn {

void PrintText(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace ns_zarn
