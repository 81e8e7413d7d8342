// The settings extractor's messages on standard output, and its steps on standard error.
#include "Console.h"

#include <cstdio>

namespace ns_zarn {

void PrintText(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void PrintStep(Step step)
{
    static const char* const names[STEP_COUNT] = {"reading", "parsing", "choosing", "writing"};
    const int index = static_cast<int>(step);
    std::fprintf(stderr, "step %d/%d %s\n", index + 1, STEP_COUNT, names[index]);
    std::fflush(stderr);
}

} // namespace ns_zarn
