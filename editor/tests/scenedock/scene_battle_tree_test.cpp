// The battle tree on the Harbour sample: its build, its menu, creating and deleting battles and folders, opening and
// leaving a battle, renaming, and the battle test run.
#include "BattleTreeFixture.h"
#include "IObject.h"
#include "RecordingPrograms.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/scenemanagertreewidget.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/gameprograms.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <functional>
#include <optional>

namespace ns_zarn {
namespace {

using test::BattleBusRecorder;

// Casts a raw property number to the engine's property enum, so the tests can name properties by
// number.
ENUM_OBJECT_PROPERTY P(unsigned int id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

class BattleTree : public test::BattleTreeFixture {};

TEST_F(BattleTree, HarbourBuildsRolesSpheresAndLeavesTheTabRecordUnnamed)
{
    // addNode gives folders scene 0 or NONE, and both must come out as folders. A scene id makes a
    // battle, and a battle without a name still appears, with empty text.
    const unsigned int folder = addNode("Sieges", BATTLE_TAB, 0);
    const unsigned int noneFolder = addNode("Raids", BATTLE_TAB, NONE);
    const unsigned int nested = addNode("Night raid", noneFolder, HARBOUR_SCENE);
    const unsigned int nameless = addNode(QString(), folder, LIGHTHOUSE_SCENE);
    buildTrees();

    EXPECT_EQ(BattleManagerTreeWidget().objectName(), "Battle Scene");
    EXPECT_EQ(tree()->rootItem()->text(0), "Battle Scene Manager");
    EXPECT_EQ(tree()->rootItem()->data(0, BattleManagerTreeWidget::RECORD_ID_ROLE).toUInt(), BATTLE_TAB);
    // P(40000) holds a node's name, as the creation test reads back, so the build must leave it
    // off the tab record.
    EXPECT_FALSE(object(BATTLE_TAB).HaveProperty(P(40000))) << "the root's role must not rename the tab record";

    struct Row {
        unsigned int id;
        unsigned int parent;
        QString text;
        bool folder;
        unsigned int scene;
    };
    // Each row gives a record, its expected parent record, its text, whether it is a folder, and
    // its linked scene. PIER_AMBUSH is the sample's own battle under the tab.
    for (const Row& row :
         {Row{PIER_AMBUSH, BATTLE_TAB, "Pier Ambush", false, HARBOUR_SCENE}, Row{folder, BATTLE_TAB, "Sieges", true, 0},
          Row{noneFolder, BATTLE_TAB, "Raids", true, 0}, Row{nested, noneFolder, "Night raid", false, HARBOUR_SCENE},
          Row{nameless, folder, "", false, LIGHTHOUSE_SCENE}}) {
        SCOPED_TRACE(row.id);
        QTreeWidgetItem* node = item(row.id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->parent()->data(0, BattleManagerTreeWidget::RECORD_ID_ROLE).toUInt(), row.parent);
        EXPECT_EQ(node->text(0), row.text);
        EXPECT_TRUE(node->flags() & Qt::ItemIsEditable);
        // Folders carry the CLASSIFY marker and have no scene role. Battles carry an empty marker
        // and a valid scene id.
        EXPECT_EQ(node->data(0, BattleManagerTreeWidget::CLASSIFY_ROLE).toString(), row.folder ? "CLASSIFY" : "");
        EXPECT_EQ(node->data(0, BattleManagerTreeWidget::RELATED_SCENE_ROLE).isValid(), !row.folder);
        if (!row.folder) {
            EXPECT_EQ(node->data(0, BattleManagerTreeWidget::RELATED_SCENE_ROLE).toUInt(), row.scene);
        }
        // Each node has a sphere of its own, and the manager sphere lists it.
        const unsigned int sphere = object(row.id)[P(40005)].AsUint32();
        EXPECT_NE(sphere, NONE);
        EXPECT_TRUE(DataSphereManager::getInstance()->sphereObjects(tree()->battleManagerSphere()).contains(row.id));
        // Any node that has children must be built expanded.
        EXPECT_TRUE(node->isExpanded() || node->childCount() == 0);
    }
}

TEST_F(BattleTree, TheMenuFitsRootFolderFolderInFolderAndBattle)
{
    const unsigned int folder = addNode("Sieges", BATTLE_TAB, 0);
    const unsigned int inner = addNode("Walls", folder, 0);
    buildTrees();
    struct Row {
        QTreeWidgetItem* item;
        QStringList shown;
        bool newBattle;
        bool newClassify;
    };
    const QStringList folderMenu{"New Battle Scene", "New Battle Classify", "Delete"};
    // The rows are the root, a top-level folder, a folder inside a folder (New Battle Classify is
    // disabled there), and a battle, whose menu shows both New entries disabled and adds Battle
    // Setting and Run Battle Test.
    for (const Row& row :
         {Row{tree()->rootItem(), {"New Battle Scene", "New Battle Classify"}, true, true},
          Row{item(folder), folderMenu, true, true}, Row{item(inner), folderMenu, true, false},
          Row{item(PIER_AMBUSH),
              {"New Battle Scene", "New Battle Classify", "Battle Setting", "Delete", "Run Battle Test"},
              false,
              false}}) {
        SCOPED_TRACE(row.item->text(0).toStdString());
        // An empty choice opens the menu and picks nothing, so only the shown labels are recorded.
        choose(row.item, {});
        ASSERT_FALSE(m_Dialogs.m_MenusShown.isEmpty());
        EXPECT_EQ(m_Dialogs.m_MenusShown.last(), row.shown);
        const QList<QAction*> actions = tree()->contextMenu()->actions();
        EXPECT_EQ(actions.at(0)->isEnabled(), row.newBattle);
        EXPECT_EQ(actions.at(2)->isEnabled(), row.newClassify);
    }
}

TEST_F(BattleTree, CreatingABattleRecordsNothingAndOpensIt)
{
    buildTrees();
    ASSERT_TRUE(sceneBattles(LIGHTHOUSE_SCENE).empty());
    // The package count is taken here and compared at the end: creating a battle must add no undo
    // package.
    const size_t packages = history().GetUndoPackageNames(tree()->battleManagerSphere()).size();
    BattleBusRecorder bus(tree());
    // The name is given with spaces around it and must be stored exactly as typed.
    createBattle(tree()->rootItem(), " Beacon fight ", "Lighthouse");

    const unsigned int battle = tree()->currentNodeID();
    ASSERT_NE(battle, NONE);
    EXPECT_EQ(object(battle)[P(40000)].AsString(), " Beacon fight ");
    EXPECT_EQ(object(battle)[P(40002)].AsUint32(), BATTLE_TAB);
    EXPECT_EQ(object(battle)[P(40003)].AsUint32(), LIGHTHOUSE_SCENE);
    // Lighthouse's battle list held nothing before, so now it must hold only the new id.
    EXPECT_EQ(sceneBattles(LIGHTHOUSE_SCENE), std::vector<unsigned int>{battle});
    const QString id = QString::number(battle);
    // The scene tree answers the change of scene by saving the shown one (heard before
    // this recorder hears the tree's own signal).
    EXPECT_EQ(bus.m_Signals.join(' ').toStdString(),
              QStringList({"clearBattleEntityList()", "saveCurrentScene()", "changeSceneSelection(100017)",
                           "battleSceneEditTriggered(100017," + id + ",1)"})
                  .join(' ')
                  .toStdString());
    EXPECT_EQ(tree()->currentItem(), item(battle));
    EXPECT_EQ(tree()->getCurrentBattleRelatedSceneID(), LIGHTHOUSE_SCENE);
    EXPECT_EQ(history().GetUndoPackageNames(tree()->battleManagerSphere()).size(), packages);

    // A folder: asked by name, nothing emitted, no scene link.
    m_Dialogs.answerText("Sieges");
    BattleBusRecorder quiet(tree());
    choose(tree()->rootItem(), {"New Battle Classify"});
    EXPECT_EQ(m_Dialogs.m_TextPrompts.last(), "Battle Classify Name: Classify Name:");
    EXPECT_TRUE(quiet.m_Signals.isEmpty());
    // The new folder is appended as the root's last child.
    QTreeWidgetItem* folder = tree()->rootItem()->child(tree()->rootItem()->childCount() - 1);
    EXPECT_EQ(folder->text(0), "Sieges");
    EXPECT_EQ(folder->data(0, BattleManagerTreeWidget::CLASSIFY_ROLE).toString(), "CLASSIFY");
    m_Dialogs.cancelText();
    choose(tree()->rootItem(), {"New Battle Classify"});
    // The cancelled prompt creates nothing: the root keeps Pier Ambush, the new battle and the
    // folder.
    EXPECT_EQ(tree()->rootItem()->childCount(), 3);
}

// Deleting is not undoable: an undo of a later edit must bring back none of it.
TEST_F(BattleTree, DeletingABattleLeavesItAndStaysDeletedAcrossALaterUndo)
{
    buildTrees();
    // The press opens Pier Ambush, so the deletion must also close it and set the related scene
    // back to NONE.
    press(item(PIER_AMBUSH), Qt::LeftButton);
    ASSERT_EQ(tree()->getCurrentBattleRelatedSceneID(), HARBOUR_SCENE);
    // The scene lists the battle twice: only the first entry goes.
    engine().DisableDataRecording();
    // The entry 7 is unrelated and must survive. Of the two Pier Ambush entries, only one may go.
    object(HARBOUR_SCENE).AddProperty(P(2015), std::vector<unsigned int>{7, PIER_AMBUSH, PIER_AMBUSH});
    engine().EnableDataRecording();

    BattleBusRecorder bus(tree());
    choose(item(PIER_AMBUSH), {"Delete"});
    // The deletion names the scene and the battle, then leaves the open battle, reported as none
    // with flag 0.
    EXPECT_EQ(bus.m_Signals,
              QStringList({"deleteBattleScene(100001,100022)", "battleSceneEditTriggered(100001,none,0)"}));
    EXPECT_EQ(item(PIER_AMBUSH), nullptr);
    // WAVE_PLAN and FIRST_WAVE are records belonging to Pier Ambush and must vanish along with it.
    for (unsigned int gone : {PIER_AMBUSH, WAVE_PLAN, FIRST_WAVE})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_EQ(sceneBattles(HARBOUR_SCENE), std::vector<unsigned int>({7, PIER_AMBUSH}));
    EXPECT_EQ(tree()->getCurrentBattleRelatedSceneID(), NONE);

    // A recorded rename of a scene, then its undo.
    const unsigned int sphere = object(HARBOUR_SCENE)[P(2010)].AsUint32();
    history().BeginRecord();
    object(HARBOUR_SCENE).SetProperty(P(2002), std::string("Old Harbour"));
    // Closing a package on the scene's own sphere lets Undo(sphere, 1) revert just this rename.
    history().EndRecord(sphere, "");
    history().Undo(sphere, 1);
    EXPECT_EQ(object(HARBOUR_SCENE)[P(2002)].AsString(), "Harbour");
    for (unsigned int gone : {PIER_AMBUSH, WAVE_PLAN, FIRST_WAVE})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_EQ(sceneBattles(HARBOUR_SCENE), std::vector<unsigned int>({7, PIER_AMBUSH}));
}

TEST_F(BattleTree, DeletingAFolderDeletesEverythingUnderIt)
{
    const unsigned int folder = addNode("Sieges", BATTLE_TAB, 0);
    const unsigned int inner = addNode("Walls", folder, 0);
    buildTrees();
    // Pier Ambush moves into the inner folder; a second battle sits in the outer one.
    object(PIER_AMBUSH).SetProperty(P(40002), inner);
    buildTrees();
    createBattle(item(folder), "Gate", "Lighthouse");
    const unsigned int gate = tree()->currentNodeID();

    BattleBusRecorder bus(tree());
    // Deleting the outer folder must reach Pier Ambush two levels down and Gate one level down,
    // each named with its own scene id.
    choose(item(folder), {"Delete"});
    EXPECT_TRUE(bus.m_Signals.contains("deleteBattleScene(100001,100022)"));
    EXPECT_TRUE(bus.m_Signals.contains(QString("deleteBattleScene(100017,%1)").arg(gate)));
    // The root is left empty because Pier Ambush had been moved into the folder.
    EXPECT_EQ(tree()->rootItem()->childCount(), 0);
    for (unsigned int gone : {folder, inner, PIER_AMBUSH, gate, WAVE_PLAN, FIRST_WAVE})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_TRUE(sceneBattles(HARBOUR_SCENE).empty());
    EXPECT_TRUE(sceneBattles(LIGHTHOUSE_SCENE).empty());
    // The deleted open battle was left.
    EXPECT_TRUE(bus.m_Signals.contains(QString("battleSceneEditTriggered(100017,none,0)")));
}

TEST_F(BattleTree, AClickOpensABattleOnceAndARenameWritesOnlyItsName)
{
    buildTrees();
    BattleBusRecorder bus(tree());
    press(item(PIER_AMBUSH), Qt::LeftButton);
    // The first press emits the edit and scene-selection signals twice, with a save between them.
    EXPECT_EQ(bus.m_Signals,
              QStringList({"clearBattleEntityList()", "battleSceneEditTriggered(100001,100022,1)",
                           "changeSceneSelection(100001)", "saveCurrentScene()",
                           "battleSceneEditTriggered(100001,100022,1)", "changeSceneSelection(100001)"}));
    bus.m_Signals.clear();
    // Pressing the battle that is already open emits nothing.
    press(item(PIER_AMBUSH), Qt::LeftButton);
    EXPECT_TRUE(bus.m_Signals.isEmpty());

    const size_t packages = history().GetUndoPackageNames(tree()->battleManagerSphere()).size();
    // Editing the item text writes the name straight to P(40000). The check at 338 shows that
    // renames add no undo package.
    item(PIER_AMBUSH)->setText(0, "Dock Ambush");
    EXPECT_EQ(object(PIER_AMBUSH)[P(40000)].AsString(), "Dock Ambush");
    // An emptied name is refused: the item shows the name again, and a tooltip says why.
    item(PIER_AMBUSH)->setText(0, " ");
    EXPECT_EQ(object(PIER_AMBUSH)[P(40000)].AsString(), "Dock Ambush");
    EXPECT_EQ(item(PIER_AMBUSH)->text(0), "Dock Ambush");
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"A name cannot be empty."});
    EXPECT_EQ(history().GetUndoPackageNames(tree()->battleManagerSphere()).size(), packages);
    // A record gone under the item: nothing is written, nothing breaks.
    engine().DisableDataRecording();
    // The record is destroyed while its item stays in the tree.
    engine().DestoryIObject(PIER_AMBUSH);
    engine().EnableDataRecording();
    // Renaming an orphaned item must neither recreate the record nor fail.
    item(PIER_AMBUSH)->setText(0, "Ghost");
    EXPECT_FALSE(exists(PIER_AMBUSH));
}

// The three ways a battle is opened are tracked, so leaving the page always leaves it.
TEST_F(BattleTree, LeavingThePageLeavesTheOpenBattleHoweverItWasOpened)
{
    buildTrees();
    struct Row {
        const char* how;
        std::function<void()> open;
    };
    for (const Row& row : {Row{"selection", [&] { tree()->setCurrentItem(item(PIER_AMBUSH)); }},
                           Row{"click", [&] { press(item(PIER_AMBUSH), Qt::LeftButton); }}}) {
        SCOPED_TRACE(row.how);
        // Switches to the battle page before the battle is opened.
        m_Dock->pageButtons()->button(1)->click();
        row.open();
        // "No" keeps the battle open: a later "Yes" still leaves it.
        m_Dialogs.answerQuestion(QMessageBox::No);
        BattleBusRecorder stay(tree());
        m_Dock->pageButtons()->button(0)->click();
        // Answering No keeps page 1, and only the entity mode 1 is announced again.
        EXPECT_EQ(m_Dock->currentPage(), 1);
        EXPECT_EQ(stay.m_Signals, QStringList({"switchToBattleSceneEntityMode(1)"}));

        m_Dialogs.answerQuestion(QMessageBox::Yes);
        BattleBusRecorder leave(tree());
        m_Dock->pageButtons()->button(0)->click();
        EXPECT_EQ(m_Dock->currentPage(), 0);
        // Answering Yes saves, switches the mode to 0 and closes the battle with flag 0.
        EXPECT_EQ(leave.m_Signals, QStringList({"saveCurrentScene()", "switchToBattleSceneEntityMode(0)",
                                                "battleSceneEditTriggered(100001,100022,0)"}));
        EXPECT_EQ(tree()->getCurrentBattleRelatedSceneID(), NONE);
        // Going back to the root means the next row's setCurrentItem on Pier Ambush is a real
        // change of the current item.
        tree()->setCurrentItem(tree()->rootItem());
    }
    // The first question asked holds the confirmation text.
    EXPECT_EQ(m_Dialogs.m_Questions.first(), "warning: Are you sure to leave Battle Scene?");

    // No battle open: leaving says so only by the mode.
    m_Dock->pageButtons()->button(1)->click();
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    BattleBusRecorder empty(tree());
    m_Dock->pageButtons()->button(0)->click();
    // With no battle open, no battleSceneEditTriggered follows.
    EXPECT_EQ(empty.m_Signals, QStringList({"saveCurrentScene()", "switchToBattleSceneEntityMode(0)"}));
    // The page shown already: nothing.
    BattleBusRecorder same(tree());
    // Clicking the page already shown asks nothing and emits nothing.
    m_Dock->pageButtons()->button(0)->click();
    EXPECT_TRUE(same.m_Signals.isEmpty());
}

TEST_F(BattleTree, DeletingASceneDeletesItsBattlesAndTheirSettings)
{
    buildTrees();
    // Beacon fight is a Lighthouse battle, so it must survive Harbour's deletion.
    createBattle(tree()->rootItem(), "Beacon fight", "Lighthouse");
    const unsigned int beacon = tree()->currentNodeID();
    // Emits the scene tree's signal directly, as if Harbour were deleted there.
    Q_EMIT m_Dock->sceneTree()->deleteSelectedRelatedScene(HARBOUR_SCENE);
    EXPECT_EQ(item(PIER_AMBUSH), nullptr);
    for (unsigned int gone : {PIER_AMBUSH, WAVE_PLAN, FIRST_WAVE})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_NE(item(beacon), nullptr);
    EXPECT_TRUE(exists(beacon));
}

// What the tree shows outlives a scene's deletion: a folder the designer folded stays
// folded, the others open, the current battle current. A battle put into a folder
// built empty opens it.
TEST_F(BattleTree, DeletingASceneKeepsFoldingAndCurrentOfWhatRemains)
{
    const unsigned int open = addNode("Sieges", BATTLE_TAB, 0);
    const unsigned int folded = addNode("Raids", BATTLE_TAB, 0);
    const unsigned int empty = addNode("Later", BATTLE_TAB, 0);
    const unsigned int gate = addNode("Gate", open, LIGHTHOUSE_SCENE);
    const unsigned int cliff = addNode("Cliff", folded, LIGHTHOUSE_SCENE);
    const unsigned int quay = addNode("Quay", open, HARBOUR_SCENE);
    const unsigned int dock = addNode("Dock", folded, HARBOUR_SCENE);
    buildTrees();
    // Folds Raids by hand after the build, which opens every folder.
    item(folded)->setExpanded(false);
    press(item(gate), Qt::LeftButton);
    ASSERT_EQ(tree()->currentItem(), item(gate));

    Q_EMIT m_Dock->sceneTree()->deleteSelectedRelatedScene(HARBOUR_SCENE);
    for (unsigned int gone : {quay, dock, PIER_AMBUSH}) {
        EXPECT_EQ(item(gone), nullptr) << gone;
        EXPECT_FALSE(exists(gone)) << gone;
    }
    ASSERT_NE(item(cliff), nullptr);
    EXPECT_TRUE(tree()->rootItem()->isExpanded());
    EXPECT_TRUE(item(open)->isExpanded());
    EXPECT_FALSE(item(folded)->isExpanded());
    EXPECT_EQ(tree()->currentItem(), item(gate));
    EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>({item(gate)}));

