// The game player's command line: the one-string splitter and the rules that
// turn the arguments into a data root and a screen mode.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ns_zarn {

// Splits a raw command line: blanks, tabs, carriage returns and line feeds
// outside double quotes separate arguments (a run of them counts once, leading
// ones are skipped); a double quote switches quoting and is dropped; quotes
// after a separator start an argument even when they enclose nothing; there is
// no escape character; an unclosed quote runs to the end of the line.
std::vector<std::string> SplitCommandLine(const std::string& line);

struct PlayerArguments {
    // Longest data root taken, in bytes; a longer one ends the player at once.
    static constexpr std::size_t MAX_DATA_ROOT_BYTES = 1023;

    std::string dataRoot;
    bool fullScreen = false;
    bool usedProgramFolder = false; // no argument: the program's folder is the root
    bool accepted = false;          // false: the data root is too long
};

// The arguments after the program name. The first is the data root; exactly two
// arguments with the second exactly "1" run full screen, any other count or
// second argument runs windowed; none takes the program's folder and the
// build's default screen mode.
PlayerArguments ReadPlayerArguments(const std::vector<std::string>& arguments, const std::string& programFolder,
                                    bool defaultFullScreen);

} // namespace ns_zarn
