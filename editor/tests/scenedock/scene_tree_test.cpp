// The scene tree on the Harbour sample: its shape and records after a build, the
// selection chain, renaming, closing and rebuilding, and the mouse's rules.
#include "SceneTreeFixture.h"

#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/boundedtext.h"

#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

constexpr ENUM_OBJECT_PROPERTY PARENT = static_cast<ENUM_OBJECT_PROPERTY>(2001);
constexpr ENUM_OBJECT_PROPERTY NAME = static_cast<ENUM_OBJECT_PROPERTY>(2002);
constexpr ENUM_OBJECT_PROPERTY SPHERE = static_cast<ENUM_OBJECT_PROPERTY>(2010);

using SceneTree = SceneTreeFixture;

QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// A scene record under the parent; without a name property when name is null.
unsigned int addScene(unsigned int parent, const char* name)
{
    IObject& scene = VeltaneObjectEngine::GetSingleton().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10002), true,
                                                                       OBJECT_PARTY_GAME);
    scene.SetProperty(PARENT, parent);
    if (name != nullptr)
        scene.SetProperty(NAME, std::string(name));
    else
        scene.DeleteProperty(NAME);
    return scene.GetId();
}

TEST_F(SceneTree, HarbourBuildsItsShapeRolesSpheresAndChoosesTheFirstScene)
{
    BusRecorder bus;
    buildTree();

    QTreeWidgetItem* root = m_Tree->rootItem();
    EXPECT_EQ(m_Tree->objectName(), "Common Scene");
    EXPECT_EQ(root->text(0), "Common Scene Manager");
    EXPECT_EQ(root->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toUInt(), COMMON_SCENE);
    EXPECT_EQ(childTexts(root), (QStringList{"Harbour", "Coast"}));
    ASSERT_NE(item(COAST), nullptr);
    EXPECT_EQ(childTexts(item(COAST)), QStringList{"Lighthouse"});

    struct Row {
        unsigned int scene;
        QString toolTip;
    };
    const QList<unsigned int> managed = DataSphereManager::getInstance()->sphereObjects(m_Tree->sceneManagerSphere());
    for (const Row& row : {Row{SCENE, "IndoorEditor"}, Row{COAST, ""}, Row{LIGHTHOUSE, "IndoorEditor"}}) {
        SCOPED_TRACE(row.scene);
        QTreeWidgetItem* shown = item(row.scene);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->data(0, Qt::ToolTipRole).toString(), row.toolTip);
        EXPECT_TRUE(shown->flags() & Qt::ItemIsEditable);
        EXPECT_NE(shown->foreground(0).color(), QColor(Qt::red)) << "Harbour has no game setting: no start scene";
        const unsigned int sphere = object(row.scene)[SPHERE].AsUint32();
        EXPECT_NE(sphere, NONE);
        EXPECT_EQ(history().GetSphereName(sphere), shown->text(0).toStdString());
        EXPECT_TRUE(managed.contains(row.scene));
    }
    EXPECT_EQ(history().GetSphereName(m_Tree->sceneManagerSphere()), "SceneManager Sphere");
    EXPECT_EQ(undoPackages(), 0u) << "the build is not recorded";

    // No last-open scene: the first top-level scene is chosen, and announced twice
    // (the selection chain, then the build's own call).
    EXPECT_EQ(m_Tree->currentItem(), item(SCENE));
    EXPECT_EQ(bus.m_Names.first(), "sceneTobeExist");
    EXPECT_EQ(bus.m_ShownScenes, (QList<unsigned int>{SCENE, SCENE}));
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), object(SCENE)[SPHERE].AsUint32());
}

TEST_F(SceneTree, TheLastOpenSceneAndTheStartSceneAreFoundEvenWhenNested)
{
    ProjectManager::getInstance(nullptr)->projectSettings()->setValue("Project/Scene/LastOpenEditSceneID", LIGHTHOUSE);
    addGameSetting(LIGHTHOUSE_SETTING);
    BusRecorder bus;
    buildTree();

    EXPECT_EQ(m_Tree->currentItem(), item(LIGHTHOUSE));
    EXPECT_EQ(bus.m_ShownScenes.last(), LIGHTHOUSE);
    EXPECT_EQ(item(LIGHTHOUSE)->foreground(0).color(), QColor(Qt::red));
    EXPECT_NE(item(SCENE)->foreground(0).color(), QColor(Qt::red));
}

