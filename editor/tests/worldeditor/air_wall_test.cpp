// Building an air wall click by click: each corner undoable while building, the finished wall one entity.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/sequencerecordcommandmanager.h"

#include <QSignalSpy>
#include <QTest>
#include <QVector2D>

namespace ns_zarn::test {
namespace {

// Each test starts with the Harbour scene shown and a wall already being built, so clicks in the
// view add corners.
class AirWallBuilding : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        // Building starts after the scene is loaded, so every test begins with a wall that has an
        // id but no corners.
        Q_EMIT MessageHandler::getInstance()->setBuildAirWallStatus(true);
    }

    // A crate dropped and placed at the pixel, as the typical road does.
    void PlaceCrate(const QPoint& pixel)
    {
        // The drop gives the view pixel as a global screen position, and the release at the same
        // pixel places the crate.
        Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(
            CRATE_PHOTO_GROUP, 12, m_View->mapToGlobal(pixel).x(), m_View->mapToGlobal(pixel).y());
        QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
    }

    // A press and release at one pixel, with no move between, adds one corner while building,
    // unless it repeats the previous spot.
    void Click(const QPoint& pixel)
    {
        QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
    }

    // Ctrl+Z and Ctrl+Y of the main window: one package of the current edit sphere.
    void Undo() { history().Undo(DataSphereManager::getInstance()->currentEditSphere(), 1); }
    // Both act on the current edit sphere. While a wall is being built, that is the sphere
    // recording its corners, so each step removes or restores one corner.
    void Redo() { history().Redo(DataSphereManager::getInstance()->currentEditSphere(), 1); }

    // The graphics id of the wall being built; design::NONE once building ends.
    unsigned int Wall() const { return general().airWallId(); }

    // Three distinct spots, so each click adds one corner.
    const QPoint m_Clicks[3] = {QPoint(60, 200), QPoint(160, 210), QPoint(260, 190)};
};

TEST_F(AirWallBuilding, CornersAreUndoneAndRedoneOneByOne)
{
    for (const QPoint& click : m_Clicks)
        Click(click);
    // Corners are kept both in the editor's list and in the wall's graphics object, and the two
    // have to stay in step.
    ASSERT_EQ(general().airWallPoints().size(), 3);
    ASSERT_EQ(graphics().GetAirWallPoints(Wall()).size(), 3u);
    const Vector3 second = general().airWallPoints().at(1);
    // While building, the edit sphere is the one recording the corners, which is why the undo and
    // redo below touch corners only.
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(),
              SingleInstanceCreator::creatorInstance()->seqRecordCmdManager()->currentRecordSphereID());
    screenshot("air_wall_1_three_corners");

    // Two undos from three corners leave 3 - 2 = 1.
    Undo();
    Undo();
    EXPECT_EQ(general().airWallPoints().size(), 1);
    EXPECT_EQ(graphics().GetAirWallPoints(Wall()).size(), 1u);
    screenshot("air_wall_2_two_undone");

    // One redo brings back the second corner at its clicked position, compared within a tolerance.
    Redo();
    ASSERT_EQ(general().airWallPoints().size(), 2);
    EXPECT_TRUE(NearlyEqual(general().airWallPoints().at(1), second)) << "the clicked position comes back";
    EXPECT_TRUE(NearlyEqual(graphics().GetAirWallPoints(Wall()).at(1), second));
    screenshot("air_wall_3_one_redone");
}

TEST_F(AirWallBuilding, TheFinishedWallIsOneEntityOfItsCornersUndoneAtOnce)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // An entity placed before the wall: the scene's sphere was made current then.
    Q_EMIT bus->setBuildAirWallStatus(false);
    // The crate records one package in the scene's sphere before building starts, so the finished
    // wall can be counted as exactly one more.
    PlaceCrate(QPoint(40, 40));
    ASSERT_EQ(undoPackages(), 1u);
    Q_EMIT bus->setBuildAirWallStatus(true);
    QSignalSpy placed(bus, &MessageHandler::dragEntityIntoEditor);
    QSignalSpy selected(bus, &MessageHandler::entitySelectedInSceneEditor);
    Click(m_Clicks[0]);
    // Four clicks give three corners, because the repeat adds nothing.
    Click(m_Clicks[0]); // the same spot again adds no corner
    Click(m_Clicks[1]);
    Click(m_Clicks[2]);
    const QList<Vector3> corners = general().airWallPoints();
    ASSERT_EQ(corners.size(), 3);
    const unsigned int wall = Wall();

    // Switching building off finishes the wall. It is announced once, with the name "Air Wall",
    // the graphics id and the stored object's id as the first three arguments.
    Q_EMIT bus->setBuildAirWallStatus(false);
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(placed.at(0).at(0).toString(), "Air Wall");
    EXPECT_EQ(placed.at(0).at(1).toUInt(), wall);
    const unsigned int objectId = placed.at(0).at(2).toUInt();
    // The stored object keeps the corners in the order they were clicked.
    const IObject& stored = object(objectId);
    EXPECT_EQ(stored.GetClass(), design::AIR_WALL);
    EXPECT_EQ(stored[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(OBJECT_TYPE_AIR_WALL));
    ASSERT_EQ(stored[design::AIR_WALL_POINTS].Size(), 3u);
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_TRUE(NearlyEqual(stored[design::AIR_WALL_POINTS][i].AsVector3(), corners.at(i)));
    // The wall is appended at the end of the scene's entity list and becomes the only selection,
    // reported by one signal.
    EXPECT_EQ(sceneEntities().back(), objectId);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{wall});
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(Wall(), design::NONE);
    EXPECT_TRUE(general().airWallPoints().isEmpty());
    // Crate and finished wall make two scene packages; the corner steps were recorded in the
    // building sphere and add none here.
    EXPECT_EQ(undoPackages(), 2u);
    screenshot("air_wall_4_finished");

    // The scene's sphere is current again, so one undo takes the whole wall away.
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), m_Sphere);
    // One undo takes away the stored object, the graphics object and the selection together.
    Undo();
    EXPECT_EQ(engine().GetIObjectPtr(objectId), nullptr);
    EXPECT_EQ(graphics().GetGraphicsObject(wall), nullptr);
    EXPECT_TRUE(general().selectedEntities().isEmpty());
}

