// Tests of the object manager and its ids.
#include "ObjectFixture.h"

#include <algorithm>

namespace ns_zarn::test {

using Lines = std::vector<std::string>;
using ObjectManagerTest = ObjectFixture;

// In these cases the party follows id / 100000: odd blocks are party 1 and even blocks party 2, so
// 10001, in block 0, is party 2.
TEST(ObjectIdTest, PartiesAndIndexes)
{
    const struct {
        unsigned int id;
        unsigned char party;
    } parties[] = {{100000, 1}, {200000, 2}, {300000, 1}, {10001, 2}, {4294967295u, 1}};
    for (const auto& c : parties)
        EXPECT_EQ(VeltaneObjectManager::ObjectIdToParty(c.id), c.party) << c.id;

    // In these cases the index is (block - party) / 2 * 100000 + id % 100000. For example, 300000
    // is block 3 of party 1, so its index is 1 * 100000 + 0 = 100000.
    const struct {
        unsigned int id;
        unsigned int index;
        ENUM_OBJECT_PARTY party;
    } indexes[] = {{100000, 0, OBJECT_PARTY_GAME},
                   {300000, 100000, OBJECT_PARTY_GAME},
                   {200000, 0, OBJECT_PARTY_WORLD_EDITOR},
                   {400000, 100000, OBJECT_PARTY_WORLD_EDITOR},
                   {199999, 99999, OBJECT_PARTY_GAME}};
    for (const auto& c : indexes) {
        EXPECT_EQ(VeltaneObjectManager::ObjectIdToIndex(c.id), c.index) << c.id;
        EXPECT_EQ(VeltaneObjectManager::IndexToObjectId(c.index, c.party), c.id) << c.id;
    }
    // 10001 lies in block 0, below every party's first id, and maps to no slot inside the table.
    EXPECT_GE(VeltaneObjectManager::ObjectIdToIndex(10001), VeltaneObjectManager::PARTY_TABLE_CAPACITY);
}

TEST_F(ObjectManagerTest, NextIdsByParty)
{
    VeltaneObjectManager& manager = Manager();
    // The fixture already holds 100000 and 200000, so each party's next id is one past these.
    EXPECT_EQ(manager.CreateEmptyObject(CLASS_A, OBJECT_PARTY_GAME)->GetId(), 100001u);
    EXPECT_EQ(manager.CreateObject(CLASS_A, OBJECT_PARTY_GAME)->GetId(), 100002u);
    EXPECT_EQ(manager.CreateEmptyObject(CLASS_A, OBJECT_PARTY_WORLD_EDITOR)->GetId(), 200001u);
    ASSERT_NE(manager.CreateEmptyObject(150000, CLASS_A), nullptr); // loaded from a document
#ifdef VELTANE_RUNTIME_BUILD
    const unsigned int free = manager.NextObjectId(OBJECT_PARTY_GAME); // a free slot of the party table
    EXPECT_FALSE(manager.IsObjectExisted(free));
    EXPECT_EQ(VeltaneObjectManager::ObjectIdToParty(free), OBJECT_PARTY_GAME);
#else
    // Outside the runtime build, the next id is one past the highest id given, including the id
    // 150000 loaded from a document.
    EXPECT_EQ(manager.NextObjectId(OBJECT_PARTY_GAME), 150001u);
#endif
    ASSERT_NE(manager.CreateEmptyObject(199999, CLASS_A), nullptr);
    ASSERT_NE(manager.CreateEmptyObject(299999, CLASS_A), nullptr);
#ifndef VELTANE_RUNTIME_BUILD
    // After 199999 the game party skips block 2, which is the editor party's, and continues at
    // 300000; after 299999 the editor party continues at 400000.
    EXPECT_EQ(manager.NextObjectId(OBJECT_PARTY_GAME), 300000u);
    EXPECT_EQ(manager.NextObjectId(OBJECT_PARTY_WORLD_EDITOR), 400000u);
#endif
    EXPECT_EQ(manager.NextObjectId(OBJECT_PARTY_NONE), NULL_OBJECT_ID);
}

TEST_F(ObjectManagerTest, DestroyedIdsAreReusedOnlyByTheRuntimeBuild)
{
    // This makes 100001 to 100005, and the highest of them is destroyed.
    for (int i = 0; i < 5; ++i)
        NewGameObject();
    m_Engine.DestoryIObject(100005);
    const unsigned int next = NewGameObject().GetId();
#ifdef VELTANE_RUNTIME_BUILD
    EXPECT_EQ(next, 100005u); // the most recently freed slot of the party table
#else
    EXPECT_EQ(next, 100006u);
#endif
}

// A refused id (in use, in block 0, or beyond the party table) never moves the
// party's next id.
TEST_F(ObjectManagerTest, RefusedIdsLeaveTheNextIdAlone)
{
    VeltaneObjectManager& manager = Manager();
    ASSERT_NE(manager.CreateEmptyObject(100001, CLASS_A), nullptr);
    EXPECT_EQ(manager.CreateEmptyObject(100001, CLASS_A), nullptr);
    EXPECT_EQ(manager.CreateEmptyObject(50000, CLASS_A), nullptr);
    EXPECT_EQ(manager.CreateEmptyObject(33700001, CLASS_A), nullptr); // odd block beyond the table
    EXPECT_EQ(manager.CreateEmptyObject(NULL_OBJECT_ID, CLASS_A), nullptr);
    EXPECT_EQ(manager.CreateObject(170000, 4242), nullptr); // no default object for class 4242
    // None of the refused creations moved the game party's last id past 100001.
    EXPECT_EQ(manager.GetLastObjectId(OBJECT_PARTY_GAME), 100001u);
    const unsigned int next = NewGameObject().GetId();
    EXPECT_NE(next, NULL_OBJECT_ID);
#ifndef VELTANE_RUNTIME_BUILD
    EXPECT_EQ(next, 100002u);
#endif
    std::vector<unsigned int> ids;
    manager.GetAllObjects(ids);
    EXPECT_EQ(ids.size(), 4u); // with the fixture's two
}

TEST_F(ObjectManagerTest, DefaultObjectsAreCopiedNotListed)
{
    VeltaneObjectManager& manager = Manager();
    // The default object is not listed as an object, and a second CreateDefaultObject for the
    // class fails while it exists.
    EXPECT_EQ(manager.GetIObject(CLASS_A), nullptr);
    EXPECT_TRUE(manager.IsDefaultObject(CLASS_A));
    EXPECT_EQ(manager.CreateDefaultObject(CLASS_A), nullptr);
    // The copy gets the editor party's next id and the default's values, 3 and "default text".
    IObject& copy = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_A), true, OBJECT_PARTY_WORLD_EDITOR);
    EXPECT_EQ(copy.GetId(), 200001u);
    EXPECT_EQ(copy.GetClass(), static_cast<ENUM_OBJECT_CLASS>(CLASS_A));
    EXPECT_EQ(copy[Prop(P_INT)].AsInt32(), 3);
    EXPECT_EQ(copy[Prop(P_STRING)].AsString(), "default text");
    copy.SetProperty(Prop(P_INT), 4); // the copy is its own value
    std::vector<unsigned int> ids;
    m_Engine.GetAllObjects(OBJECT_PARTY_WORLD_EDITOR, ids);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<unsigned int>{200000, 200001}));
    // ids held the editor ids before this call and afterwards holds only 100000, so the call
    // replaces the vector's contents.
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, ids);
    EXPECT_EQ(ids, (std::vector<unsigned int>{100000}));
    m_Engine.GetAllObjects(ids);
    EXPECT_EQ(ids.front(), 100000u); // party 1 before party 2
    EXPECT_EQ(ids.size(), 3u);
    manager.DestoryDefaultObject(CLASS_A);
    EXPECT_FALSE(manager.IsDefaultObject(CLASS_A));
    // With the default gone, creating an object of the class yields the null object.
    EXPECT_EQ(m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_A), 100009, true).GetId(), NULL_OBJECT_ID);
}

