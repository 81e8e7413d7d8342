// Runs the program VeltaneGameRoot on a fixture game whose start page reads what it
// can: the game's own files, but none of the user's.
#include "FixtureGameRun.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

using namespace ns_zarn::test;

TEST(PageAccessProgramTest, AGamesPageReadsTheGamesFilesAndNoneOfTheUsers)
{
    // The page is green when it could read the game's documents (in its data root,
    // beside the page's folder) and not the user's file, red otherwise.
    const char* const readingPage =
        "<html><body style=\"margin: 0\"><script>"
        "function read(address) {"
        "  var request = new XMLHttpRequest();"
        "  try { request.open('GET', address, false); request.send(); } catch (e) { return ''; }"
        "  return request.responseText;"
        "}"
        "var readsAsItShould = read('../json/4.json').indexOf('GameObjectData') >= 0 &&"
        "  read('file:///etc/passwd') == '';"
        "document.body.style.background = readsAsItShould ? 'rgb(0, 255, 0)' : 'rgb(255, 0, 0)';"
        "</script></body></html>";
    const QRgb green = qRgb(0, 255, 0);
    const QRgb red = qRgb(255, 0, 0);
    const FixtureGameEnd end = PlayFixtureGame({{100003, SHOWS_ITS_START_PAGE}}, {{"start.html", readingPage}},
                                               [&](ProgramRun& player, unsigned long window, const std::string& game) {
                                                   EXPECT_EQ(WaitForCentreColour(player, window, {green, red}), green);
                                                   CloseTheWindow(player, window, game);
                                               });
    EXPECT_EQ(end.exitCode, 0) << end.output;
}
