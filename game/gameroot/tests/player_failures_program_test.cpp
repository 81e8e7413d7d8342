// Runs the program VeltaneGameRoot on fixture games that go wrong, without a log
// configuration: each failure reaches standard error with the file, script or page
// it is about and the reason.
#include "FixtureGame.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace ns_zarn::test;

namespace {

// Ends the game at its 30th frame; before, each frame runs the text given.
std::string EndingMainScript(const std::string& firstFrame)
{
    return "var frame = 0;\n"
           "function update() {\n"
           "  frame++;\n"
           "  if (frame == 1) {\n" +
           firstFrame +
           "  }\n"
           "  if (frame == 30)\n"
           "    __sendInfo(0, 184, '', 0, 0, 1, 4, 1);\n"
           "}\n";
}

struct Failure {
    const char* what;
    std::map<uint32_t, std::string> scripts;
    // Spoils the written game.
    std::function<void(const std::filesystem::path& game)> spoil;
    std::vector<std::string> said;   // on standard error
    std::vector<std::string> unsaid; // nowhere
};

class PlayerFailuresTest : public ::testing::Test {
protected:
    // Runs the game until it ends itself or, when it cannot (it has no scripts), until
    // its window is closed; answers standard error.
    std::string Run(const Failure& failure, std::string& output)
    {
        const std::filesystem::path game = m_Folder.Path();
        WriteFixtureGame(game, failure.scripts);
        std::filesystem::remove(game / "Log/LogConfig.json");
        std::filesystem::copy_file(GAME_ROOT_PROGRAM, game / "VeltaneGameRootWindowed");
        failure.spoil(game);

        QProcess process;
        process.setProgram(QString::fromStdString(game / "VeltaneGameRootWindowed"));
        process.setArguments({QString::fromStdString(game)});
        process.setWorkingDirectory(QString::fromStdString(game));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QString::fromStdString(game / "player.out"));
        process.setStandardErrorFile(QString::fromStdString(game / "player.err"));
        X11WindowWatch watch;
        process.start();
        EXPECT_TRUE(process.waitForStarted());
        if (failure.scripts.empty()) {
            const unsigned long window = watch.waitForMappedWindow(process.processId(), RUN_TIME_LIMIT_MS);
            EXPECT_NE(window, 0ul);
            EXPECT_TRUE(watch.requestClose(window));
        }
        EXPECT_TRUE(process.waitForFinished(RUN_TIME_LIMIT_MS));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        output = ReadWholeFile(game / "player.out");
        return ReadWholeFile(game / "player.err");
    }

    TestFolder m_Folder;
};

TEST_F(PlayerFailuresTest, EachFailureIsSaidOnStandardError)
{
    const std::map<uint32_t, std::string> plain = {{100003, EndingMainScript("")}};
    const Failure failures[] = {
        {"the resource script is missing",
         {},
         [](const std::filesystem::path& game) { std::filesystem::remove(game / "ResourceScript.script"); },
         {"ResourceScript.script] is missing"},
         {"Syntax error"}},
        // The game ends itself only when its main script, a resource of the script,
        // is there again.
        {"the resource script is cut short, its backup whole",
         plain,
         [](const std::filesystem::path& game) {
             const std::string script = ReadWholeFile(game / "ResourceScript.script");
             WriteWholeFile(game / "ResourceScript.backup", script);
             WriteWholeFile(game / "ResourceScript.script", script.substr(0, script.size() / 2));
         },
         {"ResourceScript.script.corrupt] and rebuilt the resources from its backup [", "ResourceScript.backup]"},
         {"starts without resources"}},
        {"a start-up script throws",
         {{100003, EndingMainScript("")}, {100049, "throw new Error('the start fails');"}},
         [](const std::filesystem::path&) {},
         {"Script resource 100049 failed at line 1: Error: the start fails"},
         {"could not be loaded"}},
        {"a start-up script's file is missing",
         {{100003, EndingMainScript("")}, {100049, "var started = true;"}},
         [](const std::filesystem::path& game) { std::filesystem::remove(game / "scripts/100049.js"); },
         {"Missing game scripts (not declared as text resources in ResourceScript.script, or without their file), "
          "not run: ",
          ", 100049, "},
         {"Script resource 100049"}},
        {"a page named by a message has no file",
         {{100003, EndingMainScript("__sendInfo(0, 17, 'nowhere.html', 0, 0, 4, 2, 1);")}},
         [](const std::filesystem::path&) {},
         {"ui/nowhere.html is missing"},
         {}},
        // The game's folders are served from the start: the save is read through them.
        {"the save document leads out of the game",
         plain,
         [](const std::filesystem::path& game) {
             std::filesystem::create_symlink("/etc/passwd", game / "json/5.json");
         },
         {"json/5.json] is not read: it leads out of the folders it belongs to; the game starts without it"},
         {"root:"}},
        // Never opened: a pipe without a writer would hold the start for good.
        {"the save document is a pipe",
         plain,
         [](const std::filesystem::path& game) { ASSERT_EQ(::mkfifo((game / "json/5.json").c_str(), 0600), 0); },
         {"json/5.json] is not read: it is not a regular file"},
         {}},
        {"a document does not load",
         plain,
         [](const std::filesystem::path& game) { WriteWholeFile(game / "json/3.json", "{ \"100001\" : "); },
         {"3.json", "is not valid JSON"},
         {}},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        std::string output;
        const std::string errors = Run(failure, output);
        for (const std::string& said : failure.said)
            EXPECT_NE(errors.find(said), std::string::npos) << "standard error:\n" << errors;
        for (const std::string& unsaid : failure.unsaid)
            EXPECT_EQ((errors + output).find(unsaid), std::string::npos) << errors << output;
        std::filesystem::remove_all(m_Folder.Path());
        std::filesystem::create_directories(m_Folder.Path());
    }
}

} // namespace
