// The designer's whole road through Lumora's real window, driven from outside with
// the keyboard and the mouse as a person drives them: a new project, a new outdoor
// scene sculpted and painted, a new indoor scene drawn as a rectangle, an FBX model
// imported and dragged into it, its place typed into the property page, undone and
// redone, the project saved, the editor quit and started again on it, and Test Play;
// and on the Harbour sample, a place typed without Return and saved with Ctrl+S, Game
// Packer into the folders a designer may choose, values typed into the database editor
// past their property's type, an emptied name, the typed place kept by a signal that
// ends the editor (also while a large model is imported), a model too large for the
// editor's memory limit refused while the editor lives, a save after the project's
// folder went away, and a character deleted as a resource leaving the list of characters.
// The editor runs with its debug lines switched off, as a quiet or release build runs:
// each step waits for what the designer sees and is checked on the window's pixels, the
// saved files and the logs; the pictures go to build/screenshots/designer-road-*.png.
#include "EditorTestEnvironment.h"
#include "GamePicture.h"
#include "OwnMemoryGroup.h"
#include "PicturePixels.h"
#include "PluginFailureLines.h"
#include "ProgramFolderStage.h"
#include "ProgramRun.h"
#include "RecordingPrograms.h"
#include "SmallFileSystem.h"
#include "TestFolder.h"
#include "X11Pointer.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"
#include "utilsmodule/gameprograms.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

// A bound against a hung editor or player for each wait, not a measurement.
constexpr int WAIT_LIMIT_MS = 60000;
// How long the test leaves the editor alone between two looks at it.
constexpr int LOOK_INTERVAL_MS = 100;

// Places in the main window, which shows maximised at the top left of the display's
// 1280 x 1024 screen (there is no window manager): the panels stand where the main
// window's layout puts them at that size.
namespace place {
// The screen, which the main window fills.
const QSize SCREEN(1280, 1024);
// The world editor's view.
const QRect VIEW(237, 91, 662, 910);
// The scene tree's root item "Common Scenes", and the entries of the menu a right
// click on it opens, from the place of the click.
const QPoint SCENE_ROOT(93, 154);
const QPoint NEW_INDOOR_ENTRY(87, 12);
const QPoint NEW_OUTDOOR_ENTRY(87, 37);
// The tree's first scene, the outdoor one, once the project is open again.
const QPoint MEADOW_ITEM(86, 171);
// The right dock's tabs.
const QPoint EDIT_TOOL_TAB(941, 104);
const QPoint RESOURCES_TAB(1027, 104);
// The outdoor tool panel's buttons for painting and sculpting; on the paint page its
// Add action, its brush size field and its third texture slot (the bricks of
// "outdoorterrain_3.png").
const QPoint PAINT_TOOL(931, 143);
const QPoint SCULPT_TOOL(968, 143);
const QPoint PAINT_ADD(950, 220);
const QPoint PAINT_SIZE(986, 303);
const QPoint BRICK_SLOT(1057, 503);
// The resource panel: its "Default" tab, the Import button and the menu's "Import
// Resource" entry, and the rows of the tab's tree.
const QPoint DEFAULT_TAB(1090, 137);
const QPoint IMPORT_BUTTON(1057, 541);
const QPoint IMPORT_RESOURCE_ENTRY(1098, 590);
const QRect RESOURCE_ROWS(880, 150, 390, 350);
// The static entity page's name field and the X field of the position.
const QPoint ENTITY_NAME(1128, 726);
const QPoint POSITION_X(1155, 820);
// The scene dock's entity list, and its second row once the Harbour sample is open: its crate.
const QRect ENTITY_LIST(18, 600, 200, 380);
const QPoint HARBOUR_CRATE_ROW(60, 627);
// The list's rows, below its header.
const QRect ENTITY_ROWS(20, 603, 195, 370);
// In the Harbour sample: the scene tree's "Lighthouse", the entity panel's button of
// characters, and in the resource panel's "Default" tab the row of the character
// "Keeper"; the panel's Delete button.
const QPoint LIGHTHOUSE_ITEM(115, 204);
const QPoint CHARACTERS_BUTTON(75, 511);
const QPoint KEEPER_RESOURCE_ROW(1035, 237);
const QPoint RESOURCE_DELETE(1146, 540);
// The tool bar's Collision Control, and the tool bar.
const QPoint COLLISION_CONTROL(904, 69);
const QRect TOOL_BAR(0, 50, 1280, 40);
// Areas that show what a click changed: the right dock's pages, the resource panel's
// tabs, the paint page's chosen textures, the property page.
const QRect DOCK_PAGES(905, 115, 365, 620);
const QRect RESOURCE_TABS(905, 122, 230, 32);
const QRect PAINT_TEXTURES(920, 455, 340, 260);
const QRect PROPERTY_PAGE(905, 745, 360, 255);
// In the database editor's window, which shows the Harbour sample's Lantern at first:
// its Setting, Price and Weight fields, the x of its Tint, its first drop rate, and the
// page's status line.
const QPoint LANTERN_SETTING(300, 271);
const QPoint LANTERN_PRICE(286, 380);
const QPoint LANTERN_WEIGHT(286, 413);
const QPoint LANTERN_TINT_X(222, 506);
const QPoint LANTERN_DROP_RATE(314, 723);
const QRect DATABASE_STATUS(11, 768, 918, 20);
// In the new scene dialogs, from their top left corners: OK.
const QPoint OUTDOOR_DIALOG_OK(101, 306);
const QPoint INDOOR_DIALOG_OK(114, 147);
// In the wall design dialog: a rectangle dragged across its canvas, and Apply.
const QPoint WALL_FROM(189, 162);
const QPoint WALL_TO(609, 422);
const QPoint WALL_APPLY(180, 612);
} // namespace place

// What the pictures are checked for. The grass of a new outdoor scene; the paint and
// the sculpted slopes that are no longer grass; the wooden floor and the pale walls of
// "Room Style 1"; the red crate the FBX writer makes.
bool IsGrass(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 10 && qGreen(pixel) > qBlue(pixel) + 10;
}
bool IsWood(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 15 && qGreen(pixel) > qBlue(pixel) + 10 && qRed(pixel) > 60;
}
bool IsWall(QRgb pixel)
{
    return qGray(pixel) > 140 && qRed(pixel) >= qBlue(pixel) && qRed(pixel) - qBlue(pixel) < 40;
}
bool IsCrateRed(QRgb pixel)
{
    return qRed(pixel) > 110 && qGreen(pixel) < 50 && qBlue(pixel) < 50;
}
bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 12;
}

// The number of distinct colours in an area: a textured surface has many, a plain one few.
size_t Shades(const QImage& picture, const QRect& area)
{
    std::set<QRgb> shades;
    test::CountPixels(picture, area, [&](QRgb pixel) { return shades.insert(pixel).second; });
    return shades.size();
}

// The mean brightness of an area.
int MeanGray(const QImage& picture, const QRect& area)
{
    qint64 sum = 0;
    const int count = test::CountPixels(picture, area, [&](QRgb pixel) {
        sum += qGray(pixel);
        return true;
    });
    return count > 0 ? int(sum / count) : 0;
}

// The share, in percent, of the view's pixels of a kind.
int ShareOfView(const QImage& picture, const test::PixelKind& kind)
{
    return test::CountPixels(picture, place::VIEW, kind) * 100 / (place::VIEW.width() * place::VIEW.height());
}

