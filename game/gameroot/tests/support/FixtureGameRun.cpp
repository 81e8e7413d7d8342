// The game player run on a fixture game until it ends.
#include "FixtureGameRun.h"

#include "FixtureGame.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>

namespace ns_zarn::test {

// frame counts the calls to update(): the first call sends 'start.html' and every later call sends
// 'tick'.
const char* const SHOWS_ITS_START_PAGE = "var frame = 0;\n"
                                         "function update() {\n"
                                         "  if (++frame == 1)\n"
                                         "    __sendInfo(0, 17, 'start.html', 0, 0, 4, 2, 1);\n"
                                         "  else\n"
                                         "    __sendInfo(0, 19, 'tick', 0, 0, 4, 2, 1);\n"
                                         "}\n";

// Polls until the centre pixel is one of the colours, the game exits, or 60 seconds pass. A null
// grab reads as 0, so it matches only when the list holds 0.
QRgb WaitForCentreColour(ProgramRun& player, unsigned long window, const std::vector<QRgb>& colours)
{
    // A bound against a page that never shows, not a measurement.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const QImage picture = GrabX11Window(window);
        // For an 800x600 picture this is pixel (400, 300).
        const QRgb centre = picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
        if (std::find(colours.begin(), colours.end(), centre) != colours.end())
            return centre;
        // WaitForExit(100) doubles as the pause between grabs; true means the game has ended, so
        // there is no window left to wait on.
        if (player.WaitForExit(100)) // a short wait while the game runs
            return 0;
    }
    return 0;
}

// Uses the same loop as WaitForCentreColour with a test of its own. shows is never called on a
// null grab, which just leads to another round.
QImage WaitForPicture(ProgramRun& player, unsigned long window, const std::function<bool(const QImage&)>& shows)
{
    // A bound against a page that never shows, not a measurement.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const QImage picture = GrabX11Window(window);
        if (!picture.isNull() && shows(picture))
            return picture;
        if (player.WaitForExit(100)) // a short wait while the game runs
            return QImage();
    }
    return QImage();
}

// The page counts as shown once CentreOfColour gives an x of 0 or more for the button's colour.
QImage WaitForSampleStartPage(ProgramRun& player, unsigned long window)
{
    return WaitForPicture(player, window,
                          [](const QImage& picture) { return CentreOfColour(picture, SAMPLE_START_BUTTON).x() >= 0; });
}

// Splits errors into lines, drops the machine and confinement lines, and keeps each remaining line
// that starts with "<logger>: ".
std::vector<std::string> LoggedErrorLines(const std::string& errors)
{
    const std::string machines[] = {"VeltaneAudioPlayer: no sound device: sounds stay silent",
                                    "VeltaneAudioPlayer: libVLC finds no sound output: the music stays silent."};
    // The player's line on how the machine lets it be confined, said there when its
    // logger has no log file.
    const std::string confinements[] = {"VeltaneGameRoot: The player is confined by the kernel",
                                        "VeltaneGameRoot: The kernel has no Landlock",
                                        "VeltaneGameRoot: The player plays with its file gate alone"};
    const char* const loggers[] = {"VeltaneCore",
                                   "ThreadQueue",
                                   "ResourceManager",
                                   "ObjectEngine",
                                   "ObjectEngineJsInterface",
                                   "VeltaneJsInterface",
                                   "Graphics",
                                   "VeltaneGameCore",
                                   "VeltaneGameLogic",
                                   "VeltaneGameUI",
                                   "VeltaneAudioPlayer",
                                   "VeltaneGameRoot",
                                   "log"};
    std::vector<std::string> logged;
    size_t start = 0;
    while (start < errors.size()) {
        // On a last line with no '\n', find gives npos and min clamps it to the size. For "a\nb",
        // end is 1 and then 3, giving "a" and "b". A trailing '\n' leaves start equal to the size,
        // so no empty line follows.
        const size_t end = std::min(errors.find('\n', start), errors.size());
        const std::string line = errors.substr(start, end - start);
        start = end + 1;
        // Machine lines must match whole, while confinement lines match by prefix (rfind at 0),
        // since their text goes on after it.
        if (std::find(std::begin(machines), std::end(machines), line) != std::end(machines) ||
            std::any_of(std::begin(confinements), std::end(confinements),
                        [&](const std::string& said) { return line.rfind(said, 0) == 0; }))
            continue;
        // Each logger name is followed by ": " and the names are distinct, so a line is kept at
        // most once.
        for (const char* logger : loggers)
            if (line.rfind(std::string(logger) + ": ", 0) == 0)
                logged.push_back(line);
    }
    return logged;
}

void CloseTheWindow(ProgramRun& player, unsigned long window, const std::string&)
{
    // This is EXPECT, not ASSERT: a refused close request fails the test but the run still waits
    // for the exit.
    EXPECT_TRUE(player.Watch().requestClose(window));
}

FixtureGameEnd PlayFixtureGame(const std::map<uint32_t, std::string>& scripts,
                               const std::map<std::string, std::string>& pages, const WhileItRuns& whileItRuns,
                               const QStringList& environment)
{
    TestFolder game;
    WriteFixtureGame(game.Path(), scripts);
    std::filesystem::create_directories(game / "ui");
    for (const auto& [name, text] : pages)
        WriteWholeFile(game / ("ui/" + name), text);
    // Replaces the LogConfig.json written by WriteFixtureGame, adding VeltaneJsInterface's log so
    // that scriptLog can be read back below.
    WriteWholeFile(game / "Log/LogConfig.json", R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log",
                                                      "VeltaneJsInterface" : "logs/VeltaneJsInterface.log" })");
    // Runs a copy in the game's folder under this name; the logs are read back from
    // Log/VeltaneGameRootWindowed/logs/, a folder named as the copy is.
    std::filesystem::copy_file(GAME_ROOT_PROGRAM, game / "VeltaneGameRootWindowed");
    ProgramLaunch launch;
    launch.program = QString::fromStdString(game / "VeltaneGameRootWindowed");
    launch.arguments = QStringList{QString::fromStdString(game.Path())};
    launch.workingFolder = QString::fromStdString(game.Path());
    // Standard output and error share one file, returned whole as output.
    launch.outputFile = launch.errorFile = QString::fromStdString(game / "player.out");
    launch.environment = environment;
    launch.onDisplay = true;
    ProgramRun player(launch);
    FixtureGameEnd end;
    // EXPECTs let the run go on after a failure: with no window (0), whileItRuns is skipped and
    // only the wait for the exit follows.
    EXPECT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
    EXPECT_NE(window, 0ul);
    if (whileItRuns && window != 0)
        whileItRuns(player, window, game.Path());
    // The exit code and files are read even when the game did not end in time; exitCode stays as
    // ExitCode() reports it (-1 for no normal exit).
    EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS)) << "the game did not end";
    end.exitCode = player.ExitCode();
    end.output = ReadWholeFile(game / "player.out");
    end.scriptLog = ReadWholeFile(game / "Log/VeltaneGameRootWindowed/logs/VeltaneJsInterface.log");
    end.playerLog = ReadWholeFile(game / "Log/VeltaneGameRootWindowed/logs/VeltaneGameRoot.log");
    return end;
}

} // namespace ns_zarn::test
