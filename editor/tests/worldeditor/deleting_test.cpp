// Deleting entities: the Delete key's one package, the lists and properties that name them, and resource deletions.
#include "HarbourFixture.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace ns_zarn::test {
namespace {

// The harbour scene is shown and loaded before each deletion test.
class Deleting : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
    }

    // Reports whether the object id is among the scene's entity ids.
    bool inScene(unsigned int objectId) const
    {
        const std::vector<unsigned int> ids = sceneEntities();
        return std::find(ids.begin(), ids.end(), objectId) != ids.end();
    }

    // A second mesh of the crate's model group, placed like a dropped one.
    unsigned int placeCrate(const QPoint& pixel)
    {
        // The drop signal takes global screen coordinates, so the view pixel is mapped first. The
        // group and resource pair is the same one passed to deleteEntityByResourceID further down.
        const QPoint global = m_View->mapToGlobal(pixel);
        Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(CRATE_PHOTO_GROUP, 12, global.x(), global.y());
        // The dragged entity's id is read before the release, because the release ends the drag
        // and places the entity.
        const unsigned int placed = general().dragEntityId();
        QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
        return placed;
    }
};

TEST_F(Deleting, DeleteWithNothingSelectedDoesNothing)
{
    QSignalSpy deleted(MessageHandler::getInstance(), &MessageHandler::deleteEntityFromEditor);
    // Neither the Delete key nor the toolbar's delete signal may delete anything or record a
    // package when nothing is selected.
    QTest::keyClick(m_View, Qt::Key_Delete);
    Q_EMIT MessageHandler::getInstance()->toolBarDeleteSelectedEntityTriggered();
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(undoPackages(), 0u);
}

TEST_F(Deleting, ThreeMeshesLeaveInOnePackageThatUndoBringsBack)
{
    const unsigned int second = placeCrate(QPoint(60, 200));
    const unsigned int third = placeCrate(QPoint(260, 200));
    const unsigned int secondObject = general().entityObjects().objectOf(second);
    const unsigned int thirdObject = general().entityObjects().objectOf(third);
    // The package count is taken after the crates have been placed, so only the deletion's package
    // is compared.
    const size_t before = undoPackages();
    const QList<quint32> meshes{entityOf(CRATE), second, third};
    general().selectEntitiesInSceneEntityManager(meshes);
    QSignalSpy deleted(MessageHandler::getInstance(), &MessageHandler::deleteEntityFromEditor);

    QTest::keyClick(m_View, Qt::Key_Delete);
    EXPECT_EQ(undoPackages(), before + 1);
    ASSERT_EQ(deleted.count(), 1);
    // The table maps entity ids to kinds. OBJECT_TYPE_LIGHT is the default for a missing key, so a
    // missing mesh fails the check.
    const auto table = deleted.at(0).at(0).value<QHash<unsigned int, ENUM_OBJECT_TYPE>>();
    EXPECT_EQ(table.size(), 3);
    for (quint32 mesh : meshes)
        EXPECT_EQ(table.value(mesh, OBJECT_TYPE_LIGHT), OBJECT_TYPE_MESH);
    EXPECT_TRUE(general().selectedEntities().isEmpty());
    for (unsigned int objectId : {CRATE, secondObject, thirdObject}) {
        EXPECT_EQ(engine().GetIObjectPtr(objectId), nullptr);
        EXPECT_FALSE(inScene(objectId));
    }
    EXPECT_EQ(graphics().GetGraphicsObject(second), nullptr);

    // Undoing one package brings back all three objects. Events are processed so their entities
    // are shown again before entityOf is asked.
    history().Undo(m_Sphere, 1);
    processEvents();
    for (unsigned int objectId : {CRATE, secondObject, thirdObject}) {
        EXPECT_NE(engine().GetIObjectPtr(objectId), nullptr);
        EXPECT_TRUE(inScene(objectId));
        EXPECT_NE(entityOf(objectId), design::NONE) << "shown again";
    }
}

