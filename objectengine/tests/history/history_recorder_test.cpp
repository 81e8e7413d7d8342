// Tests of recording object changes into the undo history, and undo and redo.
#include "EngineFixture.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectManager.h"

#include <map>
#include <sstream>

namespace ns_zarn::test {

// The property ids count up from 1: P_REAL is 1, P_INT_ARRAY 2, P_STRING 3, P_REF 4 and P_VECTOR2
// 5.
enum : uint32_t { P_REAL = 1, P_INT_ARRAY, P_STRING, P_REF, P_VECTOR2 };
constexpr unsigned int CLASS_A = 10001;
constexpr unsigned int CLASS_QUIET = 10002;

inline ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// The undo history and an engine recording into it.
class HistoryRecorderTest : public EngineFixture {
protected:
    // The history is initialised and its sphere registered before the engine fixture starts, and
    // recording is switched on only after the property definitions and default objects exist.
    void SetUp() override
    {
        m_History.Initialize();
        m_Sphere = m_History.ResigsterSphere("world");
        EngineFixture::SetUp();
        Define(P_REAL, PROPERTY_TYPE_REAL);
        Define(P_INT_ARRAY, PROPERTY_TYPE_INT_ARRAY);
        Define(P_STRING, PROPERTY_TYPE_STRING);
        Define(P_REF, PROPERTY_TYPE_OBJECT);
        Define(P_VECTOR2, PROPERTY_TYPE_VECTOR2);
        // Every new CLASS_A object starts from this default, P_REAL 0.5 and P_STRING "default";
        // the undo tests expect 0.5 back as the value before an edit.
        IObject* defaults = m_Engine.GetObjectManager()->CreateDefaultObject(CLASS_A);
        defaults->AddProperty(Prop(P_REAL), 0.5f);
        defaults->AddProperty(Prop(P_STRING), "default");
        m_Engine.GetObjectManager()->CreateDefaultObject(CLASS_QUIET);
        m_Engine.EnableDataRecording();
    }

    // Runs SetUp's steps in reverse: the history is emptied while the engine still exists and is
    // uninitialised only after the engine fixture is torn down.
    void TearDown() override
    {
        m_History.ClearAll(); // records go before their command
        EngineFixture::TearDown();
        m_History.Uninitialize();
    }

    IObject& Create(unsigned int cls = CLASS_A)
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(cls), true, OBJECT_PARTY_GAME);
    }

    // Wraps the edit in BeginRecord and EndRecord, so everything it changes lands in one package
    // with the given name in the test's sphere; an edit that leaves no net change leaves no
    // package, as several tests expect.
    template <typename EDIT>
    void Bracket(const std::string& name, EDIT&& edit)
    {
        m_History.BeginRecord();
        edit();
        m_History.EndRecord(m_Sphere, name);
    }

    // Every object with its class, setting and property texts, by id.
    std::map<unsigned int, std::string> State()
    {
        std::map<unsigned int, std::string> state;
        std::vector<unsigned int> ids;
        m_Engine.GetAllObjects(ids);
        for (unsigned int id : ids) {
            IObject& object = m_Engine.GetIObject(id);
            std::vector<ENUM_OBJECT_PROPERTY> props;
            object.GetAllProperties(props);
            std::map<unsigned int, std::string> values;
            for (ENUM_OBJECT_PROPERTY prop : props) {
                std::ostringstream text;
                text << object[prop];
                values[prop] = text.str();
            }
            std::ostringstream line;
            line << object.GetClass() << " " << object.GetSetting();
            for (const auto& [prop, text] : values)
                line << " " << prop << "=" << text;
            state[id] = line.str();
        }
        return state;
    }

    VeltaneDataLogSystem m_History;
    uint32_t m_Sphere = 0;
};

