// Test Play end to end: a project made in the editor engine is saved as the main
// window saves it, and the real game player, started as Test Play starts it (its
// program, arguments and working folder from the editor's own code), shows the start
// scene with the player's character in it under the start page, or the page that
// says why there is nothing to play. The pictures go to build/screenshots.
#include "DesignRecordIds.h"
#include "GamePicture.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "MainWindowFixture.h"
#include "MenuAnswer.h"
#include "PicturePixels.h"
#include "ProgramRun.h"
#include "RecordingPrograms.h"
#include "VeltaneObjectEngine.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"
#include "app/singleinstancecreator.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/gameprograms.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/outdoorsceneimpliment.h"
#include "worldeditor/worldeditor.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <functional>
#include <set>

namespace ns_zarn {
namespace {

// A bound against a player that never shows its page, not a measurement.
constexpr auto PAGE_TIME_LIMIT = std::chrono::seconds(90);

// The Harbour sample's crate: its photo group, as the resource panel drags it.
constexpr unsigned int CRATE_PHOTO_GROUP = 1200;

// Copies every file below the source into the target, replacing what is there.
bool CopyOver(const QString& source, const QString& target)
{
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString place = target + file.mid(source.size());
        QDir().mkpath(QFileInfo(place).path());
        QFile::remove(place);
        if (!QFile::copy(file, place))
            return false;
    }
    return true;
}

// The crate: an orange brown.
bool IsCrate(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 25 && qGreen(pixel) > qBlue(pixel) + 10 && qRed(pixel) > 70;
}

// The program folder holds the editor's resource root as the build stages it (the
// general game's scripts and pages, the player's character, the settings script)
// with the Harbour sample's resources over it, as docs/lumora.md says to put them, and
// the game player and the settings extractor beside the editor.
class TestPlayGame : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        const QString stage = m_Stage.path();
        QDir(stage + "/json").removeRecursively();
        for (const char* folder : {"json", "script", "ui", "Model", "mesh", "material", "character", "js", "texture"})
            ASSERT_TRUE(CopyOver(QStringLiteral(LUMORA_STAGED_PROGRAM_FOLDER "/") + folder, stage + "/" + folder))
                << folder;
        ASSERT_TRUE(CopyOver(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/resources"), stage));
        ASSERT_TRUE(QFile::copy(GAME_PLAYER_PROGRAM, stage + "/" + GamePrograms::GAME_PLAYER));
        ASSERT_TRUE(QFile::copy(SETTINGS_EXTRACTOR_PROGRAM, stage + "/" + GamePrograms::SETTINGS_EXTRACTOR));
        QDir().mkpath(stage + "/Log");
        test::WriteWholeFile((stage + "/Log/LogConfig.json").toStdString(),
                             R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log", )"
                             R"("VeltaneGameLogic" : "logs/VeltaneGameLogic.log" })");
        MainWindowFixture::SetUp();
        m_Window->resize(1280, 800);
        m_Window->show();
        processEvents();
    }

    WorldEditor* View() const { return m_Window->findChild<WorldEditor*>(); }
    static VeltaneObjectEngine& Engine() { return *VeltaneObjectEngine::GetSingletonPtr(); }
    GraphicsRoot& Graphics() const { return *m_Creator->graphicsRoot(); }

    // Mouse gestures in the world editor's view.
    void MouseMoveTo(const QPoint& pixel, Qt::MouseButtons held)
    {
        // QTest moves the cursor, which the offscreen platform does not turn into an event.
        QMouseEvent move(QEvent::MouseMove, pixel, View()->mapToGlobal(pixel), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    void LeftDrag(const QPoint& from, const QPoint& to, int steps)
    {
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= steps; ++step)
            MouseMoveTo(from + (to - from) * step / steps, Qt::LeftButton);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, to);
    }
    void RightClick(const QPoint& pixel)
    {
        QTest::mousePress(View(), Qt::RightButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(View(), Qt::RightButton, Qt::NoModifier, pixel);
        processEvents();
    }
    // A pixel of the view where the brush finds the terrain, near the view's middle
    // and below it by the given share of the view's height.
    QPoint TerrainPixel(double below) const
    {
        const QSize size = View()->size();
        for (int step = 0; step < size.height() / 2; step += 4) {
            const QPoint pixel(size.width() / 2, int(size.height() * (0.5 + below)) - step);
            if (Graphics().SetTerrainBushPosition(pixel.x(), pixel.y()))
                return pixel;
        }
        return QPoint(-1, -1);
    }

    // Saves as the main window's Save does (with the settings export), then starts
    // the player as Test Play does. Answers its window (0 when none shows), and in
    // shown its picture once the page shows (the colour found), saved under the name.
    unsigned long StartPlayer(const QString& gameRoot, QRgb pageColour, const QString& name, QImage& shown)
    {
        action("actionSave")->trigger();
        processEvents();
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
        const unsigned int rootId =
            ProjectManager::getInstance(nullptr)->projectSettings()->value(design::PROJECT_ROOT_KEY).toUInt();
        const std::optional<ProgramStart> start = GamePrograms::gamePlayerStart(gameRoot, rootId);
        if (!start) {
            ADD_FAILURE() << "Test Play starts no player";
            return 0;
        }
        test::ProgramLaunch launch;
        launch.program = start->program;
        launch.arguments = start->arguments;
        launch.workingFolder = start->workingFolder;
        launch.outputFile = launch.errorFile = m_Stage.path() + "/player.out";
        launch.onDisplay = true;
        m_Player = std::make_unique<test::ProgramRun>(launch);
        EXPECT_TRUE(m_Player->Started()) << "the program test needs an X display";
        const unsigned long window = m_Player->WaitForWindow(test::RUN_TIME_LIMIT_MS);
        if (window == 0) {
            ADD_FAILURE() << "no player window: " << PlayerOutput();
            return 0;
        }
        shown = WaitForPicture(window, [pageColour](const QImage& picture) {
            return test::CentreOfColour(picture, pageColour, 6, 40).x() >= 0;
        });
        if (!shown.isNull()) {
            // The frames after the page's first show the scene as built.
            m_Player->WaitForExit(1000);
            shown = Grab(window, name);
        }
        EXPECT_FALSE(shown.isNull()) << "the page never showed: " << PlayerOutput();
        return window;
    }

    // The window's picture once shows(picture) holds of it; null when it never does
    // within the bound.
    QImage WaitForPicture(unsigned long window, const std::function<bool(const QImage&)>& shows)
    {
        const auto deadline = std::chrono::steady_clock::now() + PAGE_TIME_LIMIT;
        while (std::chrono::steady_clock::now() < deadline) {
            const QImage picture = test::GrabX11Window(window);
            if (!picture.isNull() && shows(picture))
                return picture;
            m_Player->WaitForExit(200); // a short wait while the player runs
        }
        return QImage();
    }

    static QImage Grab(unsigned long window, const QString& name)
    {
        const QImage picture = test::GrabX11Window(window);
        QDir().mkpath(EDITOR_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/") + name, "PNG"));
        return picture;
    }

    void ClosePlayer(unsigned long window)
    {
        if (window != 0)
            m_Player->Watch().requestClose(window);
        EXPECT_TRUE(m_Player->WaitForExit(test::RUN_TIME_LIMIT_MS));
        EXPECT_EQ(m_Player->ExitCode(), 0) << PlayerOutput();
    }

    QImage PlayAndGrab(const QString& gameRoot, QRgb pageColour, const QString& name)
    {
        QImage shown;
        const unsigned long window = StartPlayer(gameRoot, pageColour, name, shown);
        if (m_Player != nullptr)
            ClosePlayer(window);
        return shown;
    }

    std::string PlayerOutput() const { return test::ReadWholeFile((m_Stage.path() + "/player.out").toStdString()); }
    std::string GameLog() const
    {
        // Each program logs below a folder of its own name.
        return test::ReadWholeFile(
            (m_Stage.path() + "/Log/" + GamePrograms::GAME_PLAYER + "/logs/VeltaneGameLogic.log").toStdString());
    }

    test::TestFolder m_Projects;
    std::unique_ptr<test::ProgramRun> m_Player;
};

TEST_F(TestPlayGame, ANewOutdoorSceneWithASculptedTerrainACrateAndAStartPointPlays)
{
    const QString gameRoot = newProject(m_Projects / "Meadow");
    ASSERT_FALSE(gameRoot.isEmpty());
    newOutdoorScene("Meadow", "64");
    ASSERT_NE(View(), nullptr);
    const IObject* scene = Engine().GetIObjectPtr(AbstractImpliment::currentSceneID());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->HaveProperty(design::OUTDOOR_TERRAIN));

    // A hill, sculpted with the brush as the terrain panel sets it.
    View()->setOutdoorCurrentOperateType(1);
    OutdoorSceneImpliment& outdoor = *View()->outdoorImpliment();
    outdoor.setPullMountainOperationType(0);
    outdoor.setPullMountainPenSize(20);
    outdoor.setPullMountainPenSpeed(10);
    const QPoint hill = TerrainPixel(0.0);
    ASSERT_NE(hill, QPoint(-1, -1));
    const float flat = Graphics().GetTerrainBushPosition().y;
    LeftDrag(hill, hill + QPoint(4, 0), 8);
    Graphics().SetTerrainBushPosition(hill.x(), hill.y());
    EXPECT_GT(Graphics().GetTerrainBushPosition().y, flat + 0.01f) << "the ground rose";
    // Escape puts the brush away.
    QTest::keyClick(View(), Qt::Key_Escape);
    ASSERT_FALSE(outdoor.isBrushActive());

    // The crate dragged in from the resource panel, and a start point before it.
    const QPoint cratePixel = TerrainPixel(0.1);
    Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(
        CRATE_PHOTO_GROUP, 12, View()->mapToGlobal(cratePixel).x(), View()->mapToGlobal(cratePixel).y());
    ASSERT_TRUE(View()->generalImpliment()->isDraggingEntity()) << "the crate follows the mouse";
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, cratePixel);
    {
        test::MenuAnswer answer({"Add Start Point"});
        RightClick(TerrainPixel(0.3));
    }
    std::set<uint32_t> kinds;
    const VeltaneObjectProperty& entities = (*scene)[design::SCENE_ENTITIES];
    for (auto it = entities.Begin(); it != entities.End(); ++it)
        if (const IObject* entity = Engine().GetIObjectPtr(it->AsUint32()))
            kinds.insert(entity->HaveProperty(design::ENTITY_KIND) ? (*entity)[design::ENTITY_KIND].AsUint32() : 99);
    EXPECT_EQ(kinds.count(0), 1u) << "the crate";
    EXPECT_EQ(kinds.count(10), 1u) << "the start point";

    QImage picture;
    const unsigned long window = StartPlayer(gameRoot, test::PLAY_BUTTON, "test-play-new-outdoor-scene.png", picture);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NE(GameLog().find("The game starts in scene Meadow"), std::string::npos) << GameLog();
    EXPECT_EQ(PlayerOutput().find("Missing game scripts"), std::string::npos) << PlayerOutput();
    // Below the page: the player's coat in the middle, the crate, and the terrain,
    // textured: many shades of the base texture's green grass, not one plain colour.
    const QRect below(0, picture.height() / 3, picture.width(), picture.height() * 2 / 3);
    EXPECT_GT(test::CountPixels(picture, below, test::IsPlayerCoat), 200) << "the player";
    EXPECT_GT(test::CountPixels(picture, below, IsCrate), 200) << "the crate";
    const QRect ground(0, picture.height() * 7 / 8, picture.width() / 4, picture.height() / 8);
    std::set<QRgb> shades;
    for (int y = ground.top(); y <= ground.bottom(); ++y)
        for (int x = ground.left(); x <= ground.right(); ++x)
            shades.insert(picture.pixel(x, y));
    EXPECT_GT(shades.size(), 20u) << "a textured ground";
    EXPECT_GT(test::CountPixels(
                  picture, ground,
                  [](QRgb pixel) { return qGreen(pixel) > qRed(pixel) + 10 && qGreen(pixel) > qBlue(pixel) + 10; }),
              ground.width() * ground.height() / 2)
        << "the grass of the base texture";

    // Play, then W: the player walks on, seen from behind by the camera that follows
    // it, over ground that passes under the view; the start page has gone.
    const QPoint button = test::CentreOfColour(picture, test::PLAY_BUTTON, 6, 40);
    ASSERT_TRUE(test::ClickX11Window(window, button.x(), button.y()));
    const QImage playing = WaitForPicture(
        window, [](const QImage& shown) { return test::CentreOfColour(shown, test::PLAY_BUTTON, 6, 40).x() < 0; });
    ASSERT_FALSE(playing.isNull()) << "the start page went";
    ASSERT_TRUE(test::KeyX11Window(window, XK_w, true));
    const QImage walked = WaitForPicture(window, [&](const QImage& shown) {
        int moved = 0;
        for (int y = below.top(); y <= below.bottom(); ++y)
            for (int x = below.left(); x <= below.right(); ++x)
                moved += test::IsNearColour(shown.pixel(x, y), playing.pixel(x, y), 24) ? 0 : 1;
        return moved > below.width() * below.height() / 4 && test::CountPixels(shown, below, test::IsPlayerCoat) > 200;
    });
    test::KeyX11Window(window, XK_w, false);
    Grab(window, "test-play-new-outdoor-scene-walk.png");
    EXPECT_FALSE(walked.isNull()) << "the player walked, seen from behind";
    ClosePlayer(window);
}

TEST_F(TestPlayGame, TheHarbourSamplePlaysItsStartSceneChosenInTheSceneTree)
{
    const QString gameRoot = openProjectCopy(HARBOUR_SAMPLE_FOLDER, "Harbour.qelproj", m_Projects / "Harbour");
    ASSERT_FALSE(gameRoot.isEmpty());
    // Harbour becomes the start scene as the designer marks it in the scene tree.
    QTreeWidgetItem* harbour = nullptr;
    for (QTreeWidgetItemIterator it(sceneTree()); *it != nullptr; ++it)
        if ((*it)->text(0) == "Harbour")
            harbour = *it;
    ASSERT_NE(harbour, nullptr);
    chooseInSceneTree(harbour, {"Set As StartScene"});
    EXPECT_EQ(harbour->foreground(0).color(), QColor(Qt::red));

    const QImage picture = PlayAndGrab(gameRoot, test::PLAY_BUTTON, "test-play-harbour.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_NE(GameLog().find("The game starts in scene Harbour (100001)"), std::string::npos) << GameLog();
    const QRect below(0, picture.height() / 3, picture.width(), picture.height() * 2 / 3);
    EXPECT_GT(test::CountPixels(picture, below, test::IsPlayerCoat), 200) << "the player";
    EXPECT_GT(test::CountPixels(picture, below, IsCrate), 200) << "the crate";
    // The quay's grey stone under them, lit.
    EXPECT_GT(
        test::CountPixels(picture, QRect(0, picture.height() * 7 / 8, picture.width(), picture.height() / 8),
                          [](QRgb pixel) { return qGray(pixel) > 40 && std::abs(qRed(pixel) - qBlue(pixel)) < 40; }),
        picture.width() * picture.height() / 16)
        << "the quay";
}

TEST_F(TestPlayGame, ANewProjectWithoutAScenePlaysAPageThatSaysSo)
{
    const QString gameRoot = newProject(m_Projects / "Empty");
    ASSERT_FALSE(gameRoot.isEmpty());
    const QImage picture = PlayAndGrab(gameRoot, test::NOTICE_PANEL, "test-play-no-scene.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_NE(GameLog().find("The game does not start: This project has no scene yet"), std::string::npos) << GameLog();
    // Not a black window: the page's own background around its panel.
    EXPECT_EQ(test::CountPixels(picture, QRect(0, 0, 40, 40), [](QRgb pixel) { return qGray(pixel) < 8; }), 0);
}

// The player takes no data root longer than 1023 bytes: Test Play of a project below a
// longer path saves, and the player's own words on why it ended are shown.
TEST_F(TestPlayGame, APlayerThatEndsAtOnceIsShownWithItsOwnWords)
{
    QString deep = QString::fromStdString(m_Projects.Path());
    while (QFile::encodeName(deep).size() <= 1024)
        deep += "/" + QString(200, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString gameRoot = newProject((deep + "/Meadow").toStdString());
    ASSERT_EQ(gameRoot, deep + "/Meadow");
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();

    action("actionTest_Run")->trigger();
    ASSERT_TRUE(test::WaitForTheProgramsEnd(GamePrograms::GAME_PLAYER_PROCESS));

    EXPECT_TRUE(QFileInfo::exists(gameRoot + "/json/4.json")) << "saved first";
    EXPECT_EQ(m_Dialogs.m_Messages,
              QStringList{"Error: The game ended with an error:\nVeltaneGameRoot: the data root is longer than 1023 "
                          "bytes"});
}

} // namespace
} // namespace ns_zarn
