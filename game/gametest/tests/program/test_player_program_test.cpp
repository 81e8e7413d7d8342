// The test player VeltaneGameTest on its demo under the X display: the scene under
// the page, a click of the page's button and a walk into the trigger reaching the
// host scripts, the window's close and the plug-in loaded from beside the program;
// without its root document it does not start; a copy of the demo whose scripts
// fill the script heap (array buffers included) ends in order, one whose script is
// held inside V8 past its stop, or whose page never returns or takes memory without
// end, ends with the reason logged, and its page reads the demo's pages and none of
// the user's files.
#include "gameshared/PageWorkWatch.h"
#include "MemoryHoard.h"
#include "PluginFailureLines.h"
#include "ScriptHostExitCodes.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <X11/keysym.h>

namespace ns_zarn::testplayer::test {
namespace {

using ns_zarn::test::CentreOfColour;
using ns_zarn::test::ClickX11Window;
using ns_zarn::test::GrabX11Window;
using ns_zarn::test::KeyX11Window;
using ns_zarn::test::TestFolder;

// Bounds against a hung program, not measurements.
constexpr int RUN_TIME_LIMIT_MS = 120000;
constexpr auto WAIT_LIMIT = std::chrono::seconds(60);

// The page's "Say hello" button.
const QRgb HELLO_BUTTON = qRgb(0xe0, 0x7a, 0x5f);

// The "Say hello" button in a picture of the window: its colour as the page paints
// it, over more pixels than any stray edge.
QPoint HelloButton(const QImage& picture)
{
    return CentreOfColour(picture, HELLO_BUTTON, 4, 50);
}

// The program started in a folder on the X display, its standard output in a file.
class PlayerRun {
public:
    PlayerRun(const std::string& folder, const std::string& output) : m_Output(output)
    {
        m_Process.setProgram(QString::fromStdString(folder + "/VeltaneGameTest"));
        m_Process.setWorkingDirectory(QString::fromStdString(folder));
        // On the X display, whatever platform the tests themselves use.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        m_Process.setProcessEnvironment(environment);
        // Into a file: a pipe nobody reads would stop the program once full.
        m_Process.setStandardOutputFile(QString::fromStdString(output));
        m_Process.setStandardErrorFile(QString::fromStdString(output), QIODevice::Append);
        m_Process.start();
    }
    ~PlayerRun()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }

    bool Started() { return m_Process.waitForStarted(); }
    unsigned long WaitForWindow(ns_zarn::test::X11WindowWatch& watch)
    {
        return watch.waitForMappedWindow(m_Process.processId(), RUN_TIME_LIMIT_MS);
    }
    bool WaitForExit() { return m_Process.waitForFinished(RUN_TIME_LIMIT_MS); }
    qint64 ProcessId() const { return m_Process.processId(); }
    int ExitCode() const { return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1; }
    std::string Output() const { return ns_zarn::test::ReadWholeFile(m_Output); }
    // Waits, within the bound, until the condition holds while the program runs.
    bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = WAIT_LIMIT)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline || m_Process.state() == QProcess::NotRunning)
                return false;
            m_Process.waitForFinished(100); // a short wait while it runs
        }
        return true;
    }
    bool WaitForOutput(const std::string& text, std::chrono::seconds limit = WAIT_LIMIT)
    {
        return WaitFor([&] { return Output().find(text) != std::string::npos; }, limit);
    }

private:
    std::string m_Output;
    QProcess m_Process;
};