// Engine-wide listeners hear object life in pointer order and are appended to
// every object's own list in that order, behind nothing and before later ones.
// Every object also lists the engine's own rule controller.
TEST_F(ObjectManagerTest, EngineWideListenersInPointerOrder)
{
    // As array elements, listeners[0] has the lower address. It is registered second, yet it is
    // heard first below.
    RecordingListener listeners[2] = {{m_Log, "low"}, {m_Log, "high"}};
    auto ours = [&](const IObject& object) {
        std::vector<ObjectListener*> found;
        for (ObjectListener* listener : object.GetListeners())
            if (listener == &listeners[0] || listener == &listeners[1])
                found.push_back(listener);
        return found;
    };
    NewGameObject();
    NewGameObject();
    NewGameObject();
    m_Engine.AddEngineDataListener(&listeners[1]);
    m_Engine.AddEngineDataListener(&listeners[0]);
    for (unsigned int id : {100001u, 100002u, 100003u})
        EXPECT_EQ(ours(m_Engine.GetIObject(id)).size(), 2u);

    IObject& created = NewGameObject();
    RecordingListener own(m_Log, "own");
    m_Engine.AddObjectListener(created.GetId(), &own);
    created.AddProperty(Prop(P_BOOL), true);
    // Both engine listeners hear the creation and the add in address order, and the object's own
    // listener hears the add after them.
    EXPECT_EQ(TakeLog(), (Lines{"low 100004 created 1", "high 100004 created 1", "low 100004 add 10 1",
                                "high 100004 add 10 1", "own 100004 add 10 1"}));
    m_Engine.RemoveObjectListener(created.GetId(), &own);
    m_Engine.AddObjectListener(12345, &own); // no such object: nothing

    m_Engine.AddEngineDataListener(&listeners[0]); // appended again to every object's list
    EXPECT_EQ(ours(created).size(), 3u);
    m_Engine.RemoveEngineDataListener(&listeners[0]); // removes one occurrence
    // The removal took the earlier occurrence of listeners[0], leaving listeners[1] and then the
    // copy appended later.
    EXPECT_EQ(ours(created), (std::vector<ObjectListener*>{&listeners[1], &listeners[0]}));
    m_Engine.RemoveEngineDataListener(&listeners[0]);
    m_Engine.RemoveEngineDataListener(&listeners[1]);
}

