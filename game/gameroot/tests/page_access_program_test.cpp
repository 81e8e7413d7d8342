// Runs the program VeltaneGameRoot on a fixture game whose start page reads what it
// can: the game's own files, but none of the user's, even where another program
// swaps a game's file for a link to one while the page reads it.
#include "FixtureGameRun.h"
#include "LinkSwapper.h"
#include "ProgramRun.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace ns_zarn::test;

namespace {

// A page of the script given, after a function that reads a file: its text, or ""
// when it cannot be read.
std::string ReadingPage(const std::string& script)
{
    return "<html><body style=\"margin: 0\"><script>"
           "function read(address) {"
           "  var request = new XMLHttpRequest();"
           "  try { request.open('GET', address, false); request.send(); } catch (e) { return ''; }"
           "  return request.responseText;"
           "}" +
           script + "</script></body></html>";
}

} // namespace

TEST(PageAccessProgramTest, AGamesPageReadsTheGamesFilesAndNoneOfTheUsers)
{
    // The page is green when it could read the game's documents (in its data root,
    // beside the page's folder) and not the user's file, red otherwise.
    const std::string readingPage =
        ReadingPage("var readsAsItShould = read('../json/4.json').indexOf('GameObjectData') >= 0 &&"
                    "  read('file:///etc/passwd') == '';"
                    "document.body.style.background = readsAsItShould ? 'rgb(0, 255, 0)' : 'rgb(255, 0, 0)';");
    const QRgb green = qRgb(0, 255, 0);
    const QRgb red = qRgb(255, 0, 0);
    const FixtureGameEnd end = PlayFixtureGame({{100003, SHOWS_ITS_START_PAGE}}, {{"start.html", readingPage}},
                                               [&](ProgramRun& player, unsigned long window, const std::string& game) {
                                                   EXPECT_EQ(WaitForCentreColour(player, window, {green, red}), green);
                                                   CloseTheWindow(player, window, game);
                                               });
    EXPECT_EQ(end.exitCode, 0) << end.output;
}

// The page reads its file "r.txt" again and again while a thread of the test swaps it
// for a link to a file outside and back: confined and not, every read is the game's
// file or refused. The page is green once its reads have met the file and the link
// thousands of times each (a page that opened a judged name again read the outside
// file in its first few hundred), red when it read the outside file.
TEST(PageAccessProgramTest, AFileSwappedForALinkOutIsNeverReadOutside)
{
    const std::string readingPage =
        ReadingPage("var got = {inside: 0, outside: 0, refused: 0};"
                    "function readOn() {"
                    "  for (var i = 0; i < 500; ++i) {"
                    "    var text = read('r.txt');"
                    "    got[text == 'inside' || text == 'outside' ? text : 'refused'] += 1;"
                    "  }"
                    "  if (got.outside > 0)"
                    "    document.body.style.background = 'rgb(255, 0, 0)';"
                    "  else if (got.inside >= 1500 && got.refused >= 1500)"
                    "    document.body.style.background = 'rgb(0, 255, 0)';"
                    "  else"
                    "    setTimeout(readOn, 0);"
                    "}"
                    "readOn();");
    const QRgb green = qRgb(0, 255, 0);
    const QRgb red = qRgb(255, 0, 0);
    struct Run {
        const char* what;
        QStringList environment;
    };
    const Run runs[] = {
        {"confined", {}},
        {"not confined", {QStringLiteral("VELTANE_CONFINEMENT=off")}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        // A file of another program's in /dev/shm, which the player, confined, may still
        // read (its libraries share memory there).
        const TestFolder shared("/dev/shm");
        const std::string outside = shared / "secret.txt";
        ASSERT_TRUE(WriteWholeFile(outside, "outside"));
        const FixtureGameEnd end = PlayFixtureGame(
            {{100003, SHOWS_ITS_START_PAGE}}, {{"start.html", readingPage}, {"r.txt", "inside"}},
            [&](ProgramRun& player, unsigned long window, const std::string& game) {
                const LinkSwapper swapper(game + "/ui/r.txt", outside);
                EXPECT_EQ(WaitForCentreColour(player, window, {green, red}), green);
                EXPECT_TRUE(swapper.Swapping());
                CloseTheWindow(player, window, game);
            },
            run.environment);
        EXPECT_EQ(end.exitCode, 0) << end.output;
        // Said on standard error: the game's log configuration gives the pages no file.
        EXPECT_NE(end.output.find("/ui/r.txt is refused"), std::string::npos) << end.output;
    }
}
