// Tests of the undo history: packing, merging, undo and redo.
#include "DataRecordPackage.h"
#include "DataRecordPacker.h"
#include "RecordCommandManager.h"
#include "TestRecords.h"
#include "VeltaneDataLogSystem.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {

using Lines = std::vector<std::string>;

// Fixture with one history, two commands that log into m_Log, and the sphere "scene". m_Log is
// declared first so that it outlives the commands and the history, whose records write to it when
// they are destroyed.
class UndoHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_History.Initialize();
        // Records carry these ids, and the history reaches a command only through the id its
        // records carry.
        m_First = m_History.ResigsterCommand(&m_CommandA);
        m_Second = m_History.ResigsterCommand(&m_CommandB);
        // The sphere that most tests pack into.
        m_Sphere = m_History.ResigsterSphere("scene");
    }
    void TearDown() override
    {
        m_History.Uninitialize(); // destroys what is left through the commands
    }

    void Record(uint32_t command, const std::string& target, int from, int to)
    {
        // The history takes the raw record and the test never deletes it. When the record ends,
        // its destructor adds a "destroy ..." line to m_Log.
        m_History.AddRecord(new TestRecord(m_Log, command, target, from, to));
    }

    // One bracket changing target from -> to, packed as name.
    void Edit(const std::string& name, const std::string& target, int from, int to)
    {
        // A bracket of its own, so each Edit makes a separate package and never merges with the
        // Edit before it.
        m_History.BeginRecord();
        Record(m_First, target, from, to);
        m_History.EndRecord(m_Sphere, name);
    }

    Lines TakeLog()
    {
        Lines taken;
        // Swapping leaves m_Log empty, so the next check sees only the lines logged since this
        // call.
        taken.swap(m_Log);
        return taken;
    }

    Lines m_Log;
    TestCommand m_CommandA{m_Log, "A"};
    TestCommand m_CommandB{m_Log, "B"};
    // Declared after the commands so that it is destroyed before them. TearDown has already
    // emptied it while the commands still existed.
    VeltaneDataLogSystem m_History;
    uint32_t m_First = 0;
    uint32_t m_Second = 0;
    uint32_t m_Sphere = 0;
};

// Colliding records of one command merge; the package undoes in reverse order
// of first arrival and redoes in order of last change.
TEST_F(UndoHistoryTest, MergeRulesAndPackageOrders)
{
    m_History.BeginRecord();
    Record(m_First, "a", 1, 2);
    Record(m_First, "b", 5, 6);
    Record(m_First, "a", 2, 3);  // merges into the first record
    Record(m_Second, "a", 7, 8); // another command: never merged
    Record(m_First, "c", 4, 9);
    Record(m_First, "c", 9, 4); // merges into a record that changes nothing
    // A merged newer record is destroyed at once through its command ("A destroys", then the
    // record's own line). The record it merged into stays until packing.
    EXPECT_EQ(TakeLog(), (Lines{"A destroys", "destroy a 2->3", "A destroys", "destroy c 9->4"}));
    m_History.EndRecord(m_Sphere, "edit");
    // Only at packing is c, now 4->4, seen as disused and destroyed. It is never stored.
    EXPECT_EQ(TakeLog(), (Lines{"A destroys", "destroy c 4->4"}));

    m_History.Undo(m_Sphere, 1);
    // Each command's hook runs once around the run, in ascending id order. Records undo in reverse
    // order of first arrival: B's a (fourth), then b (second), then a (first, merged to 1->3).
    EXPECT_EQ(TakeLog(), (Lines{"A preundo 0", "B preundo 0", "B undo a 7->8", "A undo b 5->6", "A undo a 1->3",
                                "A undone 1", "B undone 1"}));
    m_History.Redo(m_Sphere, 1);
    // Redo follows the order of last change: b changed at its second arrival, a at its merge, and
    // B's a last.
    EXPECT_EQ(TakeLog(), (Lines{"A preredo", "B preredo", "A redo b 5->6", "A redo a 1->3", "B redo a 7->8", "A redone",
                                "B redone"}));
}

