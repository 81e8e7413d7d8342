// Runs the program VeltaneGameRoot on games whose faults a player must hear of, as a
// user sees it: on standard error or in the game's log, whatever the game's log
// configuration, each fault said once and truly, however often the game repeats it.
#include "FixtureGame.h"
#include "FixtureGameRun.h"
#include "ForgedPictures.h"
#include "ProgramRun.h"
#include "ReadOnlyGame.h"
#include "TestFolder.h"
#include "TextCount.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace ns_zarn::test;

namespace {

namespace fs = std::filesystem;

// Ends the game at its 60th frame; each frame first runs the text given.
std::string SixtyFramesScript(const std::string& eachFrame)
{
    return "var frame = 0;\n"
           "function update() {\n" +
           eachFrame +
           "  if (++frame == 60)\n"
           "    __sendInfo(0, 184, '', 0, 0, 1, 4, 1);\n"
           "}\n";
}

// A page that paints itself green once its script has done what it was given.
std::string GreenPage(const std::string& script)
{
    return "<html><body style=\"margin: 0\"><script>" + script +
           "function green() { document.body.style.background = 'rgb(0, 255, 0)'; }</script></body></html>";
}

const QRgb GREEN = qRgb(0, 255, 0);

// What a run of the player said.
struct Said {
    int exitCode = -1;
    std::string errors; // standard error
    std::string output; // standard output
};

// A folder holding the game ("game") and, beside it, what the player writes to its
// standard output and error and the files outside the game.
class PlayerSays : public ::testing::Test {
protected:
    std::string Game() const { return m_Folder / "game"; }

    // Writes the fixture game with the scripts and pages given, the program beside them.
    void WriteGame(const std::map<uint32_t, std::string>& scripts, const std::map<std::string, std::string>& pages)
    {
        WriteFixtureGame(Game(), scripts);
        fs::create_directories(Game() + "/ui");
        for (const auto& [name, text] : pages)
            WriteWholeFile(Game() + "/ui/" + name, text);
        fs::copy_file(GAME_ROOT_PROGRAM, Game() + "/VeltaneGameRootWindowed");
    }

    // Plays the game until it ends (closed by whileItRuns when given), as the player of
    // a read-only game when asked, under the data limit when one is given (bytes).
    Said Play(bool readOnly, const std::function<void(ProgramRun&, unsigned long window)>& whileItRuns = nullptr,
              const std::string& dataLimit = std::string())
    {
        std::vector<std::string> command{Game() + "/VeltaneGameRootWindowed", Game()};
        ProgramLaunch launch;
        if (readOnly) {
            MakeReadOnlyForThePlayer(m_Folder.Path(), Game());
            command = AsThePlayer(command.front(), {Game()});
            // The other user's own runtime folder for Qt, where the superuser's is none of its.
            const std::string runtime = m_Folder / "runtime";
            fs::create_directory(runtime);
            if (::geteuid() == 0 && ::chown(runtime.c_str(), PLAYING_USER, PLAYING_USER) != 0)
                ADD_FAILURE() << "cannot give " << runtime << " to the playing user";
            fs::permissions(runtime, fs::perms::owner_all);
            launch.environment << QString::fromStdString("XDG_RUNTIME_DIR=" + runtime);
        }
        if (!dataLimit.empty())
            command.insert(command.begin(), {"/usr/bin/prlimit", "--data=" + dataLimit, "--"});
        launch.program = QString::fromStdString(command.front());
        for (size_t i = 1; i < command.size(); ++i)
            launch.arguments << QString::fromStdString(command[i]);
        launch.workingFolder = QString::fromStdString(Game());
        launch.outputFile = QString::fromStdString(m_Folder / "player.out");
        launch.errorFile = QString::fromStdString(m_Folder / "player.err");
        launch.onDisplay = true;
        Said said;
        {
            ProgramRun player(launch);
            EXPECT_TRUE(player.Started());
            const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
            EXPECT_NE(window, 0ul);
            if (whileItRuns && window != 0)
                whileItRuns(player, window);
            EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS)) << "the game did not end";
            said.exitCode = player.ExitCode();
        }
        said.errors = ReadWholeFile(m_Folder / "player.err");
        said.output = ReadWholeFile(m_Folder / "player.out");
        return said;
    }

    // Removes the game, read-only or not.
    void RemoveGame()
    {
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(Game(), ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow,
                            ignored);
        fs::permissions(Game(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Game(), ignored);
    }

    // Closes the game once its page shows green.
    static void CloseWhenGreen(ProgramRun& player, unsigned long window)
    {
        EXPECT_EQ(WaitForCentreColour(player, window, {GREEN}), GREEN);
        EXPECT_TRUE(player.Watch().requestClose(window));
    }

    TestFolder m_Folder;
};