// Clearing the scene while building stores the wall with the corners it has so far. It also ends
// building and sends one menu-status signal carrying false.
TEST_F(AirWallBuilding, ClearingTheSceneKeepsTheWallBuiltSoFar)
{
    Click(m_Clicks[0]);
    Click(m_Clicks[1]);
    QSignalSpy menu(MessageHandler::getInstance(), &MessageHandler::changeBuildAirWallMenuStatus);
    const size_t before = sceneEntities().size();
    Q_EMIT MessageHandler::getInstance()->clearedScene();
    EXPECT_EQ(sceneEntities().size(), before + 1);
    EXPECT_EQ(object(sceneEntities().back())[design::AIR_WALL_POINTS].Size(), 2u);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_FALSE(menu.at(0).at(0).toBool());
    EXPECT_FALSE(general().isBuildingAirWall());
    EXPECT_FALSE(engine().IsDataRecording()) << "the scene is cleared with recording off";
}

TEST_F(AirWallBuilding, AWallWithoutCornersIsNotKept)
{
    // The id is read first because Wall() returns design::NONE once building ends.
    const unsigned int wall = Wall();
    const size_t before = sceneEntities().size();
    // Finishing with no corners stores no entity, records no package and removes the wall's
    // graphics object.
    Q_EMIT MessageHandler::getInstance()->setBuildAirWallStatus(false);
    EXPECT_EQ(sceneEntities().size(), before);
    EXPECT_EQ(undoPackages(), 0u);
    EXPECT_EQ(graphics().GetGraphicsObject(wall), nullptr);
    EXPECT_TRUE(general().selectedEntities().isEmpty());
}

// Recorded steps from the bus change corners only when the sequence is named exactly "AirWall",
// the value is a QVector2D and a wall is being built.
TEST_F(AirWallBuilding, StepsOfOtherSequencesOrWithoutAWallChangeNothing)
{
    Click(m_Clicks[0]);
    MessageHandler* bus = MessageHandler::getInstance();
    const QVariant step = QVariant::fromValue(QVector2D(100.0f, 100.0f));
    // Names that differ in wording or in case are ignored.
    Q_EMIT bus->sequenceDatarecordUndoComplete(0, "Wall", step);
    Q_EMIT bus->sequecenDatarecordRedoComplete(0, "airwall", step);
    EXPECT_EQ(general().airWallPoints().size(), 1);
    // The right name with a value that is not a vector is ignored as well.
    Q_EMIT bus->sequecenDatarecordRedoComplete(0, "AirWall", QVariant(QStringLiteral("no position")));
    EXPECT_EQ(general().airWallPoints().size(), 1);

    // With building off, even well-formed steps add no corner and start no wall.
    Q_EMIT bus->setBuildAirWallStatus(false);
    Q_EMIT bus->sequenceDatarecordUndoComplete(0, "AirWall", step);
    Q_EMIT bus->sequecenDatarecordRedoComplete(0, "AirWall", step);
    EXPECT_TRUE(general().airWallPoints().isEmpty());
    EXPECT_EQ(Wall(), design::NONE);
}

// A drop while building is refused: no drag starts, the dragging dialog is told to hide once, and
// one warning is shown.
TEST_F(AirWallBuilding, ADropWhileBuildingIsRefused)
{
    QSignalSpy hidden(MessageHandler::getInstance(), &MessageHandler::hideDraggingDialog);
    Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(
        CRATE_PHOTO_GROUP, 12, m_View->mapToGlobal(QPoint(10, 10)).x(), m_View->mapToGlobal(QPoint(10, 10)).y());
    EXPECT_FALSE(general().isDraggingEntity());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages, QStringList{"Warning: Please stop airwall building."});
}

} // namespace
} // namespace ns_zarn::test
