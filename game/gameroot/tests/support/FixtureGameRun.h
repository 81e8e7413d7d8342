// The game player run on a fixture game until it ends, for the program tests.
#pragma once

#include <QImage>
#include <QRgb>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ns_zarn::test {

class ProgramRun;

// A script 100003 whose game shows its page "start.html" in its first frame, and
// from its second frame on sends the page a message (type 19) in each.
extern const char* const SHOWS_ITS_START_PAGE;

// How the run of a fixture game ended.
struct FixtureGameEnd {
    int exitCode = -1;     // -1: not a normal exit (a signal)
    std::string output;    // standard output and error
    std::string scriptLog; // the script host's
    std::string playerLog; // the game player's
};

// What a test does once the game's window is there, while the game runs, with the
// game's folder.
using WhileItRuns = std::function<void(ProgramRun& player, unsigned long window, const std::string& game)>;

// The colour at the centre of the game's window once it is one of those given; 0
// when none shows within a long bound, or the game ends first.
QRgb WaitForCentreColour(ProgramRun& player, unsigned long window, const std::vector<QRgb>& colours);

// The window's picture once shows(picture) holds of it (a grab can come between two
// frames); a null picture when it never does within a long bound, or the game ends
// first.
QImage WaitForPicture(ProgramRun& player, unsigned long window, const std::function<bool(const QImage&)>& shows);

// The colour of the sample game's start button.
inline constexpr QRgb SAMPLE_START_BUTTON = qRgb(0xe0, 0x7a, 0x5f);

// The window's picture once the sample game's start page shows its start button (as
// WaitForPicture).
QImage WaitForSampleStartPage(ProgramRun& player, unsigned long window);

// The lines of a player's standard error that its libraries' loggers wrote ("<logger>:
// ..."), where the player echoes every error it logs, besides the machine's own lack
// of a sound device or output and the player's line on how it is confined: what a
// game's own making made it say.
std::vector<std::string> LoggedErrorLines(const std::string& errors);

// Asks the game's window to close.
void CloseTheWindow(ProgramRun& player, unsigned long window, const std::string& game);

// Runs VeltaneGameRootWindowed on a fixture game with the scripts and pages
// ("ui/<name>") given, in its folder as its working folder and its data root, with
// the environment entries given ("NAME=value"), until it ends; whileItRuns (when
// given) once its window is there.
FixtureGameEnd PlayFixtureGame(const std::map<uint32_t, std::string>& scripts,
                               const std::map<std::string, std::string>& pages = {},
                               const WhileItRuns& whileItRuns = nullptr, const QStringList& environment = {});

} // namespace ns_zarn::test
