// Tests of the game player's window: its splash picture is read through the game's
// file gate, and one the gate refuses is named in the log and never waited for.
#include "GameWindow.h"
#include "ServedGame.h"
#include "LogCapture.h"
#include "PlayerState.h"
#include "QtApplication.h"
#include "TestFolder.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// The splash is read from the working folder: the test's game folder is the working
// folder and the gate's while the test runs.
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() : m_Before(std::filesystem::current_path())
    {
        EnsureQtApplication();
        std::filesystem::create_directories(m_Game / "ui/logo");
        std::filesystem::current_path(m_Game.Path());
    }
    ~GameWindowTest() override { std::filesystem::current_path(m_Before); }

    // The colour at the centre of the window's first paint, which shows the splash.
    QRgb SplashCentre()
    {
        PlayerState state;
        state.clientWidth = 64;
        state.clientHeight = 48;
        GameWindow window(state);
        window.resize(state.clientWidth, state.clientHeight);
        const QImage painted = window.grab().toImage();
        return painted.pixel(painted.width() / 2, painted.height() / 2);
    }

    const std::filesystem::path m_Before;
    TestFolder m_Game;
    const ServedGame m_Gate{{m_Game.Path()}};
    TestFolder m_Outside;
};

TEST_F(GameWindowTest, TheSplashIsReadThroughTheGamesGate)
{
    struct CASE {
        const char* what;
        std::function<void(const std::string& splash, const std::string& outside)> make;
        QRgb shown;
        const char* logged; // after the picture's name; empty for nothing
    };
    const auto writePicture = [](const std::string& path) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    };
    const QRgb black = qRgb(0, 0, 0);
    const CASE cases[] = {
        {"a picture of the game", [&](const std::string& splash, const std::string&) { writePicture(splash); },
         qRgb(200, 40, 40), ""},
        {"no picture", [](const std::string&, const std::string&) {}, black, ""},
        {"a link to a picture outside the game",
         [&](const std::string& splash, const std::string& outside) {
             writePicture(outside);
             std::filesystem::create_symlink(outside, splash);
         },
         black, "] is not read: it leads out of the folders it belongs to"},
        {"a pipe", [](const std::string& splash, const std::string&) { ASSERT_EQ(::mkfifo(splash.c_str(), 0600), 0); },
         black, "] is not read: it is not a regular file"},
        {"a picture larger than a splash may be",
         [](const std::string& splash, const std::string&) {
             WriteWholeFile(splash, "BM");
             std::filesystem::resize_file(splash, GameWindow::MAX_SPLASH_BYTES + 1);
         },
         black, "] is not read: it has 67108865 bytes, more than the 67108864 it may have"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string splash = m_Game / GameWindow::SPLASH_PICTURE;
        std::filesystem::remove(splash);
        c.make(splash, m_Outside / "picture.bmp");
        const LogCapture log("VeltaneGameRoot");
        EXPECT_EQ(SplashCentre(), c.shown);
        const std::string named = std::string("The splash picture [") + GameWindow::SPLASH_PICTURE + c.logged;
        if (*c.logged != 0)
            EXPECT_NE(log.Text().find(named), std::string::npos) << log.Text();
        else
            EXPECT_EQ(log.Text().find("splash picture"), std::string::npos) << log.Text();
    }
}

} // namespace