// A refused page load and a refused resource file are named on standard error, or in
// the log file of their logger when the game's configuration gives it one: a packed
// game has no log configuration, and the sample game's names neither logger.
TEST_F(PlayerSays, ARefusedReadIsNamedWhateverTheLogConfiguration)
{
    struct Configuration {
        const char* what;
        const char* text; // null: no "Log" folder
        bool intoFiles;   // the refusals' loggers have log files
    };
    const Configuration configurations[] = {
        {"a packed game, without a log folder", nullptr, false},
        {"the sample game's configuration",
         R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log", "VeltaneGameLogic" : "logs/VeltaneGameLogic.log" })",
         false},
        {"a configuration naming the refusals' loggers",
         R"({ "VeltaneGameUI" : "logs/ui.log", "ResourceManager" : "logs/resources.log" })", true},
    };
    for (const Configuration& configuration : configurations) {
        SCOPED_TRACE(configuration.what);
        const std::string outside = m_Folder / "outside.txt";
        WriteWholeFile(outside, "var outside = true;\n");
        WriteGame({{100003, SHOWS_ITS_START_PAGE}, {100049, "var started = true;"}},
                  {{"start.html", GreenPage("var request = new XMLHttpRequest();"
                                            "try { request.open('GET', 'file://" +
                                            outside +
                                            "', false); request.send(); } catch (e) {}"
                                            "green();")}});
        // The start-up script leads out of the game.
        fs::remove(Game() + "/scripts/100049.js");
        fs::create_symlink(outside, Game() + "/scripts/100049.js");
        fs::remove_all(Game() + "/Log");
        if (configuration.text != nullptr) {
            fs::create_directories(Game() + "/Log");
            WriteWholeFile(Game() + "/Log/LogConfig.json", configuration.text);
        }
        const Said said = Play(false, CloseWhenGreen);
        EXPECT_EQ(said.exitCode, 0) << said.errors;

        const std::string page = "A page's load of file://" + outside + " is refused";
        const std::string resource = "Resource [100049] \"s100049\" is not read: its path [" + Game() +
                                     "/scripts/100049.js] it leads out of the folders it belongs to";
        const std::string logs = Game() + "/Log/VeltaneGameRootWindowed/logs/";
        const std::map<std::string, std::string> places = {{page, ReadWholeFile(logs + "ui.log")},
                                                           {resource, ReadWholeFile(logs + "resources.log")}};
        for (const auto& [line, logged] : places) {
            EXPECT_EQ(CountOf(said.errors, line), configuration.intoFiles ? 0u : 1u) << line << "\n" << said.errors;
            EXPECT_EQ(CountOf(logged, line), configuration.intoFiles ? 1u : 0u) << line << "\n" << logged;
        }
        RemoveGame();
    }
}