// Nested scenes below the Lighthouse: Deck (Hold (Bilge (Keel)), Mast) and Lamp.
TEST_F(SceneTree, NestedScenesKeepTheirOrderAndEveryItemWithChildrenIsOpenAndShown)
{
    engine().DisableDataRecording();
    const unsigned int deck = addScene(LIGHTHOUSE, "Deck");
    addScene(LIGHTHOUSE, "Lamp");
    const unsigned int hold = addScene(deck, "Hold");
    addScene(deck, "Mast");
    const unsigned int bilge = addScene(hold, "Bilge");
    const unsigned int keel = addScene(bilge, "Keel");
    engine().EnableDataRecording();

    // Built while the tree is not shown, then again while it is (a rebuild).
    m_TreeWindow->hide();
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        buildTree();
        EXPECT_EQ(childTexts(item(LIGHTHOUSE)), (QStringList{"Deck", "Lamp"}));
        EXPECT_EQ(childTexts(item(deck)), (QStringList{"Hold", "Mast"}));
        EXPECT_EQ(childTexts(item(hold)), QStringList{"Bilge"});
        EXPECT_EQ(childTexts(item(bilge)), QStringList{"Keel"});
        EXPECT_EQ(childTexts(item(keel)), QStringList{});
        EXPECT_EQ(item(keel)->parent()->parent()->parent()->parent(), item(LIGHTHOUSE));
        // Every item that has children is open, so every scene shows.
        QList<QTreeWidgetItem*> items{m_Tree->rootItem()};
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(items[i]->isExpanded() || items[i]->childCount() == 0) << items[i]->text(0).toStdString();
            for (int c = 0; c < items[i]->childCount(); ++c)
                items << items[i]->child(c);
        }
        EXPECT_EQ(items.size(), 10);
        EXPECT_EQ(m_Tree->currentItem(), item(SCENE));

        // Shown, the rows stand one below the other in the tree's order.
        m_TreeWindow->show();
        m_TreeWindow->resize(240, 400);
        processEvents();
        int previousTop = -1;
        for (QTreeWidgetItem* row = m_Tree->rootItem(); row != nullptr; row = m_Tree->itemBelow(row)) {
            const QRect rect = m_Tree->visualItemRect(row);
            EXPECT_GT(rect.top(), previousTop) << row->text(0).toStdString();
            previousTop = rect.top();
        }
        EXPECT_TRUE(m_Tree->visualItemRect(item(keel)).isValid());
        EXPECT_EQ(m_Tree->itemAt(m_Tree->visualItemRect(item(keel)).center()), item(keel));
    }
}

// A record without a name is left out with everything below it, and gets no sphere;
// the scenes after it still show, each under its own parent.
TEST_F(SceneTree, ARecordWithoutANameIsLeftOutWithItsSubtreeButNotItsLaterSiblings)
{
    engine().DisableDataRecording();
    const unsigned int nameless = addScene(LIGHTHOUSE, nullptr);
    const unsigned int hidden = addScene(nameless, "Hidden");
    const unsigned int deck = addScene(LIGHTHOUSE, "Deck");
    const unsigned int hold = addScene(deck, "Hold");
    addScene(LIGHTHOUSE, "Lamp");
    engine().EnableDataRecording();

    buildTree();
    EXPECT_EQ(childTexts(item(LIGHTHOUSE)), (QStringList{"Deck", "Lamp"}));
    EXPECT_EQ(childTexts(item(deck)), QStringList{"Hold"});
    EXPECT_EQ(item(hold)->parent(), item(deck));
    EXPECT_EQ(item(nameless), nullptr);
    EXPECT_EQ(item(hidden), nullptr);
    const QList<unsigned int> managed = DataSphereManager::getInstance()->sphereObjects(m_Tree->sceneManagerSphere());
    EXPECT_FALSE(managed.contains(nameless));
    EXPECT_FALSE(managed.contains(hidden));
    EXPECT_TRUE(managed.contains(hold));
}