TEST_F(HistoryRecorderTest, OnlyChangesInsideABracketAreRecorded)
{
    IObject& object = Create();
    // This write happens before any BeginRecord, so no package exists yet.
    object.SetProperty(Prop(P_REAL), 1.0f); // no bracket yet
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());

    m_History.BeginRecord();
    m_History.ClearAll(); // the begun mark is gone: nothing is recorded until the next BeginRecord
    object.SetProperty(Prop(P_REAL), 2.0f);
    m_History.EndRecord(m_Sphere, "after clear");
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());

    // Three writes touch two properties, and the count below shows that the two writes to P_REAL
    // share one record.
    Bracket("two properties", [&] {
        object.SetProperty(Prop(P_REAL), 3.0f);
        object.SetProperty(Prop(P_REAL), 4.0f);
        object.SetProperty(Prop(P_STRING), "s");
    });
    EXPECT_EQ(m_History.GetPackageData(m_Sphere).size(), 2u); // one record per property
}

TEST_F(HistoryRecorderTest, ChangesMergeToOldestAndNewest)
{
    IObject& object = Create();
    object.SetProperty(Prop(P_REAL), 1.0f);
    // P_REAL goes 1 to 2 to 3 inside the bracket. The merged record keeps only the oldest value,
    // 1, and the newest, 3, so undo gives 1, redo gives 3, and 2 is never restored.
    Bracket("real", [&] {
        object.SetProperty(Prop(P_REAL), 2.0f);
        object.SetProperty(Prop(P_REAL), 3.0f);
    });
    ASSERT_EQ(m_History.GetPackageData(m_Sphere).size(), 1u);
    m_History.Undo(m_Sphere, 1);
    EXPECT_EQ(object[Prop(P_REAL)].AsReal(), 1.0f);
    m_History.Redo(m_Sphere, 1);
    EXPECT_EQ(object[Prop(P_REAL)].AsReal(), 3.0f);

    // The setting ends where a new object's setting starts, so the oldest and newest values agree
    // and the bracket leaves no package; only "real" stays on the undo list.
    Bracket("setting back and forth", [&] {
        object.SetSetting(4);
        object.SetSetting(NULL_OBJECT_ID);
    });
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (std::vector<std::string>{"real"}));
}

TEST_F(HistoryRecorderTest, AddDeleteAndReAdd)
{
    IObject& object = Create();
    // Undoing an add removes the property, and redoing it adds the property back with its value.
    Bracket("add", [&] { object.AddProperty(Prop(P_VECTOR2), Vector2(1.0f, 2.0f)); });
    m_History.Undo(m_Sphere, 1);
    EXPECT_FALSE(object.HaveProperty(Prop(P_VECTOR2)));
    m_History.Redo(m_Sphere, 1);
    EXPECT_EQ(object[Prop(P_VECTOR2)].AsVector2(), Vector2(1.0f, 2.0f));

    // A delete followed by an add in one bracket yields one record. Undo turns it back into (1,2)
    // and redo into (5,6). The count is 2 because the "add" package is still stored.
    Bracket("replace", [&] {
        object.DeleteProperty(Prop(P_VECTOR2));
        object.AddProperty(Prop(P_VECTOR2), Vector2(5.0f, 6.0f));
    });
    EXPECT_EQ(m_History.GetPackageData(m_Sphere).size(), 2u); // one record for this bracket
    m_History.Undo(m_Sphere, 1);
    EXPECT_EQ(object[Prop(P_VECTOR2)].AsVector2(), Vector2(1.0f, 2.0f));
    m_History.Redo(m_Sphere, 1);
    EXPECT_EQ(object[Prop(P_VECTOR2)].AsVector2(), Vector2(5.0f, 6.0f));
}

TEST_F(HistoryRecorderTest, UnrecordedClassesAndReplaysRecordNothing)
{
    IObject& quiet = Create(CLASS_QUIET);
    // With the class filtered, the add on the CLASS_QUIET object records nothing, so the bracket
    // stores no package; the filter is lifted again before the CLASS_A edit.
    m_Engine.DisalbeHistoryRecordClass(static_cast<ENUM_OBJECT_CLASS>(CLASS_QUIET));
    Bracket("quiet", [&] { quiet.AddProperty(Prop(P_REAL), 1.0f); });
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
    m_Engine.EnableHistoryRecordClass(static_cast<ENUM_OBJECT_CLASS>(CLASS_QUIET));

    IObject& object = Create();
    Bracket("edit", [&] { object.SetProperty(Prop(P_REAL), 7.0f); });
    // An undo inside an open bracket adds nothing to it.
    m_History.BeginRecord();
    m_History.Undo(m_Sphere, 1);
    m_History.EndRecord(m_Sphere, "during undo");
    // Only "edit" is on the redo list and no "during undo" package appears, although a bracket was
    // open. The undo wrote P_REAL back to the default 0.5 without recording that write.
    EXPECT_EQ(m_History.GetRedoPackageNames(m_Sphere), (std::vector<std::string>{"edit"}));
    EXPECT_EQ(object[Prop(P_REAL)].AsReal(), 0.5f);
}