    // Later was built with no children. Adding a battle there must open it.
    createBattle(item(empty), "Beacon", "Lighthouse");
    EXPECT_EQ(item(empty)->childCount(), 1);
    EXPECT_TRUE(item(empty)->isExpanded());
}

// The tree keeps the battles of each scene at hand for a scene's deletion: whatever
// put a battle where it is (a build, a rebuild after its record moved, a creation),
// and whatever took one away before (a folder's deletion), the deletion finds them
// all, under a battle as well, and only them.
TEST_F(BattleTree, DeletingASceneFindsItsBattlesWhereverTheyWerePut)
{
    // The cases are: Harbour only (with Inner, a battle under the battle Quay), Mixed (one
    // Lighthouse and two Harbour battles), and Gone, a folder deleted before the scene is.
    const unsigned int whole = addNode("Harbour only", BATTLE_TAB, 0);
    const unsigned int mixed = addNode("Mixed", BATTLE_TAB, 0);
    const unsigned int gone = addNode("Gone", BATTLE_TAB, 0);
    const unsigned int quay = addNode("Quay", whole, HARBOUR_SCENE);
    const unsigned int inner = addNode("Inner", quay, HARBOUR_SCENE);
    const unsigned int cliff = addNode("Cliff", mixed, LIGHTHOUSE_SCENE);
    const unsigned int jetty = addNode("Jetty", mixed, HARBOUR_SCENE);
    const unsigned int moved = addNode("Moved", mixed, HARBOUR_SCENE);
    const unsigned int deletedBefore = addNode("Deleted before", gone, HARBOUR_SCENE);
    buildTrees();
    // Moved is re-parented from Mixed to Harbour only, and the rebuild puts it there.
    object(moved).SetProperty(P(40002), whole);
    buildTrees();
    ASSERT_EQ(item(moved)->parent(), item(whole));
    createBattle(item(mixed), "Beacon", "Lighthouse");
    const unsigned int beacon = tree()->currentNodeID();
    // Wharf is a Harbour battle that exists only through creation, not through a build.
    createBattle(item(mixed), "Wharf", "Harbour");
    const unsigned int wharf = tree()->currentNodeID();
    // Deleting Gone first removes Deleted before. The scene deletion must not trip over it.
    choose(item(gone), {"Delete"});
    ASSERT_EQ(item(deletedBefore), nullptr);

    Q_EMIT m_Dock->sceneTree()->deleteSelectedRelatedScene(HARBOUR_SCENE);
    for (unsigned int battle : {PIER_AMBUSH, quay, inner, jetty, moved, wharf}) {
        EXPECT_EQ(item(battle), nullptr) << battle;
        EXPECT_FALSE(exists(battle)) << battle;
    }
    for (unsigned int kept : {whole, mixed, cliff, beacon}) {
        EXPECT_NE(item(kept), nullptr) << kept;
        EXPECT_TRUE(exists(kept)) << kept;
    }
    // Harbour only survives but is emptied. Mixed keeps Cliff and Beacon. The root keeps just
    // these two folders.
    EXPECT_EQ(item(whole)->childCount(), 0);
    EXPECT_EQ(item(mixed)->childCount(), 2);
    EXPECT_EQ(tree()->rootItem()->childCount(), 2);
    // Nothing of the scene is left to find a second time.
    Q_EMIT m_Dock->sceneTree()->deleteSelectedRelatedScene(HARBOUR_SCENE);
    EXPECT_EQ(item(mixed)->childCount(), 2);
}

