// Runs the program VeltaneGameRoot on fixture games under the X display: the
// game ends itself or through its window's close box, shuts down in order, and
// what it saved is read back by the next run.
#include "FixtureGame.h"
#include "PluginFailureLines.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowWatch.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace ns_zarn::test;

namespace {

// What the player says of a data root without a game.
const char* const NO_GAME = "it holds no game: it has no \"json/4.json\", the document that names the game's others";

// The save's text of tens of megabytes: its script, run as a program of that size at
// the next start, would pass the script host's time limit inside V8's parser.
constexpr int LARGE_SAVE_TEXT = 60000000;

// The game counts its starts in the hero's counter, seen through the save document,
// and saves it at its 30th frame; given an end frame it then ends the game. With a
// large save, its first start keeps a text of LARGE_SAVE_TEXT characters in the
// hero's name, and a later start counts itself only when it found that text whole.
std::string CountingMainScript(bool endsItself, bool largeSave = false)
{
    const std::string large = std::to_string(LARGE_SAVE_TEXT);
    const std::string keepsLargeText = "if (!saved)\n"
                                       "  __setProperty(100001, 1, 'x'.repeat(" +
                                       large +
                                       "));\n"
                                       "else if (saved['1'].length !== " +
                                       large + ")\n  starts = -1000;\n";
    return std::string("var frame = 0;\n"
                       "var saved = (typeof SaveData !== 'undefined') ? SaveData['100001'].propertyData : null;\n"
                       "var starts = saved ? saved['2'] : 0;\n") +
           (largeSave ? keepsLargeText : "") +
           "__setProperty(100001, 2, starts + 1);\n"
           "function update() {\n"
           "  frame++;\n"
           "  if (frame == 30) {\n"
           "    __save();\n" +
           (endsItself ? "    __sendInfo(0, 184, '', 0, 0, 1, 4, 1);\n" : "") +
           "  }\n"
           "}\n";
}

class PlayerProgramTest : public ::testing::Test {
protected:
    // The game's folder holds the program and the plug-in it loads, as a packed game does.
    void MakeGame(bool endsItself, bool withPlugin = true, bool largeSave = false)
    {
        WriteFixtureGame(m_Game.Path(), {{100003, CountingMainScript(endsItself, largeSave)}});
        std::filesystem::copy_file(GAME_ROOT_PROGRAM, m_Game / "VeltaneGameRootWindowed");
        if (withPlugin)
            std::filesystem::copy_file(SHADER_PLUGIN, m_Game / std::filesystem::path(SHADER_PLUGIN).filename());
    }

    // Standard error goes into "player.err" when asked, else with the output.
    ProgramRun& Start(const QStringList& arguments, bool errorApart = false)
    {
        ProgramLaunch launch;
        launch.program = QString::fromStdString(m_Game / "VeltaneGameRootWindowed");
        launch.arguments = arguments;
        launch.workingFolder = QString::fromStdString(m_Game.Path());
        launch.outputFile = QString::fromStdString(m_Game / "player.out");
        launch.errorFile = QString::fromStdString(m_Game / (errorApart ? "player.err" : "player.out"));
        launch.onDisplay = true;
        m_Player = std::make_unique<ProgramRun>(launch);
        EXPECT_TRUE(m_Player->Started());
        return *m_Player;
    }

    // Output of a run that ends by itself, with its exit status.
    std::string Run(const QStringList& arguments, int& exitCode)
    {
        EXPECT_TRUE(Start(arguments).WaitForExit(RUN_TIME_LIMIT_MS));
        exitCode = m_Player->ExitCode();
        return ReadWholeFile(m_Game / "player.out");
    }

    int SavedStarts() const
    {
        const std::string save = ReadWholeFile(m_Game / "json/5.json");
        const size_t at = save.find("\"2\" : ");
        return at == std::string::npos ? -1 : std::stoi(save.substr(at + 6));
    }

    TestFolder m_Game;
    std::unique_ptr<ProgramRun> m_Player;
};

// The lines of the output that contain any of the marks, in order.
std::vector<std::string> MarkedLines(const std::string& output, const std::vector<std::string>& marks)
{
    std::vector<std::string> found;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        for (const std::string& mark : marks) {
            if (line.find(mark) != std::string::npos)
                found.push_back(mark);
        }
        start = end + 1;
    }
    return found;
}

const std::vector<std::string> SHUT_DOWN_ORDER = {
    "Hello! I'm a CONSOLE.",
    "The game runs",
    "Shut-down: the physics thread stops",
    "Shut-down: the game logic",
    "Shut-down: the game user interface",
    "Shut-down: the canvas",
    "Shut-down: the mouse and the keyboard",
    "Shut-down: the message center",
    "Shut-down: the audio player",
    "Shut-down: the script host",
    "Shut-down: the object engine",
    "Shut-down: the graphics root",
    "Shut-down: done",
    "Goodbye!",
};

