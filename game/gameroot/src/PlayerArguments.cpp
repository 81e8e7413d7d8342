// The game player's command line splitter and argument rules.
#include "PlayerArguments.h"

namespace ns_zarn {

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string& line)
{
    std::vector<std::string> arguments;
    bool quoted = false;
    bool inArgument = false;
    for (char c : line) {
        if (!quoted && IsSeparator(c)) {
            inArgument = false;
            continue;
        }
        if (!inArgument) {
            arguments.emplace_back();
            inArgument = true;
        }
        if (c == '"')
            quoted = !quoted;
        else
            arguments.back().push_back(c);
    }
    return arguments;
}

PlayerArguments ReadPlayerArguments(const std::vector<std::string>& arguments, const std::string& programFolder,
                                    bool defaultFullScreen)
{
    PlayerArguments result;
    if (arguments.empty()) {
        result.dataRoot = programFolder;
        result.fullScreen = defaultFullScreen;
        result.usedProgramFolder = true;
    } else {
        result.dataRoot = arguments[0];
        result.fullScreen = arguments.size() == 2 && arguments[1] == "1";
    }
    result.accepted = result.dataRoot.size() <= PlayerArguments::MAX_DATA_ROOT_BYTES;
    return result;
}

} // namespace ns_zarn