// A program folder staged as the build stages Lumora's (the program, its plug-ins and
// resource root, the programs Save and Test Play start), with English texts, logs of
// the graphics library and an FBX model to import. The editor runs from it on the
// X display with settings of its own.
class DesignerRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString staged = QStringLiteral(LUMORA_STAGED_PROGRAM_FOLDER "/");
        for (const char* folder : {"json", "Lang", "Model", "character", "mesh", "material", "script", "ui", "js"})
            ASSERT_TRUE(test::CopyFolder(staged + folder, path(folder))) << folder;
        ASSERT_TRUE(QFile::copy(staged + "ResourceScript.script", path("ResourceScript.script")));
        const std::pair<const char*, QString> programs[] = {
            {LUMORA_PROGRAM, "Lumora"},
            {SHADER_SYNTH_PLUGIN, ""},
            {GPU_LIGHTMAPPER_PLUGIN, ""},
            {SHADER_SYNTH_RUNTIME_PLUGIN, ""},
            {GAME_PLAYER_PROGRAM, GamePrograms::GAME_PLAYER},
            {SETTINGS_EXTRACTOR_PROGRAM, GamePrograms::SETTINGS_EXTRACTOR}};
        for (const auto& [program, name] : programs) {
            const QString source = QString::fromUtf8(program);
            ASSERT_TRUE(QFile::copy(source, path(name.isEmpty() ? QFileInfo(source).fileName() : name))) << program;
        }
        ASSERT_EQ(test::RunProgram(SAMPLE_FBX_WRITER_PROGRAM, {m_Model.toStdString()}).exitStatus, 0);
        QDir().mkpath(path("Log"));
        test::WriteWholeFile(m_Folder / "Log/LogConfig.json", R"({ "Graphics" : "Graphics.log" })");
        QDir().mkpath(path("config/ZARN"));
        test::WriteWholeFile(m_Folder / "config/ZARN/VELTANE3D.conf", "[VeltaneSandBox]\nLang\\SelectLang=en\n");
        QDir().mkpath(path("projects"));
    }

    void TearDown() override
    {
        // What the window showed when a step failed, to see why.
        const QImage shown = m_Window != 0 && HasFailure() ? Grab() : QImage();
        if (!shown.isNull())
            Keep(shown, "designer-road-failed.png");
        if (m_Editor != nullptr && m_Window != 0 && !m_Editor->WaitForExit(0)) {
            m_Editor->Watch().requestClose(m_Window);
            m_Editor->WaitForExit(WAIT_LIMIT_MS);
        }
    }

    QString path(const QString& name) const { return QString::fromStdString(m_Folder / name.toStdString()); }

    // Starts the editor; its debug lines go to the output file of this start. In the
    // memory group when one is made: a shell moves itself into it and becomes the editor.
    void StartEditor()
    {
        m_Output = path(QString("editor-%1.txt").arg(++m_Starts));
        test::ProgramLaunch launch;
        launch.program = path("Lumora");
        if (m_Group != nullptr) {
            launch.arguments = QStringList{"-c", "echo $$ > \"$1\" && exec ./Lumora", "sh",
                                           QString::fromStdString(m_Group->ProcessesFile())};
            launch.program = "/bin/sh";
        }
        launch.workingFolder = path("");
        // Nothing the editor does may hang on its debug lines, so none are written.
        launch.environment = QStringList{"XDG_CONFIG_HOME=" + path("config"), "XDG_DATA_HOME=" + path("data"),
                                         "QT_LOGGING_RULES=lumora.*.debug=false"};
        launch.outputFile = launch.errorFile = m_Output;
        launch.onDisplay = true;
        m_Editor = std::make_unique<test::ProgramRun>(launch);
        ASSERT_TRUE(m_Editor->Started()) << "the program test needs an X display";
        m_Window = m_Editor->WaitForWindow(test::RUN_TIME_LIMIT_MS);
        ASSERT_NE(m_Window, 0u) << Output();
        // The main window lays its panels out once it has its full size: it shows at the
        // screen's size, drawn, and stays so between two looks.
        ASSERT_TRUE(WaitForDrawn(m_Window)) << Output();
        QImage last;
        const QImage laidOut = WaitForPicture([&](const QImage& picture) {
            const bool settled = picture.size() == place::SCREEN && picture == last;
            last = picture;
            return settled;
        });
        ASSERT_FALSE(laidOut.isNull()) << "the main window never filled the screen: " << Output();
    }

    std::string Output() const { return test::ReadWholeFile(m_Output.toStdString()); }

    // The Harbour sample staged as the project, its resources as the resource root.
    void StageHarbour()
    {
        QFile::remove(path("ResourceScript.script"));
        ASSERT_TRUE(test::CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/resources"), path("")));
        m_Project = path("projects/Harbour");
        ASSERT_TRUE(test::CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER), m_Project));
    }

    // The staged Harbour sample opened with Ctrl+O, once its entities show.
    void OpenHarbour()
    {
        ASSERT_NO_FATAL_FAILURE(PressKey(XK_o, test::X11_CONTROL));
        const QImage before = Grab();
        ASSERT_NO_FATAL_FAILURE(ChooseFile("Open Game Project", m_Project + "/Harbour.qelproj"));
        ASSERT_FALSE(WaitForChange(before, place::ENTITY_LIST).isNull()) << "the sample's entities never showed";
    }

    // Polls until done() holds, leaving the editor alone between the looks; false when
    // the bound passes first.
    bool WaitUntil(const std::function<bool()>& done, int limitMilliseconds = WAIT_LIMIT_MS)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMilliseconds)
                return false;
            if (m_Editor->WaitForExit(LOOK_INTERVAL_MS) && !done())
                return false;
        }
        return true;
    }

    QImage Grab() const { return test::GrabX11Window(m_Window); }

    // The window's picture once it shows what is asked for; null when it never does.
    QImage WaitForPicture(const std::function<bool(const QImage&)>& shows)
    {
        QImage picture;
        const bool shown = WaitUntil([&] {
            picture = Grab();
            return !picture.isNull() && shows(picture);
        });
        return shown ? picture : QImage();
    }

    // The window's picture once an area of it has changed from the picture before and
    // then stays the same between two looks: the editor has drawn the change.
    QImage WaitForChange(const QImage& before, const QRect& area)
    {
        QImage last;
        return WaitForPicture([&](const QImage& picture) {
            const QImage now = picture.copy(area);
            const bool settled = now == last && now != before.copy(area);
            last = now;
            return settled;
        });
    }

    // The window's picture once it is the same between two looks: the editor has drawn
    // what it was doing.
    QImage WaitForSettled()
    {
        QImage last;
        return WaitForPicture([&](const QImage& picture) {
            const bool settled = picture == last;
            last = picture;
            return settled;
        });
    }

    // Keeps the picture in build/screenshots under the name.
    static void Keep(const QImage& picture, const QString& name)
    {
        QDir().mkpath(EDITOR_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/") + name, "PNG")) << name.toStdString();
    }

    // The keyboard to the main window, as clicking it does.
    void PressKey(unsigned long keySymbol, unsigned int modifiers = test::X11_NO_MODIFIER)
    {
        ASSERT_TRUE(test::FocusX11Window(m_Window));
        ASSERT_TRUE(test::PressX11Key(m_Window, keySymbol, modifiers));
    }

    // The dialog of that title once it shows, with the keyboard.
    unsigned long Dialog(const QString& title)
    {
        const unsigned long dialog = m_Editor->Watch().waitForTitledWindow(title, WAIT_LIMIT_MS);
        EXPECT_NE(dialog, 0u) << "no dialog \"" << title.toStdString() << "\"\n" << Output();
        if (dialog != 0) {
            EXPECT_TRUE(WaitForDrawn(dialog)) << title.toStdString() << " never drew itself";
            EXPECT_TRUE(test::FocusX11Window(dialog));
        }
        return dialog;
    }

    // A file dialog answered with a path typed into its name field, where it starts.
    void ChooseFile(const QString& title, const QString& file)
    {
        const unsigned long dialog = Dialog(title);
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(m_Editor->EnterIntoDialog(dialog, file, WAIT_LIMIT_MS));
        ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(dialog, WAIT_LIMIT_MS));
    }

    // Whether a window of the editor has drawn itself: a window shows black until it
    // has, and input that comes before may be lost. A window is read on its own: the
    // main window's picture shows black where a pop-up or a dialog covers it.
    bool WaitForDrawn(unsigned long window) { return m_Editor->WaitForDrawn(window, WAIT_LIMIT_MS); }

    // A click at a place, then the wait a designer makes for the area to show what it
    // changed before the next step (a page that has not switched yet takes the next
    // click in its place).
    void ClickAndSee(const QPoint& at, const QRect& changes)
    {
        const QImage before = Grab();
        ASSERT_TRUE(test::ClickX11Pointer(m_Window, at));
        ASSERT_FALSE(WaitForChange(before, changes).isNull())
            << "the click at (" << at.x() << ", " << at.y() << ") changed nothing";
    }

    // A menu opened with a click of the button at a place and, once it has drawn itself,
    // its entry at another place chosen.
    void ChooseFromMenu(const QPoint& at, unsigned int button, const QPoint& entry)
    {
        ASSERT_TRUE(test::ClickX11Pointer(m_Window, at, button));
        const unsigned long menu = m_Editor->WaitForWindow(WAIT_LIMIT_MS, m_Window);
        ASSERT_NE(menu, 0u) << "no menu showed";
        ASSERT_TRUE(WaitForDrawn(menu)) << "the menu never drew itself";
        ASSERT_TRUE(test::ClickX11Pointer(m_Window, entry));
    }

    // Game Packer, the last entry of the EditorManager menu, chosen from the keyboard.
    void ChooseGamePacker()
    {
        ASSERT_NO_FATAL_FAILURE(PressKey(XK_m, test::X11_ALT));
        const unsigned long menu = m_Editor->WaitForWindow(WAIT_LIMIT_MS, m_Window);
        ASSERT_NE(menu, 0u) << "no menu showed";
        ASSERT_TRUE(WaitForDrawn(menu)) << "the menu never drew itself";
        ASSERT_TRUE(test::PressX11Key(menu, XK_Up));
        ASSERT_TRUE(test::PressX11Key(menu, XK_Return));
    }

    // The message box of that title, once it shows, answered with Return.
    void AnswerWithReturn(const QString& title)
    {
        const unsigned long box = Dialog(title);
        ASSERT_NE(box, 0u);
        ASSERT_TRUE(test::PressX11Key(box, XK_Return));
        ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(box, WAIT_LIMIT_MS)) << title.toStdString() << " stayed";
    }

    // A new scene through the scene tree's menu and the new scene dialog.
    void NewScene(bool outdoor, const QString& name)
    {
        const QPoint root = place::SCENE_ROOT;
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(root, test::X11_RIGHT,
                                               root + (outdoor ? place::NEW_OUTDOOR_ENTRY : place::NEW_INDOOR_ENTRY)));
        const unsigned long dialog = Dialog(outdoor ? "New Outdoor Scene" : "New Indoor Scene");
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(test::PressX11Key(dialog, XK_a, test::X11_CONTROL));
        ASSERT_TRUE(test::TypeX11Text(dialog, name));
        ASSERT_TRUE(test::ClickX11Pointer(dialog, outdoor ? place::OUTDOOR_DIALOG_OK : place::INDOOR_DIALOG_OK));
        ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(dialog, WAIT_LIMIT_MS));
    }

    // The left button pressed at the path's first pixel and held along the rest of it,
    // each step once the area of the window has drawn the one before (moves that come
    // faster are merged into one by the toolkit, and a drag's window must be shown
    // before it can follow the pointer), then released.
    void HoldLeftAlong(const std::vector<QPoint>& path, const QRect& area)
    {
        QImage last = test::GrabX11Window(m_Window, area);
        ASSERT_TRUE(test::MoveX11Pointer(m_Window, path.front()));
        ASSERT_TRUE(test::SetX11PointerButton(test::X11_LEFT, true));
        for (size_t step = 1; step < path.size(); ++step) {
            ASSERT_TRUE(test::MoveX11Pointer(m_Window, path[step]));
            ASSERT_TRUE(WaitUntil([&] {
                const QImage now = test::GrabX11Window(m_Window, area);
                const bool drawn = now != last;
                last = now;
                return drawn;
            })) << "step "
                << step << " was never drawn";
        }
        ASSERT_TRUE(test::SetX11PointerButton(test::X11_LEFT, false));
    }

    // A stroke of the terrain brush: round a circle about a place of the view.
    void Stroke(const QPoint& centre, int radius, int steps)
    {
        std::vector<QPoint> path;
        for (int step = 0; step <= steps; ++step) {
            const double angle = 2.0 * M_PI * step / steps;
            path.push_back(centre + QPoint(int(radius * std::cos(angle)), int(radius * std::sin(angle))));
        }
        HoldLeftAlong(path, place::VIEW);
    }

    // A drag across the main window in even steps.
    void Drag(const QPoint& from, const QPoint& to, int steps)
    {
        std::vector<QPoint> path;
        for (int step = 0; step <= steps; ++step)
            path.push_back(from + (to - from) * step / steps);
        HoldLeftAlong(path, QRect());
    }

    // The wheel turned by notches over a place of the view, each once the view has
    // drawn the one before.
    void Wheel(const QPoint& at, unsigned int way, int notches)
    {
        ASSERT_TRUE(test::MoveX11Pointer(m_Window, at));
        for (int notch = 0; notch < notches; ++notch) {
            const QImage before = Grab();
            ASSERT_TRUE(test::SetX11PointerButton(way, true));
            ASSERT_TRUE(test::SetX11PointerButton(way, false));
            ASSERT_FALSE(WaitForChange(before, place::VIEW).isNull()) << "notch " << notch << " moved nothing";
        }
    }

    // The sample's crate chosen in the entity list and its X typed into the property
    // page, with Return when asked.
    void TypeCrateX(const QString& x, bool withReturn)
    {
        ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::HARBOUR_CRATE_ROW, place::PROPERTY_PAGE));
        ASSERT_TRUE(test::ClickX11Pointer(m_Window, place::POSITION_X));
        ASSERT_NO_FATAL_FAILURE(PressKey(XK_a, test::X11_CONTROL));
        ASSERT_TRUE(test::TypeX11Text(m_Window, x));
        if (!withReturn)
            return;
        // Taken: the crate moves in the view.
        const QImage before = Grab();
        ASSERT_TRUE(test::PressX11Key(m_Window, XK_Return));
        ASSERT_FALSE(WaitForChange(before, place::VIEW).isNull()) << "the typed X moved nothing";
    }

    // The crate's X in the saved documents.
    double SavedCrateX() const { return SavedObjectNamed("Crate", "4002").value("2012").toArray().at(0).toDouble(); }

    // Where the crate shows in the view; (-1, -1) when it does not.
    static QPoint Crate(const QImage& picture) { return test::CentreOfPixels(picture, place::VIEW, IsCrateRed, 20); }

    // The view once the crate stands near a place, or moved away from it when away.
    QImage WaitForCrate(const QPoint& near, bool away)
    {
        return WaitForPicture([&](const QImage& picture) {
            const QPoint crate = Crate(picture);
            const int distance = (crate - near).manhattanLength();
            return crate.x() >= 0 && (away ? distance > 20 : distance <= 4);
        });
    }

    // The objects of the project's documents, by their names (property 2002 of scenes,
    // 4002 of entities).
    QJsonObject SavedObjectNamed(const QString& name, const char* nameProperty) const
    {
        const QDir documents(m_Project + "/json");
        for (const QString& file : documents.entryList({"*.json"}, QDir::Files)) {
            QFile document(documents.filePath(file));
            if (!document.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject objects = QJsonDocument::fromJson(document.readAll()).object();
            for (const QJsonValue& value : objects) {
                const QJsonObject properties = value.toObject().value("propertyData").toObject();
                if (properties.value(nameProperty).toString() == name)
                    return properties;
            }
        }
        return QJsonObject();
    }

    std::string GraphicsLog(const QString& program) const
    {
        return test::ReadWholeFile((path("Log/") + program + "/Graphics.log").toStdString());
    }

    // A large model to import, the sheet of this many triangles the FBX writer makes:
    // its reading takes seconds.
    QString LargeModel(const char* triangles)
    {
        const QString sheet = path(QString("sheet-%1.fbx").arg(triangles));
        EXPECT_EQ(test::RunProgram(SAMPLE_FBX_WRITER_PROGRAM, {sheet.toStdString(), triangles}).exitStatus, 0);
        return sheet;
    }

    // The model imported through the resource panel's "Default" tab: the import is
    // under way once the file dialog is gone (the dialog's answer starts it before the
    // editor's event loop takes anything else, a signal included).
    void ImportModel(const QString& model)
    {
        ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::RESOURCES_TAB, place::DOCK_PAGES));
        ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::DEFAULT_TAB, place::RESOURCE_TABS));
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(place::IMPORT_BUTTON, test::X11_LEFT, place::IMPORT_RESOURCE_ENTRY));
        ASSERT_NO_FATAL_FAILURE(ChooseFile("Import Models", model));
    }

    // Whether each of the project's documents and the resource manager script reads as JSON.
    bool DocumentsWhole() const
    {
        QStringList files{path("ResourceScript.script")};
        const QDir documents(m_Project + "/json");
        for (const QString& file : documents.entryList({"*.json"}, QDir::Files))
            files << documents.filePath(file);
        for (const QString& file : files) {
            QFile document(file);
            QJsonParseError error{};
            if (!document.open(QIODevice::ReadOnly) || QJsonDocument::fromJson(document.readAll(), &error).isNull())
                return false;
        }
        return files.size() > 1;
    }

    test::TestFolder m_Folder;
    QString m_Project = path("projects/Meadow");
    const QString m_Model = path("crate.fbx");
    // The memory group the editor runs in, when a test makes one; it goes after the editor.
    std::unique_ptr<test::OwnMemoryGroup> m_Group;
    std::unique_ptr<test::ProgramRun> m_Editor;
    unsigned long m_Window = 0;
    QString m_Output;
    int m_Starts = 0;
    // Where the crate stood when it was dropped, and after its X was typed.
    QPoint m_Dropped;
    QPoint m_Moved;
};

