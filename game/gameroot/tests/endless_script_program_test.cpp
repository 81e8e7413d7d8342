// Runs the program VeltaneGameRoot on fixture games whose scripts or pages never
// return or whose scripts fill the script heap: a data script is stopped at the
// script host's time limit, the window's close ends the game in order even while a
// start-up script or update() runs on, scripts that fill the heap (array buffers
// included) end the game in order by themselves, a start script held inside one of
// V8's own functions past its stop ends the program with the reason logged, and so
// does a page that holds the frame loop.
#include "FixtureGame.h"
#include "gameshared/PageWorkWatch.h"
#include "ProgramRun.h"
#include "ScriptHostExitCodes.h"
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

struct PlayerEnd {
    int exitCode = -1;
    std::string output;    // standard output and error
    std::string scriptLog; // the script host's
    std::string playerLog; // the game player's
};

// Runs the fixture game with the scripts and pages ("ui/<name>") given until it
// ends, asking its window to close once it is there when closeWindow says so.
PlayerEnd PlayUntilTheEnd(const std::map<uint32_t, std::string>& scripts, bool closeWindow,
                          const std::map<std::string, std::string>& pages = {})
{
    TestFolder game;
    WriteFixtureGame(game.Path(), scripts);
    std::filesystem::create_directories(game / "ui");
    for (const auto& [name, text] : pages)
        WriteWholeFile(game / ("ui/" + name), text);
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
    PlayerEnd end;
    EXPECT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
    EXPECT_NE(window, 0ul);
    if (closeWindow && window != 0) {
        EXPECT_TRUE(player.Watch().requestClose(window));
    }
    EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS)) << "the game did not end";
    end.exitCode = player.ExitCode();
    end.output = ReadWholeFile(game / "player.out");
    end.scriptLog = ReadWholeFile(game / "Log/VeltaneGameRootWindowed/logs/VeltaneJsInterface.log");
    end.playerLog = ReadWholeFile(game / "Log/VeltaneGameRootWindowed/logs/VeltaneGameRoot.log");
    return end;
}

TEST(EndlessScriptProgramTest, TheWindowsCloseEndsTheGameInOrderWhateverItsScriptsDo)
{
    struct EndlessScript {
        const char* what;
        std::map<uint32_t, std::string> scripts;
        const char* logged; // by the script host
    };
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
        const PlayerEnd end = PlayUntilTheEnd(c.scripts, true);
        EXPECT_EQ(end.exitCode, 0) << end.output;
        EXPECT_EQ(MarksInOrder(end.output, CLOSED_IN_ORDER), CLOSED_IN_ORDER) << end.output;
        EXPECT_NE(end.scriptLog.find(c.logged), std::string::npos) << end.scriptLog;
    }
}

TEST(EndlessScriptProgramTest, ScriptsThatFillTheHeapAreStoppedAtItsBoundAndTheGameEndsInOrder)
{
    // Each frame holds eight more megabytes: the heap fills over many short runs,
    // none of which the time limit would stop.
    struct Hoard {
        const char* what;
        const char* script;
    };
    const Hoard cases[] = {
        {"arrays", "var hoard = [];\nfunction update() { hoard.push(new Array(1000000).fill(1.5)); }\n"},
        // Array buffers live outside the heap; the script catches the refusal.
        {"typed arrays",
         "var hoard = [];\nfunction update() { try { hoard.push(new Float64Array(1000000)); } catch (e) {} }\n"},
    };
    for (const Hoard& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerEnd end = PlayUntilTheEnd({{100003, c.script}}, false);
        EXPECT_EQ(end.exitCode, 0) << end.output;
        EXPECT_EQ(MarksInOrder(end.output, CLOSED_IN_ORDER), CLOSED_IN_ORDER) << end.output;
        EXPECT_NE(end.scriptLog.find("Script text \"update()\" filled the script heap to its bound of 256 MiB and was "
                                     "stopped"),
                  std::string::npos)
            << end.scriptLog;
        EXPECT_NE(end.playerLog.find("The game ends: its scripts filled the script heap"), std::string::npos)
            << end.playerLog;
    }
}

TEST(EndlessScriptProgramTest, AStartScriptHeldInsideV8PastItsStopEndsTheProgramWithTheReasonLogged)
{
    // Both spend tens of seconds in one call of V8's that never looks for a stop,
    // and take the heap past its bound on the way; the window is asked to close.
    struct Held {
        const char* what;
        const char* script;
    };
    const Held cases[] = {
        {"an array filled in one call", "var big = new Array(50 * 1000 * 1000).fill(1.5);\n"},
        {"JSON.parse of a 200 MB text", "var parsed = JSON.parse('[' + '1.5,'.repeat(50 * 1000 * 1000) + '1.5]');\n"},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerEnd end = PlayUntilTheEnd({{100003, "function update() {}\n"}, {100049, c.script}}, true);
        EXPECT_EQ(end.exitCode, ns_zarn::HELD_SCRIPT_EXIT_CODE) << end.output;
        // Stopped at the time limit or at the heap's bound, whichever comes first.
        const std::string held = "was stopped, but it does not take the stop: it is inside one of V8's own "
                                 "functions, which never look for one, so the program ends here, without its "
                                 "shut-down";
        const size_t at = end.scriptLog.find(held);
        EXPECT_NE(at, std::string::npos) << end.scriptLog;
        EXPECT_NE(end.scriptLog.rfind("Script resource 100049 ", at), std::string::npos) << end.scriptLog;
        EXPECT_NE(end.output.find(held), std::string::npos) << "said on standard error too: " << end.output;
    }
}

TEST(EndlessScriptProgramTest, APageThatHoldsTheFrameLoopEndsTheProgramWithTheReasonLogged)
{
    // The game shows its start page at once, and from its second frame on sends the
    // page a message (type 19) in each.
    const std::string showsItsPage = "var frame = 0;\n"
                                     "function update() {\n"
                                     "  if (++frame == 1)\n"
                                     "    __sendInfo(0, 17, 'start.html', 0, 0, 4, 2, 1);\n"
                                     "  else\n"
                                     "    __sendInfo(0, 19, 'tick', 0, 0, 4, 2, 1);\n"
                                     "}\n";
    struct EndlessPage {
        const char* what;
        const char* page;
    };
    const EndlessPage cases[] = {
        {"a script of the page", "<html><body><script>while (true) {}</script></body></html>"},
        {"a timer of the page",
         "<html><body><script>setTimeout(function () { for (;;) {} }, 0);</script></body></html>"},
        {"the page's ProcessMessage",
         "<html><body><script>function ProcessMessage() { while (true) {} }</script></body></html>"},
    };
    for (const EndlessPage& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerEnd end = PlayUntilTheEnd({{100003, showsItsPage}}, false, {{"start.html", c.page}});
        EXPECT_EQ(end.exitCode, ns_zarn::PAGE_WORK_EXIT_CODE) << end.output;
        const std::string reason = "A page has held the frame loop for more than 5000 ms";
        EXPECT_NE(end.playerLog.find(reason), std::string::npos) << end.playerLog;
        EXPECT_NE(end.output.find(reason), std::string::npos) << "said on standard error too: " << end.output;
    }
}

} // namespace
