// The way-point tree on the Harbour sample: loading, renaming, the menu, the Delete key, drag and drop, the lines.
#include "EntityPanelFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace ns_zarn::test {
namespace {

constexpr unsigned int QUAY = 100011;
constexpr unsigned int PIER = 100012;
constexpr unsigned int WATCH = 100013;

// Fixture that opens the way-point page after the panel's set-up. Its helpers find items by the
// object id stored on them, and drive clicks and drops through the tree's viewport as a user
// would.
class WayPointTree : public EntityPanel {
protected:
    // The tree is pressed where the user sees it: on its page, laid out in the panel.
    void SetUp() override
    {
        // The base set-up returns before making m_Panel when it fails, so the click is skipped
        // then.
        EntityPanel::SetUp();
        if (!HasFatalFailure())
            m_Panel->kindButtons()->button(entitykind::WAY_POINT)->click();
    }
    SceneWayPointTreeWidget& tree() const { return *lists().wayPointTree(); }
    // The groups are found by position: row 0 and row 1 as the sample loads them. Adding or
    // deleting groups shifts these rows.
    QTreeWidgetItem* unclassified() const { return tree().topLevelItem(0); }
    QTreeWidgetItem* patrol() const { return tree().topLevelItem(1); }
    // Searches every group's children for the object id and returns the first match. It returns
    // nullptr when no group holds the id, and pressOn then presses empty space.
    QTreeWidgetItem* wayPoint(unsigned int objectId) const
    {
        for (int g = 0; g < tree().topLevelItemCount(); ++g)
            for (int i = 0; i < tree().topLevelItem(g)->childCount(); ++i)
                if (entitykind::objectIdOf(tree().topLevelItem(g)->child(i)) == objectId)
                    return tree().topLevelItem(g)->child(i);
        return nullptr;
    }
    // The ids come in display order, so comparisons check sequence as well as membership.
    static QList<unsigned int> children(const QTreeWidgetItem* group)
    {
        QList<unsigned int> ids;
        for (int i = 0; i < group->childCount(); ++i)
            ids << entitykind::objectIdOf(group->child(i));
        return ids;
    }
    // The drag data the tree makes for an item, as a drag started on it carries.
    QMimeData* dragOf(QTreeWidgetItem* item) const
    {
        // Builds the index a drag on the item would use. A top-level item has an invalid parent
        // index and its own top-level row. A child uses its group's index as parent and its row
        // within the group.
        QTreeWidgetItem* parent = item->parent();
        const QModelIndex parentIndex =
            parent == nullptr ? QModelIndex() : tree().model()->index(tree().indexOfTopLevelItem(parent), 0);
        const int row = parent == nullptr ? tree().indexOfTopLevelItem(item) : parent->indexOfChild(item);
        return tree().model()->mimeData({tree().model()->index(row, 0, parentIndex)});
    }
    // drop takes ownership of data and deletes it afterwards; sendEvent is synchronous, so both
    // events are done with it by then. Callers must not reuse the pointer.
    void drop(QMimeData* data, const QPoint& at)
    {
        // A drop reaches the widget that accepted the drag's entry, as in a real drag.
        tree().expandAll();
        // The enter event goes first because the drop is handled only after the viewport has
        // accepted the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(tree().viewport(), &enter);
        QDropEvent event(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(tree().viewport(), &event);
        delete data;
    }
    QPoint centreOf(QTreeWidgetItem* item)
    {
        // A collapsed group's children have no visible rect, so every group is expanded before
        // measuring.
        tree().expandAll();
        return tree().visualItemRect(item).center();
    }
    void pressOn(QTreeWidgetItem* item, Qt::MouseButton button)
    {
        // A null item is taken as empty space: a point 5 pixels in from the viewport's bottom-left
        // corner.
        const QPoint at = item != nullptr ? centreOf(item) : QPoint(5, tree().viewport()->height() - 5);
        QTest::mousePress(tree().viewport(), button, {}, at);
        QTest::mouseRelease(tree().viewport(), button, {}, at);
    }
};

class WayPointTreeLoad : public WayPointTree {
protected:
    // The flag is cleared before SetUp runs, so the base set-up skips loadHarbour and the test
    // loads the sample with its spy already attached.
    WayPointTreeLoad() { m_bLoadOnSetUp = false; }
};

TEST_F(WayPointTreeLoad, LoadingAnnouncesNoRenameWritesNothingAndDrawsTheNamedGroups)
{
    // The spy is attached before the load, so any rename announced while loading is counted.
    QSignalSpy renamed(MessageHandler::getInstance(), &MessageHandler::changeWayPointsName);
    loadHarbour();
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(undoPackages(), 0u);
    EXPECT_EQ(object(UNCLASSIFIED_GROUP)[design::ENTITY_NAME].AsString(), "Unclassified");
    ASSERT_EQ(tree().topLevelItemCount(), 2);
    EXPECT_EQ(unclassified()->flags(), Qt::ItemFlags(41));
    EXPECT_FALSE(unclassified()->data(0, entitykind::DRAWER_ROLE).isValid());
    // The patrol group's flags differ from the unclassified group's, and only the patrol group
    // gets a lines drawer.
    EXPECT_EQ(patrol()->flags(), Qt::ItemFlags(43));
    ASSERT_NE(SceneWayPointTreeWidget::drawerOf(patrol()), nullptr);
    // The drawer holds one point, matching the group's single way point, WATCH.
    EXPECT_EQ(SceneWayPointTreeWidget::drawerOf(patrol())->GetPointCount(), 1u);
}

TEST_F(WayPointTree, AnnouncementsOfUnequalListsAndUnnamedGroupsStayInBounds)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // The lists hold 2, 1 and 3 entries. Only index 0 is present in all three, so QUAY alone is
    // added, after the existing WATCH.
    Q_EMIT bus->loadWayPoints(PATROL_GROUP, {entityOf(QUAY), entityOf(PIER)}, {QUAY}, {"a", "b", "c"});
    EXPECT_EQ(children(patrol()), (QList<unsigned int>{WATCH, QUAY})) << "only what all three lists describe";
    // 987654 is a group id with no record. Empty lists still create a third top-level group, which
    // takes the default name.
    Q_EMIT bus->loadWayPoints(987654, {}, {}, {});
    ASSERT_EQ(tree().topLevelItemCount(), 3);
    EXPECT_EQ(tree().topLevelItem(2)->text(0), "Way Points Group") << "a group without a record keeps a name";
    EXPECT_EQ(undoPackages(), 0u);
}

TEST_F(WayPointTree, RenamingAGroupAnnouncesOnlyAChangedName)
{
    QSignalSpy renamed(MessageHandler::getInstance(), &MessageHandler::changeWayPointsName);
    // Reapplying the same flags still changes the item, yet must announce nothing. Renaming the
    // unclassified group must announce nothing either.
    patrol()->setFlags(patrol()->flags());
    unclassified()->setText(0, "Loose");
    EXPECT_EQ(renamed.count(), 0) << "flags alone and the unclassified group announce nothing";
    patrol()->setText(0, "Night Watch");
    ASSERT_EQ(renamed.count(), 1);
    // The announcement's first argument is the group id. The new name is written to the group
    // record as one undo package.
    EXPECT_EQ(renamed.at(0).at(0).toUInt(), PATROL_GROUP);
    EXPECT_EQ(object(PATROL_GROUP)[design::ENTITY_NAME].AsString(), "Night Watch");
    EXPECT_EQ(undoPackages(), 1u);
    // An emptied name is refused: the item shows the name again, and nothing is announced.
    patrol()->setText(0, "");
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(patrol()->text(0), "Night Watch");
    EXPECT_EQ(object(PATROL_GROUP)[design::ENTITY_NAME].AsString(), "Night Watch");
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"A name cannot be empty."});
}

