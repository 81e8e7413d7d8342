// The scene tree's clipboard (cut, copy and paste of scenes) and its scene-setting page on the Harbour sample.
#include "SceneTreeFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "databaseeditor/databaseeditor.h"

#include <QApplication>

namespace ns_zarn::test {
namespace {

using SceneTreeClipboard = SceneTreeFixture;

// These are entity records of the sample's Lighthouse and Harbour scenes. A paste of their scene
// moves their scene property to the duplicate.
const std::vector<unsigned int> LIGHTHOUSE_ENTITIES{100018, 100019};
const std::vector<unsigned int> HARBOUR_ENTITIES{100002, 100003, 100004, 100005, 100006, 100007, 100008};

// Reads the scene id held on an item under SCENE_ID_ROLE. It gives 0 when the item holds no valid
// value, since toUInt returns 0 for an invalid variant.
unsigned int sceneOf(const QTreeWidgetItem* item)
{
    return item->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toUInt();
}

// Counts every object the engine holds. The difference between two counts gives the records that a
// paste made.
size_t recordCount()
{
    std::vector<unsigned int> all;
    VeltaneObjectEngine::GetSingletonPtr()->GetAllObjects(all);
    return all.size();
}

// Collects the top-level DataBaseEditor windows, to count the scene-setting pages that exist.
std::vector<DataBaseEditor*> databaseWindows()
{
    std::vector<DataBaseEditor*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DataBaseEditor*>(widget))
            windows.push_back(window);
    return windows;
}

// Three rows: a paste at the top, a paste under a scene with children, and a paste under a leaf.
// In each, the duplicate takes the copied scene's name and entities, the original keeps its
// parent, and one undo reverses all of it.
TEST_F(SceneTreeClipboard, PastingACopyMakesADuplicateThatOwnsTheListedEntities)
{
    struct Row {
        const char* what;
        unsigned int copied;
        unsigned int under; // 0: pasted through the root item's menu
        std::vector<unsigned int> entities;
    };
    const Row rows[] = {
        {"Lighthouse at the top", LIGHTHOUSE, 0, LIGHTHOUSE_ENTITIES},
        {"Harbour below Coast", SCENE, COAST, HARBOUR_ENTITIES},
        {"Harbour below the Lighthouse, a leaf", SCENE, LIGHTHOUSE, HARBOUR_ENTITIES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        buildTree();
        // Pressing the item makes it current, and copyActionTriggered copies that current scene.
        press(item(row.copied), Qt::LeftButton);
        m_Tree->copyActionTriggered();
        QTreeWidgetItem* parent = row.under == 0 ? m_Tree->rootItem() : item(row.under);
        const int before = parent->childCount();
        const size_t packages = managerUndoPackages();
        // A top-level paste goes through the root's menu. Any other parent is made current with
        // getCurrentTreeWidgetNode, and the slot is then called directly.
        if (row.under == 0) {
            choose(m_Tree->rootItem(), {"Paste"});
        } else {
            m_Tree->getCurrentTreeWidgetNode(parent);
            m_Tree->pasteActionTriggered();
        }

        ASSERT_EQ(parent->childCount(), before + 1);
        // The pasted item is appended, so it sits at index before.
        QTreeWidgetItem* pasted = parent->child(before);
        EXPECT_TRUE(parent->isExpanded()) << "the pasted scene shows";
        const unsigned int duplicate = sceneOf(pasted);
        EXPECT_NE(duplicate, row.copied);
        EXPECT_EQ(pasted->text(0), item(row.copied)->text(0));
        ASSERT_TRUE(engine().HaveObject(duplicate));
        // A top-level duplicate hangs under COMMON_SCENE. A nested one hangs under the scene it
        // was pasted below.
        const unsigned int parentId = row.under == 0 ? COMMON_SCENE : row.under;
        EXPECT_EQ(object(duplicate)[design::SCENE_NODE_PARENT].AsUint32(), parentId);
        EXPECT_EQ(object(row.copied)[design::SCENE_NODE_PARENT].AsUint32(), row.copied == SCENE ? COMMON_SCENE : COAST)
            << "the copied scene stays where it was";
        // Each entity now names the duplicate and carries no SCENE_NODE_PARENT.
        for (unsigned int entity : row.entities) {
            EXPECT_EQ(object(entity)[design::ENTITY_SCENE].AsUint32(), duplicate) << entity;
            EXPECT_FALSE(object(entity).HaveProperty(design::SCENE_NODE_PARENT)) << entity << " is no tree node";
        }
        // The whole paste adds exactly one undo package, so one undo reverses it.
        EXPECT_EQ(managerUndoPackages(), packages + 1);

        // One undo takes the duplicate back and gives the entities their scene again.
        history().Undo(m_Tree->sceneManagerSphere(), 1);
        EXPECT_FALSE(engine().HaveObject(duplicate));
        for (unsigned int entity : row.entities)
            EXPECT_EQ(object(entity)[design::ENTITY_SCENE].AsUint32(), row.copied) << entity;
    }
}

TEST_F(SceneTreeClipboard, ACopyCanBePastedAgainWhileACutIsPastedOnce)
{
    struct Row {
        const char* what;
        bool cut;
        int newRecords;     // per paste
        int topLevelGained; // after both pastes
    };
    const Row rows[] = {
        {"copy", false, 1, 2},
        {"cut", true, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        buildTree();
        press(item(LIGHTHOUSE), Qt::LeftButton);
        const int topLevel = m_Tree->rootItem()->childCount();
        if (row.cut)
            m_Tree->cutActionTriggered();
        else
            m_Tree->copyActionTriggered();
        // A copy leaves Coast's child in place, while a cut removes it at once.
        EXPECT_EQ(item(COAST)->childCount(), row.cut ? 0 : 1) << "a cut takes the item out at once";

        const size_t records = recordCount();
        choose(m_Tree->rootItem(), {"Paste"});
        // A copy makes one record per paste, the duplicate. A cut moves the Lighthouse itself
        // under COMMON_SCENE and makes no record.
        EXPECT_EQ(recordCount(), records + row.newRecords);
        if (row.cut) {
            EXPECT_EQ(object(LIGHTHOUSE)[design::SCENE_NODE_PARENT].AsUint32(), COMMON_SCENE);
            EXPECT_EQ(sceneOf(m_Tree->rootItem()->child(topLevel)), LIGHTHOUSE);
        }
        // The menu offers the entry again only while the clipboard holds something.
        choose(m_Tree->rootItem(), {"Paste"});
        // Two pastes of a copy add two top-level items. A cut adds only one, because its second
        // paste finds the clipboard empty.
        EXPECT_EQ(m_Tree->rootItem()->childCount(), topLevel + row.topLevelGained);
        EXPECT_EQ(recordCount(), records + 2 * row.newRecords);
    }
}

TEST_F(SceneTreeClipboard, PasteDoesNothingWithAnEmptyClipboard)
{
    struct Row {
        const char* what;
        bool copyThenDelete;
    };
    for (const Row& row : {Row{"never filled", false}, Row{"emptied by a delete", true}}) {
        SCOPED_TRACE(row.what);
        buildTree();
        if (row.copyThenDelete) {
            press(item(LIGHTHOUSE), Qt::LeftButton);
            m_Tree->copyActionTriggered();
            // In this row, a delete after the copy leaves the clipboard empty.
            choose(item(SCENE), {"Delete"});
        }
        const size_t records = recordCount();
        const size_t packages = managerUndoPackages();
        const int topLevel = m_Tree->rootItem()->childCount();
        // Both paths are tried, the root menu and the slot called directly. Neither path changes
        // the record count, the undo packages or the root's children.
        choose(m_Tree->rootItem(), {"Paste"});
        m_Tree->getCurrentTreeWidgetNode(m_Tree->rootItem());
        m_Tree->pasteActionTriggered();
        EXPECT_EQ(recordCount(), records);
        EXPECT_EQ(managerUndoPackages(), packages);
        EXPECT_EQ(m_Tree->rootItem()->childCount(), topLevel);
    }
}

TEST_F(SceneTreeClipboard, SceneSettingShowsOneSceneEditorPageForThePressedScene)
{
    buildTree();
    for (unsigned int scene : {SCENE, LIGHTHOUSE, COAST}) {
        SCOPED_TRACE(scene);
        choose(item(scene), {"Scene Setting..."});
        const std::vector<DataBaseEditor*> windows = databaseWindows();
        // The same single DataBaseEditor serves all three choices. It switches to the pressed
        // scene, with objectId 0.
        ASSERT_EQ(windows.size(), 1u) << "one page serves every scene";
        const DataBaseEditor& page = *windows.front();
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.editorType(), SCENE_EDITOR);
        EXPECT_EQ(page.pageIds().sceneId, scene);
        EXPECT_EQ(page.pageIds().objectId, 0u);
    }
    // The tree window is destroyed and m_Tree is cleared with it. After that, no DataBaseEditor
    // window may remain.
    m_TreeWindow.reset();
    m_Tree = nullptr;
    EXPECT_TRUE(databaseWindows().empty()) << "the page goes with the tree";
}

} // namespace
} // namespace ns_zarn::test
