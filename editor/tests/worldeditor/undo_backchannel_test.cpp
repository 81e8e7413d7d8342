// Undo and redo reaching the world editor: graphics objects follow the objects that undo changed, made or destroyed.
#include "HarbourFixture.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "StringHelper.h"
#include "messagehandler/messagehandler.h"

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>

namespace ns_zarn::test {
namespace {

// The payload of deleteEntityFromEditor: graphics id to kind.
using KindTable = QHash<unsigned int, ENUM_OBJECT_TYPE>;

// Fixture with the harbour scene loaded. Record wraps every change made in edit between
// BeginRecord and EndRecord into one package on m_Sphere, and Undo and Redo move that sphere by
// one step.
class UndoBackChannel : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        loadHarbour();
    }

    void Record(const std::function<void()>& edit)
    {
        history().BeginRecord();
        edit();
        history().EndRecord(m_Sphere, StringHelper::BLANK);
    }
    void Undo() { history().Undo(m_Sphere, 1); }
    void Redo() { history().Redo(m_Sphere, 1); }

    // Builds an engine object with recording off so its creation is no undo step. Each test that
    // uses it brings it to the editor itself, through a signal or a call.
    unsigned int NewEntity(unsigned int kind, const Vector3& position)
    {
        engine().DisableDataRecording();
        IObject& entity = engine().CreateIObject(design::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
        entity.SetProperty(design::ENTITY_KIND, kind);
        entity.SetProperty(design::POSITION, position);
        engine().EnableDataRecording();
        return entity.GetId();
    }

    // The process-wide message bus the editor listens on.
    MessageHandler* m_Bus = MessageHandler::getInstance();
};

TEST_F(UndoBackChannel, PositionsAndOrientationsFollowTheRestoredValues)
{
    const unsigned int crate = entityOf(CRATE);
    const Vector3 before = graphics().GetObjectPosition(crate);
    const Vector3 moved(5.0f, 0.5f, -5.0f);
    // A quarter turn about y, written (x, y, z, w): 0.7071068 is both the sine and cosine of 45
    // degrees.
    const Vector4 turned(0.0f, 0.7071068f, 0.0f, 0.7071068f);
    // Selected first so the checks after undo can see that the selection and gizmo stay.
    m_View->selectAndFocusEntity(crate);
    // The graphics take the new values first, as a drag in the view would. The record then stores
    // the same values, so data and picture agree before undoing.
    graphics().SetObjectPosition(crate, moved);
    graphics().SetObjectOritention(crate, turned);
    Record([&] {
        object(CRATE).SetProperty(design::POSITION, moved);
        object(CRATE).SetProperty(design::ENTITY_ORIENTATION, turned);
    });

    Undo();
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(crate), before));
    // A w of 1 is no rotation, the orientation the crate had.
    EXPECT_FLOAT_EQ(graphics().GetObjectOritention(crate).w, 1.0f);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{crate});
    EXPECT_TRUE(graphics().IsObjectAxisShown()) << "the gizmo follows the selected entity";
    Redo();
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(crate), moved));
    EXPECT_NEAR(graphics().GetObjectOritention(crate).y, turned.y, 1e-5f);
}