TEST_F(WayPointTree, TheMenuShowsTheEntriesOfWhatLiesUnderThePress)
{
    const struct {
        const char* what;
        QTreeWidgetItem* item;
        QStringList entries;
    } cases[] = {
        {"empty space", nullptr, {"Create Way Points Group"}},
        {"a group", patrol(), {"Delete Way Points Group"}},
        {"a way point", wayPoint(QUAY), {"Delete Entity", "Properties..."}},
    };
    for (const auto& c : cases) {
        pressOn(c.item, Qt::RightButton);
        // Only the last menu shown is compared, so each press is checked on its own.
        EXPECT_EQ(m_Dialogs.m_MenusShown.last(), c.entries) << c.what;
    }
    // The answer is set before the press. Choosing it adds a third group with the default name and
    // its own lines drawer.
    m_Dialogs.answerMenu({"Create Way Points Group"});
    pressOn(nullptr, Qt::RightButton);
    ASSERT_EQ(tree().topLevelItemCount(), 3);
    EXPECT_EQ(tree().topLevelItem(2)->text(0), "Way Points Group");
    EXPECT_NE(SceneWayPointTreeWidget::drawerOf(tree().topLevelItem(2)), nullptr);
}

TEST_F(WayPointTree, TheDeleteKeyDeletesWayPointsOrGroupsButNotAMixture)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // QUAY's entity id is read before any deletion removes its item.
    const unsigned int quay = entitykind::entityIdOf(wayPoint(QUAY));
    QSignalSpy points(bus, &MessageHandler::deleteCurrentItemSceneEntity);
    QSignalSpy groups(bus, &MessageHandler::deleteWaypointsInEntityManager);
    // The cases run in order on the same tree, and the spy counts add up across them. A mixed
    // selection deletes nothing. QUAY alone gives one point deletion. The group then adds a group
    // deletion, while the point count stays at 1.
    const struct {
        const char* what;
        QList<unsigned int> selected;
        int points;
        int groups;
    } cases[] = {
        {"a group and a way point", {PATROL_GROUP, QUAY}, 0, 0},
        {"way points only", {QUAY}, 1, 0},
        {"groups only", {PATROL_GROUP}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tree().clearSelection();
        for (unsigned int id : c.selected)
            (id == PATROL_GROUP ? patrol() : wayPoint(id))->setSelected(true);
        QTest::keyClick(&tree(), Qt::Key_Delete);
        EXPECT_EQ(points.count(), c.points);
        EXPECT_EQ(groups.count(), c.groups);
    }
    EXPECT_EQ(points.at(0).at(0).value<QList<unsigned int>>(), QList<unsigned int>{quay});
    EXPECT_EQ(groups.at(0).at(0).value<QList<unsigned int>>(), QList<unsigned int>{PATROL_GROUP});
    // With the patrol group and QUAY deleted, only the unclassified group remains, holding PIER.
    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(children(unclassified()), QList<unsigned int>{PIER});
}

