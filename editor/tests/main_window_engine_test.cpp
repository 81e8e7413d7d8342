// The main window: its form, the two state machines, the key filter, its geometry,
// the progress window, the languages, projects, quitting and closing, and the actions
// that only announce themselves on the bus.
#include "MainWindowFixture.h"
#include "MessageCapture.h"
#include "ProgramFolderStage.h"
#include "VeltaneThreadManager.h"
#include "WatchedPipe.h"
#include "app/veltanesandboxtitlebar.h"
#include "dockkit/styleddockwidget.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "worldeditor/abstracteditor.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ns_zarn {
namespace {

using test::MainWindowFixture;

// The names of a menu's or the tool bar's entries; "|" for a separator.
QStringList EntriesOf(const QList<QAction*>& actions)
{
    // Builds the names in the order the widget lists its actions, so a test pins the order as well
    // as the set. A separator becomes "|", so two separators in a row show as "|", "|". An entry
    // that opens a submenu shows as that menu's object name, which is how the menu bar's entries
    // read as menu names.
    QStringList names;
    for (QAction* action : actions)
        names.append(action->isSeparator()       ? QStringLiteral("|")
                     : action->menu() != nullptr ? action->menu()->objectName()
                                                 : action->objectName());
    return names;
}

// Renders the icon at 20 x 20 in the given mode and state, so that two icons are compared pixel by
// pixel rather than as QIcon objects. An icon built from the same resource file is a different
// object but gives the same image.
QImage Picture(const QIcon& icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    return icon.pixmap(QSize(20, 20), mode, state).toImage();
}

// Loads a resource path such as ":/images/cut.png" into an icon and renders it at the same size
// and in the normal mode, as the reference image.
QImage Picture(const char* resource)
{
    return Picture(QIcon(QString::fromLatin1(resource)));
}

QRect Available()
{
    // The primary screen's usable area, without task bars. The geometry tests take their expected
    // sizes from it, so they hold on whatever screen runs them.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Runs the event loop until the condition holds, bounded against a hang (not timed).
bool WaitUntil(const std::function<bool()>& condition)
{
    // The loop only ends through one of the two timers below, or never starts if the condition
    // already holds.
    QEventLoop loop;
    QTimer check;
    // Every tick of the 5 ms timer checks the condition and leaves the loop as soon as it holds.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    check.start(5);
    // After 30 seconds the loop is left anyway, so a condition that never comes true fails the
    // test instead of hanging it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // Checking before exec() lets a condition that is already true return at once without running
    // any events.
    if (!condition())
        loop.exec();
    // Checked again after the loop, so leaving through the 30 s timer returns false.
    return condition();
}

class MainWindow : public MainWindowFixture {};

TEST_F(MainWindow, HasTheFormsActionsMenusAndToolBar)
{
    QStringList actions;
    // Only actions owned by the window itself are collected, in the order they were added as
    // children. Actions owned by menus or docks are left out, so the list pins both the form's set
    // of actions and its creation order.
    for (QAction* action : m_Window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        actions.append(action->objectName());
    EXPECT_EQ(actions, QStringList({"actionQuit",
                                    "actionNew",
                                    "actionOpen",
                                    "actionSave",
                                    "actionSaveAs",
                                    "actionCut",
                                    "actionCopy",
                                    "actionPaste",
                                    "actionDelete",
                                    "actionCancel",
                                    "actionRetracement",
                                    "actionSelect",
                                    "actionMove_Entity",
                                    "actionRotate_Entity",
                                    "actionScale_Entity",
                                    "actionFocus_Selected_Entity",
                                    "actionGame_Camera_Reset",
                                    "actionMaterial_Base",
                                    "actionDatabase",
                                    "actionLogical_Editor",
                                    "actionTest_Run",
                                    "actionCollisionControl",
                                    "actionNewIndoorScene",
                                    "actionNewOutdoorScene",
                                    "actionChinese",
                                    "actionEnglish",
                                    "actionShadow",
                                    "actionCamera",
                                    "actionAir_Wall_Build",
                                    "actionRoleStart",
                                    "actionTrigger",
                                    "actionPreferences",
                                    "actionSelect_All_Resource",
                                    "actionAbout_LUMORA",
                                    "actionToolbar",
                                    "actionStatusbar",
                                    "actionGame_Packer"}));

    auto* menuBar = widget<QMenuBar>("pMenuBar");
    ASSERT_NE(menuBar, nullptr);
    // The menu bar's entries are submenus, so EntriesOf yields the menus' object names, in menu
    // order.
    EXPECT_EQ(EntriesOf(menuBar->actions()),
              QStringList({"menuFile_F", "menuEdit_E", "menuEditorManager_M", "menuView_V", "menuHelp_H"}));
    // Each menu with its entries in order. The File menu keeps two adjacent separators and a
    // trailing one, and the comparison requires exactly that.
    const std::vector<std::pair<const char*, QStringList>> menus = {
        {"menuFile_F", {"actionNew", "actionOpen", "|", "actionSave", "|", "|", "actionQuit", "|"}},
        {"menuEdit_E",
         {"actionCut", "actionCopy", "actionPaste", "actionDelete", "|", "actionCancel", "actionRetracement", "|",
          "actionSelect_All_Resource"}},
        {"menuEditorManager_M", {"actionMaterial_Base", "actionDatabase", "|", "actionGame_Packer"}},
        {"menuView_V", {"actionToolbar", "actionStatusbar", "|", "actionGame_Camera_Reset"}},
        {"menuHelp_H", {"actionAbout_LUMORA"}}};
    for (const auto& [name, entries] : menus) {
        auto* menu = widget<QMenu>(name);
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(EntriesOf(menu->actions()), entries) << name;
        // Every one of the five menus carries the same white background style sheet.
        EXPECT_EQ(menu->styleSheet(), "background-color: white;");
    }
    // The "&" makes F the menu's mnemonic, shown as the underlined letter.
    EXPECT_EQ(widget<QMenu>("menuFile_F")->title(), "File(&F)");

    auto* toolBar = widget<QToolBar>("pToolBar");
    ASSERT_NE(toolBar, nullptr);
    // The tool bar groups its actions between separators. Quit, Save As, the languages,
    // Preferences, Focus, Game Camera Reset, Select All, Logical Editor, Game Packer and the tool
    // bar and status bar switches appear in no group.
    EXPECT_EQ(EntriesOf(toolBar->actions()), QStringList({"actionNew",
                                                          "actionOpen",
                                                          "actionSave",
                                                          "|",
                                                          "actionNewIndoorScene",
                                                          "actionNewOutdoorScene",
                                                          "|",
                                                          "actionCut",
                                                          "actionCopy",
                                                          "actionPaste",
                                                          "actionDelete",
                                                          "|",
                                                          "actionCancel",
                                                          "actionRetracement",
                                                          "|",
                                                          "actionSelect",
                                                          "actionMove_Entity",
                                                          "actionRotate_Entity",
                                                          "actionScale_Entity",
                                                          "|",
                                                          "actionCamera",
                                                          "actionRoleStart",
                                                          "actionTrigger",
                                                          "|",
                                                          "actionDatabase",
                                                          "actionMaterial_Base",
                                                          "|",
                                                          "actionCollisionControl",
                                                          "actionShadow",
                                                          "|",
                                                          "actionAir_Wall_Build",
                                                          "actionTest_Run",
                                                          "|"}));
    // Tool bar icons are drawn at 30 x 30, while the Picture comparisons use 20 x 20 renderings of
    // the same icons.
    EXPECT_EQ(toolBar->iconSize(), QSize(30, 30));
}

TEST_F(MainWindow, ActionsCarryTheirTextsShortcutsAndIcons)
{
    // A null icon pointer means the action must have no icon at all. An empty shortcut string
    // builds an empty QKeySequence, meaning no shortcut.
    struct Expected {
        const char* name;
        const char* text;
        const char* shortcut;
        const char* icon;
    };
    const Expected expected[] = {
        {"actionQuit", "Quit", "Ctrl+Q", nullptr},
        {"actionNew", "New Project", "Ctrl+N", ":/images/newproject.png"},
        {"actionOpen", "Open Project", "Ctrl+O", ":/images/openproject.png"},
        {"actionSave", "Save Project", "Ctrl+S", ":/images/saveproject.png"},
        {"actionSaveAs", "Save As Ctrl+Shift+S", "Ctrl+Shift+S", nullptr},
        {"actionCut", "Cut", "Ctrl+X", ":/images/cut.png"},
        {"actionDelete", "Delete", "Del", ":/images/delete.png"},
        {"actionCancel", "Cancel", "Ctrl+Z", ":/images/cancel.png"},
        {"actionRetracement", "Retracement", "Ctrl+Y", ":/images/retracement.png"},
        {"actionDatabase", "Database...", "Ctrl+D", ":/images/database.png"},
        {"actionTest_Run", "Test Play", "Ctrl+R", ":/images/play.png"},
        {"actionPreferences", "Preferences...", "Ctrl+P", nullptr},
        {"actionSelect_All_Resource", "Select All Resource", "Ctrl+A", nullptr},
        {"actionAir_Wall_Build", "Air Wall Build", "", ":/images/noeditAirWall.png"},
        {"actionGame_Packer", "Game Packer...", "", nullptr},
    };
    for (const Expected& entry : expected) {
        // Tags any failure in this loop with the action's name, since every entry runs through the
        // same assertions.
        SCOPED_TRACE(entry.name);
        QAction* found = action(entry.name);
        // A missing action stops only this entry's checks, through the fatal assert inside the
        // loop body.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), entry.text);
        EXPECT_EQ(found->shortcut(), QKeySequence(entry.shortcut));
        if (entry.icon != nullptr)
            EXPECT_EQ(Picture(found->icon()), Picture(entry.icon));
        else
            EXPECT_TRUE(found->icon().isNull());
    }
    // The Quit action's tool tip is the same "Quit" as its text.
    EXPECT_EQ(action("actionQuit")->toolTip(), "Quit");
    EXPECT_FALSE(action("actionNew")->isCheckable());
    // Both language actions are checkable, and the language test relies on unchecking the checked
    // one storing nothing.
    for (const char* checkable : {"actionCollisionControl", "actionChinese", "actionEnglish", "actionAir_Wall_Build",
                                  "actionToolbar", "actionStatusbar"})
        EXPECT_TRUE(action(checkable)->isCheckable()) << checkable;
    // The tool bar and status bar switches start checked, matching the bars being shown at start.
    EXPECT_TRUE(action("actionToolbar")->isChecked());
    EXPECT_TRUE(action("actionStatusbar")->isChecked());
    // The scale tool shows another picture while on; focus a grey one while disabled.
    const QIcon scale = action("actionScale_Entity")->icon();
    EXPECT_EQ(Picture(scale), Picture(":/images/scalenormal.png"));
    EXPECT_EQ(Picture(scale, QIcon::Normal, QIcon::On), Picture(":/images/scale.png"));
    EXPECT_EQ(Picture(action("actionFocus_Selected_Entity")->icon(), QIcon::Disabled),
              Picture(":/images/focusdis.png"));
}

TEST_F(MainWindow, IsAFramelessWindowWithItsThreeAreasAndItsTitleBar)
{
    EXPECT_EQ(m_Window->windowTitle(), "Lumora");
    // Every bit of the 0xE800 mask must be set in the window's flags; other flag bits are not
    // checked here.
    EXPECT_EQ(m_Window->windowFlags() & 0xE800, 0xE800);
    EXPECT_TRUE(m_Window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(m_Window->windowIcon().isNull());

    // The workspace splitter holds, left to right, the left panel widget2, the world editor area
    // pWorkSpace and the right panel widget1. The resize tests index its sizes in this order.
    auto* splitter = widget<QSplitter>("pWorkSpaceSplitter");
    ASSERT_NE(splitter, nullptr);
    ASSERT_EQ(splitter->count(), 3);
    EXPECT_EQ(splitter->widget(0)->objectName(), "widget2");
    EXPECT_EQ(splitter->widget(1)->objectName(), "pWorkSpace");
    EXPECT_EQ(splitter->widget(2)->objectName(), "widget1");
    // Children are not collapsible by default, yet the side areas at index 0 and index 2 are each
    // set collapsible on their own.
    EXPECT_FALSE(splitter->childrenCollapsible());
    EXPECT_TRUE(splitter->isCollapsible(0));
    EXPECT_TRUE(splitter->isCollapsible(2));

    // The world editor view fills the workspace.
    EXPECT_NE(splitter->widget(1)->findChild<AbstractEditor*>(), nullptr);
    // Each dock holds its expected content: the left one the scene resource widget, the right one
    // the tab widget checked below.
    EXPECT_EQ(widget<StyledDockWidget>("pProResManageDockWidget")->widget()->objectName(), "pSceneResManageWidget");
    EXPECT_EQ(widget<StyledDockWidget>("pEditToolResWidget")->widget()->objectName(), "dockWidgetContents_2");
    // The custom title bar that stands in for the system frame is 23 pixels high; the screenshot
    // test samples its middle at row 5.
    EXPECT_EQ(widget<VeltaneSandBoxTitleBar>("pTitleBar")->height(), 23);

    auto* tabs = widget<QTabWidget>("dockWidgetContents_2");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Edit Tool");
    EXPECT_EQ(tabs->tabText(1), "Resource Material");
}

// Objects that are enabled only while a project is open. The list mixes actions and a dock widget,
// so it is checked through the "enabled" property that both QAction and QWidget have.
const char* const PROJECT_OBJECTS[] = {"actionSave",           "actionSaveAs",
                                       "actionNewIndoorScene", "actionNewOutdoorScene",
                                       "actionLogical_Editor", "pProResManageDockWidget"};
// Objects that are enabled only while a scene exists, whether or not a project is open. It holds
// the workspace, the right dock and most editing actions, but not undo and redo.
const char* const SCENE_OBJECTS[] = {"pWorkSpace",
                                     "pEditToolResWidget",
                                     "actionCut",
                                     "actionCopy",
                                     "actionPaste",
                                     "actionDelete",
                                     "actionSelect",
                                     "actionMove_Entity",
                                     "actionRotate_Entity",
                                     "actionScale_Entity",
                                     "actionFocus_Selected_Entity",
                                     "actionTest_Run",
                                     "actionCamera",
                                     "actionShadow",
                                     "actionCollisionControl",
                                     "actionAir_Wall_Build",
                                     "actionGame_Camera_Reset",
                                     "actionSelect_All_Resource",
                                     "actionRoleStart",
                                     "actionTrigger",
                                     "actionMaterial_Base",
                                     "actionDatabase",
                                     "actionGame_Packer"};

class StateMachines : public MainWindowFixture {
protected:
    // Takes the array by reference, so N is the array's own length, and the same helper checks
    // either list. findChild<QObject*> finds actions and widgets alike. A failed assert ends only
    // this helper, and the test goes on.
    template <size_t N>
    void ExpectEnabled(const char* const (&names)[N], bool enabled)
    {
        for (const char* name : names) {
            QObject* object = m_Window->findChild<QObject*>(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_EQ(object->property("enabled").toBool(), enabled) << name;
        }
    }
    // The application-wide message bus. Emitting its signals from the test drives the window as
    // the rest of the editor would.
    MessageHandler* bus() { return MessageHandler::getInstance(); }
};

TEST_F(StateMachines, ProjectActionsFollowTheProjectSignals)
{
    // At start no project is open, so every object in the project list is disabled.
    ExpectEnabled(PROJECT_OBJECTS, false);
    Q_EMIT bus()->openProjectComplete();
    ExpectEnabled(PROJECT_OBJECTS, true);
    // Opening a project and creating a new one both enter the open-project state, and closing the
    // project leaves it.
    Q_EMIT bus()->closeProject();
    ExpectEnabled(PROJECT_OBJECTS, false);
    Q_EMIT bus()->createNewProjectComplete();
    ExpectEnabled(PROJECT_OBJECTS, true);
    // Only from its source state: a second opening changes nothing.
    action("actionSave")->setEnabled(false);
    Q_EMIT bus()->openProjectComplete();
    EXPECT_FALSE(action("actionSave")->isEnabled());
    // These actions do not depend on either state machine and stay enabled throughout.
    for (const char* always : {"actionOpen", "actionQuit", "actionChinese", "actionEnglish", "actionToolbar",
                               "actionStatusbar", "actionPreferences", "actionAbout_LUMORA"})
        EXPECT_TRUE(action(always)->isEnabled()) << always;
}

TEST_F(StateMachines, SceneActionsFollowTheSceneSignalsAloneNotTheProject)
{
    // At start there is no scene, so the whole scene list is disabled, the workspace included.
    ExpectEnabled(SCENE_OBJECTS, false);
    Q_EMIT bus()->sceneTobeExist();
    ExpectEnabled(SCENE_OBJECTS, true);
    // Closing the project leaves the scene until the scene panels clear it.
    Q_EMIT bus()->openProjectComplete();
    Q_EMIT bus()->closeProject();
    ExpectEnabled(SCENE_OBJECTS, true);
    // Only clearedScene takes the scene machine back to its disabled state.
    Q_EMIT bus()->clearedScene();
    ExpectEnabled(SCENE_OBJECTS, false);
    // Undo and redo follow the undo history, not the scene.
    EXPECT_FALSE(action("actionCancel")->isEnabled());
    EXPECT_FALSE(action("actionRetracement")->isEnabled());
}

TEST_F(MainWindow, EachResizeSplitsTheAreasIntoOneFiveAndTwoEighths)
{
    auto* splitter = widget<QSplitter>("pWorkSpaceSplitter");
    // An odd window size, so that the eighths of the splitter's width are not whole numbers.
    m_Window->resize(1087, 646);
    m_Window->show();
    processEvents();
    const QList<int> sizes = splitter->sizes();
    ASSERT_EQ(sizes.size(), 3);
    // 135, 675 and 270 asked of a splitter a few pixels narrower than the window.
    const int available = sizes[0] + sizes[1] + sizes[2];
    // The splitter's widths are summed, because the splitter is narrower than the window. For
    // example, a width of 1080 gives exactly 135, 675 and 270. A width of 1078 gives 134.75,
    // 673.75 and 269.5, within the one-pixel tolerance.
    EXPECT_NEAR(sizes[0], 135 * available / 1080.0, 1.0);
    EXPECT_NEAR(sizes[1], 675 * available / 1080.0, 1.0);
    EXPECT_NEAR(sizes[2], 270 * available / 1080.0, 1.0);

    // A dragged handle is put back by the next resize. At 1600 pixels the view keeps
    // half of the window even when each side gets the width its panels want.
    splitter->setSizes({500, 300, 200});
    m_Window->resize(1600, 646);
    processEvents();
    const QList<int> after = splitter->sizes();
    const int width = after[0] + after[1] + after[2];
    // The width each side panel asks for. At this window size the rule gives a side at least that
    // much.
    const int leftWanted = widget<QWidget>("widget2")->sizeHint().width();
    const int rightWanted = widget<QWidget>("widget1")->sizeHint().width();
    // If the two panels together wanted more than half of 1600, the expectations below would no
    // longer describe the rule, so the test stops with this message.
    ASSERT_LE(leftWanted + rightWanted, 800) << "the panels want more than the rule may give at 1600";
    // The left side gets an eighth and the right side two eighths, each raised to its panel's
    // hint. For example, with a width of 1590 the left eighth is 198.75, so a hint of 250 makes
    // the expected width 250.
    EXPECT_NEAR(after[0], std::max(200.0 * width / 1600.0, double(leftWanted)), 1.0);
    EXPECT_NEAR(after[2], std::max(400.0 * width / 1600.0, double(rightWanted)), 1.0);
}

TEST_F(MainWindow, AWindowTooNarrowForThePanelsKeepsTheEighthsOnSmallScreens)
{
    // The restored window of an 800 x 600 and of a 1024 x 768 screen.
    auto* splitter = widget<QSplitter>("pWorkSpaceSplitter");
    m_Window->show();
    // Window widths of 600 and 768 give heights of 450 and 576 through the 3 / 4.
    for (int window : {600, 768}) {
        SCOPED_TRACE(window);
        m_Window->resize(window, window * 3 / 4);
        processEvents();
        const QList<int> sizes = splitter->sizes();
        // At these widths the sides get less than their panels ask for: the eighths win over the
        // size hints.
        EXPECT_LT(sizes[0], widget<QWidget>("widget2")->sizeHint().width());
        EXPECT_LT(sizes[2], widget<QWidget>("widget1")->sizeHint().width());
        // Even here the world editor area is wider than both side panels together.
        EXPECT_GT(sizes[1], sizes[0] + sizes[2]) << "the world editor view keeps the most";
        EXPECT_EQ(m_Window->width(), window) << "the panels' wishes do not widen the window";
    }
}

TEST_F(MainWindow, GeometryFollowsThePrimaryScreen)
{
    const QRect available = Available();
    // The size hint is the whole usable area of the primary screen.
    EXPECT_EQ(m_Window->sizeHint(), available.size());
    m_Window->show();
    processEvents();
    // The restored size is three quarters of the usable width, with the usable area's aspect
    // ratio; integer division truncates. For example, an area of 1920 x 1040 gives 1440 x 780 at
    // (240, 65).
    m_Window->showNormalSize();
    processEvents();
    const int width = available.width() * 3 / 4;
    EXPECT_EQ(m_Window->size(), QSize(width, width * available.height() / available.width()));
    EXPECT_EQ(m_Window->pos(), QPoint(available.width() / 8, available.height() / 16));
    // Maximised, the window is placed at (0, 0) with exactly the usable area's size.
    m_Window->showMaximizedSize();
    processEvents();
    EXPECT_EQ(m_Window->geometry(), QRect(QPoint(0, 0), available.size()));
}

TEST_F(MainWindow, TitleBarDoubleClickAlternatesRestoreAndMaximise)
{
    auto* titleBar = widget<VeltaneSandBoxTitleBar>("pTitleBar");
    // The title bar's tool buttons are found by child order. Index 0 minimises, 1 maximises or
    // restores, and 2 closes, as the tests below use them.
    auto* maxRestore = titleBar->findChildren<QToolButton*>().at(1);
    m_Window->show();
    processEvents();
    m_Window->showMaximizedSize();
    processEvents();
    const QRect maximised = m_Window->geometry();
    // While the window is maximised, the middle button shows the restore picture.
    EXPECT_EQ(Picture(maxRestore->icon()), Picture(":/images/title_restore.png"));

    // A double click at (300, 10), inside the 23-pixel-high bar, restores the window.
    QTest::mouseDClick(titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    processEvents();
    EXPECT_NE(m_Window->geometry(), maximised);
    // Restoring returns the window to the eighth-and-sixteenth position that showNormalSize uses.
    EXPECT_EQ(m_Window->pos(), QPoint(Available().width() / 8, Available().height() / 16));
    EXPECT_EQ(Picture(maxRestore->icon()), Picture(":/images/title_max.png"));

    // A second double click maximises again, to the same geometry as before.
    QTest::mouseDClick(titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    processEvents();
    EXPECT_EQ(m_Window->geometry(), maximised);
    EXPECT_EQ(Picture(maxRestore->icon()), Picture(":/images/title_restore.png"));
}

TEST_F(MainWindow, TheTitleBarDragsTheRestoredWindowOnly)
{
    auto* titleBar = widget<VeltaneSandBoxTitleBar>("pTitleBar");
    m_Window->show();
    processEvents();
    m_Window->showMaximizedSize();
    processEvents();
    // Sends a press at (300, 10) and a move to (350, 40) with the left button held, an offset of
    // (50, 30). sendEvent delivers synchronously, so no event processing is needed before checking
    // the position.
    auto drag = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(350, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &move);
    };
    drag();
    EXPECT_EQ(m_Window->pos(), QPoint(0, 0)); // maximised: refused

    // Switches the maximised window to its restored size, the same switch the double click makes.
    titleBar->changeMaxRestore();
    const QPoint restored = m_Window->pos();
    drag();
    // In the restored state the window moves by exactly the mouse's offset.
    EXPECT_EQ(m_Window->pos(), restored + QPoint(50, 30));
}

TEST_F(MainWindow, TitleBarButtonsMinimiseAndQuitAndTheTitleFollowsTheBus)
{
    auto* titleBar = widget<VeltaneSandBoxTitleBar>("pTitleBar");
    // Only the title bar's signal is counted here; what the window does on minimising is not
    // checked.
    QSignalSpy minimised(titleBar, &VeltaneSandBoxTitleBar::signalMinPixClicked);
    titleBar->findChildren<QToolButton*>().at(0)->click();
    EXPECT_EQ(minimised.count(), 1);

    // The name sent on the bus appears in a title bar label, while the window's own title stays
    // "Lumora".
    Q_EMIT MessageHandler::getInstance()->setWindowTitleName("Harbour");
    QStringList texts;
    for (QLabel* label : titleBar->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains("Harbour"));
    EXPECT_EQ(m_Window->windowTitle(), "Lumora");

    QPointer<VeltaneSandBoxWidget> window(m_Window.get());
    m_Window->show();
    // The close button hides the window and, like Quit, starts the application's quit timer.
    titleBar->findChildren<QToolButton*>().at(2)->click();
    EXPECT_FALSE(m_Window->isVisible());
    // Deleting the pending single-shot timer stops it, so the test program is not ended five
    // seconds later.
    delete qApp->findChild<QTimer*>("lumoraQuitTimer");
}

TEST_F(MainWindow, QuitClosesAtOnceAndEndsTheApplicationLater)
{
    m_Window->show();
    // Quit hides the window at once instead of waiting for the quit timer.
    action("actionQuit")->trigger();
    EXPECT_FALSE(m_Window->isVisible());
    // The timer is a child of the application, found by its object name: a single shot of 5000 ms.
    auto* quitTimer = qApp->findChild<QTimer*>("lumoraQuitTimer");
    ASSERT_NE(quitTimer, nullptr);
    EXPECT_TRUE(quitTimer->isActive());
    EXPECT_TRUE(quitTimer->isSingleShot());
    EXPECT_EQ(quitTimer->interval(), 5000);
    delete quitTimer; // this test program goes on
}

class ProgressWindow : public MainWindowFixture {
protected:
    // The window makes its progress bar only on the first report, so until then this returns null.
    QProgressBar* progress() const { return m_Window->findChild<QProgressBar*>(); }
    // The rate is a fraction: 0.5 shows 50 of 100, 1.0 hides the bar, and a negative rate shows a
    // busy bar.
    void show(float rate) { Q_EMIT MessageHandler::getInstance()->showProgress(rate); }
};

TEST_F(ProgressWindow, ShowsHundredthsHidesAtTheEndAndSpinsWhenBusy)
{
    EXPECT_EQ(progress(), nullptr);
    show(0.5f);
    ASSERT_NE(progress(), nullptr);
    EXPECT_TRUE(progress()->isVisible());
    // The rate times 100 gives the value: 0.5 gives 50.
    EXPECT_EQ(progress()->value(), 50);
    EXPECT_EQ(progress()->maximum(), 100);
    // The bar is its own small window, modal to the whole application, kept on top and partly
    // transparent.
    EXPECT_EQ(progress()->size(), QSize(200, 30));
    EXPECT_EQ(progress()->windowModality(), Qt::ApplicationModal);
    EXPECT_DOUBLE_EQ(progress()->windowOpacity(), 0.8);
    EXPECT_TRUE(progress()->windowFlags() & Qt::WindowStaysOnTopHint);

    show(1.0f);
    EXPECT_FALSE(progress()->isVisible());

    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
    show(-1.0f);
    EXPECT_TRUE(progress()->isVisible());
    EXPECT_EQ(progress()->minimum(), 0);
    EXPECT_EQ(progress()->maximum(), 0);
    // The end of a light bake hides the busy bar.
    Q_EMIT MessageHandler::getInstance()->bakeLightComplete();
    EXPECT_FALSE(progress()->isVisible());
    // A later report reuses the same bar instead of making a new one, and shows 25 for 0.25.
    QProgressBar* first = progress();
    show(0.25f);
    EXPECT_EQ(progress(), first);
    EXPECT_EQ(progress()->value(), 25);
}

TEST_F(ProgressWindow, AReportFromAWorkerThreadArrivesOnTheGuiThread)
{
    // The signal is emitted on a new thread, so it reaches the window through its event queue
    // rather than by a direct call.
    QThread* worker = QThread::create([] { Q_EMIT MessageHandler::getInstance()->showProgress(0.75f); });
    worker->start();
    worker->wait();
    // wait() has returned, so the thread has finished before it is deleted.
    delete worker;
    EXPECT_EQ(progress(), nullptr); // queued, not yet delivered
    processEvents();
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(progress()->value(), 75);
}

TEST_F(ProgressWindow, TheBakesBusyWindowClosesWhenABakeMakesNoMaps)
{
    // No scene is loaded, so the bake has nothing to do and answers at once with no
    // maps; its answer comes through the work queue's responses.
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    // The shadow action needs a scene to be enabled; triggering it starts a bake and shows the
    // busy bar with a maximum of 0.
    action("actionShadow")->trigger();
    ASSERT_NE(progress(), nullptr);
    EXPECT_TRUE(progress()->isVisible());
    EXPECT_EQ(progress()->maximum(), 0);
    // Starts the fixture's work processing that carries the bake's answer back. WaitUntil then
    // runs events until the bar hides, or fails after 30 seconds.
    m_Creator->startThreadProcess(5);
    EXPECT_TRUE(WaitUntil([&] { return !progress()->isVisible(); }));
}

// The key filter on the window and on the left panel.
class KeyFilter : public MainWindowFixture {
protected:
    bool press(QObject* target, int key)
    {
        // The event is handed straight to the window's eventFilter, bypassing focus and normal
        // dispatch. The returned value tells whether the filter consumed the key.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return m_Window->eventFilter(target, &event);
    }
    bool release(QObject* target, int key)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        return m_Window->eventFilter(target, &event);
    }
    // The left panel's content widget, the second object the window watches for keys and focus.
    QObject* left() const { return m_Window->findChild<QObject*>("pSceneResManageWidget"); }
    MessageHandler* bus() { return MessageHandler::getInstance(); }
};

TEST_F(KeyFilter, TurnsKeysIntoBusSignals)
{
    QSignalSpy escape(bus(), &MessageHandler::keyEscapeEventTriggered);
    QSignalSpy copy(bus(), &MessageHandler::copyEntity);
    QSignalSpy paste(bus(), &MessageHandler::pasteEntity);
    QSignalSpy focus(bus(), &MessageHandler::focusSelectEntity);
    QObject* window = m_Window.get();

    // Escape is consumed and announced once on the bus.
    EXPECT_TRUE(press(window, Qt::Key_Escape));
    EXPECT_EQ(escape.count(), 1);

    // Without a Control press seen here, V and C pass through.
    EXPECT_FALSE(press(window, Qt::Key_V));
    EXPECT_FALSE(press(window, Qt::Key_C));
    EXPECT_EQ(paste.count() + copy.count(), 0);

    // The Control press passes through but is remembered by the window. That memory outlives the
    // call and is shared across targets, so C on the window and V on the left panel both count as
    // shortcuts.
    EXPECT_FALSE(press(window, Qt::Key_Control));
    EXPECT_TRUE(press(window, Qt::Key_C));
    EXPECT_TRUE(press(left(), Qt::Key_V));
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(paste.count(), 1);
    // The Control release passes through too and clears the memory, so the V after it is not taken
    // as a paste.
    EXPECT_FALSE(release(window, Qt::Key_Control));
    EXPECT_FALSE(press(window, Qt::Key_V));
    EXPECT_EQ(paste.count(), 1);

    // F: once through the window, twice (press and release) through the left panel.
    EXPECT_FALSE(press(window, Qt::Key_F));
    EXPECT_FALSE(release(window, Qt::Key_F));
    EXPECT_EQ(focus.count(), 1);
    // Through the left panel, both the press and the release of F focus the selection, so the
    // count goes from 1 to 3.
    EXPECT_FALSE(press(left(), Qt::Key_F));
    EXPECT_FALSE(release(left(), Qt::Key_F));
    EXPECT_EQ(focus.count(), 3);
}

TEST_F(KeyFilter, ControlZAndYStepTheUndoHistoryEvenWithTheActionsDisabled)
{
    // Captures the log messages written while it lives, so the undo and redo paths can be checked
    // by their log lines.
    test::MessageCapture messages;
    EXPECT_FALSE(press(m_Window.get(), Qt::Key_Control));
    // Control+Z and Control+Y are consumed even though the undo and redo actions start disabled.
    // Each takes its path once and logs the "invalid sphere ID" message once.
    EXPECT_TRUE(press(m_Window.get(), Qt::Key_Z));
    EXPECT_TRUE(press(m_Window.get(), Qt::Key_Y));
    EXPECT_EQ(messages.startingWith("VeltaneSandBoxWidget::eventFilter Undo:invalid sphere ID").size(), 1);
    EXPECT_EQ(messages.startingWith("VeltaneSandBoxWidget::eventFilter redo:invalid sphere ID").size(), 1);
}

TEST_F(KeyFilter, FocusGoesToTheWorkspace)
{
    Q_EMIT bus()->sceneTobeExist(); // the workspace is disabled until a scene exists
    m_Window->show();
    // The window must be the active window for the focus change to take effect.
    QApplication::setActiveWindow(m_Window.get());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    // A focus-in on the left panel is consumed and focus is sent to the workspace instead.
    EXPECT_TRUE(m_Window->eventFilter(left(), &focusIn));
    processEvents();
    QWidget* workspace = widget<QWidget>("pWorkSpace");
    // Focus may land on the workspace itself or on a widget inside it, such as the world editor
    // view.
    EXPECT_TRUE(workspace->hasFocus() || workspace->isAncestorOf(QApplication::focusWidget()));
}

// Actions that announce themselves on the bus, each once: the window connects its
// actions itself and the form connects nothing by name, so no handler runs twice.
TEST_F(MainWindow, PlainActionsEmitTheirBusSignalsOnce)
{
    // Both state machines are moved to their enabled states first, because trigger() on a disabled
    // action does nothing.
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    // Each action paired with the signal it must emit, written with the SIGNAL macro so that
    // QSignalSpy can take the signature as text.
    const std::pair<const char*, const char*> pairs[] = {
        {"actionCopy", SIGNAL(copyEntity())},
        {"actionPaste", SIGNAL(pasteEntity())},
        {"actionDelete", SIGNAL(toolBarDeleteSelectedEntityTriggered())},
        {"actionSelect", SIGNAL(showSelectEntityMode())},
        {"actionMove_Entity", SIGNAL(showMoveEntityMode())},
        {"actionRotate_Entity", SIGNAL(showRotateEntityMode())},
        {"actionScale_Entity", SIGNAL(showScaleEntityMode())},
        {"actionCamera", SIGNAL(addCameraToEditor())},
        {"actionGame_Camera_Reset", SIGNAL(cameraReset())},
        {"actionNewIndoorScene", SIGNAL(toolBarNewIndoorSceneActionTriggered())},
        {"actionNewOutdoorScene", SIGNAL(toolBarNewOutdoorSceneActionTriggered())},
        {"actionSelect_All_Resource", SIGNAL(selectAllEntity())},
        {"actionShadow", SIGNAL(enableShadowing(bool))},
        {"actionCollisionControl", SIGNAL(enableCollision(bool))},
    };
    for (const auto& [name, signal] : pairs) {
        // A new spy for each action, so each count belongs to that action alone; a second
        // connection would show as 2.
        QSignalSpy spy(MessageHandler::getInstance(), signal);
        action(name)->trigger();
        EXPECT_EQ(spy.count(), 1) << name;
    }
}

TEST_F(MainWindow, AirWallActionSwapsItsPictureAndTheBusCanCheckItQuietly)
{
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    // Each trigger toggles the checked state and sends the new state on the bus. The picture swaps
    // between the editing and non-editing air wall images.
    QSignalSpy build(MessageHandler::getInstance(), &MessageHandler::setBuildAirWallStatus);
    QAction* airWall = action("actionAir_Wall_Build");
    airWall->trigger();
    ASSERT_EQ(build.count(), 1);
    EXPECT_TRUE(build.at(0).at(0).toBool());
    EXPECT_EQ(Picture(airWall->icon()), Picture(":/images/editAirWall.png"));
    airWall->trigger();
    EXPECT_FALSE(build.at(1).at(0).toBool());
    EXPECT_EQ(Picture(airWall->icon()), Picture(":/images/noeditAirWall.png"));

    // The bus checks the action without sending the build signal again, so the count stays 2, and
    // without swapping the picture.
    Q_EMIT MessageHandler::getInstance()->changeBuildAirWallMenuStatus(true);
    EXPECT_TRUE(airWall->isChecked());
    EXPECT_EQ(build.count(), 2);
    EXPECT_EQ(Picture(airWall->icon()), Picture(":/images/noeditAirWall.png"));
}

TEST_F(MainWindow, ToolBarStatusBarAndDocksShowAndHide)
{
    m_Window->show();
    // The window must be shown first, or isVisible would be false whatever the switch says.
    action("actionToolbar")->toggle();
    EXPECT_FALSE(widget<QToolBar>("pToolBar")->isVisible());
    action("actionToolbar")->toggle();
    EXPECT_TRUE(widget<QToolBar>("pToolBar")->isVisible());
    action("actionStatusbar")->toggle();
    EXPECT_FALSE(widget<QStatusBar>("pStatusBar")->isVisible());

    // The message is set even while the status bar is hidden.
    Q_EMIT MessageHandler::getInstance()->updateStatusBar("3 entities selected");
    EXPECT_EQ(widget<QStatusBar>("pStatusBar")->currentMessage(), "3 entities selected");

    // A floating dock takes its area out of the splitter until it docks again.
    auto* right = widget<StyledDockWidget>("pEditToolResWidget");
    // A floating right dock hides its splitter area, widget1.
    right->setFloating(true);
    EXPECT_FALSE(widget<QWidget>("widget1")->isVisible());
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    // The Material Base action needs a scene. Triggering it docks the right dock again and shows
    // its area.
    action("actionMaterial_Base")->trigger();
    EXPECT_FALSE(right->isFloating());
    EXPECT_TRUE(widget<QWidget>("widget1")->isVisible());
    auto* left = widget<StyledDockWidget>("pProResManageDockWidget");
    // The left dock's area follows its floating state both ways.
    left->setFloating(true);
    EXPECT_FALSE(widget<QWidget>("widget2")->isVisible());
    left->setFloating(false);
    EXPECT_TRUE(widget<QWidget>("widget2")->isVisible());
}

TEST_F(MainWindow, LanguageActionsStoreTheChoiceForTheNextStart)
{
    // With no stored choice, Chinese starts checked.
    EXPECT_TRUE(action("actionChinese")->isChecked());
    EXPECT_FALSE(action("actionEnglish")->isChecked());

    // Checking English stores "en", unchecks Chinese and shows one information message through the
    // fixture's captured dialogs.
    action("actionEnglish")->trigger();
    EXPECT_EQ(QSettings().value("VeltaneSandBox/Lang/SelectLang").toString(), "en");
    EXPECT_FALSE(action("actionChinese")->isChecked());
    EXPECT_EQ(m_Dialogs.m_Messages, QStringList{"Information: Language setting need to reboot the program."});

    action("actionChinese")->trigger();
    EXPECT_EQ(QSettings().value("VeltaneSandBox/Lang/SelectLang").toString(), "zh_CN");
    EXPECT_FALSE(action("actionEnglish")->isChecked());

    // Unchecking asks nothing and stores nothing.
    action("actionChinese")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 2);
    EXPECT_EQ(QSettings().value("VeltaneSandBox/Lang/SelectLang").toString(), "zh_CN");

    // The stored choice is read when a window is made, and an upper-case "EN" still checks
    // English.
    QSettings().setValue("VeltaneSandBox/Lang/SelectLang", "EN");
    createWindow();
    EXPECT_TRUE(action("actionEnglish")->isChecked());
}

TEST_F(MainWindow, DatabaseEditorWindowIsMadeOnceAndShared)
{
    // Collects every top-level database editor window; none exists until the action is first used.
    auto windows = [] {
        QList<DataBaseEditor*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<DataBaseEditor*>(top))
                found.append(editor);
        return found;
    };
    EXPECT_TRUE(windows().isEmpty());
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    // The Database action makes one editor window with no parent, shown in database mode.
    action("actionDatabase")->trigger();
    ASSERT_EQ(windows().size(), 1);
    DataBaseEditor* editor = windows().first();
    EXPECT_EQ(editor->parent(), nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editorType(), DATABASE_EDITOR);

    // The trigger and NPC requests reuse the same window and switch its type; only the type is
    // checked, not the two numbers passed.
    Q_EMIT MessageHandler::getInstance()->showTriggerSetting(100001, 100006);
    EXPECT_EQ(windows(), QList<DataBaseEditor*>{editor});
    EXPECT_EQ(editor->editorType(), TRIGGER_EDITOR);
    Q_EMIT MessageHandler::getInstance()->showNpcSetting(100001, 100012);
    EXPECT_EQ(editor->editorType(), NPC_EDITOR);

    // Destroying the main window also destroys the editor, even though the editor has no parent.
    m_Window.reset();
    EXPECT_TRUE(windows().isEmpty());
}

// Projects: New Project is offered until one has been created, and the window saves
// an open project's data when it closes.
class MainWindowProjects : public MainWindowFixture {
protected:
    QString newProjectFolder(const QString& name) const
    {
        // A folder path under this test's own project folder, built with the folder's "/"
        // operator.
        return QString::fromStdString(m_Projects / name.toStdString());
    }
    test::TestFolder m_Projects;
};

TEST_F(MainWindowProjects, NewProjectIsOfferedUntilAProjectIsCreated)
{
    EXPECT_TRUE(action("actionNew")->isEnabled());
    // No answer is queued for the file dialog, so the dialog is cancelled and New Project stays
    // offered.
    action("actionNew")->trigger(); // cancelled
    EXPECT_TRUE(action("actionNew")->isEnabled());

    // Queues the folder the next file dialog returns, so the New Project dialog picks it.
    m_Dialogs.answerFileDialog(newProjectFolder("Harbour"));
    action("actionNew")->trigger();
    EXPECT_FALSE(action("actionNew")->isEnabled());
    // The default passed is true, so a missing key would fail the check; creating a project stores
    // false in this ini file under the working folder.
    EXPECT_FALSE(QSettings("projectcreateconfig/createstate.config", QSettings::IniFormat)
                     .value("Project/CreateState", true)
                     .toBool());
    // A new window reads the stored switch and keeps New Project greyed.
    createWindow();
    EXPECT_FALSE(action("actionNew")->isEnabled());

    // A cancelled Open keeps the open project, and New Project greyed.
    action("actionOpen")->trigger();
    EXPECT_FALSE(action("actionNew")->isEnabled());
    // With no project open, it offers New Project again, whatever the switch says.
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->closeProject());
    action("actionOpen")->trigger();
    EXPECT_TRUE(action("actionNew")->isEnabled());
}

// A creation switch that is a pipe kept the main window from ever being made: Qt's
// settings waited on it for good, as they wait on a lock file beside it that is no
// regular file when they write. What stands under the switch's name, or its lock
// file's, and is no regular file is never read or written: New Project is offered,
// the log says why, and it is left as it is after a project was created.
TEST_F(MainWindowProjects, ACreationSwitchThatIsNoFileIsLeftAsItIs)
{
    // The same relative path the project creation writes its switch to.
    const QString switchFile = "projectcreateconfig/createstate.config";
    ASSERT_TRUE(QDir().mkpath("projectcreateconfig"));
    struct Case {
        const char* name;
        QString planted;
        bool pipe;
        std::function<bool()> plant; // when no pipe
        std::function<bool(const QFileInfo&)> leftAsItWas;
    };
    // A planted pipe exists but is neither a regular file nor a folder.
    const auto isPipe = [](const QFileInfo& left) { return left.exists() && !left.isFile() && !left.isDir(); };
    // Four things planted where a file is expected: a pipe, a link to /dev/zero and a folder under
    // the switch's name, and a pipe under its lock file's name.
    const Case cases[] = {
        {"Pipe", switchFile, true, nullptr, isPipe},
        {"Device", switchFile, false, [&] { return QFile::link("/dev/zero", switchFile); },
         [](const QFileInfo& left) { return left.isSymLink() && left.symLinkTarget() == "/dev/zero"; }},
        {"Folder", switchFile, false, [&] { return QDir().mkdir(switchFile); },
         [](const QFileInfo& left) { return left.isDir(); }},
        {"LockPipe", switchFile + ".lock", true, nullptr, isPipe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<test::WatchedPipe> pipe;
        // Makes the named pipe and records whether anything opens it.
        if (c.pipe)
            pipe = std::make_unique<test::WatchedPipe>(c.planted.toStdString());
        // Each case must be set up before a window is made, or the case tests nothing.
        ASSERT_TRUE(c.pipe ? pipe->made() : c.plant());
        test::MessageCapture log;

        // The window must be made with the planted object in place, and the test goes on only if
        // that returns.
        createWindow();
        EXPECT_TRUE(action("actionNew")->isEnabled());
        m_Dialogs.answerFileDialog(newProjectFolder(c.name));
        action("actionNew")->trigger();

        EXPECT_FALSE(action("actionNew")->isEnabled()) << "the project was created";
        // The warning names the planted path. On failure, all captured warnings are printed.
        EXPECT_FALSE(log.warnings().filter(c.planted + " is no regular file").isEmpty())
            << log.warnings().join('\n').toStdString();
        if (pipe != nullptr)
            EXPECT_FALSE(pipe->wasOpened());
        // The planted object must remain what it was: the same pipe, link or folder.
        EXPECT_TRUE(c.leftAsItWas(QFileInfo(c.planted)));
        pipe.reset();
        // QFile::remove takes away the pipe or the link itself, not its target, and rmdir takes
        // away the folder, so the next case starts clean.
        ASSERT_TRUE(QFile::remove(c.planted) || QDir().rmdir(c.planted));
    }
}

TEST_F(MainWindowProjects, ClosingSavesTheOpenProjectsDocumentsAndScript)
{
    // The resource script that the window writes into the stage folder when it saves a project.
    const QString script = m_Stage.path() + "/ResourceScript.script";
    ASSERT_TRUE(QFile::remove(script));
    // With no project open, closing writes nothing, so the removed script stays absent.
    m_Window->close();
    EXPECT_FALSE(QFileInfo::exists(script)); // no project: nothing saved

    createWindow();
    m_Dialogs.answerFileDialog(newProjectFolder("Harbour"));
    action("actionNew")->trigger();
    // A document file of the new project. It is removed with the script, and closing must write
    // both again.
    const QString documents = newProjectFolder("Harbour") + "/json/1.json";
    ASSERT_TRUE(QFile::remove(documents));
    ASSERT_TRUE(QFile::remove(script));
    m_Window->close();
    EXPECT_TRUE(QFileInfo::exists(documents));
    EXPECT_TRUE(QFileInfo::exists(script));
}

TEST_F(MainWindowProjects, CollisionControlIsAnnouncedAndStoredInTheProject)
{
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    QSignalSpy collision(MessageHandler::getInstance(), &MessageHandler::enableCollision);
    // The action needs a scene. Without a project, the new state is only sent on the bus.
    action("actionCollisionControl")->trigger(); // no project: announced only
    ASSERT_EQ(collision.count(), 1);
    EXPECT_TRUE(collision.at(0).at(0).toBool());

    m_Dialogs.answerFileDialog(newProjectFolder("Harbour"));
    action("actionNew")->trigger();
    // With a project open, the second trigger unchecks collision, announces false and stores 0;
    // the third stores 1.
    action("actionCollisionControl")->trigger();
    EXPECT_FALSE(collision.at(1).at(0).toBool());
    // The open project's settings, where the collision switch is stored.
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->value("Project/Editor/CollisionOpend"), QVariant(0));
    action("actionCollisionControl")->trigger();
    EXPECT_EQ(settings->value("Project/Editor/CollisionOpend"), QVariant(1));
}

// The maximised window on a new project with a scene, as a designer sees it first;
// saved as build/screenshots/main_window_maximised.png.
TEST_F(MainWindowProjects, MaximisedWindowScreenshot)
{
    m_Dialogs.answerFileDialog(newProjectFolder("Harbour"));
    action("actionNew")->trigger();
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    m_Window->show();
    m_Window->showMaximizedSize();
    processEvents();
    // Maximised, the window fills the primary screen's usable area, and the grab below must have
    // that size.
    EXPECT_EQ(m_Window->size(), Available().size());
    EXPECT_TRUE(action("actionTest_Run")->isEnabled());

    const QImage picture = m_Window->grab().toImage();
    ASSERT_EQ(picture.size(), Available().size());
    // The title bar, the menu bar and the tool bar are drawn white, with the title.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 5), QColor(Qt::white));
    bool titled = false;
    // One of the title bar's labels must show the new project's folder name.
    for (QLabel* label : widget<VeltaneSandBoxTitleBar>("pTitleBar")->findChildren<QLabel*>())
        titled = titled || label->text().contains("Harbour");
    EXPECT_TRUE(titled);
    // The screenshot folder comes from the build as a macro; mkpath makes it if needed, and the
    // literal joins onto the file name.
    QDir().mkpath(EDITOR_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(EDITOR_SCREENSHOT_DIR "/main_window_maximised.png", "PNG"));
}

} // namespace
} // namespace ns_zarn