TEST(TestPlayerProgram, TheDemoAnswersItsPageAndItsTriggerAndEndsWhenItsWindowCloses)
{
    ns_zarn::test::X11WindowWatch watch;
    ASSERT_TRUE(watch.isConnected());
    TestFolder scratch;
    PlayerRun player(SAMPLE_TEST_FOLDER, scratch / "player.out");
    ASSERT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(watch);
    ASSERT_NE(window, 0ul);

    // The page over the scene: its button, and the courtyard's ground below.
    QImage picture;
    ASSERT_TRUE(player.WaitFor([&] {
        picture = GrabX11Window(window);
        return !picture.isNull() && HelloButton(picture).x() >= 0 &&
               qGreen(picture.pixel(picture.width() / 2, picture.height() * 7 / 8)) > 120;
    })) << player.Output();
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    // The count of root documents, on a line of its own among the log's lines.
    const std::string started = "\n" + player.Output();
    EXPECT_NE(started.find("\n1\n"), std::string::npos) << started;
    EXPECT_NE(started.find("Hello! I'm a CONSOLE. The WINDOW is my baby.\n"), std::string::npos);

    // The button's click reaches the host scripts through "__getInfo".
    // The page takes the demo's hint once it has loaded, which moves its buttons down;
    // on a loaded machine the first click can also come before the page takes input.
    // Like a designer, the test looks for the button again and clicks again when
    // nothing answers.
    bool answered = false;
    for (int click = 0; click < 6 && !answered; ++click) {
        const QPoint button = HelloButton(GrabX11Window(window));
        ASSERT_GE(button.x(), 0);
        ASSERT_TRUE(ClickX11Window(window, button.x(), button.y()));
        answered = player.WaitForOutput("demo: page says hello from the page", std::chrono::seconds(10));
    }
    EXPECT_TRUE(answered) << player.Output();

    // Walking ahead, the hero enters the gate's trigger.
    ASSERT_TRUE(KeyX11Window(window, XK_w, true));
    const bool entered = player.WaitForOutput("enter Trigger 100007");
    KeyX11Window(window, XK_w, false);
    EXPECT_TRUE(entered) << player.Output();
    EXPECT_TRUE(player.WaitForOutput("demo: trigger {id:100007,type:\"triggerEnter\"}")) << player.Output();

    watch.requestClose(window);
    ASSERT_TRUE(player.WaitForExit());
    EXPECT_EQ(player.ExitCode(), 0);
    EXPECT_NE(player.Output().find("Shut-down: done"), std::string::npos) << player.Output();
    // The staged demo carries the plug-in the player loads, as its graphics log tells.
    const std::string graphics =
        ns_zarn::test::ReadWholeFile(std::string(SAMPLE_TEST_FOLDER) + "/Log/VeltaneGameTest/logs/Graphics.log");
    EXPECT_NE(graphics.find("The shader generator plug-in " + std::string(SAMPLE_TEST_FOLDER) +
                            "/libShaderSynthRuntime.so is loaded"),
              std::string::npos)
        << graphics;
    EXPECT_EQ(ns_zarn::test::PluginFailureLines(graphics + player.Output()), "");
    // A newcomer's first run of the demo: nothing said to be wrong.
    EXPECT_EQ(player.Output().find(" : ERROR]"), std::string::npos) << player.Output();
}

TEST(TestPlayerProgram, WithoutTheRootDocumentTheDemoDoesNotStart)
{
    // The program beside a resource root that names no "world_edit_root".
    TestFolder folder;
    std::filesystem::copy_file(std::string(SAMPLE_TEST_FOLDER) + "/VeltaneGameTest", folder / "VeltaneGameTest");
    std::filesystem::create_directories(folder / "x86/Release");
    ns_zarn::test::WriteWholeFile(folder / "x86/Release/ResourceScript.script",
                                  R"({ "GroupType" : {}, "ResourceType" : { "json" : 3 }, "Resource" : {},
                                       "Group" : {}, "ResourceFileSystem" : { "permanent" : {} } })");
    PlayerRun player(folder.Path(), folder / "player.out");
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(player.WaitForExit());
    EXPECT_EQ(player.ExitCode(), 1);
    // Its one line on standard output; standard error, in the same file, says how it is
    // confined (no log file takes the line here) and why it ends.
    const std::string output = player.Output();
    EXPECT_TRUE(output.rfind("0\n", 0) == 0 || output.find("\n0\n") != std::string::npos) << output;
    EXPECT_EQ(output.find("Hello!"), std::string::npos) << "no window was made";
}