// Each build registers a sphere per node and one for the manager; the history holds
// 1024 spheres at a time, so a tree that kept those of earlier builds would run out.
TEST_F(BattleTree, RebuildingAndClosingWithdrawTheSpheresOfTheLastBuild)
{
    addNode("Sieges", BATTLE_TAB, 0);
    // Each build registers a sphere for Sieges, one for Pier Ambush and one for the manager. That
    // makes three per build, or 1800 over 600 builds, which is more than 1024 if none were
    // withdrawn.
    for (int build = 0; build < 600; ++build) {
        engine().DisableDataRecording();
        tree()->loadBattleManagerTree(BATTLE_TAB);
        engine().EnableDataRecording();
    }
    EXPECT_NE(tree()->battleManagerSphere(), NONE);
    const unsigned int sphere = object(PIER_AMBUSH)[P(40005)].AsUint32();
    ASSERT_NE(sphere, NONE);
    // After the last build, the node's sphere still carries its name, so registration still works.
    EXPECT_EQ(history().GetSphereName(sphere), "Pier Ambush");

    const unsigned int manager = tree()->battleManagerSphere();
    // Closing the project must empty the tree, clear the manager sphere id and leave that sphere
    // with no objects.
    Q_EMIT MessageHandler::getInstance()->closeProject();
    EXPECT_EQ(tree()->rootItem()->childCount(), 0);
    EXPECT_EQ(tree()->battleManagerSphere(), NONE);
    EXPECT_TRUE(DataSphereManager::getInstance()->sphereObjects(manager).isEmpty());
}