TEST_F(SceneTree, ChoosingASceneSavesTheShownOneFirstThenAnnouncesItsLight)
{
    buildTree();
    struct Row {
        unsigned int scene;
        QStringList chain;
    };
    const QStringList chosen{"saveCurrentScene", "signalSceneManagerCurrentItemSceneID"};
    for (const Row& row :
         {Row{LIGHTHOUSE, chosen + QStringList{"editIndoorSceneEnvironmentLight", "setCurrentIndoorSceneObjectID"}},
          Row{COAST, chosen},
          Row{SCENE, chosen + QStringList{"editIndoorSceneEnvironmentLight", "setCurrentIndoorSceneObjectID"}}}) {
        SCOPED_TRACE(row.scene);
        BusRecorder bus;
        press(item(row.scene), Qt::LeftButton);
        // The world editor answers the load with its own signals; the chain is the tree's part.
        QStringList tree = bus.m_Names;
        tree.erase(
            std::remove_if(tree.begin(), tree.end(), [&](const QString& name) { return !row.chain.contains(name); }),
            tree.end());
        EXPECT_EQ(tree, row.chain);
        EXPECT_EQ(bus.m_ShownScenes, QList<unsigned int>{row.scene});
    }

    BusRecorder bus;
    press(m_Tree->rootItem(), Qt::LeftButton);
    EXPECT_TRUE(bus.m_Names.contains("clearedScene"));
    EXPECT_TRUE(bus.m_ShownScenes.isEmpty());
    BusRecorder back;
    press(item(COAST), Qt::LeftButton);
    EXPECT_TRUE(back.m_Names.contains("sceneTobeExist")) << "leaving the root item tells the scene exists";
}

TEST_F(SceneTree, ARightPressOpensTheItsMenuAndNeverSelects)
{
    buildTree();
    QSignalSpy targeted(m_Tree, &SceneManagerTreeWidget::currentSceneSelected);
    BusRecorder bus;
    press(item(COAST), Qt::RightButton);
    press(m_Tree->rootItem(), Qt::RightButton);

    EXPECT_EQ(m_Tree->currentItem(), item(SCENE));
    EXPECT_TRUE(bus.m_Names.isEmpty());
    EXPECT_EQ(targeted.count(), 2);
    ASSERT_EQ(m_Dialogs.m_MenusShown.size(), 2);
    EXPECT_EQ(m_Dialogs.m_MenusShown.at(0),
              (QStringList{"New Scene", "New Scene/Indoor  Scene...", "New Scene/Outdoor Scene...", "Edit Scene...",
                           "Scene Parameter Editor...", "Set As StartScene", "Delete", "Scene Setting..."}));
    EXPECT_EQ(m_Dialogs.m_MenusShown.at(1), (QStringList{"New Indoor  Scene...", "New Outdoor Scene...", "Paste"}));
    EXPECT_FALSE(m_Tree->rootItemMenu()->actions().last()->isEnabled()) << "Paste waits for a cut or copy";
}

TEST_F(SceneTree, ChangeSelectionLoadsAnotherSceneAndIgnoresTheCurrentOne)
{
    buildTree();
    struct Row {
        unsigned int scene;
        QList<unsigned int> shown;
    };
    for (const Row& row : {Row{SCENE, {}}, Row{LIGHTHOUSE, {LIGHTHOUSE}}, Row{123456, {}}}) {
        SCOPED_TRACE(row.scene);
        BusRecorder bus;
        m_Tree->changeSelection(row.scene);
        EXPECT_EQ(bus.m_ShownScenes, row.shown);
    }
    EXPECT_TRUE(m_Tree->selectedItems().isEmpty()) << "an unknown scene only clears the selection";
}

