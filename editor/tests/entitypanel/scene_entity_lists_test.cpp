// The entity panel on the Harbour sample: kind pages, selection both ways, deletions, groups, the battle list.
#include "EntityPanelFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// Each kind's page must list exactly these names, in this order. Dynamic, particle and effect
// entities are expected to be absent from the sample, so their pages stay empty.
TEST_F(EntityPanel, EachKindLandsOnItsPage)
{
    const struct {
        Kind kind;
        QStringList names;
    } pages[] = {
        {entitykind::STATIC, {"Crate", "Ground"}},
        {entitykind::DYNAMIC, {}},
        {entitykind::LIGHT, {"Lamp"}},
        {entitykind::PARTICLE, {}},
        {entitykind::EFFECT, {}},
        {entitykind::START_POINT, {"Start"}},
        {entitykind::CAMERA, {"Harbour Camera"}},
        {entitykind::TRIGGER, {"Gate Trigger"}},
        {entitykind::AIR_WALL, {"Air Wall"}},
    };
    for (const auto& page : pages)
        EXPECT_EQ(names(list(page.kind)), page.names) << "page " << page.kind;
    // findItems(...).value(0) yields nullptr when nothing matches, so ASSERT_NE stops the test
    // before the item is used.
    const QTreeWidgetItem* crate = list(entitykind::STATIC).findItems("Crate", Qt::MatchExactly).value(0);
    ASSERT_NE(crate, nullptr);
    // The item carries both ids: the entity id, which is the Crate record mapped through entityOf,
    // and the record id itself.
    EXPECT_EQ(entitykind::entityIdOf(crate), entityOf(CRATE));
    EXPECT_EQ(entitykind::objectIdOf(crate), CRATE);
    EXPECT_EQ(list(entitykind::STATIC).headerItem()->text(0), "Name");
    EXPECT_EQ(list(entitykind::STATIC).headerItem()->text(1), "Group");
    // The panel opens on the static page, with the static kind button checked.
    EXPECT_EQ(lists().currentIndex(), int(entitykind::STATIC));
    EXPECT_EQ(checkedKind(), int(entitykind::STATIC));

    // The way point tree puts the unclassified node first, holding two points. The "Patrol" group
    // follows with "Watch" under it.
    const SceneWayPointTreeWidget& tree = *lists().wayPointTree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0), tree.unclassifiedItem());
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), "Patrol");
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), "Watch");

    // Clicking a kind button turns the page stack to that kind.
    m_Panel->kindButtons()->button(entitykind::WAY_POINT)->click();
    EXPECT_EQ(lists().currentIndex(), int(entitykind::WAY_POINT));
}

TEST_F(EntityPanel, PlacingAnEntityAddsItToItsListAndIdsWithoutObjectsAreSkipped)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // Entity id 987654 names no entity. Even with a real record id, no list from 0 up to the way
    // point kind may gain an item for it.
    Q_EMIT bus->dragEntityIntoEditor("Ghost", 987654, CRATE);
    for (int kind = 0; kind < entitykind::WAY_POINT; ++kind)
        EXPECT_TRUE(list(Kind(kind)).findItems("Ghost", Qt::MatchExactly).isEmpty());

    // A record destroyed behind the list's back: the item comes without a group.
    engine().DisableDataRecording();
    // Recording is switched off around the write, so the group reaches the record without the
    // history seeing it. The next item added must read "Cargo" from the record itself.
    object(CRATE).SetProperty(design::ENTITY_GROUP, std::string("Cargo"));
    engine().EnableDataRecording();
    Q_EMIT bus->dragEntityIntoEditor("Crate again", entityOf(CRATE), CRATE);
    // Here the entity id is real but the record id names no object. The item is still listed, only
    // with an empty group column.
    Q_EMIT bus->dragEntityIntoEditor("Orphan", entityOf(GROUND), 987654);
    const QTreeWidget& statics = list(entitykind::STATIC);
    EXPECT_EQ(statics.findItems("Crate again", Qt::MatchExactly).value(0)->text(1), "Cargo");
    EXPECT_EQ(statics.findItems("Orphan", Qt::MatchExactly).value(0)->text(1), "");
}