TEST_F(UndoHistoryTest, NestedBracketsPackOnTheOutermostSphere)
{
    const uint32_t other = m_History.ResigsterSphere("other");
    m_History.BeginRecord();
    m_History.BeginRecord();
    Record(m_First, "a", 1, 2);
    // The inner EndRecord's sphere is ignored. The bracket stays open, and the outer EndRecord
    // decides where the package goes.
    m_History.EndRecord(other, "P");
    EXPECT_TRUE(m_History.IsRecording());
    m_History.EndRecord(m_Sphere, "Q");
    EXPECT_FALSE(m_History.IsRecording());
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (Lines{"Q"}));
    EXPECT_TRUE(m_History.GetUndoPackageNames(other).empty());
    EXPECT_EQ(m_History.GetSphereName(other), "other");
    m_History.RenameSphere(other, "renamed");
    EXPECT_EQ(m_History.GetSphereName(other), "renamed");

    // Records that merge away leave nothing to push: cursor and redo tail stay.
    m_History.Undo(m_Sphere, 1);
    m_History.BeginRecord();
    Record(m_First, "z", 1, 2);
    // Merges z to 1->1, which is disused and destroyed when packed, so no package is made.
    Record(m_First, "z", 2, 1);
    m_History.EndRecord(m_Sphere, "nothing");
    EXPECT_EQ(m_History.GetRedoPackageNames(m_Sphere), (Lines{"Q"}));
}

