// Moving, rotating and scaling the selection, writing it back in one package, and the operation modes.
#include "HarbourFixture.h"

#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace ns_zarn::test {
namespace {

// Each test starts with the view shown and Harbour loaded.
class Transform : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
    }

    // Reads the value from the object system, not from the graphics, so the checks see what was
    // written back.
    Vector3 stored(unsigned int objectId, ENUM_OBJECT_PROPERTY property) const
    {
        return object(objectId)[property].AsVector3();
    }
};

TEST_F(Transform, AMoveDragAlongYWritesEverySelectedPositionInOnePackage)
{
    const unsigned int crate = entityOf(CRATE);
    const unsigned int start = entityOf(START_POINT);
    const Vector3 crateBefore = stored(CRATE, design::POSITION);
    const Vector3 startBefore = stored(START_POINT, design::POSITION);
    // Ctrl clicks select the start point and then the crate, in that order.
    holdKey(Qt::Key_Control);
    leftClick(pixelOf(start));
    leftClick(pixelOf(crate));
    letGoKey(Qt::Key_Control);
    ASSERT_EQ(general().selectedEntities(), (QList<quint32>{start, crate}));
    m_View->switchToMoveMode();
    processEvents();
    const QPoint handle = pixelWithInfo("AXIS_Y");
    ASSERT_NE(handle.x(), -1);
    QSignalSpy changed(MessageHandler::getInstance(), &MessageHandler::entityPropertyChangedInEditor);

    // The drag moves 30 pixels up from the Y handle.
    leftDrag(handle, handle - QPoint(0, 30));
    const Vector3 crateAfter = stored(CRATE, design::POSITION);
    const Vector3 startAfter = stored(START_POINT, design::POSITION);
    EXPECT_GT(crateAfter.y, crateBefore.y + 0.1f) << "moved up along the Y axis";
    EXPECT_NEAR(crateAfter.x, crateBefore.x, 1e-3f);
    // Both selected entities move by the same amount.
    EXPECT_NEAR(startAfter.y - startBefore.y, crateAfter.y - crateBefore.y, 1e-3f) << "the whole selection moves";
    EXPECT_TRUE(NearlyEqual(crateAfter, graphics().GetObjectPosition(crate)));
    // Both positions are written in one undo package.
    EXPECT_EQ(undoPackages(), 1u);
    EXPECT_EQ(changed.count(), 0) << "two selected: the panels are not told";
    EXPECT_TRUE(general().pickedAxis().isEmpty());

    // Undoing that one package restores both positions.
    history().Undo(m_Sphere, 1);
    EXPECT_TRUE(NearlyEqual(stored(CRATE, design::POSITION), crateBefore));
    EXPECT_TRUE(NearlyEqual(stored(START_POINT, design::POSITION), startBefore));
}

TEST_F(Transform, WhatEachKindKeepsOfItsTransform)
{
    const unsigned int lamp = entityOf(LAMP);
    const unsigned int trigger = entityOf(TRIGGER);
    const Vector3 lampPosition = stored(LAMP, design::POSITION);
    // Set on the graphics only, so just the write calls below move it into the object system.
    graphics().SetObjectPosition(lamp, 1.0f, 5.0f, 1.0f);
    graphics().SetObjectRotation(trigger, Vector3(0.0f, 45.0f, 0.0f));
    select({lamp});
    general().writePositionToObjectSystem({lamp});
    EXPECT_TRUE(NearlyEqual(stored(LAMP, design::LIGHT_POSITION), Vector3(1.0f, 5.0f, 1.0f)));
    EXPECT_TRUE(object(LAMP).HaveProperty(design::LIGHT_DIRECTION));
    EXPECT_TRUE(NearlyEqual(stored(LAMP, design::POSITION), lampPosition)) << "a light keeps 2012 as it was";

    const size_t before = undoPackages();
    const Vector4 triggerTurn = object(TRIGGER)[design::ENTITY_ORIENTATION].AsVector4();
    // For a trigger the rotation write keeps the orientation and records one package for the
    // physics flag alone.
    general().writeRotationToObjectSystem({trigger});
    EXPECT_EQ(object(TRIGGER)[design::ENTITY_ORIENTATION].AsVector4().y, triggerTurn.y)
        << "a trigger's rotation is not stored";
    EXPECT_EQ(undoPackages(), before + 1) << "one package, of the runtime-physics switch alone";
    EXPECT_FALSE(object(TRIGGER)[design::ENTITY_RUNTIME_PHYSICS].AsBool());

    auto* shape = dynamic_cast<CollisionTrigger*>(graphics().GetGraphicsObject(trigger));
    ASSERT_NE(shape, nullptr);
    // The trigger's size set on its shape is what the scale write stores as the trigger size.
    shape->SetSize(Vector3(3.0f, 1.0f, 2.0f));
    general().writeScaleToObjectSystem({trigger});
    EXPECT_TRUE(NearlyEqual(stored(TRIGGER, design::TRIGGER_SIZE), Vector3(3.0f, 1.0f, 2.0f)));
}