// Each row selects ids as if picked in the view. The kind of the last id decides the page and the
// checked button, as the two light and camera orders show.
TEST_F(EntityPanel, SelectionFromTheViewSelectsItemsTurnsThePageAndChecksTheKind)
{
    MessageHandler* bus = MessageHandler::getInstance();
    const struct {
        const char* what;
        QList<unsigned int> ids;
        int page;
        QStringList lights;
        QStringList cameras;
        QStringList wayPoints;
    } cases[] = {
        {"a light then a camera",
         {entityOf(LAMP), entityOf(CAMERA)},
         entitykind::CAMERA,
         {"Lamp"},
         {"Harbour Camera"},
         {}},
        {"a camera then a light",
         {entityOf(CAMERA), entityOf(LAMP)},
         entitykind::LIGHT,
         {"Lamp"},
         {"Harbour Camera"},
         {}},
        {"a way point", {entityOf(100011)}, entitykind::WAY_POINT, {}, {}, {"Quay"}},
        {"an id naming no object changes no page", {987654}, entitykind::WAY_POINT, {}, {}, {}},
    };
    // All rows run in order on one panel. Each selection replaces the previous one: the way point
    // row expects no light or camera still selected. An id naming no object clears every selection
    // but leaves the page where it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q_EMIT bus->entitySelectedInSceneEditor(c.ids, 0);
        EXPECT_EQ(lists().currentIndex(), c.page);
        EXPECT_EQ(checkedKind(), c.page);
        EXPECT_EQ(selectedNames(list(entitykind::LIGHT)), c.lights);
        EXPECT_EQ(selectedNames(list(entitykind::CAMERA)), c.cameras);
        EXPECT_EQ(selectedNames(*lists().wayPointTree()), c.wayPoints);
    }
}

TEST_F(EntityPanel, ClicksInAListSelectInTheView)
{
    // The spies record the bus signals, so each click can be checked by what it emits.
    QSignalSpy selected(MessageHandler::getInstance(), &MessageHandler::selectedInEntityList);
    QSignalSpy cleared(MessageHandler::getInstance(), &MessageHandler::clearSelectedInScene);
    SceneEntityManagerTreeWidget& statics = list(entitykind::STATIC);
    QTreeWidgetItem* crate = statics.findItems("Crate", Qt::MatchExactly).value(0);
    // Clicking the Crate item emits one selectedInEntityList with the list of entity ids first and
    // the record id second. The panel's own selection must hold the same entity.
    QTest::mouseClick(statics.viewport(), Qt::LeftButton, {}, statics.visualItemRect(crate).center());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<QList<unsigned int>>(), QList<unsigned int>{entityOf(CRATE)});
    EXPECT_EQ(selected.at(0).at(1).toUInt(), CRATE);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{entityOf(CRATE)});

    // A point five pixels above the bottom-left corner of the viewport is taken as empty space,
    // since the static list holds only two items there. The press clears the view's selection once
    // and empties the panel's selection.
    QTest::mouseClick(statics.viewport(), Qt::LeftButton, {}, QPoint(5, statics.viewport()->height() - 5));
    EXPECT_EQ(cleared.count(), 1) << "a press on empty space clears the view's selection";
    EXPECT_TRUE(general().selectedEntities().isEmpty());
}

TEST_F(EntityPanel, TheListMenuDeletesOnceAndOpensProperties)
{
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy deleted(bus, &MessageHandler::deleteCurrentItemSceneEntity);
    QSignalSpy properties(bus, &MessageHandler::showEntityPropertyEditor);
    SceneEntityManagerTreeWidget& statics = list(entitykind::STATIC);
    // Both static items are selected, so the menu offers only "Delete". The scripted answer picks
    // it.
    statics.selectAll();
    QTreeWidgetItem* crate = statics.findItems("Crate", Qt::MatchExactly).value(0);
    m_Dialogs.answerMenu({"Delete"});
    QTest::mouseClick(statics.viewport(), Qt::RightButton, {}, statics.visualItemRect(crate).center());
    EXPECT_EQ(m_Dialogs.m_MenusShown.last(), QStringList{"Delete"}) << "two selected: no properties";
    // One deletion signal carries both entity ids. Both items leave the list, the Crate's graphics
    // object is gone, and the whole removal is a single undo package.
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<QList<unsigned int>>().size(), 2);
    EXPECT_EQ(statics.topLevelItemCount(), 0);
    EXPECT_EQ(graphics().GetGraphicsObject(entityOf(CRATE)), nullptr);
    EXPECT_EQ(undoPackages(), 1u);

    SceneEntityManagerTreeWidget& lights = list(entitykind::LIGHT);
    QTreeWidgetItem* lamp = lights.topLevelItem(0);
    // With the Lamp alone selected, the menu offers "Delete" and "Properties...". Choosing
    // "Properties..." emits the Lamp's entity id.
    lamp->setSelected(true);
    m_Dialogs.answerMenu({"Properties..."});
    QTest::mouseClick(lights.viewport(), Qt::RightButton, {}, lights.visualItemRect(lamp).center());
    EXPECT_EQ(m_Dialogs.m_MenusShown.last(), (QStringList{"Delete", "Properties..."}));
    ASSERT_EQ(properties.count(), 1);
    EXPECT_EQ(properties.at(0).at(0).toUInt(), entitykind::entityIdOf(lamp));
}