TEST_F(BattleTree, ANewProjectGetsTwoTabRecordsAndBuildsBothTrees)
{
    // P(11) of the project root gives the scene root. Tab records are found under it by their
    // P(2001) link.
    const unsigned int sceneRoot = object(PROJECT_ROOT)[P(11)].AsUint32();
    std::vector<unsigned int> before;
    engine().Search(P(2001), sceneRoot, before);
    // Recording is off before the call. The check after it shows the call turns recording back on.
    engine().DisableDataRecording();
    m_Dock->createSceneAndBattleTabObject();
    EXPECT_TRUE(engine().IsDataRecording());
    std::vector<unsigned int> after;
    engine().Search(P(2001), sceneRoot, after);
    ASSERT_EQ(after.size(), before.size() + 2);
    // The two new records are the last two found: the common tab first, then the battle tab.
    const unsigned int common = after[after.size() - 2];
    const unsigned int battles = after.back();
    EXPECT_EQ(object(common)[P(2002)].AsString(), "Common Scene");
    EXPECT_EQ(object(battles)[P(2002)].AsString(), "Battle Scene");
    // The battle tab's P(2004) points at the tab itself.
    EXPECT_EQ(object(battles)[P(2004)].AsUint32(), battles);
    EXPECT_EQ(tree()->rootItem()->data(0, BattleManagerTreeWidget::RECORD_ID_ROLE).toUInt(), battles);
    EXPECT_EQ(tree()->rootItem()->childCount(), 0);
    EXPECT_FALSE(object(battles).HaveProperty(P(40000)));
}

