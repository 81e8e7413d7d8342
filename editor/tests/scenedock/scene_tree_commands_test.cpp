// The scene tree's commands on the Harbour sample: new scenes at the top and below a
// scene, edit, delete with its undo and redo, the start scene, and nothing without a project.
#include "SceneTreeFixture.h"

#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/newsceneeditordialog.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

// Harbour's and the Lighthouse's related records: settings, pages, a scripted entry and its script, entities.
const std::vector<unsigned int> HARBOUR_RECORDS{100001, 200030, 200031, 200032, 200034, 100002, 100003, 100008};
const std::vector<unsigned int> COAST_RECORDS{100016, 100017, 200033, 200035, 100018, 100019};

using SceneTreeCommands = SceneTreeFixture;

// Answers the next dialog as a user who types a name and a size and presses OK.
void answerNewScene(ScriptedDialogs& dialogs, const QString& name, const QString& size)
{
    dialogs.answerDialog([name, size](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText(name);
        dialog.findChild<QLineEdit*>("sizeLineEdit")->setText(size);
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return int(QDialog::Accepted);
    });
}

// Whether the wanted names occur in this order among the sent ones (the world
// editor answers some of them with signals of its own in between).
bool inOrder(const QStringList& sent, const QStringList& wanted)
{
    int next = 0;
    for (const QString& name : sent)
        if (next < wanted.size() && name == wanted.at(next))
            ++next;
    return next == wanted.size();
}

QStringList only(const QStringList& names, const QStringList& wanted)
{
    QStringList kept;
    for (const QString& name : names)
        if (wanted.contains(name))
            kept << name;
    return kept;
}

// Four rows share one build, so each row's new scene stays in the tree while the next row runs.
TEST_F(SceneTreeCommands, NewScenesGoWhereTheirMenuWasOpenedWithTheirRecordsAndSignalsInOrder)
{
    buildTree();
    struct Row {
        const char* what;
        unsigned int under; // 0: the root item
        QStringList entry;
        QString size;
        bool outdoor;
        QStringList signalOrder;
    };
    // Both kinds save the shown scene before the new one replaces it in the view.
    const QStringList indoorOrder{"clearEntityManagerTreeWidget",
                                  "saveCurrentScene",
                                  "createIndoorSceneComplete",
                                  "setCurrentIndoorSceneObjectID",
                                  "signalFloorMaterialAdjustSize",
                                  "wallHeightReset",
                                  "wallTitleSizeReset"};
    // The outdoor chain has no floor or wall resets; it ends by telling that a scene exists and
    // disabling the editor tools.
    const QStringList outdoorOrder{"clearEntityManagerTreeWidget", "saveCurrentScene", "createOutdoorSceneComplete",
                                   "sceneTobeExist", "editorToolStatusDisabled"};
    // Each entry is the menu path as the menu shows it, including the doubled blank in "Indoor
    // Scene...". A path of one entry is the root menu; a path of two is the scene menu's submenu.
    const Row rows[] = {
        {"indoor at the top", 0, {"New Indoor  Scene..."}, "40", false, indoorOrder},
        {"outdoor at the top", 0, {"New Outdoor Scene..."}, "200", true, outdoorOrder},
        {"indoor below Coast", COAST, {"New Scene", "Indoor  Scene..."}, "30", false, indoorOrder},
        {"outdoor below Harbour", SCENE, {"New Scene", "Outdoor Scene..."}, "100", true, outdoorOrder},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Row 0 means the root item, whose new scenes get COMMON_SCENE as their parent record.
        QTreeWidgetItem* parent = row.under == 0 ? m_Tree->rootItem() : item(row.under);
        // The new item is appended, so after the command it is child(before); with two children
        // before, it is child(2).
        const int before = parent->childCount();
        // The answer is queued before the menu opens, because the menu's choice runs the dialog at
        // once. The spy and recorder are made per row, so they only see this row's signals.
        answerNewScene(m_Dialogs, row.what, row.size);
        QSignalSpy indoor(MessageHandler::getInstance(), &MessageHandler::createIndoorSceneComplete);
        BusRecorder bus;
        choose(parent, row.entry);

        ASSERT_EQ(parent->childCount(), before + 1);
        QTreeWidgetItem* made = parent->child(before);
        EXPECT_EQ(made->text(0), row.what);
        EXPECT_TRUE(parent->isExpanded()) << "the new scene shows, below a leaf too";
        EXPECT_EQ(m_Tree->currentItem(), made);
        EXPECT_EQ(made->data(0, Qt::ToolTipRole).toString(), row.outdoor ? "OUTDOOR" : "INDOOR");
        // The item's role carries the id of the record the command created; the checks below read
        // that record and the records it links to.
        const unsigned int id = made->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toUInt();
        IObject& scene = object(id);
        const unsigned int parentId = row.under == 0 ? COMMON_SCENE : row.under;
        EXPECT_EQ(scene[property(2001)].AsUint32(), parentId);
        EXPECT_EQ(scene[property(2002)].AsString(), row.what);
        EXPECT_EQ(scene[property(2003)].AsString(), row.outdoor ? "OutdoorEditor" : "IndoorEditor");
        // Property 2004 repeats the scene's own id.
        EXPECT_EQ(scene[property(2004)].AsUint32(), id);
        // A plain size such as "40" sets both 2006 and 2007 to 40.
        EXPECT_EQ(scene[property(2006)].AsInt32(), row.size.toInt());
        EXPECT_EQ(scene[property(2007)].AsInt32(), row.size.toInt());
        EXPECT_NE(scene[property(2010)].AsUint32(), NONE);
        // The setting record points back at the scene through 100116, and its page is reached
        // through 100048.
        const unsigned int settingId = scene[property(2011)].AsUint32();
        IObject& setting = object(settingId);
        EXPECT_EQ(setting[property(100116)].AsUint32(), id);
        EXPECT_EQ(setting[property(100003)].AsString(), row.outdoor ? "big" : "small");
        IObject& page = object(setting[property(100048)].AsUint32());
        EXPECT_EQ(page[property(100115)].AsString(), row.outdoor ? "bigScene.html" : "smallScene.html");
        if (row.outdoor) {
            EXPECT_EQ(scene[property(1503)].AsString(), "outdoorterrain_10.png");
            EXPECT_EQ(scene[property(1502)].AsInt32(), 5);
        } else {
            // The spy is new for this row, so exactly one indoor completion is expected; its third
            // argument is the second side.
            ASSERT_EQ(indoor.count(), 1);
            EXPECT_EQ(indoor.at(0).at(2).toUInt(), 0u) << "a size without '*' has no second side";
        }
        // The recorded names are printed in full on failure so the stray signals can be seen.
        EXPECT_TRUE(inOrder(bus.m_Names, row.signalOrder)) << bus.m_Names.join(' ').toStdString();
        EXPECT_TRUE(DataSphereManager::getInstance()->sphereObjects(m_Tree->sceneManagerSphere()).contains(id));
    }
    // This holds after all four creations, not just the last.
    EXPECT_EQ(managerUndoPackages(), 0u) << "creating a scene is not undoable";
}

