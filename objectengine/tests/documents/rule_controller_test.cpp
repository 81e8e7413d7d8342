// Tests of the ownership and reference rules.
#include "ProjectFixture.h"
#include "VeltaneObjectRuleController.h"

#ifndef VELTANE_RUNTIME_BUILD
#include "VeltaneDataLogSystem.h"
#endif

#include <pthread.h>

#include <algorithm>
#include <functional>

namespace ns_zarn::test {

// Runs work on a thread of its own whose stack has the size given.
void RunOnStackOf(size_t bytes, const std::function<void()>& work)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const int made = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(made, 0);
    pthread_join(thread, nullptr);
}

// The order in which destructions begin. (Completions reach the listeners in
// the order of their addresses, the rule controller's nested ones included.)
class DestructionLog : public EngineDataListener {
public:
    void PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY) override { ids.push_back(object->GetId()); }
    std::vector<unsigned int> ids;
};

class RuleControllerTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        Open();
        m_Engine.AddEngineDataListener(&m_Log);
    }
    void TearDown() override { m_Engine.RemoveEngineDataListener(&m_Log); }

    bool Alive(unsigned int id) { return m_Engine.HaveObject(id); }
    IObject& NewItem()
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME);
    }

    DestructionLog m_Log;
};

TEST_F(RuleControllerTest, DestroyingAnOwnerDestroysWhatItOwnsAndClearsReferencesToIt)
{
    m_Engine.DestoryIObject(HERO);
    // Inventory and weapon are owned; the owner goes first.
    EXPECT_EQ(m_Log.ids, (std::vector<unsigned int>{HERO, POTION, MAP, SWORD}));
    EXPECT_TRUE(Alive(BRUTUS));
    // Brutus's non-owning target pointed at the hero: now the null id.
    EXPECT_EQ(Object(BRUTUS)[P_TARGET].AsUint32(), NULL_OBJECT_ID);
    // Across parties and types: the scene's AnyObject array and the spawn's AnyObject.
    ASSERT_EQ(Object(SCENE)[P_ANYTHINGS].Size(), 1u);
    EXPECT_EQ(Object(SCENE)[P_ANYTHINGS][0].AsUint32(), SPAWN);
    EXPECT_EQ(Object(SPAWN)[P_ANYTHING].AsUint32(), NULL_OBJECT_ID);
#ifndef VELTANE_RUNTIME_BUILD
    // The mirrors followed every change.
    ASSERT_TRUE(m_Engine.Save());
    const Json::Value game = JsonDocument("3.json");
    EXPECT_EQ(game.getMemberNames(), std::vector<std::string>{"100005"});
    EXPECT_TRUE(game["100005"]["propertyData"]["8"].isNull());
    EXPECT_TRUE(JsonEq(JsonDocument("1.json")["200001"]["propertyData"]["21"], ParseJson("[200002]")));
#endif
}

// What a question before a deletion names: the references that the destruction clears,
// and only those. Brutus aims at the map the hero owns, and the hero at itself; only
// objects that stay lose a reference.
TEST_F(RuleControllerTest, TheReferencesFoundToAnObjectAreThoseItsDestructionClears)
{
    using Reference = VeltaneObjectRuleController::Reference;
    Object(BRUTUS).SetProperty(Prop(P_TARGET), MAP);
    Object(HERO).SetProperty(Prop(P_TARGET), HERO);
    const VeltaneObjectRuleController& rules = *m_Engine.GetRuleController();
    const std::vector<Reference> found = rules.FindReferencesTo(HERO);
    EXPECT_EQ(found, (std::vector<Reference>{
                         {BRUTUS, Prop(P_TARGET)}, {SCENE, Prop(P_ANYTHINGS)}, {SPAWN, Prop(P_ANYTHING)}}));

    const EngineState before = State();
    m_Engine.DestoryIObject(HERO);
    const EngineState after = State();
    std::vector<unsigned int> changed;
    for (const auto& [id, text] : after)
        if (before.at(id) != text)
            changed.push_back(id);
    EXPECT_EQ(changed, (std::vector<unsigned int>{BRUTUS, SCENE, SPAWN}));
    EXPECT_TRUE(rules.FindReferencesTo(HERO).empty()) << "no object, no references";
}