TEST_F(HistoryRecorderTest, ObjectMadeAndDestroyedInOneBracketLeavesNothing)
{
    // The object is created, edited and destroyed within one bracket, so its records cancel out
    // and no package is stored.
    Bracket("nothing", [&] {
        IObject& object = Create();
        object.SetProperty(Prop(P_REAL), 2.0f);
        m_Engine.DestoryIObject(object.GetId());
    });
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
}

// Replayed records of objects that are gone are skipped: the package's other
// records, before and after them, still replay, and nothing else changes.
TEST_F(HistoryRecorderTest, RecordsOfVanishedObjectsAreSkipped)
{
    IObject& kept = Create();
    IObject& vanished = Create();
    // The id is kept so that the object's absence can be checked once it is destroyed.
    const unsigned int vanishedId = vanished.GetId();
    const unsigned int settingBefore = kept.GetSetting();
    Bracket("edit", [&] {
        kept.SetProperty(Prop(P_REAL), 2.0f);
        vanished.SetProperty(Prop(P_REAL), 7.0f);
        vanished.SetSetting(3);
        kept.SetSetting(4);
    });
    // Taken right after the bracket, while both objects still exist, as the reference for the redo
    // check.
    const auto edited = State();
    m_Engine.DestoryIObject(vanishedId); // outside any bracket: not recorded
    auto expected = edited;
    expected.erase(vanishedId);
    ASSERT_EQ(State(), expected);

    // The package holds records for both objects interleaved. Undo restores kept's P_REAL to 0.5
    // and its setting, and does not recreate the vanished object.
    m_History.Undo(m_Sphere, 1);
    EXPECT_EQ(m_History.GetRedoPackageNames(m_Sphere), std::vector<std::string>{"edit"});
    EXPECT_EQ(kept[Prop(P_REAL)].AsReal(), 0.5f);
    EXPECT_EQ(kept.GetSetting(), settingBefore);
    auto undone = State();
    EXPECT_EQ(undone.count(vanishedId), 0u);
    undone.erase(kept.GetId());
    expected.erase(kept.GetId());
    EXPECT_EQ(undone, expected) << "only the kept object changed";

    // Redo skips the vanished object's records the same way, giving the edited state minus that
    // object.
    m_History.Redo(m_Sphere, 1);
    expected = edited;
    expected.erase(vanishedId);
    EXPECT_EQ(State(), expected);
    EXPECT_FALSE(m_Engine.HaveObject(vanishedId));
}

// The listeners of an object can tell replayed writes from user edits.
TEST_F(HistoryRecorderTest, ReplayedWritesRaiseTheListenersCounts)
{
    // Each entry holds the new value, truncated to an int, with this listener's undo and redo
    // counts at the moment of the write.
    struct Watcher : ObjectListener {
        std::vector<std::string> seen;
        void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, float, float to) override
        {
            seen.push_back(std::to_string(int(to)) + " undoing " + std::to_string(GetUndoingCount()) + " redoing " +
                           std::to_string(GetRedoingCount()));
        }
    } watcher;
    IObject& object = Create();
    m_Engine.AddObjectListener(object.GetId(), &watcher);
    Bracket("edit", [&] { object.SetProperty(Prop(P_REAL), 2.0f); });
    m_History.Undo(m_Sphere, 1);
    m_History.Redo(m_Sphere, 1);
    // The edit writes 2 with both counts 0. The undo writes the default 0.5, which int() turns
    // into 0, with the undoing count 1. The redo writes 2 with the redoing count 1.
    EXPECT_EQ(watcher.seen,
              (std::vector<std::string>{"2 undoing 0 redoing 0", "0 undoing 1 redoing 0", "2 undoing 0 redoing 1"}));
    // Both counts are back to zero once the replay ends.
    EXPECT_FALSE(m_Engine.IsUnodingOrRedoing());
    m_Engine.RemoveObjectListener(object.GetId(), &watcher);
}