// Its save, of tens of megabytes, is read back as data at the next start.
TEST_F(PlayerProgramTest, GameThatEndsItselfShutsDownInOrderAndItsLargeSaveIsReadBackNextTime)
{
    MakeGame(true, true, true);
    int exitCode = -1;
    const std::string first = Run({QString::fromStdString(m_Game.Path())}, exitCode);
    EXPECT_EQ(exitCode, 0) << first;
    EXPECT_EQ(MarkedLines(first, SHUT_DOWN_ORDER), SHUT_DOWN_ORDER) << first;
    EXPECT_EQ(PluginFailureLines(first), "");
    // Nothing of the renderer is left for the exit handlers.
    EXPECT_EQ(first.find("still runs at exit"), std::string::npos) << first;
    EXPECT_NE(first.find("!////////////////////////////////////////!\n" + m_Game.Path() + "\n"), std::string::npos);
    EXPECT_EQ(SavedStarts(), 1);

    const std::string second = Run({QString::fromStdString(m_Game.Path()), "0"}, exitCode);
    EXPECT_EQ(exitCode, 0) << second;
    EXPECT_EQ(SavedStarts(), 2);
}

TEST_F(PlayerProgramTest, WithoutArgumentsTheProgramsFolderIsTheGame)
{
    MakeGame(true);
    int exitCode = -1;
    const std::string output = Run({}, exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    // The folder is printed before the banner, then again after it.
    EXPECT_EQ(output.rfind(m_Game.Path() + "\n!////////////////////////////////////////!\n" + m_Game.Path() + "\n", 0),
              0u)
        << output;
    EXPECT_EQ(SavedStarts(), 1);
}

// A copied program without its plug-in says what it lacks, and still plays.
TEST_F(PlayerProgramTest, AGameFolderWithoutThePlugInSaysSo)
{
    MakeGame(true, false);
    int exitCode = -1;
    const std::string output = Run({QString::fromStdString(m_Game.Path())}, exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("The shader generator plug-in libShaderSynthRuntime.so is not beside the program"),
              std::string::npos)
        << output;
    EXPECT_NE(PluginFailureLines(output).find("No default shader writer"), std::string::npos) << output;
    EXPECT_EQ(SavedStarts(), 1);
}

TEST_F(PlayerProgramTest, ClosingTheWindowEndsTheGame)
{
    MakeGame(false);
    ProgramRun& player = Start({QString::fromStdString(m_Game.Path())});
    const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
    ASSERT_NE(window, 0ul);
    EXPECT_EQ(player.Watch().title(window), QStringLiteral("LUMORA Game"));
    ASSERT_TRUE(player.Watch().requestClose(window));
    ASSERT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS));
    const std::string output = ReadWholeFile(m_Game / "player.out");
    EXPECT_EQ(player.ExitCode(), 0) << output;
    EXPECT_EQ(MarkedLines(output, {"Shut-down: the game logic", "Shut-down: done", "Goodbye!"}),
              (std::vector<std::string>{"Shut-down: the game logic", "Shut-down: done", "Goodbye!"}))
        << output;
}

