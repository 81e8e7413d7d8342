// The game player's command line splitter and argument rules.
#include "PlayerArguments.h"

#include <filesystem>

namespace ns_zarn {

namespace {

bool IsSeparator(char c)
{
    // Only space, tab, carriage return and line feed separate arguments.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// path joined to the working folder when it is relative, without its "." parts and
// trailing separators.
std::string AbsoluteDataRoot(const std::string& path, const std::string& workingFolder)
{
    if (path.empty())
        return path;
    std::filesystem::path written(path);
    // With an empty working folder a relative path stays relative.
    if (written.is_relative() && !workingFolder.empty())
        written = std::filesystem::path(workingFolder) / written;
    std::filesystem::path root = written.root_path();
    // Empty parts and "." parts are dropped and ".." is kept: "./games//a/." with working folder
    // "/w" gives "/w/games/a".
    for (const std::filesystem::path& part : written.relative_path()) {
        if (!part.empty() && part != ".")
            root /= part;
    }
    // When nothing is left, for example "." with no working folder, the answer is ".".
    return root.empty() ? std::string(".") : root.string();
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
        // A quote also starts an argument, so `""` on its own yields one empty argument.
        if (!inArgument) {
            arguments.emplace_back();
            inArgument = true;
        }
        // Quotes only toggle whether separators count and are themselves dropped: `a"b c"d` gives
        // the single argument "ab cd".
        if (c == '"')
            quoted = !quoted;
        else
            arguments.back().push_back(c);
    }
    return arguments;
}

PlayerArguments ReadPlayerArguments(const std::vector<std::string>& arguments, const std::string& programFolder,
                                    const std::string& workingFolder, bool defaultFullScreen)
{
    PlayerArguments result;
    if (arguments.empty()) {
        // With no arguments the program folder is the data root and the caller's default picks
        // full screen.
        result.dataRoot = programFolder;
        result.fullScreen = defaultFullScreen;
        result.usedProgramFolder = true;
    } else {
        result.dataRoot = AbsoluteDataRoot(arguments[0], workingFolder);
        // Full screen needs exactly two arguments with the second being "1"; a third argument
        // turns it off.
        result.fullScreen = arguments.size() == 2 && arguments[1] == "1";
    }
    // The byte limit is checked on the resolved path, so a short relative argument can still fail
    // once it is joined to the working folder.
    result.accepted = result.dataRoot.size() <= PlayerArguments::MAX_DATA_ROOT_BYTES;
    return result;
}

} // namespace ns_zarn