// Create, change and destroy in brackets; undo back to the start, redo to the end.
TEST_F(HistoryRecorderTest, UndoEverythingThenRedoEverything)
{
    // These objects and values are made outside any bracket, so start includes them and no undo
    // package covers them.
    IObject& kept = Create();
    kept.SetProperty(Prop(P_INT_ARRAY), std::vector<int>{1, 2, 3});
    IObject& doomed = Create();
    doomed.SetSetting(9);
    doomed.SetProperty(Prop(P_REF), kept.GetId());
    const auto start = State();

    // Holds the new object's id for the "change" bracket, because fresh exists only inside the
    // lambda.
    unsigned int made = 0;
    Bracket("create", [&] {
        IObject& fresh = Create();
        made = fresh.GetId();
        fresh.SetSetting(2);
        fresh.PushBack(Prop(P_INT_ARRAY), 5);
        fresh.SetProperty(Prop(P_REF), kept.GetId());
    });
    Bracket("change", [&] {
        // The array {1,2,3} becomes {2,3} after the erase, {20,3} after the write and {20,3,40}
        // after the push.
        kept.Erase(Prop(P_INT_ARRAY), 0u);
        kept.SetArrayProperty(Prop(P_INT_ARRAY), 0u, 20);
        kept.PushBack(Prop(P_INT_ARRAY), 40);
        kept.SetProperty(Prop(P_STRING), "changed");
        kept.DeleteProperty(Prop(P_REAL));
        kept.SetSetting(1);
        m_Engine.GetIObject(made).ClearArray(Prop(P_INT_ARRAY));
    });
    // doomed carries setting 9 and a P_REF to kept, and undo must recreate it with both.
    Bracket("destroy", [&] { m_Engine.DestoryIObject(doomed.GetId()); });
    const auto end = State();
    ASSERT_NE(start, end);

    // Undoing all three packages recreates doomed, reverses the "change" edits and removes the
    // created object.
    m_History.Undo(m_Sphere, 3);
    EXPECT_EQ(State(), start);
    m_History.Redo(m_Sphere, 3);
    EXPECT_EQ(State(), end);
    // Undoing one package and then two reaches the same start as undoing three at once.
    m_History.Undo(m_Sphere, 1);
    m_History.Undo(m_Sphere, 2);
    EXPECT_EQ(State(), start);
}

TEST_F(HistoryRecorderTest, RecordingSwitchesOnceAndKeepsTheClassFilter)
{
    m_Engine.EnableDataRecording(); // a second enable changes nothing
    IObject& object = Create(CLASS_QUIET);
    m_Engine.DisalbeHistoryRecordClass(static_cast<ENUM_OBJECT_CLASS>(CLASS_QUIET));
    m_Engine.DisableDataRecording();
    // A second disable is not counted: one enable later is enough to turn recording back on, as
    // the "on" bracket shows.
    m_Engine.DisableDataRecording();
    Bracket("off", [&] { Create().SetProperty(Prop(P_REAL), 1.0f); });
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
    m_Engine.EnableDataRecording();
    // Turning recording off and on again keeps the class filter set earlier, so this CLASS_QUIET
    // edit still records nothing.
    Bracket("filtered", [&] { object.SetProperty(Prop(P_REAL), 1.0f); });
    EXPECT_TRUE(m_History.GetUndoPackageNames(m_Sphere).empty());
    Bracket("on", [&] { Create().SetProperty(Prop(P_REAL), 1.0f); });
    EXPECT_EQ(m_History.GetUndoPackageNames(m_Sphere), (std::vector<std::string>{"on"}));
}

} // namespace ns_zarn::test