TEST_F(RuleControllerTest, ReplacingErasingOrClearingAnOwningReferenceDestroysTheOldObject)
{
    IObject& hero = Object(HERO);
    const unsigned int axe = NewItem().GetId();
    hero.SetProperty(Prop(P_WEAPON), axe);
    EXPECT_FALSE(Alive(SWORD));
    hero.Erase(Prop(P_INVENTORY), 1u);
    EXPECT_FALSE(Alive(MAP));
    EXPECT_TRUE(Alive(POTION));
    const unsigned int a = NewItem().GetId(), b = NewItem().GetId();
    hero.PushBack(Prop(P_INVENTORY), a);
    hero.SetArrayProperty(Prop(P_INVENTORY), 1, b);
    EXPECT_FALSE(Alive(a));
    hero.ClearArray(Prop(P_INVENTORY));
    EXPECT_FALSE(Alive(POTION));
    EXPECT_FALSE(Alive(b));
    hero.DeleteProperty(Prop(P_WEAPON));
    EXPECT_FALSE(Alive(axe));
    // A non-owning reference destroys nothing.
    const unsigned int c = NewItem().GetId();
    hero.SetProperty(Prop(P_TARGET), c);
    hero.SetProperty(Prop(P_TARGET), BRUTUS);
    EXPECT_TRUE(Alive(c));
    Object(SCENE).ClearArray(Prop(P_ANYTHINGS));
    EXPECT_TRUE(Alive(SPAWN));
}

TEST_F(RuleControllerTest, AnObjectOwnedTwiceIsDestroyedOnce)
{
    IObject& hero = Object(HERO);
    hero.SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP, POTION});
    m_Engine.DestoryIObject(HERO);
    EXPECT_EQ(std::count(m_Log.ids.begin(), m_Log.ids.end(), POTION), 1);
    EXPECT_FALSE(Alive(MAP));
}

// An owning property never comes to hold its own object or an owner of it, at any
// depth: such a write is refused whole and the world stays as it was. Referring to
// oneself without owning, and owning what another owns too, stay allowed.
TEST_F(RuleControllerTest, AWriteThatWouldMakeAnObjectOwnItselfOrAnOwnerChangesNothing)
{
    // The hero owns its sword, the sword comes to own Brutus.
    Object(SWORD).AddProperty(Prop(P_WEAPON), BRUTUS);
    ASSERT_EQ(Object(SWORD)[P_WEAPON].AsUint32(), BRUTUS);
    const std::vector<unsigned int> withHero{NULL_OBJECT_ID, HERO, SPAWN};
    struct CASE {
        const char* what;
        std::function<void()> write;
    };
    const CASE cases[] = {
        {"itself, by a reference", [&] { Object(HERO).SetProperty(Prop(P_WEAPON), HERO); }},
        {"itself, by a reference given as int",
         [&] { Object(HERO).SetProperty(Prop(P_WEAPON), static_cast<int>(HERO)); }},
        {"itself, by a whole list", [&] { Object(HERO).SetProperty(Prop(P_INVENTORY), withHero); }},
        {"itself, by an element", [&] { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 1u, HERO); }},
        {"itself, by an inserted element", [&] { Object(HERO).Insert(Prop(P_INVENTORY), 0u, HERO); }},
        {"itself, by a pushed element", [&] { Object(HERO).PushBack(Prop(P_INVENTORY), HERO); }},
        {"itself, by inserted elements", [&] { Object(HERO).Insert(Prop(P_INVENTORY), 2u, withHero); }},
        {"its owner, by a new list", [&] { Object(SWORD).SetProperty(Prop(P_INVENTORY), withHero); }},
        {"its owner, by an inserted element", [&] { Object(BRUTUS).Insert(Prop(P_INVENTORY), 0u, SWORD); }},
        {"its owner's owner, by a new reference", [&] { Object(BRUTUS).SetProperty(Prop(P_WEAPON), HERO); }},
        {"its owner's owner, by a new reference given as int",
         [&] { Object(BRUTUS).AddProperty(Prop(P_WEAPON), static_cast<int>(HERO)); }},
    };
    const EngineState before = State();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_EQ(State(), before);
    }

    Object(HERO).SetProperty(Prop(P_TARGET), HERO);
    Object(BRUTUS).PushBack(Prop(P_INVENTORY), POTION);
    EXPECT_EQ(Object(HERO)[P_TARGET].AsUint32(), HERO);
    EXPECT_EQ(Object(BRUTUS)[P_INVENTORY][0].AsUint32(), POTION);
}