// The battle test run, with stand-ins for the two programs.
class BattleTest : public test::BattleTreeFixture {
protected:
    void SetUp() override
    {
        BattleTreeFixture::SetUp();
        // Stops if the base setup failed fatally, so nothing is installed.
        if (HasFatalFailure())
            return;
        m_Folder = programFolder();
        test::InstallRecordingProgram(m_Folder, GamePrograms::SETTINGS_EXTRACTOR, "echo \"var s = 1;\" > \"$2\"");
        test::InstallRecordingProgram(m_Folder, GamePrograms::GAME_PLAYER,
                                      "test -f \"$here/" + GamePrograms::SETTINGS_EXTRACTOR +
                                          ".record\" && touch "
                                          "\"$here/extractor-was-first\"");
        buildTrees();
    }
    // A game-setting record on the database root, with the screen-mode link when given.
    IObject& addGameSetting(std::optional<bool> fullScreen)
    {
        engine().DisableDataRecording();
        IObject& setting = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(100001), false, ENUM_OBJECT_PARTY(1));
        object(DATABASE_ROOT).SetProperty(P(5402), setting.GetId());
        if (fullScreen) {
            IObject& mode = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(100001), false, ENUM_OBJECT_PARTY(1));
            mode.AddProperty(P(100239), *fullScreen);
            setting.AddProperty(P(100099), mode.GetId());
        }
        engine().EnableDataRecording();
        return setting;
    }
    void runTest()
    {
        tree()->setCurrentItem(item(PIER_AMBUSH));
        // Queues the menu path: Run Battle Test, then the Wave plan entry of its submenu.
        m_Dialogs.answerMenu({"Run Battle Test", "Wave plan"});
        QTreeWidgetItem* battle = item(PIER_AMBUSH);
        // The submenu is filled when its entry is hovered, before the choice.
        QObject::connect(
            tree()->contextMenu(), &QMenu::aboutToShow, tree(), [this] { tree()->testMenu()->menuAction()->hover(); },
            Qt::UniqueConnection);
        tree()->testMenu()->menuAction()->hover();
        // The right press opens the context menu, and the queued answer drives it.
        press(battle, Qt::RightButton);
    }
    bool ran(const QString& program) const { return QFileInfo::exists(m_Folder + "/" + program + ".record"); }

    QString m_Folder;
};