// The sample's crate chosen in the entity list, its X typed into the property page and
// saved at once with Ctrl+S, without Return: the save writes the X the page shows, and
// the editor quits without asking, the X kept.
TEST_F(DesignerRoad, AnXTypedWithoutReturnIsWhatCtrlSSavesAndQuitKeeps)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    ASSERT_EQ(SavedCrateX(), -2.0);
    ASSERT_NO_FATAL_FAILURE(StartEditor());

    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(TypeCrateX("8", false));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(WaitUntil([&] { return SavedCrateX() == 8.0; })) << "the saved crate is not at X 8: " << Output();
    Keep(WaitForSettled(), "designer-road-typed-x-saved.png");

    ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << "the editor asked before quitting: " << Output();
    EXPECT_EQ(m_Editor->ExitCode(), 0);
    EXPECT_EQ(SavedCrateX(), 8.0);
}

// What a log-out, a shut-down or a process manager sends, and Ctrl+C in the terminal,
// after a value typed with Return: the editor saves as its window's close saves, asks
// nothing (a dialog left open is closed as its close button closes it), and ends on
// the signal, as whoever sent it waits to see.
TEST_F(DesignerRoad, ASignalToEndSavesAsTheCloseDoesAndEndsOnIt)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    const struct {
        int signal;
        const char* x;
        bool openDialogLeft;
    } cases[] = {{SIGTERM, "8", false}, {SIGHUP, "9", false}, {SIGINT, "7", false}, {SIGTERM, "6", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.openDialogLeft ? ", the open dialog left" : ""));
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_NO_FATAL_FAILURE(OpenHarbour());
        ASSERT_NO_FATAL_FAILURE(TypeCrateX(c.x, true));
        ASSERT_NE(SavedCrateX(), QString(c.x).toDouble()) << "saved before the signal";
        if (c.openDialogLeft) {
            ASSERT_NO_FATAL_FAILURE(PressKey(XK_o, test::X11_CONTROL));
            ASSERT_NE(Dialog("Open Game Project"), 0u);
        }

        ASSERT_EQ(::kill(static_cast<pid_t>(m_Editor->ProcessId()), c.signal), 0);
        ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
        EXPECT_EQ(m_Editor->EndSignal(), c.signal) << Output();
        EXPECT_EQ(SavedCrateX(), QString(c.x).toDouble()) << Output();
    }
}

