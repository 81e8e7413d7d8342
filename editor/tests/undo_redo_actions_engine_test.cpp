// Cancel and Retracement of the main window: one package each, and their enabling.
#include "MainWindowFixture.h"
#include "VeltaneDataLogSystem.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include <string>

namespace ns_zarn {
namespace {

// A record that counts how often it was undone and redone.
class CountedRecord : public DataRecord {
public:
    // The record holds no data: combining does nothing, and comparing always answers false, so
    // these overrides never match one CountedRecord with another.
    void CombineRecord(DataRecord*&) override {}
    const std::string& GetVeltaneClassName() const override { return NAME; }
    bool CompareRecord(const DataRecord*) const override { return false; }
    bool IsDisused() const override { return false; }

    static inline const std::string NAME = "CountedRecord";
};

// Undo and Redo only bump counters, so the tests can tell how many history steps actually reached
// this command.
class CountingCommand : public RecordCommand {
public:
    void Undo(DataRecord*) override { ++m_Undone; }
    void Redo(DataRecord*) override { ++m_Redone; }
    // AddPackages allocates each record with new, which matches the delete here; the caller's
    // pointer is nulled after it.
    void DestroyData(DataRecord*& record) override
    {
        delete record;
        record = nullptr;
    }

    int m_Undone = 0;
    int m_Redone = 0;
};

class UndoRedoActions : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The command must be registered before AddPackages stamps its id on records, and the
        // sphere registered here is where AddPackages records unless m_Sphere is swapped.
        History().ResigsterCommand(&m_Command);
        m_Sphere = History().ResigsterSphere("scene");
        // Both actions are looked up by object name. Only BothStartDisabled asserts that they are
        // non-null; the other tests dereference them directly.
        m_Cancel = action("actionCancel");
        m_Retracement = action("actionRetracement");
    }

    void TearDown() override
    {
        History().ClearAll(); // records go before their command
        // This undoes SetUp's registration. m_Command is a member and goes away with the fixture.
        History().UnregisterCommand(m_Command.GetCommandId());
        MainWindowFixture::TearDown();
    }

    static VeltaneDataLogSystem& History() { return *VeltaneDataLogSystem::GetSingletonPtr(); }

    // Each pass is one Begin/Add/End bracket, so AddPackages(3) makes three one-record packages
    // named "edit". m_Sphere is read at EndRecord, which lets the scope test send a package
    // elsewhere.
    void AddPackages(int count)
    {
        for (int i = 0; i < count; ++i) {
            History().BeginRecord();
            auto* record = new CountedRecord();
            record->SetCommandId(m_Command.GetCommandId());
            History().AddRecord(record);
            History().EndRecord(m_Sphere, "edit");
        }
    }

    void MakeCurrent(unsigned int sphere) { DataSphereManager::getInstance()->setCurrentEditSphere(sphere); }
    // The slot is called by name instead of through the action, so it runs even while the action
    // is disabled. invokeMethod answers false if the window has no such slot, which fails the
    // test.
    void Invoke(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(m_Window.get(), slot)); }

    CountingCommand m_Command;
    unsigned int m_Sphere = 0;
    QAction* m_Cancel = nullptr;
    QAction* m_Retracement = nullptr;
};

TEST_F(UndoRedoActions, BothStartDisabled)
{
    ASSERT_NE(m_Cancel, nullptr);
    ASSERT_NE(m_Retracement, nullptr);
    EXPECT_FALSE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());
    EXPECT_EQ(m_Cancel->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(m_Retracement->shortcut(), QKeySequence("Ctrl+Y"));
}

TEST_F(UndoRedoActions, OnePackageIsUndoneAndRedoneWithTheActionsSwapping)
{
    AddPackages(1);
    MakeCurrent(m_Sphere);
    ASSERT_TRUE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());

    // With a single package, one undo empties the undo list and fills the redo list, so the two
    // actions swap.
    m_Cancel->trigger();
    EXPECT_EQ(m_Command.m_Undone, 1);
    EXPECT_FALSE(m_Cancel->isEnabled());
    EXPECT_TRUE(m_Retracement->isEnabled());

    m_Retracement->trigger();
    EXPECT_EQ(m_Command.m_Redone, 1);
    EXPECT_TRUE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());
}

