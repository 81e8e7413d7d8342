// Finding the lines of a program's output or log that tell of a plug-in it did not load.
#include "PluginFailureLines.h"

#include <sstream>

namespace ns_zarn::test {

std::string PluginFailureLines(const std::string& text)
{
    std::istringstream lines(text);
    std::string failures;
    for (std::string line; std::getline(lines, line);)
        if (line.find("not beside the program") != std::string::npos ||
            line.find("No default shader writer") != std::string::npos)
            failures += line + "\n";
    return failures;
}

} // namespace ns_zarn::test