// A signal to end while a large model is imported: the import, reading its file, touches
// nothing the save writes, so the close saves at once and only then waits for the read,
// which gives up at its store ("Stopping the model import..." shows meanwhile); the editor
// ends on the signal with its documents whole and nothing of the model stored. Before,
// the save waited for the whole read, and a process manager that ends a program sooner
// took the designer's work with it.
TEST_F(DesignerRoad, ASignalDuringAModelImportSavesAtOnceAndEndsOnIt)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    const QString sheet = LargeModel("300000");
    const struct {
        int signal;
        const char* x;
    } cases[] = {{SIGTERM, "8"}, {SIGHUP, "9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_NO_FATAL_FAILURE(OpenHarbour());
        ASSERT_NO_FATAL_FAILURE(TypeCrateX(c.x, true));
        const QStringList meshes = QDir(path("mesh")).entryList(QDir::Files);
        ASSERT_NO_FATAL_FAILURE(ImportModel(sheet));
        // The import's progress shows once its job runs, which reads the file from then
        // on: a signal before would stop it before the read.
        ASSERT_NE(m_Editor->Watch().waitForMappedWindow(m_Editor->ProcessId(), WAIT_LIMIT_MS, m_Window), 0u)
            << "the import's progress never showed: " << Output();

        ASSERT_EQ(::kill(static_cast<pid_t>(m_Editor->ProcessId()), c.signal), 0);
        // The read takes seconds: its wait shows, and by then the save is done.
        const unsigned long waiting = m_Editor->Watch().waitForTitledWindow("Please wait", WAIT_LIMIT_MS);
        ASSERT_NE(waiting, 0u) << "no wait for the import's read: " << Output();
        EXPECT_EQ(SavedCrateX(), QString(c.x).toDouble()) << "the close waits for the import's read before it saves";
        ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
        EXPECT_EQ(m_Editor->EndSignal(), c.signal) << Output();
        EXPECT_EQ(SavedCrateX(), QString(c.x).toDouble()) << Output();
        EXPECT_TRUE(DocumentsWhole());
        EXPECT_EQ(QDir(path("mesh")).entryList(QDir::Files), meshes) << "the stopped import stored its model";
    }
}