TEST_F(UndoHistoryTest, UndoAndRedoByCountWithCursorAndRedoTail)
{
    Edit("one", "a", 0, 1);
    Edit("two", "a", 1, 2);
    Edit("three", "a", 2, 3);
    TakeLog();
    // The undo names list the newest package first, and the redo names list the next one to redo
    // first.
    m_History.Undo(m_Sphere, 2);
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (Lines{"one"}));
    EXPECT_EQ(m_History.GetRedoPackageNames(m_Sphere), (Lines{"two", "three"}));
    m_History.Undo(m_Sphere, 5); // more than there is
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
    TakeLog();
    m_History.Undo(m_Sphere, 1); // nothing left: no hook, no listener
    // A count of zero also produces no hooks.
    m_History.Undo(m_Sphere, 0);
    EXPECT_TRUE(TakeLog().empty());

    m_History.Redo(m_Sphere, 2);
    // The command hooks wrap both redone packages once. The packages redo oldest first.
    EXPECT_EQ(TakeLog(), (Lines{"A preredo", "B preredo", "A redo a 0->1", "A redo a 1->2", "A redone", "B redone"}));
    EXPECT_EQ(m_History.GetRedoPackageNames(m_Sphere), (Lines{"three"}));
    EXPECT_EQ(m_History.GetPackageData(m_Sphere).size(), 2u);

    Edit("four", "b", 0, 1); // replaces the redo tail
    // The dropped redo tail "three" has its record destroyed through command A.
    EXPECT_EQ(TakeLog(), (Lines{"A destroys", "destroy a 2->3"}));
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (Lines{"four", "two", "one"}));
    // No redo tail is left, so nothing runs.
    m_History.Redo(m_Sphere, 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(UndoHistoryTest, ListenersWrapEachPackageInsideOneHookPair)
{
    struct Probe : VeltaneDataLogSystem::Listener {
        Lines* log = nullptr;
        VeltaneDataLogSystem* history = nullptr;
        void PrepareSingleUndo() override
        {
            // Reads the sphere while the hook runs. The test expects m_Sphere here.
            log->push_back("prepare undo " + std::to_string(history->GetUndoingOrRedoingSphere()));
        }
        void SingleUndoComplete() override { log->push_back("undo complete"); }
        void PrepareSingleRedo() override { log->push_back("prepare redo"); }
        void SingleRedoComplete() override { log->push_back("redo complete"); }
    } probe;
    probe.log = &m_Log;
    probe.history = &m_History;
    m_History.AddListener(&probe);
    // Registered twice, yet the expected log shows each listener hook once per package.
    m_History.AddListener(&probe);
    Edit("one", "a", 0, 1);
    Edit("two", "b", 0, 1);
    TakeLog();
    m_History.Undo(m_Sphere, 2);
    const std::string sphere = std::to_string(m_Sphere);
    // The command hooks stay outermost. The listener pair wraps each package, and the newest
    // package "two" (b) comes first.
    EXPECT_EQ(TakeLog(),
              (Lines{"A preundo 0", "B preundo 0", "prepare undo " + sphere, "A undo b 0->1", "undo complete",
                     "prepare undo " + sphere, "A undo a 0->1", "undo complete", "A undone 1", "B undone 1"}));
    EXPECT_EQ(m_History.GetUndoingOrRedoingSphere(), NULL_SPHERE_ID);
    EXPECT_FALSE(m_History.IsUnodingOrRedoing());
    // probe is a local that ends with the test, so it is removed before then.
    m_History.RemoveListener(&probe);
}

// Listeners hear of each package the outermost bracket stores, with its sphere; a
// bracket that stores nothing (merged away, unknown sphere, inner) is not heard of.
TEST_F(UndoHistoryTest, ListenersHearOfEveryStoredPackage)
{
    struct Probe : VeltaneDataLogSystem::Listener {
        std::vector<uint32_t> spheres;
        void PackageRecorded(uint32_t sphere) override { spheres.push_back(sphere); }
    } probe;
    m_History.AddListener(&probe);
    const uint32_t other = m_History.ResigsterSphere("other");
    Edit("one", "a", 0, 1);
    m_History.BeginRecord();
    m_History.BeginRecord();
    Record(m_First, "b", 0, 1);
    m_History.EndRecord(m_Sphere, "inner");
    // The inner EndRecord stores nothing, so only "one" has been heard of.
    EXPECT_EQ(probe.spheres, (std::vector<uint32_t>{m_Sphere}));
    // The outer bracket stores its package on the sphere given here, other.
    m_History.EndRecord(other, "outer");
    m_History.BeginRecord();
    Record(m_First, "z", 1, 2);
    Record(m_First, "z", 2, 1);
    m_History.EndRecord(m_Sphere, "merged away");
    m_History.BeginRecord();
    Record(m_First, "c", 0, 1);
    // NULL_SPHERE_ID names no sphere. The collected record is dropped and no listener hears of it.
    m_History.EndRecord(NULL_SPHERE_ID, "no sphere");
    m_History.RemoveListener(&probe);
    EXPECT_EQ(probe.spheres, (std::vector<uint32_t>{m_Sphere, other}));
}

// A run finds each record's command once per command, but a command replaced
// between two packages of the run is found anew: records go to the command
// registered under their id now.
TEST_F(UndoHistoryTest, CommandReplacedDuringARunIsFoundAnew)
{
    TestCommand replacement(m_Log, "C");
    struct Replacer : VeltaneDataLogSystem::Listener {
        VeltaneDataLogSystem* history = nullptr;
        RecordCommand* replacement = nullptr;
        uint32_t replaced = 0;
        uint32_t newId = NULL_RECORD_COMMAND_ID;
        // Runs after package "two" is undone. It swaps command A for C before package "one" is
        // undone. newId keeps the swap to one time.
        void SingleUndoComplete() override
        {
            if (newId != NULL_RECORD_COMMAND_ID)
                return;
            history->UnregisterCommand(replaced);
            newId = history->ResigsterCommand(replacement);
        }
    } replacer;
    replacer.history = &m_History;
    replacer.replacement = &replacement;
    replacer.replaced = m_First;
    Edit("one", "a", 0, 1);
    Edit("two", "b", 0, 1);
    TakeLog();
    m_History.AddListener(&replacer);
    m_History.Undo(m_Sphere, 2);
    m_History.RemoveListener(&replacer);
    ASSERT_EQ(replacer.newId, m_First); // the freed id is handed out again
    const Lines log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "A undo b 0->1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "C undo a 0->1"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "A undo a 0->1"), log.end());
    // ClearAll destroys the remaining records through C while replacement still exists. The
    // unregister then keeps the history from holding this local command after the test ends.
    m_History.ClearAll();
    m_History.UnregisterCommand(replacer.newId);
}

// Ids that name no sphere (including the one handed out when all are taken)
// are ignored everywhere; a stray EndRecord does not stop later recording.
TEST_F(UndoHistoryTest, UnknownSpheresAndStrayEndRecordAreIgnored)
{
    std::vector<uint32_t> spheres;
    // Together with m_Sphere, these make 1024 spheres, and the next registration is expected to
    // get NULL_SPHERE_ID.
    for (int i = 1; i < 1024; ++i)
        spheres.push_back(m_History.ResigsterSphere("s"));
    const uint32_t none = m_History.ResigsterSphere("one too many");
    EXPECT_EQ(none, NULL_SPHERE_ID);
    // Every call with an id that names no sphere is expected to change nothing and log nothing.
    m_History.Undo(none, 1);
    m_History.Redo(none, 1);
    m_History.Clear(none);
    m_History.RenameSphere(none, "x");
    EXPECT_EQ(m_History.GetSphereName(none), "");
    EXPECT_TRUE(m_History.GetUndoPackageNames(none).empty());
    m_History.BeginRecord();
    Record(m_First, "lost", 0, 1);
    m_History.EndRecord(none, "nowhere");
    // Packing into an unknown sphere destroys the collected record through its command.
    EXPECT_EQ(TakeLog(), (Lines{"A destroys", "destroy lost 0->1"}));
    for (uint32_t sphere : spheres)
        m_History.UnregisterSphere(sphere);
    // Unregistering the same sphere a second time is expected to be ignored.
    m_History.UnregisterSphere(spheres.front());

    // An EndRecord with no BeginRecord before it. The later Edit must still open and close its own
    // bracket and store its package.
    m_History.EndRecord(m_Sphere, "stray");
    EXPECT_FALSE(m_History.IsRecording());
    Edit("counted", "a", 0, 1);
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (Lines{"counted"}));
}

