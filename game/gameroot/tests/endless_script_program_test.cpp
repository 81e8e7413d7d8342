// Runs the program VeltaneGameRoot on fixture games whose scripts never return: a
// data script is stopped at the script host's time limit, and the window's close
// ends the game in order even while a start-up script or update() runs on.
#include "FixtureGame.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace ns_zarn::test;

namespace {

const std::vector<std::string> CLOSED_IN_ORDER = {"Shut-down: the game logic", "Shut-down: the script host",
                                                  "Shut-down: done", "Goodbye!"};

struct EndlessScript {
    const char* what;
    std::map<uint32_t, std::string> scripts;
    const char* logged; // by the script host
};

// The marks found in the text, in the order they stand there.
std::vector<std::string> MarksInOrder(const std::string& text, const std::vector<std::string>& marks)
{
    std::vector<std::string> found;
    size_t from = 0;
    for (const std::string& mark : marks) {
        const size_t at = text.find(mark, from);
        if (at == std::string::npos)
            continue;
        found.push_back(mark);
        from = at + mark.size();
    }
    return found;
}

TEST(EndlessScriptProgramTest, TheWindowsCloseEndsTheGameInOrderWhateverItsScriptsDo)
{
    const EndlessScript cases[] = {
        {"the start script's first line",
         {{100003, "function update() {}\n"}, {100049, "while (true) {}\nvar started = true;\n"}},
         "Script resource 100049 was stopped: its host asked it to stop"},
        {"update()",
         {{100003, "function update() { while (true) {} }\n"}},
         "Script text \"update()\" was stopped: its host asked it to stop"},
        // Before the window is there: the time limit stops it, and the game goes on.
        {"a data script",
         {{100003, "function update() {}\n"}, {100005, "while (true) {}\n"}},
         "Script resource 100005 ran longer than 5000 ms and was stopped"},
    };
    for (const EndlessScript& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder game;
        WriteFixtureGame(game.Path(), c.scripts);
        WriteWholeFile(game / "Log/LogConfig.json", R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log",
                                                          "VeltaneJsInterface" : "logs/VeltaneJsInterface.log" })");
        std::filesystem::copy_file(GAME_ROOT_PROGRAM, game / "VeltaneGameRootWindowed");
        ProgramLaunch launch;
        launch.program = QString::fromStdString(game / "VeltaneGameRootWindowed");
        launch.arguments = QStringList{QString::fromStdString(game.Path())};
        launch.workingFolder = QString::fromStdString(game.Path());
        launch.outputFile = launch.errorFile = QString::fromStdString(game / "player.out");
        launch.onDisplay = true;
        ProgramRun player(launch);
        ASSERT_TRUE(player.Started());
        const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
        ASSERT_NE(window, 0ul);
        ASSERT_TRUE(player.Watch().requestClose(window));
        ASSERT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS)) << "the window's close did not end the game";
        const std::string output = ReadWholeFile(game / "player.out");
        EXPECT_EQ(player.ExitCode(), 0) << output;
        EXPECT_EQ(MarksInOrder(output, CLOSED_IN_ORDER), CLOSED_IN_ORDER) << output;
        const std::string log = ReadWholeFile(game / "Log/VeltaneGameRootWindowed/logs/VeltaneJsInterface.log");
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

} // namespace
