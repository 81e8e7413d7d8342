// Tests of the game player's command line splitter, argument rules and canvas sizes.
#include "CanvasSize.h"
#include "PlayerArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineSplitterTest, SplitsAsTheTableSays)
{
    struct CASE {
        const char* line;
        Arguments expected;
    };
    // Spaces, tabs, CR and LF separate arguments. A quoted part keeps its spaces and joins the
    // text around it, so ab"c d"e is one argument, abc de. A lone "" still yields an empty
    // argument. Backslashes stay as written and do not escape a quote: \"y opens an unclosed quote
    // and gives \y. An unclosed quote runs to the end of the line.
    const CASE cases[] = {
        {"", {}},
        {" \t\r\n ", {}},
        {"game", {"game"}},
        {"  game   1 ", {"game", "1"}},
        {"a\tb\rc\nd", {"a", "b", "c", "d"}},
        {"\"My Games/harbour\" 1", {"My Games/harbour", "1"}},
        {"\"\"", {""}},
        {"\"\" 1", {"", "1"}},
        {"a \"\" b", {"a", "", "b"}},
        {"ab\"c d\"e", {"abc de"}},
        {"\"unclosed quote runs on", {"unclosed quote runs on"}},
        {"C:\\games\\x \\\"y", {"C:\\games\\x", "\\y"}},
        {"\"a\"\"b\" c", {"ab", "c"}},
    };
    // The line is printed in brackets so leading or trailing whitespace shows when a case fails.
    for (const CASE& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.expected) << "[" << c.line << "]";
}

TEST(PlayerArgumentsTest, ScreenModeAndDataRootFollowTheRules)
{
    struct CASE {
        const char* line;
        bool defaultFullScreen;
        const char* dataRoot;
        bool fullScreen;
    };
    // Full screen needs a data root followed by exactly one more argument, "1". A "0", "yes",
    // "11", a missing second argument or a third argument all give a window, whatever the default.
    // The default decides only when the line is empty, and then the program folder "/opt/game" is
    // the data root. A quoted "1" counts, since the splitter strips the quotes first.
    const CASE cases[] = {
        {"\"My Games/harbour\" 1", false, "My Games/harbour", true},
        {"\"My Games/harbour\" 0", true, "My Games/harbour", false},
        {"\"My Games/harbour\" yes", true, "My Games/harbour", false},
        {"\"My Games/harbour\" 11", true, "My Games/harbour", false},
        {"\"My Games/harbour\"", true, "My Games/harbour", false},
        {"game 1 extra", true, "game", false},
        {"game \"1\"", false, "game", true},
        {"", true, "/opt/game", true},
        {"", false, "/opt/game", false},
    };
    for (const CASE& c : cases) {
        // No working folder is passed, so relative roots such as "game" come back unchanged.
        const PlayerArguments arguments =
            ReadPlayerArguments(SplitCommandLine(c.line), "/opt/game", "", c.defaultFullScreen);
        EXPECT_EQ(arguments.dataRoot, c.dataRoot) << c.line;
        EXPECT_EQ(arguments.fullScreen, c.fullScreen) << c.line;
        // usedProgramFolder is set exactly for the empty lines, and every case is accepted: the
        // mode argument never refuses a line.
        EXPECT_EQ(arguments.usedProgramFolder, std::string(c.line).empty()) << c.line;
        EXPECT_TRUE(arguments.accepted) << c.line;
    }
}

// A relative data root is the same folder, named absolutely, as from the working
// folder; "." and trailing separators go, ".." stays for the system to resolve.
TEST(PlayerArgumentsTest, TheDataRootIsMadeAbsoluteFromTheWorkingFolder)
{
    struct CASE {
        const char* root;
        const char* workingFolder;
        const char* dataRoot;
    };
    // Only "." segments and trailing separators are dropped, so "./game/./json/.." becomes
    // "/home/ann/game/json/.." with its ".." kept. An empty root stays empty even with a working
    // folder.
    const CASE cases[] = {
        {".", "/home/ann/game", "/home/ann/game"},
        {"./", "/home/ann/game", "/home/ann/game"},
        {"./.", "/home/ann/game/", "/home/ann/game"},
        {"game", "/home/ann", "/home/ann/game"},
        {"./game/./json/..", "/home/ann", "/home/ann/game/json/.."},
        {"../game", "/home/ann/tools", "/home/ann/tools/../game"},
        {"/opt/game/", "/home/ann", "/opt/game"},
        {"/opt/./game", "/home/ann", "/opt/game"},
        {"/", "/home/ann", "/"},
        {"My Games/harbour", "/home/ann", "/home/ann/My Games/harbour"},
        // Without a working folder it stays relative.
        {"./game/", "", "game"},
        {".", "", "."},
        {"", "/home/ann", ""},
    };
    // A root is always passed here, with mode "0", so the program folder "/opt/player" is never
    // used. Even the empty root is kept as given rather than replaced by it.
    for (const CASE& c : cases)
        EXPECT_EQ(ReadPlayerArguments({c.root, "0"}, "/opt/player", c.workingFolder, false).dataRoot, c.dataRoot)
            << c.root << " from " << c.workingFolder;
}

TEST(PlayerArgumentsTest, DataRootOf1024BytesOrMoreIsRefused)
{
    // The limit is on bytes: a 1023-byte root is accepted and a 1024-byte one is refused.
    EXPECT_TRUE(ReadPlayerArguments({std::string(1023, 'a')}, "", "", false).accepted);
    EXPECT_FALSE(ReadPlayerArguments({std::string(1024, 'a')}, "", "", false).accepted);
    // With no arguments the program folder becomes the data root and is held to the same limit.
    EXPECT_FALSE(ReadPlayerArguments({}, std::string(2000, 'b'), "", false).accepted);
    // Its absolute form counts.
    EXPECT_TRUE(ReadPlayerArguments({std::string(1018, 'a')}, "", "/ann", false).accepted);
    // Made absolute from "/ann", 1018 bytes become 4 + 1 + 1018 = 1023 and are accepted; 1019
    // become 1024 and are refused.
    EXPECT_FALSE(ReadPlayerArguments({std::string(1019, 'a')}, "", "/ann", false).accepted);
}

TEST(CanvasSizeTest, SmallestTableValueCoversTheScreen)
{
    struct CASE {
        int32_t screenWidth, screenHeight, width, height;
    };
    // Widths and heights are looked up separately: 1366x768 gives 1440x800, and a width of 1024
    // stays 1024 while a height of 1024 becomes 1280. Nothing in these cases goes above 3200, so a
    // 3201-wide screen keeps its own width.
    const CASE cases[] = {
        {1920, 1080, 1920, 1280},
        {1366, 768, 1440, 800},
        {1024, 768, 1024, 800},
        {1280, 1024, 1280, 1280},
        {640, 480, 768, 768},
        {3200, 3199, 3200, 3200},
        // Beyond the table the screen's own dimension is used.
        {3840, 2160, 3840, 2400},
        {3201, 3200, 3201, 3200},
        {5120, 2880, 5120, 3200},
    };
    for (const CASE& c : cases) {
        const CanvasSize size = CanvasSizeForScreen(c.screenWidth, c.screenHeight);
        EXPECT_EQ(size.width, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(size.height, c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

} // namespace