TEST_F(UndoBackChannel, ScalesChangeByTheirRatioOrAreSetWhenThereIsNone)
{
    // Record changes the stored scale from 1.5 to 3. The shown scale is then set to 6 outside the
    // record.
    const unsigned int crate = entityOf(CRATE); // stored scale 1.5
    Record([&] { object(CRATE).SetProperty(design::ENTITY_SCALE, 3.0f); });
    graphics().SetObjectScale(crate, 6.0f);
    Undo();
    // Undo multiplies the shown 6 by old over new, 1.5 / 3 = 0.5, giving 3.
    EXPECT_FLOAT_EQ(graphics().GetObjectScale(crate), 3.0f) << "the ratio 1.5 / 3 applied to the shown scale";

    // Each unusable old scale is written without recording, then a recorded change to 2 is undone
    // back to it. Redo cannot form a ratio from 0, infinity or NaN, so the shown 5 is replaced by
    // 2 outright.
    for (const float broken : {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        // Names the failing value in the output, since the loop runs one check for three inputs.
        SCOPED_TRACE(broken);
        engine().DisableDataRecording();
        object(CRATE).SetProperty(design::ENTITY_SCALE, broken);
        engine().EnableDataRecording();
        Record([&] { object(CRATE).SetProperty(design::ENTITY_SCALE, 2.0f); });
        Undo();
        graphics().SetObjectScale(crate, 5.0f);
        Redo();
        EXPECT_FLOAT_EQ(graphics().GetObjectScale(crate), 2.0f) << "no ratio to an old scale of that value";
    }
}

TEST_F(UndoBackChannel, ReCreatedEntitiesAreRebuiltPastAWayPointGroup)
{
    const unsigned int first = NewEntity(OBJECT_TYPE_START_POINT, Vector3(1.0f, 0.0f, 1.0f));
    const unsigned int second = NewEntity(OBJECT_TYPE_TRIGGER, Vector3(2.0f, 0.0f, 2.0f));
    QSignalSpy placed(m_Bus, &MessageHandler::dragEntityIntoEditor);
    // The group id between the two entities must not stop the second one from being rebuilt.
    // Exactly two placements are expected, in list order.
    Q_EMIT m_Bus->entityCreateByRedoUndoOperation(m_Sphere, {first, UNCLASSIFIED_GROUP, second});
    ASSERT_EQ(placed.count(), 2);
    EXPECT_EQ(placed.at(0).at(2).toUInt(), first);
    EXPECT_EQ(placed.at(1).at(2).toUInt(), second);
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(entityOf(second)), Vector3(2.0f, 0.0f, 2.0f)));
}

TEST_F(UndoBackChannel, DestroyedEntitiesAreRemovedButWayPointsLeaveWithTheirList)
{
    const unsigned int quay = 100011;
    const unsigned int wayPoint = entityOf(quay);
    const unsigned int camera = entityOf(CAMERA);
    QSignalSpy removed(m_Bus, &MessageHandler::deleteEntityFromEditor);
    // The list holds the quay way point, the camera and an id no object has. Only the camera is
    // reported removed, and it is no longer the current camera.
    Q_EMIT m_Bus->entityDeleteByRedoUndoOperation(m_Sphere, {quay, CAMERA, 4000000u});
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<KindTable>(), (KindTable{{camera, OBJECT_TYPE_CAMERA}}));
    EXPECT_EQ(general().currentCameraId(), design::NONE);
    // The way point keeps its graphics object and its entity mapping.
    EXPECT_NE(graphics().GetGraphicsObject(wayPoint), nullptr);
    EXPECT_EQ(entityOf(quay), wayPoint);
}

TEST_F(UndoBackChannel, AWayPointListClearedAndRefilledByUndo)
{
    const unsigned int quay = 100011;
    const unsigned int pier = 100012;
    const unsigned int quayEntity = entityOf(quay);
    const unsigned int pierEntity = entityOf(pier);
    QSignalSpy removed(m_Bus, &MessageHandler::deleteEntityFromEditor);
    // loadWayPoints carries the group's graphics ids at argument 1 and its object ids at argument
    // 2.
    QSignalSpy listed(m_Bus, &MessageHandler::loadWayPoints);
    // Clearing the group's array is recorded as one package. Nothing is reported removed while
    // recording.
    Record([&] { object(UNCLASSIFIED_GROUP).ClearArray(design::GROUP_WAY_POINTS); });

    // The list comes back: the way points still shown keep their graphics objects.
    Undo();
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.at(0).at(1).value<QList<unsigned int>>(), (QList<unsigned int>{quayEntity, pierEntity}));

    // Redo clears the list again. Both way points are then removed in one report, with their
    // mappings.
    Redo();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<KindTable>(),
              (KindTable{{quayEntity, OBJECT_TYPE_WAY_POINT}, {pierEntity, OBJECT_TYPE_WAY_POINT}}));
    EXPECT_EQ(graphics().GetGraphicsObject(quayEntity), nullptr);
    EXPECT_EQ(entityOf(pier), design::NONE);

    // The object engine may put the elements back one by one: each report lists the group.
    Undo();
    // At least two reports, since the elements may come back one at a time. The last one names the
    // full list.
    ASSERT_GE(listed.count(), 2);
    EXPECT_EQ(listed.last().at(2).value<QList<unsigned int>>(), (QList<unsigned int>{quay, pier}));
    EXPECT_NE(entityOf(pier), design::NONE);
    // The pier is rebuilt at its stored position.
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(entityOf(pier)), Vector3(-2.0f, 0.0f, 7.0f)));
}

