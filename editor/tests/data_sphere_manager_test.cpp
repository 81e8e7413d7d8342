// The sphere registry: scopes, the operation stack and the reports after a package.
#include "EditorTestEnvironment.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace ns_zarn {
namespace {

using IdList = QList<unsigned int>;

// Each test reaches the sphere manager and the bus through getInstance.
class DataSphereRegistry : public ::testing::Test {
protected:
    // Both singletons are destroyed after every test. Registered spheres, the operation stack and
    // any lambdas a test connected to the bus therefore do not reach the next test; Qt drops a
    // connection when its sender is deleted.
    void TearDown() override
    {
        DataSphereManager::destroyInstance();
        MessageHandler::destroyInstance();
    }

    DataSphereManager& spheres() { return *DataSphereManager::getInstance(); }
    MessageHandler* bus() { return MessageHandler::getInstance(); }
};

TEST_F(DataSphereRegistry, ContentPackagesReportDeletionsThenCreationsOnce)
{
    spheres().registerSphere(4, CONTENT_SPHERE);
    QSignalSpy created(bus(), &MessageHandler::entityCreateByRedoUndoOperation);
    QSignalSpy deleted(bus(), &MessageHandler::entityDeleteByRedoUndoOperation);
    QList<QString> order;
    // The two lambdas record the order in which the two signals arrive, which the spies alone
    // cannot show.
    QObject::connect(bus(), &MessageHandler::entityCreateByRedoUndoOperation, [&] { order << "created"; });
    QObject::connect(bus(), &MessageHandler::entityDeleteByRedoUndoOperation, [&] { order << "deleted"; });

    // A package that re-creates one object and destroys two, the destruction last.
    spheres().objectCreateComplete(4, 100);
    spheres().objectDeleteComplete(4, 200);
    spheres().objectDeleteComplete(4, 201);
    // Ends the package. The deletions come out first as one signal with both ids in the order they
    // were reported, then the creation as a second signal, though the creation was recorded first.
    // Argument 0 of each signal is the sphere.
    spheres().operationComplete();

    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(deleted.at(0).at(1).value<IdList>(), (IdList{200, 201}));
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(1).value<IdList>(), (IdList{100}));
    EXPECT_EQ(order, (QList<QString>{"deleted", "created"}));

    // Nothing is carried into the next package.
    spheres().operationComplete();
    // The second completion had nothing recorded, so neither count grows.
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(created.count(), 1);
}

TEST_F(DataSphereRegistry, ObjectsOfASphereWithoutKindAreNeverCarriedOver)
{
    QSignalSpy deleted(bus(), &MessageHandler::entityDeleteByRedoUndoOperation);
    // Deletions are switched on, so the only reason sphere 9's deletion goes unreported is that
    // the sphere has no kind.
    spheres().enableDeleteObjectOperation(true);
    spheres().objectDeleteComplete(9, 300); // sphere 9 has no kind
    spheres().operationComplete();
    EXPECT_EQ(deleted.count(), 0);

    spheres().registerSphere(4, CONTENT_SPHERE);
    spheres().objectDeleteComplete(4, 301);
    spheres().operationComplete();
    ASSERT_EQ(deleted.count(), 1);
    // Only 301 is reported: 300 was dropped, not held back for a later package.
    EXPECT_EQ(deleted.at(0).at(1).value<IdList>(), (IdList{301}));
}

TEST_F(DataSphereRegistry, TreePackagesReportTheirFirstScenes)
{
    spheres().registerSphere(2, TREE_SPHERE);
    QSignalSpy sceneCreated(bus(), &MessageHandler::sceneCreateByUndoRedoOperation);
    QSignalSpy sceneDeleted(bus(), &MessageHandler::sceneDeleteByRedoUndoOperation);
    QSignalSpy entities(bus(), &MessageHandler::entityDeleteByRedoUndoOperation);

    spheres().objectDeleteComplete(2, 70);
    spheres().objectDeleteComplete(2, 71);
    spheres().objectCreateComplete(2, 80);
    // A tree sphere reports only the first id of each kind (70, not 71) as a scene, in argument 0,
    // and no entity signal.
    spheres().operationComplete();

    ASSERT_EQ(sceneDeleted.count(), 1);
    EXPECT_EQ(sceneDeleted.at(0).at(0).toUInt(), 70u);
    ASSERT_EQ(sceneCreated.count(), 1);
    EXPECT_EQ(sceneCreated.at(0).at(0).toUInt(), 80u);
    EXPECT_EQ(entities.count(), 0);
}