// With no build, the root item has no record behind it.
TEST_F(SceneTreeCommands, WithoutAProjectTheRootMenuWritesNothing)
{
    // The tree was never built: its root item names no "Common Scene" record.
    std::vector<unsigned int> before;
    engine().GetAllObjects(before);
    // The answer is queued but must stay unused: the second check below proves no dialog was
    // opened.
    answerNewScene(m_Dialogs, "Nowhere", "20");
    choose(m_Tree->rootItem(), {"New Indoor  Scene..."});
    // Calling the tree directly, bypassing the menu, must write nothing either.
    m_Tree->getCurrentTreeWidgetNode(m_Tree->rootItem());
    m_Tree->createNewOutdoorSceneNode("Nowhere", 0, 65);
    std::vector<unsigned int> after;
    engine().GetAllObjects(after);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(m_Tree->rootItem()->childCount(), 0);
    EXPECT_TRUE(m_Dialogs.m_DialogsRun.isEmpty());
}

TEST_F(SceneTreeCommands, DeletingASceneRemovesAllItsRecordsInOneUndoablePackage)
{
    struct Row {
        unsigned int scene;
        std::vector<unsigned int> records;
    };
    for (const Row& row : {Row{SCENE, HARBOUR_RECORDS}, Row{COAST, COAST_RECORDS}}) {
        SCOPED_TRACE(row.scene);
        // The tree is built again for each row, because the previous row's undo restored records
        // but not items.
        buildTree();
        m_Tree->changeSelection(row.scene);
        QSignalSpy related(m_Tree, &SceneManagerTreeWidget::deleteSelectedRelatedScene);
        // The world editor lets go of the scene while its records still exist.
        bool recordsWhenToldOf = false;
        // The connection is dropped right after the delete, since the lambda holds a reference to
        // a local of this iteration.
        const QMetaObject::Connection told =
            QObject::connect(MessageHandler::getInstance(), &MessageHandler::currentEditSceneDelete,
                             [&](unsigned int id) { recordsWhenToldOf = engine().HaveObject(id); });
        BusRecorder bus;
        // The package count is taken before the delete, so exactly one new package is expected.
        const size_t packages = managerUndoPackages();
        ASSERT_NE(item(row.scene), nullptr);
        choose(item(row.scene), {"Delete"});

        EXPECT_EQ(item(row.scene), nullptr);
        QObject::disconnect(told);
        EXPECT_TRUE(recordsWhenToldOf);
        EXPECT_EQ(bus.m_DeletedScenes, QList<unsigned int>{row.scene});
        EXPECT_GE(related.count(), 1);
        for (unsigned int record : row.records)
            EXPECT_FALSE(engine().HaveObject(record)) << record;
        EXPECT_EQ(managerUndoPackages(), packages + 1);

        // Each history step in these tests is followed by operationComplete on the sphere manager.
        history().Undo(m_Tree->sceneManagerSphere(), 1);
        DataSphereManager::getInstance()->operationComplete();
        for (unsigned int record : row.records)
            EXPECT_TRUE(engine().HaveObject(record)) << record << " came back";
        // The undo brings the records back, not the tree item; only a build shows it again.
        buildTree();
        EXPECT_NE(item(row.scene), nullptr) << "the next build shows the restored scene";
    }
}

