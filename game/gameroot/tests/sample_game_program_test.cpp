// Runs the sample game under the X display: its window shows the start page over
// the scene, the page's button starts the walk, and the walk is saved through
// "__save" for the next start.
#include "FixtureGameRun.h"
#include "PluginFailureLines.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <X11/keysym.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// A bound against a page that never shows, not a measurement.
constexpr auto PAGE_TIME_LIMIT = std::chrono::seconds(60);

// The start button's colour.
const QRgb BUTTON = SAMPLE_START_BUTTON;

class SampleGameTest : public ::testing::Test {
protected:
    SampleGameTest()
    {
        // A copy: the game writes its save document into its own folder.
        std::filesystem::copy(SAMPLE_GAME_FOLDER, m_Game.Path(), std::filesystem::copy_options::recursive);
    }
    // Standard error goes into "player.err" when asked, else with the output.
    unsigned long StartPlayer(bool errorsApart = false)
    {
        ProgramLaunch launch;
        launch.program = QString::fromStdString(m_Game / "VeltaneGameRootWindowed");
        launch.arguments = QStringList{QString::fromStdString(m_Game.Path()), "0"};
        launch.workingFolder = QString::fromStdString(m_Game.Path());
        launch.outputFile = QString::fromStdString(m_Game / "player.out");
        launch.errorFile = QString::fromStdString(m_Game / (errorsApart ? "player.err" : "player.out"));
        launch.onDisplay = true;
        m_Player = std::make_unique<ProgramRun>(launch);
        EXPECT_TRUE(m_Player->Started()) << "the program test needs an X display (xvfb-run)";
        return m_Player->WaitForWindow(RUN_TIME_LIMIT_MS);
    }

    template <typename Shows>
    QImage WaitForPicture(unsigned long window, Shows shows)
    {
        return test::WaitForPicture(*m_Player, window, shows);
    }
    QImage WaitForStartPage(unsigned long window) { return WaitForSampleStartPage(*m_Player, window); }

    // The player's place in the save document's record, (0, 0, 0) before the first save.
    QJsonArray SavedPlace() const
    {
        const QJsonDocument save =
            QJsonDocument::fromJson(QByteArray::fromStdString(ReadWholeFile(m_Game / "json/5.json")));
        return save.object().value("100007").toObject().value("propertyData").toObject().value("3").toArray();
    }

    // Waits, within the bound, until the condition holds of the save document.
    template <typename Condition>
    bool WaitForSave(Condition condition, std::chrono::seconds limit = PAGE_TIME_LIMIT)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            m_Player->WaitForExit(100);
        return condition();
    }

    std::string CloseAndReadOutput(unsigned long window)
    {
        m_Player->Watch().requestClose(window);
        EXPECT_TRUE(m_Player->WaitForExit(RUN_TIME_LIMIT_MS));
        const std::string output = ReadWholeFile(m_Game / "player.out");
        EXPECT_EQ(m_Player->ExitCode(), 0) << "0 from a normal exit; the player said:\n" << output;
        return output;
    }

    TestFolder m_Game;
    std::unique_ptr<ProgramRun> m_Player;
};