TEST_F(WayPointTree, DraggingAWayPointMovesItAndSendsBothGroupsWholeLists)
{
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy reset(bus, &MessageHandler::resetWayPointsData);
    QSignalSpy lines(bus, &MessageHandler::updateWaypointLines);
    // Each case starts from the layout the previous case left behind.
    const struct {
        const char* what;
        unsigned int dragged;
        std::function<QPoint()> at;
        QList<unsigned int> unclassified;
        QList<unsigned int> patrol;
    } cases[] = {
        {"on itself", QUAY, [&] { return centreOf(wayPoint(QUAY)); }, {QUAY, PIER}, {WATCH}},
        {"on empty space", QUAY, [&] { return QPoint(5, tree().viewport()->height() - 5); }, {QUAY, PIER}, {WATCH}},
        {"on a point of another group", QUAY, [&] { return centreOf(wayPoint(WATCH)); }, {PIER}, {WATCH, QUAY}},
        {"on a group", PIER, [&] { return centreOf(patrol()); }, {}, {WATCH, QUAY, PIER}},
        {"on a point of its own group", PIER, [&] { return centreOf(wayPoint(WATCH)); }, {}, {WATCH, PIER, QUAY}},
    };
    // moves ends at 3, one for each of the last three cases. The existing count of line redraws
    // then expects 4: one each for cases 3 and 4, and two for case 5.
    int moves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This is worked out before the drop. When a case's expected lists equal the current
        // layout, the drop must move nothing. "on itself" and "on empty space" therefore leave
        // reset at 0.
        const bool moved = c.unclassified != children(unclassified()) || c.patrol != children(patrol());
        drop(dragOf(wayPoint(c.dragged)), c.at());
        EXPECT_EQ(children(unclassified()), c.unclassified);
        EXPECT_EQ(children(patrol()), c.patrol);
        moves += moved ? 1 : 0;
        EXPECT_EQ(reset.count(), moves);
    }
    // Each move redraws its named ends: the unclassified group has no lines, and a
    // move inside the patrol redraws it as source and as destination.
    EXPECT_EQ(lines.count(), moves + 1);
    EXPECT_EQ(SceneWayPointTreeWidget::drawerOf(patrol())->GetPointCount(), 3u);
    // The first reset comes from case 3. It carries the source group id and its remaining list,
    // then the destination id and its whole new list.
    const QList<QVariant> first = reset.at(0);
    EXPECT_EQ(first.at(0).toUInt(), UNCLASSIFIED_GROUP);
    EXPECT_EQ(first.at(1).value<QList<unsigned int>>(), QList<unsigned int>{PIER});
    EXPECT_EQ(first.at(2).toUInt(), PATROL_GROUP);
    EXPECT_EQ(first.at(3).value<QList<unsigned int>>(), (QList<unsigned int>{WATCH, QUAY}));
    // After the moves, the patrol record lists all three way points.
    EXPECT_EQ(object(PATROL_GROUP)[design::GROUP_WAY_POINTS].Size(), 3u);
}