// What a replay writes is not refused: it only brings back what was. A circle of
// owners made so still ends its cascade.
TEST_F(RuleControllerTest, ACircleOfOwnersEndsTheCascade)
{
    IObject& left = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_HERO), true, OBJECT_PARTY_GAME);
    IObject& right = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_HERO), true, OBJECT_PARTY_GAME);
    const unsigned int leftId = left.GetId(), rightId = right.GetId();
    left.AddProperty(Prop(P_WEAPON), rightId);
    m_Engine.SetRedoing();
    right.AddProperty(Prop(P_WEAPON), leftId);
    m_Engine.UnsetRedoing();
    ASSERT_EQ(right[P_WEAPON].AsUint32(), leftId);
    m_Engine.DestoryIObject(leftId);
    EXPECT_EQ(m_Log.ids, (std::vector<unsigned int>{leftId, rightId}));
}

// Tells, at each report of a change that may release owned objects, whether the
// object written is still alive.
class AliveWitness : public ObjectListener {
public:
    AliveWitness(VeltaneObjectEngine& engine, unsigned int id) : m_Engine(engine), m_Id(id) {}

    void DeletePropertyComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) override { See(); }
    void ClearArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) override { See(); }
    void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) override { See(); }
    void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) override { See(); }
    void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int, unsigned int) override
    {
        See();
    }
    using ObjectListener::ArrayValueChangedComplete;
    using ObjectListener::EraseComplete;
    using ObjectListener::ValueChangedComplete;

    std::vector<bool> alive;

private:
    void See() { alive.push_back(m_Engine.HaveObject(m_Id)); }

    VeltaneObjectEngine& m_Engine;
    unsigned int m_Id;
};

// A write releases only what its property no longer holds once it is done: an
// owned object written back, moved within the list or held at another place of it
// stays, and only what was left out goes.
TEST_F(RuleControllerTest, AWriteDestroysOnlyWhatThePropertyNoLongerHolds)
{
    struct CASE {
        const char* what;
        std::function<void(unsigned int extra)> write;
        std::vector<unsigned int> inventory; // EXTRA for the item made for the case
        std::vector<unsigned int> gone;
    };
    constexpr unsigned int EXTRA = 0;
    const CASE cases[] = {
        {"the list written back with one more",
         [&](unsigned int extra) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP, extra});
         },
         {POTION, MAP, EXTRA},
         {}},
        {"the list written back unchanged",
         [&](unsigned int) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP});
         },
         {POTION, MAP},
         {}},
        {"the list written back in another order",
         [&](unsigned int) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{MAP, POTION});
         },
         {MAP, POTION},
         {}},
        {"the list written without one",
         [&](unsigned int extra) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{MAP, extra});
         },
         {MAP, EXTRA},
         {POTION}},
        {"an element written with its own id",
         [&](unsigned int) { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 0u, POTION); },
         {POTION, MAP},
         {}},
        {"an element written with the id of another one",
         [&](unsigned int) { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 0u, MAP); },
         {MAP, MAP},
         {POTION}},
        {"the reference written with what it holds",
         [&](unsigned int) { Object(HERO).SetProperty(Prop(P_WEAPON), SWORD); },
         {POTION, MAP},
         {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        const unsigned int extra = NewItem().GetId();
        c.write(extra);

        std::vector<unsigned int> inventory;
        for (unsigned int i = 0; i < Object(HERO)[P_INVENTORY].Size(); ++i)
            inventory.push_back(Object(HERO)[P_INVENTORY][i].AsUint32());
        std::vector<unsigned int> expected = c.inventory;
        std::replace(expected.begin(), expected.end(), EXTRA, extra);
        EXPECT_EQ(inventory, expected);
        for (unsigned int id : {POTION, MAP, SWORD, extra}) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), id) != c.gone.end();
            EXPECT_EQ(Alive(id), !gone) << id;
        }
        EXPECT_EQ(Object(HERO)[P_WEAPON].AsUint32(), SWORD);
    }
}