// The editor in a memory control group of 700 MiB (a container, a systemd slice): a
// model whose import would take more (a sheet of a million triangles, 66 MB as text, is
// judged at about 1.3 GiB) is refused in the import's message, and the editor lives on
// with the designer's work, which it saves. Before, the kernel ended it halfway through.
// Where the test may make no memory group, it is skipped.
TEST_F(DesignerRoad, AModelPastTheEditorsMemoryLimitIsRefusedAndTheEditorLives)
{
    m_Group = std::make_unique<test::OwnMemoryGroup>(uint64_t{700} << 20);
    if (!m_Group->Made())
        GTEST_SKIP() << "this process may not make a memory group of its own here";
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    const QString sheet = LargeModel("1000000");
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(TypeCrateX("8", true));
    ASSERT_NO_FATAL_FAILURE(ImportModel(sheet));

    const unsigned long message = Dialog("Model Import");
    ASSERT_NE(message, 0u) << "no import message: " << Output();
    Keep(test::GrabX11Window(message), "designer-road-model-past-the-memory-limit.png");
    ASSERT_TRUE(test::PressX11Key(message, XK_Return));
    ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(message, WAIT_LIMIT_MS));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(WaitUntil([&] { return SavedCrateX() == 8.0; })) << "the saved crate is not at X 8: " << Output();
    ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
    EXPECT_EQ(m_Editor->ExitCode(), 0);
}

// The first signal waits for what the editor waits for (here the settings export of a
// Save, whose extractor does not end); a second one ends the editor at once, the
// extractor still running.
TEST_F(DesignerRoad, ASecondSignalEndsTheEditorAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    const QString extractor = GamePrograms::SETTINGS_EXTRACTOR;
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("go")).constData(), 0600), 0);
    test::InstallRecordingProgram(path(""), extractor, "echo $$ > \"$here/extractor.pid\"",
                                  "timeout 120 head -n 1 \"$here/go\" > /dev/null");
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(TypeCrateX("8", true));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(test::WaitForRecord(path(""), extractor)) << Output();
    const std::string extractorPid = test::ReadWholeFile(path("extractor.pid").toStdString());
    const auto waitedFor = static_cast<pid_t>(std::atol(extractorPid.c_str()));
    ASSERT_GT(waitedFor, 0) << extractorPid;

    const auto pid = static_cast<pid_t>(m_Editor->ProcessId());
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(WaitUntil([&] { return Output().find("asks the editor to end") != std::string::npos; })) << Output();
    EXPECT_FALSE(m_Editor->WaitForExit(0)) << "the first signal did not wait for the export";
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
    EXPECT_EQ(m_Editor->EndSignal(), SIGTERM);
    EXPECT_EQ(::kill(waitedFor, 0), 0) << "the editor waited for the extractor";

    QFile go(path("go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly)); // the extractor reads it and ends
    go.write("on\n");
}

// The project's folder moved, deleted, or replaced by a new folder of its name while the
// project is open: a switch the project's settings keep makes no folder, Save writes
// nothing, makes none and says the folder is gone, and quitting asks and makes none.
TEST_F(DesignerRoad, ASaveWhoseProjectFolderIsGoneWritesNothing)
{
    const QString away = path("projects/Harbour-away");
    const struct {
        const char* fate;
        std::function<bool(const QString&)> befall;
    } cases[] = {
        {"moved", [&](const QString& folder) { return QDir().rename(folder, away); }},
        {"deleted", [&](const QString& folder) { return QDir(folder).removeRecursively(); }},
        {"replaced by a new folder",
         [&](const QString& folder) { return QDir().rename(folder, away) && QDir().mkdir(folder); }},
    };
    const auto documents = [](const QString& folder) {
        std::map<QString, std::string> held;
        const QDir json(folder + "/json");
        for (const QString& file : json.entryList(QDir::Files))
            held[file] = test::ReadWholeFile(json.filePath(file).toStdString());
        return held;
    };
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fate);
        // The sample as it was before the case before it.
        QDir(away).removeRecursively();
        QDir(m_Project).removeRecursively();
        ASSERT_TRUE(test::CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER), m_Project));
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_NO_FATAL_FAILURE(OpenHarbour());
        ASSERT_NO_FATAL_FAILURE(TypeCrateX("8", true));
        const auto before = documents(m_Project);
        ASSERT_TRUE(c.befall(m_Project));
        const bool replaced = QFileInfo::exists(m_Project);
        // A switch the project's settings keep, written by itself.
        ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::COLLISION_CONTROL, place::TOOL_BAR));
        const auto leftAsItWas = [&] {
            if (replaced) {
                EXPECT_TRUE(QDir(m_Project).isEmpty()) << "something was written into the new folder";
            } else {
                EXPECT_FALSE(QFileInfo::exists(m_Project)) << "a new project folder was made";
            }
            if (QFileInfo::exists(away)) {
                EXPECT_EQ(documents(away), before) << "the moved project's documents changed";
            }
        };

        ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
        const unsigned long error = Dialog("Error");
        ASSERT_NE(error, 0u);
        EXPECT_NE(Output().find(QDir::toNativeSeparators(m_Project).toStdString() + ": the project's folder is gone"),
                  std::string::npos)
            << Output();
        ASSERT_TRUE(test::PressX11Key(error, XK_Return));
        ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(error, WAIT_LIMIT_MS));
        leftAsItWas();

        ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
        const unsigned long question = Dialog("Unsaved changes");
        ASSERT_NE(question, 0u);
        ASSERT_TRUE(test::PressX11Key(question, XK_y));
        ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
        EXPECT_EQ(m_Editor->ExitCode(), 0);
        leftAsItWas();
    }
}