TEST_F(BattleTest, ChoosingASettingWritesItSavesAndStartsExtractorThenPlayer)
{
    struct Row {
        std::optional<bool> fullScreen;
        QString flag;
    };
    // A full-screen value of true gives the flag "1". Both false and a missing mode link give "0".
    for (const Row& row : {Row{true, "1"}, Row{false, "0"}, Row{std::nullopt, "0"}}) {
        SCOPED_TRACE(row.flag.toStdString());
        // Removes the previous row's records so each row sees only its own run.
        QFile::remove(m_Folder + "/" + GamePrograms::SETTINGS_EXTRACTOR + ".record");
        QFile::remove(m_Folder + "/" + GamePrograms::GAME_PLAYER + ".record");
        QFile::remove(m_Folder + "/extractor-was-first");
        IObject& setting = addGameSetting(row.fullScreen);
        const size_t packages = history().GetUndoPackageNames(tree()->battleManagerSphere()).size();
        runTest();
        // The chosen plan is written to the setting's P(100193) without adding an undo package.
        EXPECT_EQ(setting[P(100193)].AsUint32(), WAVE_PLAN);
        EXPECT_EQ(history().GetUndoPackageNames(tree()->battleManagerSphere()).size(), packages);
        // Waits for the player's record before checking the order and arguments.
        ASSERT_TRUE(test::WaitForRecord(m_Folder, GamePrograms::GAME_PLAYER));
        EXPECT_TRUE(QFileInfo::exists(m_Folder + "/extractor-was-first"));
        const QStringList player = test::ReadRecord(m_Folder, GamePrograms::GAME_PLAYER);
        // The player receives three lines, and the third is the screen flag.
        ASSERT_EQ(player.size(), 3);
        EXPECT_EQ(player.at(2), row.flag);
        const QStringList extractor = test::ReadRecord(m_Folder, GamePrograms::SETTINGS_EXTRACTOR);
        ASSERT_EQ(extractor.size(), 5);
        // The extractor receives five lines, and the fourth is "0,1".
        EXPECT_EQ(extractor.at(3), "0,1");

        // An ordinary test run starts with no battle, unrecorded.
        Q_EMIT MessageHandler::getInstance()->setGameDataBeforeRunTest();
        EXPECT_EQ(setting[P(100193)].AsUint32(), 0u);
    }
}

TEST_F(BattleTest, WithoutAGameSettingNothingStartsAndAMissingPlayerIsReported)
{
    // The sample links a game setting: unlinked, the link holds the class's "none".
    engine().DisableDataRecording();
    object(DATABASE_ROOT).SetProperty(P(5402), ~0u);
    engine().EnableDataRecording();
    runTest();
    // Without a setting neither program starts, and no message is shown.
    EXPECT_FALSE(ran(GamePrograms::SETTINGS_EXTRACTOR));
    EXPECT_FALSE(ran(GamePrograms::GAME_PLAYER));
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());

    addGameSetting(std::nullopt);
    QFile::remove(m_Folder + "/" + GamePrograms::GAME_PLAYER);
    runTest();
    EXPECT_FALSE(ran(GamePrograms::GAME_PLAYER));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
}

} // namespace
} // namespace ns_zarn