// Destruction: the listeners see the object whole first, then only its id.
TEST_F(ObjectManagerTest, DestructionOrderSeenByListeners)
{
    struct Probe : EngineDataListener {
        VeltaneObjectEngine* engine = nullptr;
        std::vector<std::string> seen;
        // Before destruction, the object still exists and has its P_INT from the class default, so
        // this records "whole".
        void PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY) override
        {
            seen.push_back(engine->HaveObject(object->GetId()) && object->HaveProperty(Prop(P_INT)) ? "whole" : "gone");
        }
        void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override
        {
            // By completion only the id and party are left; the party prints as 1 for the game
            // party.
            seen.push_back(engine->HaveObject(id) ? "still there" : "destroyed " + std::to_string(party));
        }
    } probe;
    probe.engine = &m_Engine;
    IObject& object = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_A), true, OBJECT_PARTY_GAME);
    m_Engine.AddEngineDataListener(&probe);
    m_Engine.DestoryIObject(object.GetId());
    // Neither the null id nor an unknown id raises a callback, so probe saw exactly two entries.
    m_Engine.DestoryIObject(NULL_OBJECT_ID);
    m_Engine.DestoryIObject(100777);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"whole", "destroyed 1"}));
    m_Engine.RemoveEngineDataListener(&probe);
}

TEST_F(ObjectManagerTest, UndoAndRedoCountsReachEveryEngineListener)
{
    RecordingListener listener(m_Log, "l");
    m_Engine.AddEngineDataListener(&listener);
    // Each call changes every engine listener's count by one: 1 after SetUndoing and back to 0
    // after UnsetUndoing.
    m_Engine.SetUndoing();
    EXPECT_TRUE(m_Engine.IsUndoing());
    EXPECT_TRUE(m_Engine.IsUnodingOrRedoing());
    EXPECT_FALSE(m_Engine.IsRedoing());
    EXPECT_EQ(listener.GetUndoingCount(), 1);
    m_Engine.SetRedoing();
    EXPECT_EQ(listener.GetRedoingCount(), 1);
    m_Engine.UnsetUndoing();
    m_Engine.UnsetRedoing();
    EXPECT_FALSE(m_Engine.IsUnodingOrRedoing());
    EXPECT_EQ(listener.GetUndoingCount(), 0);

    IObject& object = NewGameObject();
    object.SetUndoing(); // the object's own listeners only
    // The engine listener is in the new object's own list, so the object's SetUndoing reaches it
    // and its count goes from 0 to 1.
    EXPECT_EQ(listener.GetUndoingCount(), 1);
    object.UnsetUndoing();
    m_Engine.RemoveEngineDataListener(&listener);
}

} // namespace ns_zarn::test