TEST_F(Transform, AScaleWriteSkipsABattlePositionAndWritesTheRest)
{
    const unsigned int crate = entityOf(CRATE);
    const unsigned int start = entityOf(START_POINT);
    engine().DisableDataRecording();
    // Turned into a battle position with recording off, so it is skipped by the scale write below.
    object(START_POINT).SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_BATTLE_POSITION));
    engine().EnableDataRecording();
    graphics().SetObjectScale(crate, 2.5f);
    select({start, crate});
    QSignalSpy changed(MessageHandler::getInstance(), &MessageHandler::entityPropertyChangedInEditor);
    general().writeScaleToObjectSystem({start, crate});
    EXPECT_FLOAT_EQ(object(CRATE)[design::ENTITY_SCALE].AsReal(), 2.5f) << "written after the skipped one";
    EXPECT_FALSE(object(START_POINT).HaveProperty(design::ENTITY_SCALE));
    // One panel notification whose object argument is the first id in the list, the skipped start
    // point.
    ASSERT_EQ(changed.count(), 1) << "the scale write tells the panels whatever the selection's size";
    EXPECT_EQ(changed.at(0).at(1).toUInt(), START_POINT);
}

TEST_F(Transform, KeyDragsAndTheirAmounts)
{
    const unsigned int crate = entityOf(CRATE);
    const QPoint at = pixelOf(crate);
    leftClick(at);
    const float height = graphics().GetObjectPosition(crate).y;

    // The lift that an amount of 2.0 gives, in the library's units.
    const unsigned int reference = graphics().AddStartPoint();
    const float referenceHeight = graphics().GetObjectPosition(reference).y;
    graphics().MoveObject(reference, 2.0f);
    const float lift = graphics().GetObjectPosition(reference).y - referenceHeight;
    graphics().RemoveObject(reference);
    ASSERT_GT(lift, 0.0f);

    holdKey(Qt::Key_Shift);
    // The Shift drag goes 40 pixels up in 4 steps and must lift the crate by the measured amount
    // in all.
    leftDrag(at, at - QPoint(0, 40), 4);
    letGoKey(Qt::Key_Shift);
    EXPECT_NEAR(graphics().GetObjectPosition(crate).y - height, lift, 1e-3f) << "40 pixels up pass 2.0 in all";
    // The lift is written back to the stored position as well.
    EXPECT_NEAR(stored(CRATE, design::POSITION).y - height, lift, 1e-3f);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{crate}) << "the release selects nothing new";

    const size_t before = undoPackages();
    holdKey(Qt::Key_Control);
    holdKey(Qt::Key_Alt);
    // A Ctrl+Alt drag across the crate makes no band selection.
    leftDrag(at, at + QPoint(30, 0));
    EXPECT_TRUE(general().selectedEntities() == QList<quint32>{crate}) << "no band";
    letGoKey(Qt::Key_Alt);
    letGoKey(Qt::Key_Control);
    // Only requires that no package is lost; whether this drag writes one is left open.
    EXPECT_GE(undoPackages(), before);
}