TEST_F(UndoBackChannel, StepsOfOtherSpheresOrWithoutASceneAreDropped)
{
    const unsigned int crate = entityOf(CRATE);
    QSignalSpy removed(m_Bus, &MessageHandler::deleteEntityFromEditor);
    // Sphere m_Sphere + 1 is not the one edited, so the step is ignored and the crate stays shown.
    Q_EMIT m_Bus->entityDeleteByRedoUndoOperation(m_Sphere + 1, {CRATE});
    EXPECT_EQ(removed.count(), 0);
    EXPECT_NE(graphics().GetGraphicsObject(crate), nullptr);

    // After the scene is cleared, even a step of the right sphere places nothing.
    Q_EMIT m_Bus->clearedScene();
    QSignalSpy placed(m_Bus, &MessageHandler::dragEntityIntoEditor);
    Q_EMIT m_Bus->entityCreateByRedoUndoOperation(m_Sphere, {CRATE});
    EXPECT_EQ(placed.count(), 0);
}

TEST_F(UndoBackChannel, UnknownObjectsHaveNoEntity)
{
    // An id the scene has no object for maps to NONE. A scene object maps to its graphics id.
    EXPECT_EQ(general().getEntityIdByObjectId(4000000u), design::NONE);
    EXPECT_EQ(general().getEntityIdByObjectId(CRATE), entityOf(CRATE));
    // A change of an object the view does not show moves nothing.
    const Vector3 crate = graphics().GetObjectPosition(entityOf(CRATE));
    Q_EMIT m_Bus->entityObjectValueChanged(4000000u, design::POSITION, QVariant::fromValue(Vector3::ZERO),
                                           QVariant::fromValue(Vector3(9.0f, 9.0f, 9.0f)));
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(entityOf(CRATE)), crate));
}

TEST_F(UndoBackChannel, BattleEntitiesComeBackAsCamerasAndPositionCircles)
{
    // Two battle objects made with recording off. The camera gets its fov and mode the same way
    // before the editor sees it.
    const unsigned int camera = NewEntity(OBJECT_TYPE_CAMERA, Vector3(1.0f, 2.0f, 3.0f));
    const unsigned int circle = NewEntity(OBJECT_TYPE_BATTLE_POSITION, Vector3(4.0f, 0.0f, 4.0f));
    engine().DisableDataRecording();
    object(camera).SetProperty(design::CAMERA_FOV, 35.0f);
    object(camera).SetProperty(design::CAMERA_MODE, 0x10002u);
    engine().EnableDataRecording();
    const unsigned int sceneCamera = general().currentCameraId();
    QSignalSpy added(m_Bus, &MessageHandler::battleEntityAddToBattleScene);

    // Battle entities are kept apart from the scene's: their graphics ids come from
    // battleEntityObjects, not from entityOf.
    general().addEntityToBattleByRedoUndoOperation({camera, circle});
    ASSERT_EQ(added.count(), 2);
    const unsigned int cameraEntity = general().battleEntityObjects().entityOf(camera);
    auto* shown = dynamic_cast<CameraObject*>(graphics().GetGraphicsObject(cameraEntity));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsCameraViewShown());
    EXPECT_FLOAT_EQ(shown->GetFov(), 35.0f);
    // m_CameraMode is compared with the value the camera shows, not with the stored mode.
    EXPECT_EQ(shown->m_CameraMode, 2);
    EXPECT_EQ(graphics().GetGraphicsObject(general().battleEntityObjects().entityOf(circle))->GetType(),
              OBJECT_TYPE_BATTLE_POSITION);
    // Adding a battle camera leaves the scene's current camera as it was.
    EXPECT_EQ(general().currentCameraId(), sceneCamera);

    QSignalSpy removed(m_Bus, &MessageHandler::deleteEntityFromEditor);
    // CRATE belongs to the common scene, so only the battle camera is reported removed.
    general().deleteEntityFromBattleByRedoUndoOperation({camera, CRATE});
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<KindTable>().keys(), QList<unsigned int>{cameraEntity});
    EXPECT_NE(entityOf(CRATE), design::NONE) << "the common scene is left alone";
}

} // namespace
} // namespace ns_zarn::test