// Destroying the head of a chain of owners destroys the whole chain, however long,
// without a call per link: run on a thread whose stack holds a few thousand calls
// at most.
TEST_F(RuleControllerTest, ALongChainOfOwnersIsDestroyedWithoutACallPerLink)
{
    constexpr unsigned int LINKS = 4000;
    std::vector<unsigned int> chain;
    for (unsigned int i = 0; i < LINKS; ++i)
        chain.push_back(NewItem().GetId());
    // From the tail up, so that each write finds its object without owners yet.
    for (unsigned int i = LINKS - 1; i > 0; --i)
        Object(chain[i - 1]).AddProperty(Prop(P_WEAPON), chain[i]);

    constexpr size_t SMALL_STACK = 128 * 1024;
    RunOnStackOf(SMALL_STACK, [&] { m_Engine.DestoryIObject(chain.front()); });
    const auto alive = std::count_if(chain.begin(), chain.end(), [&](unsigned int id) { return Alive(id); });
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(m_Log.ids.size(), chain.size());
    EXPECT_EQ(m_Log.ids.back(), chain.back());
}

// An object that owns itself, or an owner of itself, through a replay is released by
// its next write; it is destroyed only once that write has told every listener.
TEST_F(RuleControllerTest, NoObjectIsFreedWhileOneOfItsOwnWritesRuns)
{
    const std::vector<unsigned int> withHero{NULL_OBJECT_ID, HERO, SPAWN};
    struct CASE {
        const char* what;
        unsigned int written;
        std::function<void()> makeCircle;
        std::function<void()> write;
    };
    const CASE cases[] = {
        {"a list deleted", HERO, [&] { Object(HERO).SetProperty(Prop(P_INVENTORY), withHero); },
         [&] { Object(HERO).DeleteProperty(Prop(P_INVENTORY)); }},
        {"a list replaced", HERO, [&] { Object(HERO).SetProperty(Prop(P_INVENTORY), withHero); },
         [&] { Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION}); }},
        {"an element replaced", HERO, [&] { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 1u, HERO); },
         [&] { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 1u, POTION); }},
        {"an array cleared", HERO, [&] { Object(HERO).PushBack(Prop(P_INVENTORY), HERO); },
         [&] { Object(HERO).ClearArray(Prop(P_INVENTORY)); }},
        {"an element erased", HERO, [&] { Object(HERO).Insert(Prop(P_INVENTORY), 0u, HERO); },
         [&] { Object(HERO).Erase(Prop(P_INVENTORY), 0u); }},
        {"an element erased at an iterator", HERO, [&] { Object(HERO).Insert(Prop(P_INVENTORY), 0u, HERO); },
         [&] { Object(HERO).Erase(Prop(P_INVENTORY), Object(HERO)[P_INVENTORY].Begin()); }},
        {"the last element popped", HERO, [&] { Object(HERO).PushBack(Prop(P_INVENTORY), HERO); },
         [&] { Object(HERO).PopBack(Prop(P_INVENTORY)); }},
        {"a reference replaced", HERO, [&] { Object(HERO).SetProperty(Prop(P_WEAPON), HERO); },
         [&] { Object(HERO).SetProperty(Prop(P_WEAPON), POTION); }},
        {"a reference deleted", HERO, [&] { Object(HERO).SetProperty(Prop(P_WEAPON), HERO); },
         [&] { Object(HERO).DeleteProperty(Prop(P_WEAPON)); }},
        {"an owner released by what it owns", SWORD,
         [&] { Object(SWORD).AddProperty(Prop(P_INVENTORY), std::vector<unsigned int>{HERO}); },
         [&] { Object(SWORD).DeleteProperty(Prop(P_INVENTORY)); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        m_Engine.SetUndoing();
        c.makeCircle();
        m_Engine.UnsetUndoing();
        AliveWitness witness(m_Engine, c.written);
        m_Engine.AddObjectListener(c.written, &witness);

        c.write();
        EXPECT_EQ(witness.alive, std::vector<bool>(witness.alive.size(), true));
        EXPECT_FALSE(witness.alive.empty());
        EXPECT_FALSE(Alive(HERO));
        EXPECT_FALSE(Alive(c.written));
        EXPECT_TRUE(Alive(BRUTUS));
        EXPECT_EQ(Object(BRUTUS)[P_TARGET].AsUint32(), NULL_OBJECT_ID);
    }
}