TEST_F(SceneTree, ARenameIsOnePackageAndOtherItemChangesRecordNothing)
{
    addGameSetting(NONE);
    buildTree();
    item(COAST)->setText(0, "Cliffs");
    EXPECT_EQ(object(COAST)[NAME].AsString(), "Cliffs");
    EXPECT_EQ(managerUndoPackages(), 1u);

    // Colour and role changes also report itemChanged: no package for them.
    item(COAST)->setForeground(0, Qt::blue);
    item(COAST)->setData(0, Qt::ToolTipRole, "elsewhere");
    m_Tree->rootItem()->setText(0, "Renamed root");
    EXPECT_EQ(managerUndoPackages(), 1u);
    EXPECT_EQ(object(COMMON_SCENE)[NAME].AsString(), "Common Scene");

    history().Undo(m_Tree->sceneManagerSphere(), 1);
    EXPECT_EQ(object(COAST)[NAME].AsString(), "Coast");
}

// A scene renamed to nothing, or to blanks, is refused: the item shows its name again,
// a tooltip says why, and nothing is written or recorded.
TEST_F(SceneTree, AnEmptiedNameIsRefusedAndTheItemShowsItAgain)
{
    addGameSetting(NONE);
    buildTree();
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        m_Dialogs.m_ToolTips.clear();
        item(COAST)->setText(0, typed);
        EXPECT_EQ(object(COAST)[NAME].AsString(), "Coast");
        EXPECT_EQ(item(COAST)->text(0), "Coast");
        EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"A name cannot be empty."});
    }
    EXPECT_EQ(managerUndoPackages(), 0u);
}

// Qt lays an item's text out whole on every paint and size hint: a name of megabytes
// is shown cut, while the record, an item change that is no rename and a save keep
// it whole.
TEST_F(SceneTree, AHugeNameIsShownCutAndKeptWholeInTheRecordAndTheSavedDocument)
{
    const std::string huge = "Coast" + std::string(5000000, 'x');
    object(COAST).SetProperty(NAME, huge);
    buildTree();
    const QString shown = item(COAST)->text(0);
    EXPECT_EQ(shown.size(), BOUNDED_TEXT_LENGTH + 1);
    EXPECT_TRUE(shown.startsWith("Coastxxx"));
    EXPECT_EQ(shown.back(), QChar(0x2026));

    item(COAST)->setForeground(0, Qt::blue);
    EXPECT_EQ(object(COAST)[NAME].AsString(), huge);
    EXPECT_EQ(managerUndoPackages(), 0u);

    ASSERT_TRUE(VeltaneObjectEngine::GetSingleton().Save());
    const std::string saved = ReadWholeFile((projectFolder() + "/json/3.json").toStdString());
    EXPECT_NE(saved.find("\"" + huge + "\""), std::string::npos) << "the name is saved whole";

    // A rename is a rename all the same.
    item(COAST)->setText(0, "Cliffs");
    EXPECT_EQ(object(COAST)[NAME].AsString(), "Cliffs");
}

TEST_F(SceneTree, RebuildingAndClosingWithdrawTheSpheresOfTheLastBuild)
{
    // Four spheres a build: without withdrawing, the history's 1024 would run out.
    for (int build = 0; build < 300; ++build) {
        buildTree();
        if (build % 2 == 1)
            m_Tree->clearSceneManagerWidget();
    }
    buildTree();
    EXPECT_NE(m_Tree->sceneManagerSphere(), NONE);
    EXPECT_NE(object(LIGHTHOUSE)[SPHERE].AsUint32(), NONE);

    const unsigned int sphere = m_Tree->sceneManagerSphere();
    Q_EMIT MessageHandler::getInstance()->closeProject();
    EXPECT_EQ(m_Tree->rootItem()->childCount(), 0);
    EXPECT_EQ(m_Tree->sceneManagerSphere(), NONE);
    EXPECT_TRUE(DataSphereManager::getInstance()->sphereObjects(sphere).isEmpty());
    // Closing again with an empty tree changes nothing.
    m_Tree->clearSceneManagerWidget();
    EXPECT_EQ(m_Tree->rootItem()->text(0), "Common Scene Manager");
}

TEST_F(SceneTree, ScreenshotOfTheHarbourTree)
{
    addGameSetting(HARBOUR_SETTING);
    buildTree();
    m_Tree->changeSelection(LIGHTHOUSE);
    m_TreeWindow->resize(320, 240);
    processEvents();
    const QImage picture = m_TreeWindow->grab().toImage();
    QDir().mkpath(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR "/scene-tree-harbour.png"), "PNG"));
}

} // namespace
} // namespace ns_zarn::test
