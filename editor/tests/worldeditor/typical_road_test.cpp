// The typical road through the editor: open the sample, load its scene, drop a model, undo and redo it.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "GraphicsObject.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "app/veltanesandboxwidget.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace ns_zarn::test {
namespace {

using TypicalRoad = HarbourFixture;

TEST_F(TypicalRoad, ADroppedModelIsPlacedUndoneAndRedone)
{
    // The main window carries the undo and redo shortcuts; the pictures are of the
    // view the test drives (the workspace shows a view of its own).
    VeltaneSandBoxWidget mainWindow(nullptr);
    // Only the main window receives the key clicks below.
    mainWindow.show();
    showView();
    // The pictures are numbered in the order the road is walked.
    screenshot("typical_road_1_project_open");

    loadHarbour();
    // Counted before the drop so exactly one added entity can be checked.
    const size_t entitiesBefore = sceneEntities().size();
    screenshot("typical_road_2_scene_loaded");

    MessageHandler* bus = MessageHandler::getInstance();
    // The drop is reported on dragEntityIntoEditor: argument 0 is the name and argument 2 the new
    // object id.
    QSignalSpy placed(bus, &MessageHandler::dragEntityIntoEditor);
    const QPoint dropPixel(100, 190);
    // The drop pixel is given in view coordinates and turned into screen coordinates, as
    // dropResourceIntoEditor is sent here.
    Q_EMIT bus->dropResourceIntoEditor(CRATE_PHOTO_GROUP, 12, m_View->mapToGlobal(dropPixel).x(),
                                       m_View->mapToGlobal(dropPixel).y());
    // A drop only starts dragging a graphics entity. Nothing is placed until the mouse is
    // released.
    ASSERT_TRUE(general().isDraggingEntity());
    const unsigned int entity = general().dragEntityId();
    ASSERT_NE(entity, design::NONE);
    EXPECT_EQ(placed.count(), 0) << "no object before the release";
    screenshot("typical_road_3_model_dragged");

    // Releasing at the same pixel places the entity. Its shown position is read at once to compare
    // with the stored one.
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, dropPixel);
    const Vector3 placedAt = graphics().GetObjectPosition(entity);
    ASSERT_EQ(placed.count(), 1);
    // The object id differs from the graphics id held in entity.
    const unsigned int objectId = placed.at(0).at(2).toUInt();
    EXPECT_EQ(placed.at(0).at(0).toString(), "Crate") << "the group name up to its first slash";
    EXPECT_EQ(object(objectId).GetClass(), design::SCENE_ENTITY);
    const std::vector<unsigned int> entities = sceneEntities();
    ASSERT_EQ(entities.size(), entitiesBefore + 1);
    EXPECT_EQ(entities.back(), objectId);
    // The placement is one undo package, in the sphere being edited.
    EXPECT_EQ(undoPackages(), 1u);
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), m_Sphere);
    EXPECT_TRUE(NearlyEqual(object(objectId)[design::POSITION].AsVector3(), placedAt));
    screenshot("typical_road_4_model_placed");

    QSignalSpy deleted(bus, &MessageHandler::entityDeleteByRedoUndoOperation);
    QSignalSpy removed(bus, &MessageHandler::deleteEntityFromEditor);
    // Ctrl+Z reports the deleted object ids at argument 1, and tells the editor each graphics id
    // with its kind.
    QTest::keyClick(&mainWindow, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).value<QList<unsigned int>>(), QList<unsigned int>{objectId});
    EXPECT_EQ(graphics().GetGraphicsObject(entity), nullptr);
    ASSERT_EQ(removed.count(), 1);
    const auto removedKinds = removed.at(0).at(0).value<QHash<unsigned int, ENUM_OBJECT_TYPE>>();
    EXPECT_EQ(removedKinds, (QHash<unsigned int, ENUM_OBJECT_TYPE>{{entity, OBJECT_TYPE_MESH}}));
    // The engine object is gone too, not just its picture, and the scene list is back to its old
    // size.
    EXPECT_EQ(engine().GetIObjectPtr(objectId), nullptr);
    EXPECT_EQ(sceneEntities().size(), entitiesBefore);
    EXPECT_EQ(entityOf(objectId), design::NONE);
    screenshot("typical_road_5_undone");

    QSignalSpy created(bus, &MessageHandler::entityCreateByRedoUndoOperation);
    // Ctrl+Y recreates the object. It gets a new graphics id, so it is looked up again through
    // entityOf.
    QTest::keyClick(&mainWindow, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(created.count(), 1);
    const unsigned int rebuilt = entityOf(objectId);
    ASSERT_NE(rebuilt, design::NONE);
    ASSERT_NE(graphics().GetGraphicsObject(rebuilt), nullptr);
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(rebuilt), placedAt));
    // The rebuilt entity records the model group, not the photo group the drop named.
    EXPECT_EQ(general().entityResources().value(rebuilt), CRATE_MODEL_GROUP);
    // It comes back at the end of the scene list, where it was placed.
    EXPECT_EQ(sceneEntities().back(), objectId);
    screenshot("typical_road_6_redone");
}

} // namespace
} // namespace ns_zarn::test