TEST_F(RuleControllerTest, StandsStillWhileUndoingOrRedoing)
{
    IObject& hero = Object(HERO);
    m_Engine.SetUndoing();
    hero.SetProperty(Prop(P_WEAPON), POTION);
    m_Engine.UnsetUndoing();
    EXPECT_TRUE(Alive(SWORD));

    m_Engine.SetRedoing();
    m_Engine.DestoryIObject(HERO);
    m_Engine.UnsetRedoing();
    EXPECT_EQ(m_Log.ids, std::vector<unsigned int>{HERO});
    EXPECT_TRUE(Alive(POTION));
    EXPECT_EQ(Object(BRUTUS)[P_TARGET].AsUint32(), HERO);
}

#ifndef VELTANE_RUNTIME_BUILD

// The editor's edit history over the engine, recording for as long as it lives.
class EditHistory {
public:
    explicit EditHistory(VeltaneObjectEngine& engine) : m_Engine(engine)
    {
        m_History.Initialize();
        m_Sphere = m_History.ResigsterSphere("world");
        m_Engine.EnableDataRecording();
    }
    ~EditHistory()
    {
        m_History.ClearAll();
        m_Engine.DisableDataRecording();
        m_History.Uninitialize();
    }

    // What edit changes, as one step of the history named name.
    void Record(const char* name, const std::function<void()>& edit)
    {
        m_History.BeginRecord();
        edit();
        m_History.EndRecord(m_Sphere, name);
    }
    void Undo() { m_History.Undo(m_Sphere, 1); }
    void Redo() { m_History.Redo(m_Sphere, 1); }
    bool NothingToUndo() const { return m_History.GetUndoPackageNames(m_Sphere).empty(); }

private:
    VeltaneObjectEngine& m_Engine;
    VeltaneDataLogSystem m_History;
    uint32_t m_Sphere = 0;
};

// The cascade is recorded inside the editor's bracket; one undo brings back the
// owner, what it owned and every reference, in the objects and in the documents.
TEST_F(RuleControllerTest, UndoOfTheDestroyBringsEverythingBack)
{
    EditHistory history(m_Engine);
    const EngineState before = State();
    ASSERT_TRUE(m_Engine.Save());
    const std::string gameBefore = ReadJsonFile("3.json");
    const std::string worldBefore = ReadJsonFile("1.json");

    history.Record("destroy hero", [&] { m_Engine.DestoryIObject(HERO); });
    ASSERT_FALSE(Alive(POTION));

    history.Undo();
    EXPECT_EQ(State(), before);
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_TRUE(JsonEq(JsonDocument("3.json"), ParseJson(gameBefore)));
    EXPECT_TRUE(JsonEq(JsonDocument("1.json"), ParseJson(worldBefore)));

    history.Redo();
    EXPECT_FALSE(Alive(HERO));
    EXPECT_FALSE(Alive(SWORD));
    EXPECT_EQ(Object(BRUTUS)[P_TARGET].AsUint32(), NULL_OBJECT_ID);
}