TEST_F(WayPointTree, DropsOfGroupsAndForeignDragsMoveNothing)
{
    QSignalSpy reset(MessageHandler::getInstance(), &MessageHandler::resetWayPointsData);
    // Plain-text data that did not come from a tree.
    auto* foreign = new QMimeData();
    foreign->setText("Quay");
    drop(foreign, centreOf(patrol()));
    // A group dragged onto a way point.
    drop(dragOf(patrol()), centreOf(wayPoint(QUAY)));
    // The same way point dragged out of another tree.
    SceneWayPointTreeWidget other;
    auto* group = new QTreeWidgetItem(&other, {"Elsewhere"});
    group->addChild(entitykind::makeItem("Quay", entityOf(QUAY), QUAY));
    // The index is that of the first child of row 0 in the other tree. Its data names QUAY, but it
    // comes from a different widget.
    drop(other.model()->mimeData({other.model()->index(0, 0, other.model()->index(0, 0))}), centreOf(patrol()));
    // None of the three drops resets a group or changes the layout.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(children(unclassified()), (QList<unsigned int>{QUAY, PIER}));
    EXPECT_EQ(tree().topLevelItemCount(), 2);
}

TEST_F(WayPointTree, BattleModeHidesTheLinesAndTheViewsDeletionsAndMovesRedrawThem)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // The pointer stays valid only while the patrol item and its drawer exist.
    const SceneWayPointTreeWidget::LinesDrawer* lines = SceneWayPointTreeWidget::drawerOf(patrol());
    // Argument 1 hides the lines and 0 shows them again.
    Q_EMIT bus->switchToBattleSceneEntityMode(1);
    EXPECT_FALSE(lines->IsShown());
    Q_EMIT bus->switchToBattleSceneEntityMode(0);
    EXPECT_TRUE(lines->IsShown());

    QSignalSpy redraws(bus, &MessageHandler::updateWaypointLines);
    // Moving a way point that belongs to a group redraws once. An entity id that no item holds
    // redraws nothing.
    Q_EMIT bus->waypointPosChanged(entityOf(WATCH));
    EXPECT_EQ(redraws.count(), 1);
    Q_EMIT bus->waypointPosChanged(987654);
    EXPECT_EQ(redraws.count(), 1);
    // Deleting the entity in the editor removes its item from the patrol group and its point from
    // the drawer.
    Q_EMIT bus->deleteEntityFromEditor({{entityOf(WATCH), OBJECT_TYPE_WAY_POINT}});
    EXPECT_EQ(patrol()->childCount(), 0);
    EXPECT_EQ(lines->GetPointCount(), 0u);
}

} // namespace
} // namespace ns_zarn::test