// Game Packer on the open Harbour sample into the folders a designer may choose. Where
// the package would take the place of the open project (the folder of the designer's
// projects) or lie inside it, its json folder or the editor's own folder, the designer is told
// so before anything is saved or packed. A folder of the user's under the game's name
// is left as it is by the real packer, which says why, and so is a full disk. The
// project stays whole, and only the packs that may go ran.
TEST_F(DesignerRoad, GamePackerLeavesTheProjectAndTheUsersFoldersAsTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    // The real packer and settings extractor, each run noted: the packer's destination,
    // a line for each export.
    const QString packer = GamePrograms::GAME_PACKER;
    ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_PACKER_PROGRAM), path(packer + ".real")));
    test::InstallRecordingProgram(
        path(""), packer, "printf '%s\\n' \"$3\" >> \"$here/packs\"; \"$here/" + packer + ".real\" \"$@\" || exit $?");
    const QString extractor = GamePrograms::SETTINGS_EXTRACTOR;
    ASSERT_TRUE(QFile::rename(path(extractor), path(extractor + ".real")));
    test::InstallRecordingProgram(
        path(""), extractor, "echo export >> \"$here/exports\"; \"$here/" + extractor + ".real\" \"$@\" || exit $?");
    // The user's folders, outside the editor's.
    const test::TestFolder user;
    const QString desk = QString::fromStdString(user / "desk");
    ASSERT_TRUE(QDir().mkpath(desk + "/Harbour/photos"));
    ASSERT_TRUE(test::WriteWholeFile(user / "desk/Harbour/notes.txt", "the user's notes"));
    ASSERT_TRUE(test::WriteWholeFile(user / "desk/Harbour/photos/beach.jpg", "a photo"));
    const std::map<std::string, std::string> deskFiles = test::FilesBelow(desk.toStdString());
    // A file system of a megabyte, which the package does not fit, for the editor and
    // the programs it starts (where this process may mount one).
    const QString full = QString::fromStdString(user / "full");
    ASSERT_TRUE(QDir().mkpath(full));
    const test::SmallFileSystem small(full.toStdString(), "1m");
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    const std::map<std::string, std::string> project = test::FilesBelow(m_Project.toStdString());

    struct Case {
        const char* name;
        QString folder;
        // Whether the packer starts: refused places are refused by the editor first.
        bool packs;
        // What the editor's error output says of it.
        const char* said;
    };
    std::vector<Case> cases = {
        {"the folder of the designer's projects", path("projects"), false,
         "would take the place of the open project's folder"},
        {"the project's own folder", m_Project, false, "would lie inside the open project's folder"},
        {"the project's json folder", m_Project + "/json", false, "would lie inside the game's json folder"},
        {"the editor's own folder", QDir::cleanPath(path("")), false, "would lie inside the editor's own folder"},
        {"a folder of the user's under the game's name", desk, true, "is not a package the packer made"},
    };
    if (small.Mounted())
        cases.push_back({"a full disk", full, true, "the file system is full (No space left on device)"});
    else
        std::cerr << "A full disk is left out: this process may not mount a file system.\n";
    QStringList packed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ChooseGamePacker());
        ASSERT_NO_FATAL_FAILURE(ChooseFile("Choose the Folder to Pack the Game Into", c.folder));
        if (c.packs) {
            // Asked whether to save first, then packed: the packer's end is shown.
            ASSERT_NO_FATAL_FAILURE(AnswerWithReturn("Game Packer"));
            ASSERT_NO_FATAL_FAILURE(AnswerWithReturn("Error"));
            packed << c.folder;
        } else {
            ASSERT_NO_FATAL_FAILURE(AnswerWithReturn("Game Packer"));
            EXPECT_EQ(test::FilesBelow(m_Project.toStdString()), project);
        }
        EXPECT_NE(Output().find(c.said), std::string::npos) << Output();
    }
    EXPECT_EQ(test::FilesBelow(desk.toStdString()), deskFiles);
    EXPECT_EQ(QDir(desk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Harbour"});
    EXPECT_TRUE(QDir(full).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // Only the packs that may go ran, none of them saved first (the question's answer
    // that Return gives); Ctrl+S still saves.
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    const auto exports = [&] { return QString::fromStdString(test::ReadWholeFile(m_Folder / "exports")).count('\n'); };
    ASSERT_TRUE(WaitUntil([&] { return exports() >= 1; })) << Output();
    EXPECT_EQ(exports(), 1);
    EXPECT_EQ(QString::fromStdString(test::ReadWholeFile(m_Folder / "packs")).split('\n', Qt::SkipEmptyParts), packed);
    ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << Output();
    EXPECT_TRUE(QFileInfo(m_Project + "/Harbour.qelproj").isFile());
    EXPECT_EQ(test::FilesBelow(m_Project.toStdString()).at("Harbour.qelproj"), project.at("Harbour.qelproj"));
}

// Values typed into the database editor's fields past what their property holds: a
// price past an Int, a weight, a tint and a drop rate past a float, a setting past 32
// bits. Each is refused with a word on the page's status line and nothing written, so
// Ctrl+S saves documents the editor reads again: the sample opens whole once more.
TEST_F(DesignerRoad, ValuesTypedPastTheirTypeLeaveAProjectThatOpensAgain)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_d, test::X11_CONTROL));
    const unsigned long database = Dialog("Database Editor");
    ASSERT_NE(database, 0u);
    const auto grabDatabase = [&] { return test::GrabX11Window(database); };
    // The page has shown the Lantern once its status line stays the same between two looks.
    QImage status;
    ASSERT_TRUE(WaitUntil([&] {
        const QImage now = grabDatabase().copy(place::DATABASE_STATUS);
        const bool settled = !now.isNull() && now == status &&
                             test::CountPixels(now, now.rect(), [](QRgb pixel) { return qGray(pixel) < 160; }) > 20;
        status = now;
        return settled;
    })) << "the database page never showed";
    const struct {
        QPoint field;
        const char* typed;
    } typed[] = {
        {place::LANTERN_PRICE, "99999999999999999999"},
        {place::LANTERN_PRICE, "-2147483649"},
        {place::LANTERN_PRICE, "4294967296"},
        {place::LANTERN_WEIGHT, "1e39"},
        {place::LANTERN_TINT_X, "1e39"},
        {place::LANTERN_DROP_RATE, "-1e39"},
        {place::LANTERN_SETTING, "4294967297"},
        {place::LANTERN_PRICE, "-2147483648"},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        ASSERT_TRUE(test::ClickX11Pointer(database, t.field));
        ASSERT_TRUE(test::PressX11Key(database, XK_a, test::X11_CONTROL));
        ASSERT_TRUE(test::TypeX11Text(database, t.typed));
        ASSERT_TRUE(test::PressX11Key(database, XK_Return));
        // Each answer has words of its own on the status line.
        QImage last;
        ASSERT_TRUE(WaitUntil([&] {
            const QImage now = grabDatabase().copy(place::DATABASE_STATUS);
            const bool said = now == last && now != status;
            last = now;
            return said;
        })) << "the status line said nothing";
        status = last;
    }
    Keep(grabDatabase(), "designer-road-database-refusals.png");

    // Saved: the last price, the only value taken, and the rest as the sample has them.
    const QString world = m_Project + "/json/1.json";
    const auto lantern = [&] {
        QFile document(world);
        if (!document.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(document.readAll()).object().value("200043").toObject();
    };
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(WaitUntil([&] { return lantern().value("propertyData").toObject().value("100060").toInt() < 0; }))
        << "no readable document holds the price typed last: " << Output();
    const QJsonObject saved = lantern().value("propertyData").toObject();
    EXPECT_EQ(saved.value("100060").toInt(), -2147483647 - 1);
    EXPECT_EQ(saved.value("100061").toDouble(), 1.5);
    EXPECT_EQ(saved.value("100064").toArray().at(0).toDouble(), 1.0);
    EXPECT_EQ(saved.value("100068").toArray().at(0).toDouble(), 0.5);
    EXPECT_EQ(lantern().value("setting").toInt(), 2);

    // Quit, started again: the sample opens whole.
    ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << "the editor asked before quitting: " << Output();
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    EXPECT_EQ(Output().find("is not loaded"), std::string::npos) << Output();
}

