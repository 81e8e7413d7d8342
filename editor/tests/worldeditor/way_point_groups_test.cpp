// Way-point group edits from the way-point tree: renaming, re-ordering and deleting groups, each one package.
#include "HarbourFixture.h"

#include "GraphicsRoot.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

// Each test starts from the base fixture's setup, then shows the view and loads the harbour, so
// the group and way-point ids below name objects of the loaded scene.
class WayPointGroups : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
    }
    // Reads the group's way-point list in its stored order, so the comparisons check the order as
    // well as which points are there.
    QList<unsigned int> wayPoints(unsigned int group) const
    {
        QList<unsigned int> ids;
        const VeltaneObjectProperty& list = object(group)[design::GROUP_WAY_POINTS];
        for (auto it = list.Begin(); it != list.End(); ++it)
            ids.append(it->AsUint32());
        return ids;
    }
};

// From the expectations below, Quay and Pier start in the unclassified group (in that order) and
// Watch in the patrol group.
constexpr unsigned int QUAY = 100011;
constexpr unsigned int PIER = 100012;
constexpr unsigned int WATCH = 100013;

TEST_F(WayPointGroups, RenamingAndReorderingAreOnePackageEach)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // A rename of id 0 must add no undo package: after it and the real rename the count is 1.
    Q_EMIT bus->changeWayPointsName(0, "Nothing");
    Q_EMIT bus->changeWayPointsName(PATROL_GROUP, "Night Watch");
    EXPECT_EQ(object(PATROL_GROUP)[design::ENTITY_NAME].AsString(), "Night Watch");
    EXPECT_EQ(undoPackages(), 1u);

    // Pier, the last of the unclassified group, dragged to the front of the patrol.
    Q_EMIT bus->resetWayPointsData(UNCLASSIFIED_GROUP, {QUAY}, PATROL_GROUP, {PIER, WATCH});
    EXPECT_EQ(wayPoints(UNCLASSIFIED_GROUP), QList<unsigned int>{QUAY});
    EXPECT_EQ(wayPoints(PATROL_GROUP), (QList<unsigned int>{PIER, WATCH}));
    // A move between two groups is a single package, the second one.
    EXPECT_EQ(undoPackages(), 2u);
    // Source and target are the same group here, so only the order changes, and this is the third
    // package.
    Q_EMIT bus->resetWayPointsData(PATROL_GROUP, {PIER, WATCH}, PATROL_GROUP, {WATCH, PIER});
    EXPECT_EQ(wayPoints(PATROL_GROUP), (QList<unsigned int>{WATCH, PIER})) << "the drop list remains";

    // Undoing the three packages in reverse order puts Pier back at the end of the unclassified
    // group and the name back to "Patrol".
    history().Undo(m_Sphere, 3);
    EXPECT_EQ(wayPoints(UNCLASSIFIED_GROUP), (QList<unsigned int>{QUAY, PIER}));
    EXPECT_EQ(object(PATROL_GROUP)[design::ENTITY_NAME].AsString(), "Patrol");
}

TEST_F(WayPointGroups, DeletingTwoGroupsTakesTheirWayPointsInOnePackage)
{
    const unsigned int quay = entityOf(QUAY);
    Q_EMIT MessageHandler::getInstance()->deleteWaypointsInEntityManager({UNCLASSIFIED_GROUP, PATROL_GROUP});
    EXPECT_FALSE(object(SCENE).HaveProperty(design::SCENE_UNCLASSIFIED_GROUP));
    EXPECT_EQ(object(SCENE)[design::SCENE_WAY_POINT_GROUPS].Size(), 0u);
    for (unsigned int id : {UNCLASSIFIED_GROUP, PATROL_GROUP, QUAY, PIER, WATCH})
        EXPECT_EQ(engine().GetIObjectPtr(id), nullptr) << id;
    EXPECT_EQ(graphics().GetGraphicsObject(quay), nullptr);
    EXPECT_EQ(entityOf(WATCH), design::NONE);
    // Both groups and all five way points go in a single package.
    EXPECT_EQ(undoPackages(), 1u);
}

} // namespace
} // namespace ns_zarn::test

namespace ns_zarn::test {
namespace {

using WayPointLinesFromTheTree = WayPointGroups;

TEST_F(WayPointLinesFromTheTree, TheDrawerGetsThePointsOfTheCommonSceneAndFollowsTheSceneMode)
{
    // The drawer travels through the bus as a void pointer inside a QVariant.
    GraphicsRoot::WaypointLinesDrawer drawer(&graphics());
    const QVariant carried = QVariant::fromValue(static_cast<void*>(&drawer));
    MessageHandler* bus = MessageHandler::getInstance();
    const struct {
        const char* what;
        std::vector<unsigned int> points;
        size_t drawn;
    } cases[] = {
        {"the patrol's points", {entityOf(QUAY), entityOf(PIER), entityOf(WATCH)}, 3},
        {"ids the scene does not know are left out", {entityOf(QUAY), 987654, entityOf(WATCH)}, 2},
        {"no points", {}, 0},
    };
    for (const auto& c : cases) {
        Q_EMIT bus->updateWaypointLines(carried, c.points);
        // Each case traces the drawn count: three known entities give 3; the unknown id 987654
        // drops one, giving 2; an empty list gives 0.
        EXPECT_EQ(drawer.GetPointCount(), c.drawn) << c.what;
    }
    Q_EMIT bus->updateWaypointLinesAfterSwitchSceneMode(1, carried);
    EXPECT_FALSE(drawer.IsShown()) << "battle mode hides the lines";
    Q_EMIT bus->updateWaypointLinesAfterSwitchSceneMode(0, carried);
    EXPECT_TRUE(drawer.IsShown());
    // Neither call carries a drawer, so the drawer is still shown from mode 0 above.
    Q_EMIT bus->updateWaypointLines(QVariant(), {entityOf(QUAY)});
    Q_EMIT bus->updateWaypointLinesAfterSwitchSceneMode(1, QVariant());
    EXPECT_TRUE(drawer.IsShown()) << "an empty variant carries no drawer";
}

} // namespace
} // namespace ns_zarn::test
