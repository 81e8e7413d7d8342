// The game player's command line: the one-string splitter and the rules that
// turn the arguments into an absolute data root and a screen mode.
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
    // Longest data root taken, in bytes (its absolute form); a longer one ends the
    // player at once.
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
//
// The data root is made absolute once, here: a relative one is taken from the
// working folder given (left relative when that is empty), and its "." parts and
// trailing separators are dropped, so that "." names the working folder itself and
// every reader of the game joins its paths to the same root. ".." is kept as
// written: the system resolves it, after any link before it.
PlayerArguments ReadPlayerArguments(const std::vector<std::string>& arguments, const std::string& programFolder,
                                    const std::string& workingFolder, bool defaultFullScreen);

} // namespace ns_zarn