TEST_F(SceneTreeCommands, DeleteUndoAndRedoTwiceKeepTheManagerSphereReporting)
{
    buildTree();
    const unsigned int manager = m_Tree->sceneManagerSphere();
    // The first delete gives the history a package to undo and redo.
    m_Tree->changeSelection(COAST);
    choose(item(COAST), {"Delete"});
    // The spy starts after that first delete, so it only counts deletes done again by redo.
    QSignalSpy redone(MessageHandler::getInstance(), &MessageHandler::sceneDeleteByRedoUndoOperation);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        history().Undo(manager, 1);
        DataSphereManager::getInstance()->operationComplete();
        EXPECT_TRUE(engine().HaveObject(COAST));
        history().Redo(manager, 1);
        DataSphereManager::getInstance()->operationComplete();
        EXPECT_FALSE(engine().HaveObject(COAST));
        // Each redone delete is reported: the manager sphere keeps its kind.
        EXPECT_EQ(redone.count(), round + 1);
    }
    // After four history steps the manager sphere is still the one being edited, and a rename
    // still records exactly one package.
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), manager);
    const size_t packages = managerUndoPackages();
    item(SCENE)->setText(0, "Port");
    EXPECT_EQ(managerUndoPackages(), packages + 1);
}

TEST_F(SceneTreeCommands, EditingAndDeletingASceneWithoutSizeTypeOrSettingIsSafe)
{
    buildTree();
    // Coast has no editor type, side or setting record.
    choose(item(COAST), {"Edit Scene..."});
    EXPECT_TRUE(m_Dialogs.m_DialogsRun.isEmpty());
    choose(item(COAST), {"Scene Parameter Editor..."});
    EXPECT_TRUE(m_Dialogs.m_DialogsRun.isEmpty());
    choose(item(COAST), {"Set As StartScene"});
    EXPECT_NE(item(COAST)->foreground(0).color(), QColor(Qt::red));
    choose(item(COAST), {"Delete"});
    EXPECT_FALSE(engine().HaveObject(COAST));
    // The Lighthouse sits below Coast, so deleting Coast removes it too.
    EXPECT_FALSE(engine().HaveObject(LIGHTHOUSE));
}

TEST_F(SceneTreeCommands, EditingAnIndoorSceneRecordsItsTemplateAndAnnouncesItsOwnLight)
{
    buildTree();
    // Only the size is typed; the name stays as the dialog fills it.
    m_Dialogs.answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("sizeLineEdit")->setText("60");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return int(QDialog::Accepted);
    });
    QSignalSpy light(MessageHandler::getInstance(), &MessageHandler::editIndoorSceneEnvironmentLight);
    BusRecorder bus;
    choose(item(SCENE), {"Edit Scene..."});
    // Both signals must appear once each, and the update must come before the light.
    EXPECT_EQ(only(bus.m_Names, {"updateIndoorSceneParamComplete", "editIndoorSceneEnvironmentLight"}),
              (QStringList{"updateIndoorSceneParamComplete", "editIndoorSceneEnvironmentLight"}));
    EXPECT_EQ(managerUndoPackages(), 1u);
    EXPECT_EQ(object(SCENE)[property(2009)].AsUint32(), 0u);
    ASSERT_EQ(light.count(), 1);
    // The first argument is compared to 0.8 within 0.01.
    EXPECT_NEAR(light.at(0).at(0).toFloat(), 0.8f, 0.01f) << "Harbour's light, not the first preset";
}

TEST_F(SceneTreeCommands, SettingTheStartSceneMarksExactlyOneItemAndRecordsNoPackage)
{
    // A game setting is added before the build, so the start-scene command has a record to write
    // to.
    addGameSetting(NONE);
    buildTree();
    for (unsigned int scene : {SCENE, LIGHTHOUSE}) {
        SCOPED_TRACE(scene);
        choose(item(scene), {"Set As StartScene"});
        int red = 0;
        // Every item in the tree is visited, the root included, and the red ones are counted.
        for (QTreeWidgetItemIterator it(m_Tree); *it != nullptr; ++it)
            red += (*it)->foreground(0).color() == QColor(Qt::red) ? 1 : 0;
        EXPECT_EQ(red, 1);
        EXPECT_EQ(item(scene)->foreground(0).color(), QColor(Qt::red));
    }
    EXPECT_EQ(managerUndoPackages(), 0u);
    buildTree();
    // The start scene is found again on a rebuild, even though setting it recorded no package.
    EXPECT_EQ(item(LIGHTHOUSE)->foreground(0).color(), QColor(Qt::red)) << "the next build finds it";
}

} // namespace
} // namespace ns_zarn::test