TEST_F(Transform, SpaceStepsThroughTheModesOnlyWithASelection)
{
    QActionGroup* modes = general().operationModeGroup();
    ASSERT_EQ(modes->checkedAction(), modes->actions().at(0)) << "Select checked at the start";
    // Space does nothing while the selection is empty.
    QTest::keyClick(m_View, Qt::Key_Space);
    EXPECT_EQ(modes->checkedAction(), modes->actions().at(0)) << "nothing selected";
    select({entityOf(CRATE)});
    // With a selection, each Space checks the next mode action, wrapping from the last back to the
    // first.
    const int expected[] = {1, 2, 3, 0};
    for (int index : expected) {
        QTest::keyClick(m_View, Qt::Key_Space);
        EXPECT_EQ(modes->checkedAction(), modes->actions().at(index));
    }
    // After the full cycle the editor is in select mode and the graphics axis mode follows it.
    EXPECT_TRUE(general().isSelectMode());
    EXPECT_FALSE(general().isScaleMode());
    EXPECT_EQ(graphics().GetAxisActionMode(), AXIS_ACTION_SELECT);
    // The bus signal switches to rotate mode and the axis mode follows.
    Q_EMIT MessageHandler::getInstance()->showRotateEntityMode();
    EXPECT_TRUE(general().isRotateMode());
    EXPECT_FALSE(general().isSelectMode());
    EXPECT_EQ(graphics().GetAxisActionMode(), AXIS_ACTION_ROTATE);
}

TEST_F(Transform, AModeChosenInTheMenuReplacesTheToolBarsMode)
{
    const unsigned int crate = entityOf(CRATE);
    select({crate});
    // The tool bar sets the mode without checking the menu's entry, which stays at Select.
    Q_EMIT MessageHandler::getInstance()->showMoveEntityMode();
    // Checking the menu's third entry switches to rotate, replacing move.
    general().operationModeGroup()->actions().at(2)->setChecked(true);
    EXPECT_TRUE(general().isRotateMode());
    EXPECT_FALSE(general().isMoveMode()) << "one mode at a time";
    processEvents();
    const QPoint handle = pixelWithInfo("AXIS_Y");
    ASSERT_NE(handle.x(), -1);
    const Vector3 position = graphics().GetObjectPosition(crate);
    const Vector4 orientation = graphics().GetObjectOritention(crate);

    // In rotate mode a sideways drag on the Y handle turns the crate without moving it.
    leftDrag(handle, handle + QPoint(40, 0));
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(crate), position)) << "the drag turns, it does not move";
    const Vector4 turned = graphics().GetObjectOritention(crate);
    // The sum of absolute component differences between the orientations before and after.
    const float change = std::abs(turned.x - orientation.x) + std::abs(turned.y - orientation.y) +
                         std::abs(turned.z - orientation.z) + std::abs(turned.w - orientation.w);
    EXPECT_GT(change, 1e-3f) << "it turns";
}

TEST_F(Transform, PanelEditsMoveTheOneSelectedEntity)
{
    const unsigned int crate = entityOf(CRATE);
    // With nothing selected, a panel position change writes nothing.
    Q_EMIT MessageHandler::getInstance()->sceneEntityPositionChanged(1.0, 2.0, 3.0);
    EXPECT_EQ(undoPackages(), 0u) << "nothing selected";
    select({crate});
    Q_EMIT MessageHandler::getInstance()->sceneEntityPositionChanged(1.0, 2.0, 3.0);
    EXPECT_TRUE(NearlyEqual(stored(CRATE, design::POSITION), Vector3(1.0f, 2.0f, 3.0f)));
    Q_EMIT MessageHandler::getInstance()->sceneEntityScaleValueChange(0.5);
    EXPECT_FLOAT_EQ(object(CRATE)[design::ENTITY_SCALE].AsReal(), 0.5f);
    // The position and the scale edits each make one undo package.
    EXPECT_EQ(undoPackages(), 2u);
}

} // namespace
} // namespace ns_zarn::test