TEST_F(EntityPanel, DoubleClicksFocusOnANameAndEditAGroupInOnePackage)
{
    QSignalSpy focused(MessageHandler::getInstance(), &MessageHandler::focusOnDoubleClickedSceneEntity);
    SceneEntityManagerTreeWidget& statics = list(entitykind::STATIC);
    QTreeWidgetItem* crate = statics.findItems("Crate", Qt::MatchExactly).value(0);
    // A double-click on the name column (0) emits the focus signal and leaves the item read-only.
    statics.sceneEntityItemDoubleClicked(crate, 0);
    EXPECT_FALSE(crate->flags() & Qt::ItemIsEditable);
    ASSERT_EQ(focused.count(), 1);
    EXPECT_EQ(focused.at(0).at(0).toUInt(), entityOf(CRATE));
    EXPECT_EQ(undoPackages(), 0u) << "flag changes write nothing";

    // A double-click on the group column (1) makes the item editable. Setting its text writes the
    // group to the record as one undo package.
    statics.sceneEntityItemDoubleClicked(crate, 1);
    EXPECT_TRUE(crate->flags() & Qt::ItemIsEditable);
    crate->setText(1, "Cargo");
    EXPECT_EQ(object(CRATE)[design::ENTITY_GROUP].AsString(), "Cargo");
    EXPECT_EQ(undoPackages(), 1u);
    // Undoing that one package removes the group property entirely, rather than leaving it empty.
    history().Undo(m_Sphere, 1);
    EXPECT_FALSE(object(CRATE).HaveProperty(design::ENTITY_GROUP));

    // The record destroyed behind the list's back: nothing is written, nothing breaks.
    QTreeWidgetItem* ground = statics.findItems("Ground", Qt::MatchExactly).value(0);
    // The Ground record is destroyed without recording, so the list still shows it. Editing its
    // group afterwards must write nothing and add no package.
    engine().DisableDataRecording();
    engine().DestoryIObject(GROUND);
    engine().EnableDataRecording();
    ground->setText(1, "Floor");
    EXPECT_EQ(undoPackages(), 0u);
}

TEST_F(EntityPanel, RenamesReachOnlyTheFirstSelectedItemOfThatEntity)
{
    SceneEntityManagerTreeWidget& statics = list(entitykind::STATIC);
    QTreeWidgetItem* crate = statics.findItems("Crate", Qt::MatchExactly).value(0);
    // The Crate is selected, yet a rename for the Ground's entity id must leave it unchanged. The
    // rename for the Crate's own id reaches it.
    crate->setSelected(true);
    Q_EMIT MessageHandler::getInstance()->entityNameChanged("Box", entityOf(GROUND));
    EXPECT_EQ(crate->text(0), "Crate");
    Q_EMIT MessageHandler::getInstance()->entityNameChanged("Box", entityOf(CRATE));
    EXPECT_EQ(crate->text(0), "Box");
}

TEST_F(EntityPanel, DeletionsInTheViewReachOnlyThePageShown)
{
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy clearSelection(bus, &MessageHandler::clearEntitySeletion);
    const unsigned int lamp = entityOf(LAMP);
    const unsigned int camera = entityOf(CAMERA);
    // The battle list gets the camera, under a second name, and entity 555, which is not in the
    // common lists.
    m_Panel->battleEntities()->addBattleEntity(camera, CAMERA, "Battle Camera");
    m_Panel->battleEntities()->addBattleEntity(555, PIER_AMBUSH, "Ambush");

    // Mode 1 switches the panel to battle mode. A deletion there empties the battle list but
    // leaves the common camera and light lists untouched.
    Q_EMIT bus->switchToBattleSceneEntityMode(1);
    EXPECT_TRUE(m_Panel->isBattleMode());
    const QHash<unsigned int, ENUM_OBJECT_TYPE> deleted{
        {camera, OBJECT_TYPE_CAMERA}, {555, OBJECT_TYPE_BATTLE_POSITION}, {lamp, OBJECT_TYPE_LIGHT}};
    Q_EMIT bus->deleteEntityFromEditor(deleted);
    EXPECT_EQ(m_Panel->battleEntities()->list()->topLevelItemCount(), 0);
    EXPECT_EQ(names(list(entitykind::CAMERA)), QStringList{"Harbour Camera"}) << "the common lists keep theirs";
    EXPECT_EQ(names(list(entitykind::LIGHT)), QStringList{"Lamp"});

    // Mode 0 returns to the common lists. There the light and the static Crate are both removed.
    Q_EMIT bus->switchToBattleSceneEntityMode(0);
    Q_EMIT bus->deleteEntityFromEditor({{lamp, OBJECT_TYPE_LIGHT}, {entityOf(CRATE), OBJECT_TYPE_MESH}});
    EXPECT_TRUE(names(list(entitykind::LIGHT)).isEmpty());
    EXPECT_EQ(names(list(entitykind::STATIC)), QStringList{"Ground"});
    // The spy counts across both deletions, so the battle-mode deletion emitted no selection
    // clear, and the common-mode one emitted exactly one.
    EXPECT_EQ(clearSelection.count(), 1) << "only a static removal clears the selection";
}