TEST_F(UndoHistoryTest, ClearAllEmptiesSpheresAndCollectedRecords)
{
    Edit("one", "a", 0, 1);
    m_History.BeginRecord();
    Record(m_First, "pending", 0, 1);
    TakeLog();
    // The pending record is destroyed first, then the stored package "one".
    m_History.ClearAll();
    EXPECT_EQ(TakeLog(), (Lines{"A destroys", "destroy pending 0->1", "A destroys", "destroy a 0->1"}));
    // The test expects the bracket to stay open (IsRecording) while HaveBegunRecord reports false.
    EXPECT_FALSE(m_History.HaveBegunRecord());
    EXPECT_TRUE(m_History.IsRecording());
    m_History.EndRecord(m_Sphere, "after clear"); // the pending record is gone: nothing to pack
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
}

// A record whose command was unregistered is deleted directly.
TEST_F(UndoHistoryTest, RecordsOfUnregisteredCommandsAreDeletedDirectly)
{
    m_History.BeginRecord();
    Record(m_Second, "orphan", 0, 1);
    // Unregistering hands the command back and resets its id. A second unregister of the same id
    // returns nullptr.
    EXPECT_EQ(m_History.UnregisterCommand(m_Second), &m_CommandB);
    EXPECT_EQ(m_CommandB.GetCommandId(), NULL_RECORD_COMMAND_ID);
    EXPECT_EQ(m_History.UnregisterCommand(m_Second), nullptr);
    Record(m_Second, "orphan", 1, 2); // merges; the newer one is deleted without a command
    // No "B destroys" line appears: without a command, the newer record is deleted directly.
    EXPECT_EQ(TakeLog(), (Lines{"destroy orphan 1->2"}));
    m_History.EndRecord(m_Sphere, "orphans");
    m_History.Undo(m_Sphere, 1); // no command to undo through: skipped
    // Only command A's hooks run. The orphan's record has no command, so no undo line is logged
    // for it.
    EXPECT_EQ(TakeLog(), (Lines{"A preundo 0", "A undone 1"}));
}

// Hook order follows ids, not the order of registration: third reuses the freed id one, so it
// comes before second.
TEST(RecordCommandManagerTest, HooksRunInAscendingIdOrder)
{
    Lines log;
    RecordCommandManager manager;
    TestCommand first(log, "first"), second(log, "second"), third(log, "third");
    const uint32_t one = manager.ResigsterCommand(&first);
    const uint32_t two = manager.ResigsterCommand(&second);
    manager.UnregisterCommand(one);
    const uint32_t three = manager.ResigsterCommand(&third); // takes the freed id
    EXPECT_EQ(three, one);
    EXPECT_EQ(manager.GetCommand(two), &second);
    manager.SetUndoing();
    // SetUndoing runs each command's Preundo with a count of 0, and UnsetUndoing runs
    // UndoingComplete with a count of 1.
    manager.UnsetUndoing();
    EXPECT_EQ(log, (Lines{"third preundo 0", "second preundo 0", "third undone 1", "second undone 1"}));
}

TEST(DataRecordPackerTest, EmptyPackerProducesNothingAndForgetsAfterEachPackage)
{
    Lines log;
    RecordCommandManager manager;
    TestCommand command(log, "C");
    const uint32_t id = manager.ResigsterCommand(&command);
    DataRecordPacker packer;
    // An empty packer yields nullptr rather than an empty package.
    EXPECT_EQ(packer.ProducePackage("empty"), nullptr);
    packer.RecordData(new TestRecord(log, id, "t", 0, 1));
    DataRecordPackage* first = packer.ProducePackage("first");
    ASSERT_NE(first, nullptr);
    packer.RecordData(new TestRecord(log, id, "t", 1, 2)); // no merge with the previous package
    DataRecordPackage* second = packer.ProducePackage("second");
    ASSERT_NE(second, nullptr);
    // The second package holds only its own single record, because nothing carried over from the
    // first.
    EXPECT_EQ(second->GetRedoList().size(), 1u);
    // The two packages' records share the target t, so they collide across packages.
    EXPECT_TRUE(second->IsCollsion(first->GetUndoList().front()));
    DataPackageBuffer buffer;
    buffer.PushPackage(first);
    EXPECT_TRUE(buffer.IsCollsion(second));
    // Destroying the package destroys its record through command C.
    packer.DestoryPackage(second);
    EXPECT_EQ(log, (Lines{"C destroys", "destroy t 1->2"}));
}

} // namespace ns_zarn::test