// Edits recorded while the scope is already current (a move, an adder, a deletion)
// enable Undo at once; edits of another scope do not; a new edit after an undo drops
// the redo tail and so disables Redo.
TEST_F(UndoRedoActions, EveryRecordedPackageOfTheCurrentScopeRefreshesTheActions)
{
    const unsigned int other = History().ResigsterSphere("other scene");
    MakeCurrent(m_Sphere);
    ASSERT_FALSE(m_Cancel->isEnabled());

    const unsigned int current = m_Sphere;
    // m_Sphere is swapped so this package lands in "other" while the first sphere stays current;
    // it is restored before the next package.
    m_Sphere = other;
    AddPackages(1);
    EXPECT_FALSE(m_Cancel->isEnabled());
    m_Sphere = current;

    AddPackages(1);
    EXPECT_TRUE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());

    m_Cancel->trigger();
    EXPECT_FALSE(m_Cancel->isEnabled());
    EXPECT_TRUE(m_Retracement->isEnabled());

    AddPackages(1);
    EXPECT_TRUE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());
    // TearDown unregisters only the command, so the test drops the sphere it added itself.
    History().UnregisterSphere(other);
}

TEST_F(UndoRedoActions, CancelStaysEnabledUntilTheLastPackage)
{
    AddPackages(3);
    MakeCurrent(m_Sphere);
    // Cancel must stay enabled while packages remain. After press 2, m_Undone is 2 and one package
    // is left, so Cancel is enabled; after press 3 none are left.
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(m_Cancel->isEnabled()) << press;
        m_Cancel->trigger();
        EXPECT_EQ(m_Command.m_Undone, press);
        EXPECT_EQ(m_Cancel->isEnabled(), press < 3);
    }
}

TEST_F(UndoRedoActions, AnnouncedSphereWithOnlyRedoPackagesResetsTheEditorView)
{
    AddPackages(2);
    // Both packages are undone before the sphere becomes current, so only the redo list is filled.
    // The spy is made afterwards so it counts only the reset sent by MakeCurrent, whose first
    // argument is the sphere id.
    History().Undo(m_Sphere, 2);
    QSignalSpy reset(MessageHandler::getInstance(), &MessageHandler::resetEditorUIRefreshParameters);

    MakeCurrent(m_Sphere);

    EXPECT_FALSE(m_Cancel->isEnabled());
    EXPECT_TRUE(m_Retracement->isEnabled());
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).toUInt(), m_Sphere);
}

TEST_F(UndoRedoActions, SpheresTheHistoryDoesNotHoldHaveNothingToStep)
{
    AddPackages(1);
    QSignalSpy reset(MessageHandler::getInstance(), &MessageHandler::resetEditorUIRefreshParameters);
    // Neither sphere's history has anything to step. The slots are called directly to show they
    // leave the package in m_Sphere untouched, and the spy expects two resets over the two passes.
    for (unsigned int sphere : {DataSphereManager::NO_SPHERE, 999u}) {
        SCOPED_TRACE(sphere);
        MakeCurrent(sphere);
        EXPECT_FALSE(m_Cancel->isEnabled());
        EXPECT_FALSE(m_Retracement->isEnabled());
        Invoke("on_actionCancel_triggered");
        Invoke("on_actionRetracement_triggered");
    }
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(m_Command.m_Undone, 0);
    EXPECT_EQ(m_Command.m_Redone, 0);
    EXPECT_EQ(History().GetUndoPackageNames(m_Sphere).size(), 1u);
}

TEST_F(UndoRedoActions, EmptyListsLeaveTheActionsAlone)
{
    // m_Sphere is current but holds no packages, so both slots find nothing to step.
    MakeCurrent(m_Sphere);
    Invoke("on_actionCancel_triggered");
    Invoke("on_actionRetracement_triggered");
    EXPECT_FALSE(m_Cancel->isEnabled());
    EXPECT_FALSE(m_Retracement->isEnabled());
}

} // namespace
} // namespace ns_zarn