// The crate's name emptied in the property page with Return: refused with a tooltip at
// the field, its row in the entity list keeps its name, and Ctrl+S saves it as it was.
TEST_F(DesignerRoad, AnEmptiedEntityNameIsRefusedAndTheListKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::HARBOUR_CRATE_ROW, place::PROPERTY_PAGE));
    ASSERT_TRUE(test::ClickX11Pointer(m_Window, place::ENTITY_NAME));
    const QImage list = WaitForSettled().copy(place::ENTITY_LIST);
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_a, test::X11_CONTROL));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_BackSpace));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_Return));
    const unsigned long tip = m_Editor->WaitForWindow(WAIT_LIMIT_MS, m_Window);
    EXPECT_NE(tip, 0u) << "no tooltip said why";
    Keep(WaitForSettled(), "designer-road-emptied-name.png");
    EXPECT_TRUE(Grab().copy(place::ENTITY_LIST) == list) << "the crate's row changed";

    const QString backup = m_Project + "/json/3.backup";
    QFile::remove(backup);
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(backup); })) << "not saved: " << Output();
    EXPECT_FALSE(SavedObjectNamed("Crate", "4002").isEmpty()) << "the crate keeps its name";
}

TEST_F(DesignerRoad, WhatTheDesignerMakesShowsSavesReopensAndPlays)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());

    // A new project: Ctrl+N and its folder typed into the file dialog.
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_n, test::X11_CONTROL));
    ASSERT_NO_FATAL_FAILURE(ChooseFile("New Game Project", m_Project));
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(m_Project + "/Meadow.qelproj"); })) << Output();

    // A new outdoor scene shows its grass.
    QImage before = Grab();
    ASSERT_NO_FATAL_FAILURE(NewScene(true, "Meadow"));
    QImage picture = WaitForPicture([](const QImage& shown) { return ShareOfView(shown, IsGrass) > 60; });
    ASSERT_FALSE(picture.isNull()) << "no grass showed";
    Keep(picture, "designer-road-1-new-outdoor-scene.png");
    // The terrain the new scene stored, flat and unpainted, if it stored one yet.
    const QStringList newTerrains = QDir(path("terrain")).entryList({"*.terrain"}, QDir::Files);
    const std::string newTerrain =
        newTerrains.size() == 1 ? test::ReadWholeFile(path("terrain/" + newTerrains.first()).toStdString()) : "";
    EXPECT_GT(Shades(picture, place::VIEW), 100u) << "textured grass";
    const int newGrass = ShareOfView(picture, IsGrass);

    // Sculpted: the camera drawn back with the wheel, a hill raised with the brush in
    // the middle of the view.
    const QPoint middle = place::VIEW.center();
    ASSERT_NO_FATAL_FAILURE(Wheel(middle, test::X11_WHEEL_TOWARDS, 4));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::SCULPT_TOOL, place::DOCK_PAGES));
    before = Grab();
    Keep(before, "designer-road-2-before-sculpting.png");
    ASSERT_NO_FATAL_FAILURE(Stroke(middle, 30, 24));
    picture = WaitForChange(before, place::VIEW);
    ASSERT_FALSE(picture.isNull()) << "the brush changed nothing";
    Keep(picture, "designer-road-2-sculpted.png");
    // The hill's slopes turn from the scene's light: shaded darker than the flat grass
    // that lay there, not one plain colour with it.
    const QRect hill(middle - QPoint(150, 150), QSize(300, 300));
    EXPECT_LT(MeanGray(picture, hill), MeanGray(before, hill) - 6) << "a shaded hill";
    EXPECT_GT(Shades(picture, hill), 100u) << "a textured hill";

    // Painted: the bricks of the third texture slot over the hill, with a smaller brush.
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::PAINT_TOOL, place::DOCK_PAGES));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::PAINT_ADD, place::DOCK_PAGES));
    ASSERT_TRUE(test::ClickX11Pointer(m_Window, place::PAINT_SIZE));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_a, test::X11_CONTROL));
    ASSERT_TRUE(test::TypeX11Text(m_Window, "30"));
    ASSERT_TRUE(test::PressX11Key(m_Window, XK_Return));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::BRICK_SLOT, place::PAINT_TEXTURES));
    const int grassBefore = ShareOfView(picture, IsGrass);
    before = picture;
    ASSERT_NO_FATAL_FAILURE(Stroke(middle, 50, 24));
    picture = WaitForChange(before, place::VIEW);
    ASSERT_FALSE(picture.isNull()) << "the paint changed nothing";
    Keep(picture, "designer-road-3-painted.png");
    EXPECT_LT(ShareOfView(picture, IsGrass), grassBefore - 10) << "bricks over the grass";

    // A new indoor scene: a rectangle drawn in the wall design dialog and applied puts
    // the room in view, its wooden floor and pale walls textured.
    ASSERT_NO_FATAL_FAILURE(NewScene(false, "Hall"));
    const unsigned long walls = Dialog("Wall Design");
    ASSERT_NE(walls, 0u);
    ASSERT_TRUE(test::DragX11Pointer(walls, place::WALL_FROM, place::WALL_TO, 10));
    ASSERT_TRUE(test::ClickX11Pointer(walls, place::WALL_APPLY));
    ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(walls, WAIT_LIMIT_MS));
    picture = WaitForPicture([](const QImage& shown) { return ShareOfView(shown, IsWood) > 15; });
    ASSERT_FALSE(picture.isNull()) << "no room showed";
    Keep(picture, "designer-road-4-room.png");
    EXPECT_GT(ShareOfView(picture, IsWall), 5) << "the walls";
    EXPECT_GT(Shades(picture, place::VIEW), 200u) << "textured floor and walls";

    // The model imported into the resource panel's "Default" tab and dragged from its
    // row onto the floor.
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::RESOURCES_TAB, place::DOCK_PAGES));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::DEFAULT_TAB, place::RESOURCE_TABS));
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(place::IMPORT_BUTTON, test::X11_LEFT, place::IMPORT_RESOURCE_ENTRY));
    ASSERT_NO_FATAL_FAILURE(ChooseFile("Import Models", m_Model));
    const QImage row = WaitForPicture(
        [](const QImage& shown) { return test::CentreOfPixels(shown, place::RESOURCE_ROWS, IsCrateRed, 50).x() >= 0; });
    ASSERT_FALSE(row.isNull()) << "no row of the model: " << Output();
    const QPoint floor = place::VIEW.center();
    ASSERT_NO_FATAL_FAILURE(Drag(test::CentreOfPixels(row, place::RESOURCE_ROWS, IsCrateRed), floor, 10));
    picture = WaitForPicture([](const QImage& shown) { return Crate(shown).x() >= 0; });
    ASSERT_FALSE(picture.isNull()) << "the model was not placed: " << Output();
    picture = WaitForSettled();
    ASSERT_GE(Crate(picture).x(), 0) << "the placed model does not show";
    m_Dropped = Crate(picture);
    Keep(picture, "designer-road-5-model-dropped.png");

    // Chosen in the view, its X typed into the property page: it moves.
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::EDIT_TOOL_TAB, place::DOCK_PAGES));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(m_Dropped, place::PROPERTY_PAGE));
    ASSERT_TRUE(test::ClickX11Pointer(m_Window, place::POSITION_X));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_a, test::X11_CONTROL));
    ASSERT_TRUE(test::TypeX11Text(m_Window, "18"));
    ASSERT_TRUE(test::PressX11Key(m_Window, XK_Return));
    picture = WaitForCrate(m_Dropped, true);
    ASSERT_FALSE(picture.isNull()) << "the typed X moved nothing";
    m_Moved = Crate(picture);
    Keep(picture, "designer-road-6-moved.png");
    EXPECT_LT(m_Moved.x(), m_Dropped.x()) << "X from 24.7 to 18: to the left";

    // The view given the keyboard with a click on the model; one Ctrl+Z puts it back,
    // Ctrl+Y moves it again.
    ASSERT_TRUE(test::ClickX11Pointer(m_Window, m_Moved));
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_z, test::X11_CONTROL));
    picture = WaitForCrate(m_Dropped, false);
    ASSERT_FALSE(picture.isNull()) << "one Ctrl+Z did not put the model back";
    Keep(picture, "designer-road-7-undone.png");
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_y, test::X11_CONTROL));
    picture = WaitForCrate(m_Moved, false);
    ASSERT_FALSE(picture.isNull()) << "Ctrl+Y did not move the model again";
    Keep(picture, "designer-road-8-redone.png");

    // Saved with Ctrl+S: the documents hold the model at X 18, the room's outline and
    // the outdoor scene's terrain, whose resource lies in the resource root.
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_s, test::X11_CONTROL));
    ASSERT_TRUE(WaitUntil([&] {
        const QJsonArray position = SavedObjectNamed("Crate", "4002").value("2012").toArray();
        return position.size() == 3 && std::abs(position.at(0).toDouble() - 18.0) < 0.01;
    })) << "the saved model is not at X 18";
    EXPECT_EQ(SavedObjectNamed("Hall", "2002").value("1004").toArray().size(), 4) << "four walls";
    const int terrain = SavedObjectNamed("Meadow", "2002").value("1504").toInt(-1);
    ASSERT_GE(terrain, 0) << "the outdoor scene names its terrain";
    const std::string savedTerrain =
        test::ReadWholeFile(path(QString("terrain/%1.terrain").arg(terrain)).toStdString());
    EXPECT_FALSE(savedTerrain.empty()) << "the terrain's file";
    EXPECT_TRUE(savedTerrain != newTerrain) << "the saved terrain is the new scene's, without the hill and the paint";

    // Quit, started again, the project opened with Ctrl+O: the room with the model
    // where it was saved.
    ASSERT_TRUE(m_Editor->Watch().requestClose(m_Window));
    ASSERT_TRUE(m_Editor->WaitForExit(WAIT_LIMIT_MS)) << "the editor asked before quitting: " << Output();
    EXPECT_EQ(m_Editor->ExitCode(), 0);
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_o, test::X11_CONTROL));
    ASSERT_NO_FATAL_FAILURE(ChooseFile("Open Game Project", m_Project + "/Meadow.qelproj"));
    picture = WaitForCrate(m_Moved, false);
    ASSERT_FALSE(picture.isNull()) << "the reopened project does not show the model where it was saved";
    Keep(picture, "designer-road-9-reopened.png");
    EXPECT_GT(ShareOfView(picture, IsWood), 15) << "the room";

    // The outdoor scene chosen in the scene tree: its hill comes back painted.
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::MEADOW_ITEM, place::VIEW));
    picture = WaitForSettled();
    Keep(picture, "designer-road-9-reopened-meadow.png");
    EXPECT_GT(ShareOfView(picture, IsGrass), 5) << "the meadow";
    EXPECT_LT(ShareOfView(picture, IsGrass), newGrass - 10) << "bricks over the grass";

    // Test Play: the game's window shows the start scene (the first of the tree, the
    // sculpted and painted meadow) with the player standing on the hill.
    ASSERT_NO_FATAL_FAILURE(PressKey(XK_r, test::X11_CONTROL));
    const unsigned long game = m_Editor->Watch().waitForTitledWindow("LUMORA Game", test::RUN_TIME_LIMIT_MS);
    ASSERT_NE(game, 0u) << "no game window: " << Output();
    // The page asks for its heading, the scene's name, once it has loaded; the heading
    // pushes the Play button down (its middle from y = 169 to 205 in the game's window).
    constexpr int PLAY_BUTTON_UNDER_HEADING_Y = 190;
    QImage played;
    const bool shown = WaitUntil(
        [&] {
            played = test::GrabX11Window(game);
            return !played.isNull() &&
                   test::CentreOfColour(played, test::PLAY_BUTTON, 6, 40).y() > PLAY_BUTTON_UNDER_HEADING_Y &&
                   test::CountPixels(played, played.rect(), test::IsPlayerCoat) > 200;
        },
        test::RUN_TIME_LIMIT_MS);
    ASSERT_TRUE(shown) << "the game never showed its start page, headed with the scene's name, over the player";
    Keep(played, "designer-road-10-test-play.png");
    const QRect ground(0, played.height() / 3, played.width(), played.height() * 2 / 3);
    EXPECT_LT(test::CountPixels(played, ground, IsDark), ground.width() * ground.height() / 4)
        << "ground under the player, not black";
    EXPECT_GT(Shades(played, ground), 200u) << "the textured ground";
    EXPECT_TRUE(m_Editor->Watch().requestClose(game));
    EXPECT_TRUE(m_Editor->Watch().waitForWindowGone(game, WAIT_LIMIT_MS));

    // Nothing the panels offered was missing, and every program had its plug-ins.
    for (const QString& program : {QStringLiteral("Lumora"), GamePrograms::GAME_PLAYER}) {
        SCOPED_TRACE(program.toStdString());
        const std::string log = GraphicsLog(program);
        EXPECT_FALSE(log.empty());
        EXPECT_EQ(log.find("No texture named"), std::string::npos) << log;
        EXPECT_EQ(test::PluginFailureLines(log), "");
    }
}