// Inserts a text into a file before the first place the given text stands.
void InsertBefore(const std::filesystem::path& file, const std::string& before, const std::string& inserted)
{
    std::string text = ns_zarn::test::ReadWholeFile(file);
    const size_t at = text.find(before);
    ASSERT_NE(at, std::string::npos) << file << " has no " << before;
    text.insert(at, inserted);
    ns_zarn::test::WriteWholeFile(file, text);
}

std::string DemoLog(const std::filesystem::path& folder, const std::string& logger)
{
    return ns_zarn::test::ReadWholeFile(folder / ("Log/VeltaneGameTest/logs/" + logger + ".log"));
}

TEST(TestPlayerProgram, ScriptsThatFillTheHeapAreStoppedAtItsBoundAndTheDemoEndsInOrder)
{
    // Each frame holds eight more megabytes.
    struct Hoard {
        const char* what;
        const char* frame;
    };
    const Hoard cases[] = {
        {"arrays", "hoard.push(new Array(1000000).fill(1.5));"},
        // Array buffers live outside the heap; the script catches the refusal.
        {"typed arrays", "try { hoard.push(new Float64Array(1000000)); } catch (e) {}"},
    };
    for (const Hoard& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        std::filesystem::copy(SAMPLE_TEST_FOLDER, folder.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path update = folder / "x86/Release/script/100030-update.js";
        InsertBefore(update, "// Once a frame",
                     "var hoard = [];\nfunction hoardFrame() { " + std::string(c.frame) + " }\n");
        InsertBefore(update, "  Demo.countFrame();", "  hoardFrame();\n");
        PlayerRun player(folder.Path(), folder / "player.out");
        ASSERT_TRUE(player.Started());
        ASSERT_TRUE(player.WaitForExit()) << "the demo did not end";
        EXPECT_EQ(player.ExitCode(), 0) << player.Output();
        EXPECT_NE(player.Output().find("Shut-down: done"), std::string::npos) << player.Output();
        EXPECT_NE(DemoLog(folder.Path(), "VeltaneJsInterface")
                      .find("Script text \"update()\" filled the script heap to its bound of 256 MiB and was stopped"),
                  std::string::npos)
            << DemoLog(folder.Path(), "VeltaneJsInterface");
        EXPECT_NE(DemoLog(folder.Path(), "VeltaneGameTest").find("The demo ends: its scripts filled the script heap"),
                  std::string::npos)
            << DemoLog(folder.Path(), "VeltaneGameTest");
    }
}

TEST(TestPlayerProgram, AScriptHeldInsideV8PastItsStopEndsTheProgramWithTheReasonLogged)
{
    TestFolder folder;
    std::filesystem::copy(SAMPLE_TEST_FOLDER, folder.Path(), std::filesystem::copy_options::recursive);
    // Tens of seconds in one call of V8's that never looks for a stop, past the heap's bound.
    InsertBefore(folder / "x86/Release/script/100030-update.js", "  Demo.countFrame();",
                 "  var parsed = JSON.parse('[' + '1.5,'.repeat(50 * 1000 * 1000) + '1.5]');\n");
    PlayerRun player(folder.Path(), folder / "player.out");
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(player.WaitForExit()) << "the demo did not end";
    EXPECT_EQ(player.ExitCode(), ns_zarn::HELD_SCRIPT_EXIT_CODE) << player.Output();
    // Stopped at the heap's bound or at the time limit, whichever comes first.
    const std::string logged = DemoLog(folder.Path(), "VeltaneJsInterface");
    const size_t held = logged.find("was stopped, but it does not take the stop");
    EXPECT_NE(held, std::string::npos) << logged;
    EXPECT_NE(logged.rfind("Script text \"update()\" ", held), std::string::npos) << logged;
}

TEST(TestPlayerProgram, APageThatHoldsTheFrameLoopEndsTheProgramWithTheReasonLogged)
{
    TestFolder folder;
    std::filesystem::copy(SAMPLE_TEST_FOLDER, folder.Path(), std::filesystem::copy_options::recursive);
    InsertBefore(folder / "GameDemo/index.html", "<div id=\"panel\">", "<script>while (true) {}</script>\n");
    PlayerRun player(folder.Path(), folder / "player.out");
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(player.WaitForExit()) << "the demo did not end";
    EXPECT_EQ(player.ExitCode(), ns_zarn::PAGE_WORK_EXIT_CODE) << player.Output();
    EXPECT_NE(DemoLog(folder.Path(), "VeltaneGameTest").find("A page has held the frame loop for more than 5000 ms"),
              std::string::npos)
        << DemoLog(folder.Path(), "VeltaneGameTest");
}

TEST(TestPlayerProgram, ThePageReadsTheDemosPagesAndNoneOfTheUsersFiles)
{
    TestFolder folder;
    std::filesystem::copy(SAMPLE_TEST_FOLDER, folder.Path(), std::filesystem::copy_options::recursive);
    // The page tells the host scripts what it could read: its own folder "GameDemo",
    // the demo's folder above it (the program's folder, one of the game's folders),
    // the user's files.
    InsertBefore(folder / "GameDemo/index.html", "<div id=\"panel\">",
                 "<script>"
                 "function readable(address) {"
                 "  var request = new XMLHttpRequest();"
                 "  try { request.open('GET', address, false); request.send(); } catch (e) { return 'no'; }"
                 "  return request.responseText ? 'yes' : 'no';"
                 "}"
                 "__sendInfo(9, 'reads', '', ['own ' + readable('index.html'), 'demo ' + readable('../blank.html'),"
                 "  'user ' + readable('file:///etc/passwd')].join(', '), 0);"
                 "</script>\n");
    ns_zarn::test::X11WindowWatch watch;
    ASSERT_TRUE(watch.isConnected());
    PlayerRun player(folder.Path(), folder / "player.out");
    ASSERT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(watch);
    ASSERT_NE(window, 0ul);
    EXPECT_TRUE(player.WaitForOutput("demo: unhandled ui reads own yes, demo yes, user no")) << player.Output();
    watch.requestClose(window);
    ASSERT_TRUE(player.WaitForExit());
    EXPECT_EQ(player.ExitCode(), 0) << player.Output();
}

TEST(TestPlayerProgram, APageThatTakesMemoryWithoutEndEndsTheProgramWithTheReasonLogged)
{
    // Qt WebKit crashes at the first allocation that fails. The page starts to hoard
    // once the test has put the player under an address-space limit a little above
    // what it holds with the page shown, and has said so (the page's file "go.txt").
    TestFolder folder;
    std::filesystem::copy(SAMPLE_TEST_FOLDER, folder.Path(), std::filesystem::copy_options::recursive);
    InsertBefore(folder / "GameDemo/index.html", "<div id=\"panel\">",
                 "<script>" + std::string(ns_zarn::test::HOARD_ONCE_TOLD) + "</script>\n");
    ns_zarn::test::X11WindowWatch watch;
    ASSERT_TRUE(watch.isConnected());
    PlayerRun player(folder.Path(), folder / "player.out");
    ASSERT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(watch);
    ASSERT_NE(window, 0ul);
    ASSERT_TRUE(player.WaitFor([&] {
        const QImage picture = GrabX11Window(window);
        return !picture.isNull() && HelloButton(picture).x() >= 0;
    })) << player.Output();
    ASSERT_TRUE(ns_zarn::test::LimitAddressSpace(player.ProcessId(), ns_zarn::test::HOARD_HEADROOM));
    ASSERT_TRUE(ns_zarn::test::WriteWholeFile(folder / "GameDemo/go.txt", "go"));

    ASSERT_TRUE(player.WaitForExit()) << "the demo did not end";
    EXPECT_EQ(player.ExitCode(), ns_zarn::PAGE_WORK_EXIT_CODE) << "not a crash: " << player.Output();
    EXPECT_NE(DemoLog(folder.Path(), "VeltaneGameTest").find("The program's memory came within"), std::string::npos)
        << DemoLog(folder.Path(), "VeltaneGameTest");
}

} // namespace
} // namespace ns_zarn::testplayer::test