// A fault the game repeats in every frame, or at every start, is said once: a game
// without an update function, a save into a game its player may not write, the log
// set-up and the resource folders of a read-only game.
TEST_F(PlayerSays, AFaultTheGameRepeatsIsSaidOnce)
{
    struct Fault {
        const char* what;
        std::map<uint32_t, std::string> scripts;
        std::map<std::string, std::string> pages;
        std::function<void(const std::string& game)> arrange;
        bool readOnly;
        std::vector<std::string> once; // each said once on standard error
        std::vector<std::string> never;
    };
    const std::string lastingFrames = "setTimeout(green, 1000);";
    const Fault faults[] = {
        // The page shows green a second into the game, some thirty frames.
        {"a game without an update function",
         {{100003, "var rules = 0;"}, {100049, "__sendInfo(0, 17, 'wait.html', 0, 0, 4, 2, 1);"}},
         {{"wait.html", GreenPage(lastingFrames)}},
         [](const std::string&) {},
         false,
         {"VeltaneJsInterface: Script text failed at line 1: ReferenceError: update is not defined"},
         {}},
        {"a game that saves in every frame into a folder its player may not write",
         {{100003, SixtyFramesScript("  __save();\n")}},
         {},
         [](const std::string&) {},
         true,
         {"VeltaneCore: Can not write beside ", "/json/5.backup: Permission denied",
          "ObjectEngine: Backup [5.backup] could not be written (Permission denied)",
          "VeltaneGameRoot: The save document was not written ("},
         {}},
        {"the sample game's log configuration in a read-only game",
         {{100003, SixtyFramesScript("")}},
         {},
         [](const std::string& game) {
             WriteWholeFile(game + "/Log/LogConfig.json", R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log",
                                                               "VeltaneGameLogic" : "logs/VeltaneGameLogic.log" })");
         },
         true,
         {"log: the logger \"VeltaneGameRoot\" has no log file",
          "log: the logger \"VeltaneGameLogic\" has no log file"},
         {"it logs into"}},
        // As the editor's resource script does in a packed game: the folders of every type.
        {"a resource script naming folders a read-only game lacks",
         {{100003, SixtyFramesScript("")}},
         {},
         [](const std::string& game) {
             const std::string script = ReadWholeFile(game + "/ResourceScript.script");
             const std::string folders = R"("text" : "scripts", "mesh" : "mesh", "material" : "material",
                 "texture/png" : "texture/png", "photo" : "photo", "particle" : "particle", "wav" : "audio")";
             const size_t at = script.find(R"("text" : "scripts")");
             ASSERT_NE(at, std::string::npos);
             WriteWholeFile(game + "/ResourceScript.script",
                            script.substr(0, at) + folders +
                                script.substr(at + std::string(R"("text" : "scripts")").size()));
         },
         true,
         {"VeltaneCore: Can not create folder "},
         {}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        WriteGame(fault.scripts, fault.pages);
        fault.arrange(Game());
        const Said said = Play(fault.readOnly, fault.pages.empty() ? nullptr : CloseWhenGreen);
        EXPECT_EQ(said.exitCode, 0) << said.errors;
        for (const std::string& line : fault.once)
            EXPECT_EQ(CountOf(said.errors, line), 1u) << line << "\n" << said.errors;
        for (const std::string& line : fault.never)
            EXPECT_EQ(CountOf(said.errors, line), 0u) << line << "\n" << said.errors;
        RemoveGame();
    }
}

// A texture whose pixels memory cannot hold is named once with that reason, as the
// sample game's sky and a crate's material take it; not as a file OGRE cannot find, nor
// with the complaint of the codec's last format. With room, the codec's own words.
TEST_F(PlayerSays, ATextureThatCannotBeDecodedIsNamedWithTheReason)
{
    struct Room {
        const char* what;
        std::string dataLimit;
        std::string reason;
    };
    const Room rooms[] = {
        {"room to decode it", "",
         "the image codec cannot read it as a picture (Error decoding image: not enough pixels)"},
        // The decoded picture alone takes 1 GiB, and its decoding about twice that: it is
        // refused before it starts, naming what it takes and the room left under the limit.
        {"a data limit of 1152 MiB", std::to_string(1152ull << 20),
         "it would take about 2049 MiB of memory to decode, and the program may take only "},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.what);
        fs::copy(SAMPLE_GAME_FOLDER, Game(), fs::copy_options::recursive);
        const std::string sky = Game() + "/texture/meadowsky.png";
        WriteWholeFile(sky, ForgedPngOfColourType(16384, 16384, 6));
        WriteWholeFile(Game() + "/material/1026.material",
                       R"({ "diffuse" : { "enabled" : true, "colour" : [ 1, 1, 1, 1 ] },
                            "textures" : [ { "name" : "meadowsky.png", "scale" : [ 1, 1 ], "addressing" : 0 } ] })");
        const Said said = Play(
            false,
            [&](ProgramRun& player, unsigned long window) {
                const bool shown = !WaitForSampleStartPage(player, window).isNull();
                EXPECT_TRUE(player.Watch().requestClose(window));
                ASSERT_TRUE(shown) << "the start page never showed";
            },
            room.dataLimit);
        EXPECT_EQ(said.exitCode, 0) << said.errors;
        const std::string line = "Graphics: The texture meadowsky.png (" + sky + ") is not shown: " + room.reason;
        EXPECT_EQ(CountOf(said.errors, line), 1u) << said.errors;
        for (const char* unsaid : {"Cannot locate resource", "no SOI", "is not found"})
            EXPECT_EQ(CountOf(said.errors, unsaid), 0u) << said.errors;
        RemoveGame();
    }
}

} // namespace
