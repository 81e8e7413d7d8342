// Step-by-step sequences: their sphere, their steps through undo and redo, and their end.
#include "UndoEngineFixture.h"
#include "redoundomanager/sequencedatarecord.h"
#include "redoundomanager/sequencerecordcommandmanager.h"

#include <QSignalSpy>
#include <QVector2D>

#include <memory>

namespace ns_zarn {
namespace {

// TearDown destroys the manager before the base teardown runs; the last test shows that this
// destruction removes the manager's command from the history.
class SequenceRecords : public test::UndoEngineFixture {
protected:
    void TearDown() override
    {
        m_Sequences.reset();
        UndoEngineFixture::TearDown();
    }

    MessageHandler* bus() { return MessageHandler::getInstance(); }

    // The sequence's current sphere is passed to Record, so each step lands in that sphere rather
    // than in the fixture's m_Sphere.
    void Step(const QVariant& value)
    {
        Record([&] { m_Sequences->appendDataRecord(value); }, m_Sequences->currentRecordSphereID());
    }

    // Every test gets a fresh manager with no sequence open, so its current sphere starts as
    // NO_SPHERE.
    std::unique_ptr<SequenceRecordCommandManager> m_Sequences = std::make_unique<SequenceRecordCommandManager>();
};

// The first beginDataRecord makes the "SequenceDataCommand" sphere, makes it the current edit
// sphere and announces that once. A second beginDataRecord while a sequence is open keeps the same
// sphere.
TEST_F(SequenceRecords, OpeningMakesTheSequenceSphereCurrentOnce)
{
    QSignalSpy announced(bus(), &MessageHandler::undoRedoSphereIDChanged);
    EXPECT_EQ(m_Sequences->currentRecordSphereID(), SequenceRecordCommandManager::NO_SPHERE);
    m_Sequences->beginDataRecord("AirWall");
    const unsigned int sphere = m_Sequences->currentRecordSphereID();
    ASSERT_NE(sphere, SequenceRecordCommandManager::NO_SPHERE);
    EXPECT_EQ(m_History.GetSphereName(sphere), "SequenceDataCommand");
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), sphere);
    EXPECT_EQ(announced.count(), 1);

    // The current sphere is moved away first, to show that the second beginDataRecord does not
    // take it back.
    DataSphereManager::getInstance()->setCurrentEditSphere(m_Sphere);
    m_Sequences->beginDataRecord("Other");
    EXPECT_EQ(m_Sequences->currentRecordSphereID(), sphere);
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), m_Sphere);
}

// After the steps (1,2) and then (3,4), undoing one step reports "AirWall" with (3,4). The redo
// that follows reports exactly the same arguments.
TEST_F(SequenceRecords, UndoAndRedoHandTheSameStepBack)
{
    m_Sequences->beginDataRecord("AirWall");
    const unsigned int sphere = m_Sequences->currentRecordSphereID();
    Step(QVector2D(1, 2));
    Step(QVector2D(3, 4));
    QSignalSpy undone(bus(), &MessageHandler::sequenceDatarecordUndoComplete);
    QSignalSpy redone(bus(), &MessageHandler::sequecenDatarecordRedoComplete);

    m_History.Undo(sphere, 1);
    m_History.Redo(sphere, 1);

    ASSERT_EQ(undone.count(), 1);
    ASSERT_EQ(redone.count(), 1);
    EXPECT_EQ(undone.at(0).at(1).toString(), "AirWall");
    EXPECT_EQ(undone.at(0).at(2).value<QVector2D>(), QVector2D(3, 4));
    EXPECT_EQ(redone.at(0), undone.at(0));
    EXPECT_NE(undone.at(0).at(0).toUInt(), 0xFFFFFFFFu);
}

// Without a beginDataRecord, an appended step leaves no package in the default sphere.
TEST_F(SequenceRecords, StepsWithoutAnOpenSequenceAreIgnored)
{
    Record([&] { m_Sequences->appendDataRecord(QVector2D(5, 6)); });
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
}

// endDataRecord empties the sphere and deletes its command. The next beginDataRecord hands out the
// same sphere id again.
TEST_F(SequenceRecords, EndingDropsTheStepsAndTheCommandAndReusesTheSphere)
{
    m_Sequences->beginDataRecord("AirWall");
    const unsigned int sphere = m_Sequences->currentRecordSphereID();
    Step(QVector2D(1, 2));
    Step(QVector2D(3, 4));
    // The command id is read from the sphere's first package, so the test can check afterwards
    // that the command is gone.
    const unsigned int command = m_History.GetPackageData(sphere).front()->GetCommandId();

    m_Sequences->endDataRecord();

    EXPECT_TRUE(m_History.GetUndoPackageNames(sphere).empty());
    EXPECT_EQ(m_History.GetCommand(command), nullptr);
    EXPECT_EQ(m_Sequences->currentRecordSphereID(), SequenceRecordCommandManager::NO_SPHERE);
    // The current edit sphere keeps naming the dropped sphere until someone sets another.
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), sphere);

    m_Sequences->beginDataRecord("AirWall");
    EXPECT_EQ(m_Sequences->currentRecordSphereID(), sphere);
}

TEST_F(SequenceRecords, ManagerGoingAwayTakesItsCommandOutOfTheHistory)
{
    m_Sequences->beginDataRecord("AirWall");
    const unsigned int sphere = m_Sequences->currentRecordSphereID();
    Step(QVector2D(1, 2));
    const unsigned int command = m_History.GetPackageData(sphere).front()->GetCommandId();

    m_Sequences.reset();

    EXPECT_EQ(m_History.GetCommand(command), nullptr);
    EXPECT_TRUE(m_History.GetUndoPackageNames(sphere).empty());
}

// A lone record returns the undo and redo values exactly as they were set. CompareRecord is false
// even against a fresh record, and the record never reports itself as disused.
TEST(SequenceDataRecordAlone, NeverCollidesAndIsNeverDisused)
{
    SequenceDataRecord first;
    SequenceDataRecord second;
    first.setUndoRecordData(1);
    first.setRedoRecordData(2);
    QVariant undo;
    QVariant redo;
    first.getUndoRecord(undo);
    first.getRedoRecord(redo);
    EXPECT_EQ(undo, QVariant(1));
    EXPECT_EQ(redo, QVariant(2));
    EXPECT_FALSE(first.CompareRecord(&second));
    EXPECT_FALSE(first.IsDisused());
    EXPECT_EQ(first.GetVeltaneClassName(), "SequenceDataRecord");
}

} // namespace
} // namespace ns_zarn
