// Runs the program VeltaneGameRoot on fixture games whose scripts or pages never
// return or whose scripts fill the script heap: a data script is stopped at the
// script host's time limit, the window's close ends the game in order even while a
// start-up script or update() runs on, scripts that fill the heap (array buffers
// included) end the game in order by themselves, a start script held inside one of
// V8's own functions past its stop ends the program with the reason logged, and so
// does a page that holds the frame loop or takes memory without end.
#include "FixtureGameRun.h"
#include "gameshared/PageWorkWatch.h"
#include "MemoryHoard.h"
#include "ProgramRun.h"
#include "ScriptHostExitCodes.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cctype>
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
        const FixtureGameEnd end = PlayFixtureGame(c.scripts, {}, CloseTheWindow);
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
        const FixtureGameEnd end = PlayFixtureGame({{100003, c.script}});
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
        const FixtureGameEnd end =
            PlayFixtureGame({{100003, "function update() {}\n"}, {100049, c.script}}, {}, CloseTheWindow);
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
        const FixtureGameEnd end = PlayFixtureGame({{100003, SHOWS_ITS_START_PAGE}}, {{"start.html", c.page}});
        EXPECT_EQ(end.exitCode, ns_zarn::PAGE_WORK_EXIT_CODE) << end.output;
        const std::string reason = "A page has held the frame loop for more than 5000 ms";
        EXPECT_NE(end.playerLog.find(reason), std::string::npos) << end.playerLog;
        EXPECT_NE(end.output.find(reason), std::string::npos) << "said on standard error too: " << end.output;
    }
}

TEST(EndlessScriptProgramTest, APageThatTakesMemoryWithoutEndEndsTheProgramWithTheReasonLogged)
{
    // Qt WebKit crashes at the first allocation that fails. The page shows green and
    // starts to hoard once the test has put the player under an address-space limit
    // a little above what it holds, and has said so (its file "go.txt").
    const std::string hoardingPage = "<html><body style=\"margin: 0; background: rgb(0, 255, 0)\"><script>" +
                                     std::string(HOARD_ONCE_TOLD) + "</script></body></html>";
    const WhileItRuns limitAndTell = [](ProgramRun& player, unsigned long window, const std::string& game) {
        const QRgb green = qRgb(0, 255, 0);
        ASSERT_EQ(WaitForCentreColour(player, window, {green}), green) << "the page never showed";
        ASSERT_TRUE(LimitAddressSpace(player.ProcessId(), HOARD_HEADROOM));
        ASSERT_TRUE(WriteWholeFile(game + "/ui/go.txt", "go"));
    };
    // The script engine tells the options it starts with.
    const FixtureGameEnd end = PlayFixtureGame({{100003, SHOWS_ITS_START_PAGE}}, {{"start.html", hoardingPage}},
                                               limitAndTell, {"JSC_dumpOptions=2"});
    EXPECT_EQ(end.exitCode, ns_zarn::PAGE_WORK_EXIT_CODE) << "not a crash: " << end.output;
    const std::string reason = "The program's memory came within";
    EXPECT_NE(end.playerLog.find(reason), std::string::npos) << end.playerLog;
    EXPECT_NE(end.playerLog.find("of the address-space limit"), std::string::npos) << end.playerLog;
    // Its helper and compiler threads, started the first time a page needs them, took
    // more than the reserve at once.
    for (const std::string option : {"numberOfGCMarkers=1", "useConcurrentJIT=false"}) {
        const size_t at = end.output.find(option);
        EXPECT_TRUE(at != std::string::npos && std::isspace(static_cast<unsigned char>(end.output[at + option.size()])))
            << option << " in " << end.output;
    }
}

} // namespace