TEST_F(EntityPanel, TheBattleListFillsSelectsAndEmptiesOnACloseProject)
{
    MessageHandler* bus = MessageHandler::getInstance();
    BattleEntityManagerTabWidget& battle = *m_Panel->battleEntities();
    EXPECT_EQ(battle.tabText(0), "Battle");
    // Adding the same entity twice lists it twice. Unlike the common lists, an entry with record
    // id 987654, which names no object, is still listed.
    Q_EMIT bus->battleEntityAddToBattleScene(700, CRATE, "Post");
    Q_EMIT bus->battleEntityAddToBattleScene(700, CRATE, "Post");
    Q_EMIT bus->battleEntityAddToBattleScene(701, 987654, "Ghost");
    ASSERT_EQ(battle.list()->topLevelItemCount(), 3) << "the same entity twice gives two items";

    // The Ghost item is selected first. Selecting entity 700 from the view adds only one more item
    // and keeps the Ghost, giving two selected items.
    battle.list()->topLevelItem(2)->setSelected(true);
    Q_EMIT bus->battleEntitySelectedInSceneEditor({700}, 0);
    EXPECT_EQ(battle.list()->selectedItems().size(), 2) << "earlier selections stay";

    // clearBattleEntityList empties the list. After a re-add, closeProject empties it as well.
    Q_EMIT bus->clearBattleEntityList();
    EXPECT_EQ(battle.list()->topLevelItemCount(), 0);
    Q_EMIT bus->battleEntityAddToBattleScene(700, CRATE, "Post");
    Q_EMIT bus->closeProject();
    EXPECT_EQ(battle.list()->topLevelItemCount(), 0) << "a closed project's ids would name other records";
}

} // namespace
} // namespace ns_zarn::test

namespace ns_zarn::test {
namespace {

// An entity listed twice answers its earlier item until that one is removed, and an
// emptied list finds nothing it held before but what is added again.
TEST_F(EntityPanel, AnEntityListedTwiceAnswersItsEarlierItemFirst)
{
    // A standalone list, not part of the panel. makeItem takes a name, an entity id and a record
    // id. The two items for entity 7 bracket one for entity 8.
    SceneEntityManagerTreeWidget entities;
    entities.addEntityItem(entitykind::makeItem("Earlier", 7, 0));
    entities.addEntityItem(entitykind::makeItem("Other", 8, 0));
    entities.addEntityItem(entitykind::makeItem("Later", 7, 0));
    ASSERT_NE(entities.itemOfEntity(7), nullptr);
    EXPECT_EQ(entities.itemOfEntity(7)->text(0), "Earlier");
    EXPECT_TRUE(entities.findAndSelectEntityItem(7));
    EXPECT_EQ(selectedNames(entities), QStringList{"Earlier"});

    // Removal takes the earlier item for 7 first, so "Later" then answers for 7. A third removal
    // finds nothing and returns false.
    EXPECT_TRUE(entities.findAndRemoveEntityItem(7));
    ASSERT_NE(entities.itemOfEntity(7), nullptr);
    EXPECT_EQ(entities.itemOfEntity(7)->text(0), "Later");
    EXPECT_TRUE(entities.findAndRemoveEntityItem(7));
    EXPECT_FALSE(entities.findAndRemoveEntityItem(7));
    EXPECT_EQ(names(entities), QStringList{"Other"});

    // Clearing empties the lookup too, so 8 is not found until it is added again.
    entities.clearEntityItems();
    EXPECT_EQ(entities.itemOfEntity(8), nullptr);
    EXPECT_FALSE(entities.findAndSelectEntityItem(8));
    entities.addEntityItem(entitykind::makeItem("Again", 8, 0));
    ASSERT_NE(entities.itemOfEntity(8), nullptr);
    EXPECT_EQ(entities.itemOfEntity(8)->text(0), "Again");
}

TEST_F(EntityPanel, Screenshots)
{
    // The panel's screenshot must match its widget size.
    const QImage panel = screenshot(*m_Panel, "entity-panel-harbour");
    EXPECT_EQ(panel.size(), m_Panel->size());
    // The second screenshot shows the way point page, fully expanded, with "Watch" under "Patrol"
    // selected.
    m_Panel->kindButtons()->button(entitykind::WAY_POINT)->click();
    lists().wayPointTree()->expandAll();
    lists().wayPointTree()->topLevelItem(1)->child(0)->setSelected(true);
    EXPECT_FALSE(screenshot(*m_Panel, "waypoint-tree-harbour").isNull());
}

} // namespace
} // namespace ns_zarn::test