TEST_F(DataSphereRegistry, SwitchedOffOperationsAreForgottenUnreported)
{
    spheres().registerSphere(4, CONTENT_SPHERE);
    QSignalSpy created(bus(), &MessageHandler::entityCreateByRedoUndoOperation);
    spheres().objectCreateComplete(4, 5);
    // Switched off after the creation was recorded but before its package ended. The recorded
    // creation is dropped, and the second completion reports nothing either.
    spheres().enableCreateObjectOperation(false);
    spheres().operationComplete();
    spheres().operationComplete();
    EXPECT_EQ(created.count(), 0);
}

TEST_F(DataSphereRegistry, ValueChangesReachTheViewsUnlessTheSphereIsATree)
{
    spheres().registerSphere(2, TREE_SPHERE);
    spheres().registerSphere(4, CONTENT_SPHERE);
    QSignalSpy changed(bus(), &MessageHandler::entityObjectValueChanged);
    // Any property value serves; only how the change is routed is checked.
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(2012);

    spheres().objectValueChanged(4, 10, property, 1.0f, 2.0f);
    spheres().objectValueChanged(77, 11, property, 1.0f, 2.0f); // never registered
    // Two reports come out of three changes: the content sphere's and the unregistered sphere's.
    // The tree sphere's change is not forwarded. Argument 0 is the object, 1 the property and 3
    // the new value.
    spheres().objectValueChanged(2, 12, property, 1.0f, 2.0f);

    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toUInt(), 10u);
    EXPECT_EQ(changed.at(0).at(1).value<ENUM_OBJECT_PROPERTY>(), property);
    EXPECT_EQ(changed.at(0).at(3).toFloat(), 2.0f);
    EXPECT_EQ(changed.at(1).at(0).toUInt(), 11u);
}

TEST_F(DataSphereRegistry, ArrayEditsAreForwardedWithTheirSphere)
{
    QSignalSpy cleared(bus(), &MessageHandler::clearArrayCompleteByRedoUndoOperation);
    QSignalSpy inserted(bus(), &MessageHandler::insertArrayCompleteByRedoUndoOperation);
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(2005);
    // Sphere 3 was never registered, yet both edits are forwarded, the sphere in argument 0 and
    // the object in argument 1.
    spheres().ClearArrayComplete(3, 40, property, nullptr);
    spheres().InsertArrayComplete(3, 41, property);
    ASSERT_EQ(cleared.count(), 1);
    EXPECT_EQ(cleared.at(0).at(0).toUInt(), 3u);
    EXPECT_EQ(cleared.at(0).at(1).toUInt(), 40u);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toUInt(), 41u);
}

TEST_F(DataSphereRegistry, CurrentEditSphereIsAnnounced)
{
    QSignalSpy announced(bus(), &MessageHandler::undoRedoSphereIDChanged);
    EXPECT_EQ(spheres().currentEditSphere(), DataSphereManager::NO_SPHERE);
    // Setting the edit sphere announces it once on the bus, in argument 0.
    spheres().setCurrentEditSphere(6);
    EXPECT_EQ(spheres().currentEditSphere(), 6u);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toUInt(), 6u);
}

TEST_F(DataSphereRegistry, PopOperationTakesOnlyTheCurrentSphereFromTheTop)
{
    EXPECT_EQ(spheres().popOperation(), DataSphereManager::NO_SPHERE); // empty stack

    spheres().setCurrentEditSphere(5);
    // The stack is now 5 then 8, with 8 on top. A pop takes the top only while it is the current
    // sphere; otherwise it returns NO_SPHERE and leaves the stack untouched, which is why 8 can
    // still be taken once it becomes current.
    spheres().pushOperation(5);
    spheres().pushOperation(8);
    EXPECT_EQ(spheres().popOperation(), DataSphereManager::NO_SPHERE); // 8 is not current
    spheres().setCurrentEditSphere(8);
    EXPECT_EQ(spheres().popOperation(), 8u);
    EXPECT_EQ(spheres().popOperation(), DataSphereManager::NO_SPHERE);
    spheres().setCurrentEditSphere(5);
    EXPECT_EQ(spheres().popOperation(), 5u);
}

TEST_F(DataSphereRegistry, SphereObjectsArePairsRemovedAltogether)
{
    spheres().appendSphereObject(1, 10);
    // The same pair is appended twice. The single removal below takes both copies, leaving only 11
    // in sphere 1, and sphere 2's pair with the same object stays.
    spheres().appendSphereObject(1, 10);
    spheres().appendSphereObject(1, 11);
    spheres().appendSphereObject(2, 10);
    spheres().removeSphereObject(1, 10);
    EXPECT_EQ(spheres().sphereObjects(1), (IdList{11}));
    EXPECT_EQ(spheres().sphereObjects(2), (IdList{10}));
    spheres().registerSphere(1, TREE_SPHERE);
    // Unregistering sphere 1 leaves its object pairs in place.
    spheres().unRegisterSphere(1);
    EXPECT_EQ(spheres().sphereObjects(1), (IdList{11}));
}

} // namespace
} // namespace ns_zarn