TEST_F(Deleting, TheShownCameraTheDefaultStartPointAndAWayPoint)
{
    const unsigned int camera = entityOf(CAMERA);
    general().selectEntitiesInSceneEntityManager({camera});
    ASSERT_EQ(general().currentCameraId(), camera);
    auto* shown = dynamic_cast<CameraObject*>(graphics().GetGraphicsObject(camera));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->IsCameraViewShown());
    const unsigned int quay = entityOf(100011);
    // The camera, the default start point and a way point are deleted together in one emission.
    Q_EMIT MessageHandler::getInstance()->deleteCurrentItemSceneEntity({camera, entityOf(START_POINT), quay});
    EXPECT_EQ(general().currentCameraId(), design::NONE);
    EXPECT_FALSE(object(SCENE).HaveProperty(design::SCENE_DEFAULT_START_POINT));
    // Of the unclassified group's way points, only 100012 remains after 100011 is deleted.
    const VeltaneObjectProperty& unclassified = object(UNCLASSIFIED_GROUP)[design::GROUP_WAY_POINTS];
    ASSERT_EQ(unclassified.Size(), 1u);
    EXPECT_EQ(unclassified[0].AsUint32(), 100012u);
    EXPECT_EQ(undoPackages(), 1u) << "the list's deletion is one package";
}

TEST_F(Deleting, ATriggerWithoutGameRecordIsStillDestroyed)
{
    // The sample's game data lists no trigger record.
    QSignalSpy scripts(&general(), &GeneralImpliment::deleteScript);
    general().selectEntitiesInSceneEntityManager({entityOf(TRIGGER)});
    general().deleteSelectEntity();
    EXPECT_EQ(scripts.count(), 0);
    EXPECT_EQ(engine().GetIObjectPtr(TRIGGER), nullptr);
    EXPECT_FALSE(inScene(TRIGGER));
    EXPECT_EQ(undoPackages(), 1u);
}

TEST_F(Deleting, AResourceDeletionLeavesNoPackageThatActsOnWhatItDestroyed)
{
    // An older package of the same sphere that changes the crate.
    general().selectEntitiesInSceneEntityManager({entityOf(CRATE)});
    // Scaling the crate and then placing a crate give at least two older packages of the same
    // sphere.
    Q_EMIT MessageHandler::getInstance()->sceneEntityScaleValueChange(2.0);
    const unsigned int placed = placeCrate(QPoint(60, 200));
    const unsigned int loaded = entityOf(CRATE);
    ASSERT_GE(undoPackages(), 2u);
    QSignalSpy deleted(MessageHandler::getInstance(), &MessageHandler::deleteEntityFromEditor);

    // Deleting by resource removes every entity made from that model group, both the placed crate
    // and the loaded one.
    Q_EMIT MessageHandler::getInstance()->deleteEntityByResourceID(CRATE_PHOTO_GROUP, 12);
    // The entity lists are told at once, as of a deletion in the view.
    ASSERT_EQ(deleted.count(), 1);
    const auto table = deleted.at(0).at(0).value<QHash<unsigned int, ENUM_OBJECT_TYPE>>();
    EXPECT_EQ(table, (QHash<unsigned int, ENUM_OBJECT_TYPE>{{placed, OBJECT_TYPE_MESH}, {loaded, OBJECT_TYPE_MESH}}));
    EXPECT_EQ(graphics().GetGraphicsObject(placed), nullptr);
    EXPECT_EQ(engine().GetIObjectPtr(CRATE), nullptr) << "the loaded crate came from the same model group";
    EXPECT_FALSE(inScene(CRATE));
    // The resource deletion is not recorded and empties the sphere's history. An undo afterwards
    // has nothing to restore, and recording is back on.
    EXPECT_EQ(undoPackages(), 0u) << "the sphere's history ends at an unrecorded deletion";
    history().Undo(m_Sphere, 1);
    EXPECT_EQ(engine().GetIObjectPtr(CRATE), nullptr);
    EXPECT_TRUE(engine().IsDataRecording());
}

} // namespace
} // namespace ns_zarn::test