TEST_F(SampleGameTest, StartButtonStartsAWalkThatTheKeyboardMovesAndTheSaveDocumentKeeps)
{
    const unsigned long window = StartPlayer();
    ASSERT_NE(window, 0ul);
    const QImage page = WaitForStartPage(window);
    ASSERT_FALSE(page.isNull()) << "the start page never showed";
    QDir().mkpath(SCREENSHOT_FOLDER);
    page.save(QString(SCREENSHOT_FOLDER) + "/sample-game-start.png");

    // The walk starts: its first save document counts one walk. On a loaded machine
    // the first click can come before the page takes input: like a player, the test
    // clicks again, where the page shows its button now, while it still offers it.
    QPoint button = CentreOfColour(page, BUTTON);
    const auto saved = [&] { return PathExists(m_Game / "json/5.json"); };
    bool started = false;
    for (int click = 0; click < 6 && !started; ++click) {
        if (click > 0)
            button = CentreOfColour(GrabX11Window(window), BUTTON);
        if (button.x() < 0)
            break;
        ASSERT_TRUE(ClickX11Window(window, button.x(), button.y()));
        started = WaitForSave(saved, std::chrono::seconds(10));
    }
    EXPECT_TRUE(started || WaitForSave(saved));
    const std::string save = ReadWholeFile(m_Game / "json/5.json");
    EXPECT_NE(save.find("\"2\" : 1"), std::string::npos) << save;

    // A later second's save holds where the player stands (the document's own
    // value is all zeros).
    const auto placed = [&] {
        const QJsonArray place = SavedPlace();
        return place.size() == 3 &&
               (place[0].toDouble() != 0.0 || place[1].toDouble() != 0.0 || place[2].toDouble() != 0.0);
    };
    ASSERT_TRUE(WaitForSave(placed)) << save;
    const double start = SavedPlace()[2].toDouble();

    // W walks the player away from the camera, towards the crates (z falls).
    ASSERT_TRUE(KeyX11Window(window, XK_w, true));
    const bool walked = WaitForSave([&] { return SavedPlace()[2].toDouble() < start - 1.0; });
    KeyX11Window(window, XK_w, false);
    // The meadow fills the lower half of a drawn frame.
    const QImage walk = WaitForPicture(window, [](const QImage& picture) {
        return qGreen(picture.pixel(picture.width() / 2, picture.height() * 7 / 8)) > 0;
    });
    EXPECT_FALSE(walk.isNull()) << "the scene never showed after the walk";
    walk.save(QString(SCREENSHOT_FOLDER) + "/sample-game-walk.png");
    const std::string output = CloseAndReadOutput(window);
    EXPECT_TRUE(walked) << QJsonDocument(SavedPlace()).toJson().toStdString() << output;
    EXPECT_NE(output.find("Shut-down: done"), std::string::npos) << output;
    // The staged game carries the plug-in its player loads.
    EXPECT_EQ(PluginFailureLines(output), "");
}

// A newcomer's first start says nothing of the game's own making: no line of an
// error on standard error (where the player echoes every error logged) besides the
// machine's own lack of a sound device or output, none in the log, and nothing of the
// sound client's folders.
TEST_F(SampleGameTest, StartsWithoutAnError)
{
    const unsigned long window = StartPlayer(true);
    ASSERT_NE(window, 0ul);
    ASSERT_FALSE(WaitForStartPage(window).isNull()) << "the start page never showed";
    const std::string output = CloseAndReadOutput(window);
    const std::string errors = ReadWholeFile(m_Game / "player.err");
    EXPECT_EQ(LoggedErrorLines(errors), std::vector<std::string>{}) << errors;
    EXPECT_EQ(output.find(" : ERROR]"), std::string::npos) << output;
    EXPECT_EQ(errors.find("Failed to create"), std::string::npos) << errors;
}

TEST_F(SampleGameTest, WindowModeMessageGivesTheWindowTheGamesClientSize)
{
    // Once the game settings are bound, the game asks for an 800 x 600 window
    // through its settings and message 158.
    const std::string start = ReadWholeFile(m_Game / "script/text/start.js");
    WriteWholeFile(m_Game / "script/text/start.js", start + "var frames = 0;\n"
                                                            "var gameUpdate = update;\n"
                                                            "update = function () {\n"
                                                            "  gameUpdate();\n"
                                                            "  if (++frames == 5) {\n"
                                                            "    __setProperty(100002, 200194, 800);\n"
                                                            "    __setProperty(100002, 200195, 600);\n"
                                                            "    Game.send(158, '', 0, Game.GRAPHICS);\n"
                                                            "  }\n"
                                                            "};\n");
    const unsigned long window = StartPlayer();
    ASSERT_NE(window, 0ul);
    const auto deadline = std::chrono::steady_clock::now() + PAGE_TIME_LIMIT;
    QSize size = GrabX11Window(window).size();
    while (size != QSize(800, 600) && std::chrono::steady_clock::now() < deadline) {
        m_Player->WaitForExit(100);
        size = GrabX11Window(window).size();
    }
    const std::string output = CloseAndReadOutput(window);
    EXPECT_EQ(size, QSize(800, 600)) << output;
}

} // namespace