// Undo and redo replay every release of owned objects; the refused writes of the
// same edit leave nothing to replay.
TEST_F(RuleControllerTest, UndoAndRedoReplayReleasesBesideRefusedWrites)
{
    struct CASE {
        const char* what;
        std::function<void()> release;
    };
    const CASE cases[] = {
        {"a reference replaced", [&] { Object(HERO).SetProperty(Prop(P_WEAPON), POTION); }},
        {"a reference deleted", [&] { Object(HERO).DeleteProperty(Prop(P_WEAPON)); }},
        {"an element replaced", [&] { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 0u, SWORD); }},
        {"a list replaced", [&] { Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{SWORD}); }},
        {"a list deleted", [&] { Object(HERO).DeleteProperty(Prop(P_INVENTORY)); }},
        {"an array cleared", [&] { Object(HERO).ClearArray(Prop(P_INVENTORY)); }},
        {"an element erased", [&] { Object(HERO).Erase(Prop(P_INVENTORY), 1u); }},
        {"the last element popped", [&] { Object(HERO).PopBack(Prop(P_INVENTORY)); }},
    };
    const auto refusedWrites = [&] {
        Object(HERO).SetProperty(Prop(P_WEAPON), HERO);
        Object(HERO).PushBack(Prop(P_INVENTORY), HERO);
        Object(MAP).AddProperty(Prop(P_WEAPON), HERO);
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        EditHistory history(m_Engine);
        const EngineState before = State();

        history.Record("refused", refusedWrites);
        EXPECT_TRUE(history.NothingToUndo());
        EXPECT_EQ(State(), before);

        history.Record(c.what, [&] {
            refusedWrites();
            c.release();
            refusedWrites();
        });
        const EngineState after = State();
        EXPECT_NE(after, before);

        history.Undo();
        EXPECT_EQ(State(), before);
        history.Redo();
        EXPECT_EQ(State(), after);
        history.Undo();
        EXPECT_EQ(State(), before);
    }
}

// A write that gives an owning property back what it held, with more or without
// some, is undone to exactly what was before and redone to what was after: what it
// kept is neither destroyed nor brought back twice, what it let go comes back.
TEST_F(RuleControllerTest, UndoAndRedoOfWritesBackBringBackBeforeAndAfter)
{
    struct CASE {
        const char* what;
        std::function<void(unsigned int extra)> write;
    };
    const CASE cases[] = {
        {"the list written back with one more",
         [&](unsigned int extra) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP, extra});
         }},
        {"the list written back unchanged",
         [&](unsigned int) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP});
         }},
        {"the list written without one",
         [&](unsigned int extra) {
             Object(HERO).SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{MAP, extra});
         }},
        // As the script binding and the database editor replace a whole list.
        {"the list deleted and added again with one more, as one write",
         [&](unsigned int extra) {
             const VeltaneObjectRuleController::ReleaseHold hold(m_Engine.GetRuleController());
             Object(HERO).DeleteProperty(Prop(P_INVENTORY));
             Object(HERO).AddProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP, extra});
         }},
        {"an element written with its own id",
         [&](unsigned int) { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 1u, MAP); }},
        {"an element written with the id of another one",
         [&](unsigned int) { Object(HERO).SetArrayProperty(Prop(P_INVENTORY), 0u, MAP); }},
        {"one of an id held twice erased",
         [&](unsigned int) {
             Object(HERO).PushBack(Prop(P_INVENTORY), POTION);
             Object(HERO).Erase(Prop(P_INVENTORY), 0u);
         }},
        {"the reference written with what it holds",
         [&](unsigned int) { Object(HERO).SetProperty(Prop(P_WEAPON), SWORD); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        const unsigned int extra = NewItem().GetId();
        EditHistory history(m_Engine);
        const EngineState before = State();
        ASSERT_TRUE(m_Engine.Save());
        const std::string gameBefore = ReadJsonFile("3.json");

        history.Record(c.what, [&] { c.write(extra); });
        const EngineState after = State();
        for (unsigned int id : {MAP, SWORD})
            EXPECT_TRUE(Alive(id)) << id;

        for (int round = 0; round < 2; ++round) {
            history.Undo();
            EXPECT_EQ(State(), before);
            history.Redo();
            EXPECT_EQ(State(), after);
        }
        history.Undo();
        ASSERT_TRUE(m_Engine.Save());
        EXPECT_TRUE(JsonEq(JsonDocument("3.json"), ParseJson(gameBefore)));
    }
}

#endif

} // namespace ns_zarn::test