// Test play starts the player from the editor's folder, where both read one
// "Log/LogConfig.json": each program logs into a folder of its own name, so the
// player's start begins none of the editor's files anew.
TEST_F(PlayerProgramTest, LogsIntoItsOwnFolderBesideTheEditorsFiles)
{
    MakeGame(true);
    const std::filesystem::path editorLog = m_Game / "Log/Lumora/logs/VeltaneGameRoot.log";
    std::filesystem::create_directories(editorLog.parent_path());
    ASSERT_TRUE(WriteWholeFile(editorLog, "an editor line\n"));
    int exitCode = -1;
    const std::string output = Run({QString::fromStdString(m_Game.Path())}, exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_EQ(ReadWholeFile(editorLog), "an editor line\n");
    EXPECT_NE(
        ReadWholeFile(m_Game / "Log/VeltaneGameRootWindowed/logs/VeltaneGameRoot.log").find("[VeltaneGameRoot : INFO]"),
        std::string::npos);
    EXPECT_FALSE(PathExists(m_Game / "Log/logs/VeltaneGameRoot.log"));
}

// Started inside its folder with "." as its data root, the game plays as from the
// absolute path.
TEST_F(PlayerProgramTest, ARelativeDataRootPlaysAsTheAbsoluteOne)
{
    MakeGame(true);
    int exitCode = -1;
    const std::string output = Run({".", "0"}, exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("!////////////////////////////////////////!\n" + m_Game.Path() + "\n"), std::string::npos)
        << output;
    EXPECT_EQ(SavedStarts(), 1) << output;
}

// A data root the player cannot play ends it before any window (before even the
// banner that comes before the application), with the root and the reason on
// standard error.
TEST_F(PlayerProgramTest, AnUnusableDataRootEndsThePlayerWithTheReason)
{
    struct CASE {
        const char* what;
        const char* root; // in the game's folder
        std::function<void(const std::string& root)> make;
        const char* reason;
    };
    const CASE cases[] = {
        {"missing", "gone", [](const std::string&) {}, "it is missing"},
        {"a file", "save.txt", [](const std::string& root) { WriteWholeFile(root, "{}"); }, "it is not a folder"},
        {"a pipe", "pipe", [](const std::string& root) { ASSERT_EQ(::mkfifo(root.c_str(), 0600), 0); },
         "it is not a folder"},
        {"a loop of links", "loop", [](const std::string& root) { std::filesystem::create_symlink(root, root); },
         "it cannot be opened"},
        {"a folder its user may not read", "closed",
         [](const std::string& root) {
             std::filesystem::create_directory(root);
             ::chmod(root.c_str(), 0);
         },
         "it cannot be opened"},
        // A folder holds a game when it holds the document that names the game's others.
        {"an empty folder", "empty", [](const std::string& root) { std::filesystem::create_directory(root); }, NO_GAME},
        {"documents without the root one", "documents",
         [](const std::string& root) {
             std::filesystem::create_directories(root + "/json");
             WriteWholeFile(root + "/json/3.json", "{}");
         },
         NO_GAME},
        {"a root document that is a folder", "folder",
         [](const std::string& root) { std::filesystem::create_directories(root + "/json/4.json"); },
         "its game's root document \"json/4.json\" is refused: it is not a regular file (a folder, a pipe or a "
         "device)"},
        {"a root document that is a pipe", "piped",
         [](const std::string& root) {
             std::filesystem::create_directories(root + "/json");
             ASSERT_EQ(::mkfifo((root + "/json/4.json").c_str(), 0600), 0);
         },
         "its game's root document \"json/4.json\" is refused: it is not a regular file (a folder, a pipe or a "
         "device)"},
        {"a root document that leads out of the game", "linked",
         [](const std::string& root) {
             std::filesystem::create_directories(root + "/json");
             std::filesystem::create_symlink("/etc/passwd", root + "/json/4.json");
         },
         "its game's root document \"json/4.json\" is refused: it leads out of the folders it belongs to"},
    };
    MakeGame(true);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The superuser reads every folder: for it a closed one is a game like another.
        if (::geteuid() == 0 && std::string(c.root) == "closed")
            continue;
        const std::string root = m_Game / c.root;
        c.make(root);
        ASSERT_TRUE(Start({c.root, "0"}, true).WaitForExit(RUN_TIME_LIMIT_MS));
        const std::string output = ReadWholeFile(m_Game / "player.out");
        EXPECT_EQ(m_Player->ExitCode(), 2) << output;
        EXPECT_EQ(ReadWholeFile(m_Game / "player.err"),
                  "VeltaneGameRoot: the data root \"" + root + "\" cannot be played: " + c.reason + "\n");
        EXPECT_EQ(output.find("!////"), std::string::npos) << output;
        ::chmod(root.c_str(), 0700);
    }
    EXPECT_FALSE(PathExists(m_Game / "json/5.json"));
}

// The full-screen build shares the windowed one's start: a folder without a game ends
// it before any window too.
TEST_F(PlayerProgramTest, BothBuildsRefuseAFolderWithoutAGame)
{
    const std::string root = m_Game / "empty";
    std::filesystem::create_directory(root);
    for (const char* build : {"VeltaneGameRoot", "VeltaneGameRootWindowed"}) {
        SCOPED_TRACE(build);
        ProgramLaunch launch;
        launch.program = QString::fromStdString(std::string(SAMPLE_GAME_FOLDER) + "/" + build);
        launch.arguments = QStringList{QString::fromStdString(root)};
        launch.outputFile = QString::fromStdString(m_Game / "player.out");
        launch.errorFile = QString::fromStdString(m_Game / "player.err");
        ProgramRun player(launch);
        ASSERT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS));
        EXPECT_EQ(player.ExitCode(), 2);
        EXPECT_EQ(ReadWholeFile(m_Game / "player.err"),
                  "VeltaneGameRoot: the data root \"" + root + "\" cannot be played: " + NO_GAME + "\n");
    }
}

TEST_F(PlayerProgramTest, OverlongDataRootEndsThePlayerAtOnce)
{
    MakeGame(true);
    int exitCode = -1;
    const std::string output = Run({QString(1024, QChar('a'))}, exitCode);
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(output.find("Hello!"), std::string::npos) << output;
}

} // namespace