// The keeper's character deleted in the resource panel: its entity leaves the scene's
// list of characters at once, as it leaves the view.
TEST_F(DesignerRoad, ACharacterDeletedAsAResourceLeavesTheListAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StageHarbour());
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(OpenHarbour());
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::LIGHTHOUSE_ITEM, place::VIEW));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::CHARACTERS_BUTTON, place::ENTITY_LIST));
    const auto isText = [](QRgb pixel) { return qGray(pixel) < 100; };
    ASSERT_GT(test::CountPixels(Grab(), place::ENTITY_ROWS, isText), 0) << "the keeper is listed";
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::RESOURCES_TAB, place::DOCK_PAGES));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::DEFAULT_TAB, place::RESOURCE_TABS));
    ASSERT_NO_FATAL_FAILURE(ClickAndSee(place::KEEPER_RESOURCE_ROW, place::RESOURCE_ROWS));

    ASSERT_TRUE(test::ClickX11Pointer(m_Window, place::RESOURCE_DELETE));
    const unsigned long question = Dialog("Delete Resources");
    ASSERT_NE(question, 0u);
    ASSERT_TRUE(test::PressX11Key(question, XK_y));
    ASSERT_TRUE(m_Editor->Watch().waitForWindowGone(question, WAIT_LIMIT_MS));
    const QImage listed =
        WaitForPicture([&](const QImage& shown) { return test::CountPixels(shown, place::ENTITY_ROWS, isText) == 0; });
    Keep(listed.isNull() ? Grab() : listed, "designer-road-character-resource-deleted.png");
    EXPECT_FALSE(listed.isNull()) << "the deleted character is still listed";
}

} // namespace
} // namespace ns_zarn
