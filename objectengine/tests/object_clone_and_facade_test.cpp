// Tests of object copies, the facade and the engine's life.
#include "ObjectFixture.h"

namespace ns_zarn::test {

using Lines = std::vector<std::string>;
using ObjectCloneTest = ObjectFixture;

// part is owned through P_OWNED and P_OWNED_ARRAY and only referenced through P_REF, so the clone
// must copy it twice and share it once.
TEST_F(ObjectCloneTest, CloneCopiesValuesAndOwnedObjects)
{
    IObject& part = NewGameObject();
    part.AddProperty(Prop(P_INT), 42);
    IObject& source = NewGameObject();
    source.SetSetting(2);
    source.AddProperty(Prop(P_OWNED), part.GetId());
    source.AddProperty(Prop(P_OWNED_ARRAY), std::vector<unsigned int>{part.GetId(), NULL_OBJECT_ID});
    source.AddProperty(Prop(P_REF), part.GetId());
    source.AddProperty(Prop(P_STRING), "s");

    // The listener is attached only around Clone, so the log holds only what cloning produced.
    RecordingListener watcher(m_Log, "w");
    m_Engine.AddEngineDataListener(&watcher);
    IObject* clone = source.Clone();
    m_Engine.RemoveEngineDataListener(&watcher);
    ASSERT_NE(clone, nullptr);
    EXPECT_GT(clone->GetId(), source.GetId()); // a new id
    EXPECT_EQ(clone->GetParty(), OBJECT_PARTY_GAME);
    EXPECT_EQ(clone->GetClass(), source.GetClass());
    EXPECT_EQ(clone->GetSetting(), 2u);

    // P_OWNED now points to a new copy of part, which carries part's P_INT 42.
    const unsigned int ownedCopy = (*clone)[Prop(P_OWNED)].AsUint32();
    EXPECT_NE(ownedCopy, part.GetId());
    ASSERT_TRUE(m_Engine.HaveObject(ownedCopy));
    EXPECT_EQ(m_Engine.GetIObject(ownedCopy)[Prop(P_INT)].AsInt32(), 42);
    const VeltaneObjectProperty& ownedArray = (*clone)[Prop(P_OWNED_ARRAY)];
    ASSERT_EQ(ownedArray.Size(), 2u);
    // The array's first element is a third object, distinct from part and from the P_OWNED copy,
    // so each owned slot gets its own copy; the null element stays null.
    EXPECT_NE(ownedArray[0].AsUint32(), part.GetId());
    EXPECT_NE(ownedArray[0].AsUint32(), ownedCopy);
    EXPECT_TRUE(m_Engine.HaveObject(ownedArray[0].AsUint32()));
    EXPECT_TRUE(ownedArray[1].IsNull());
    EXPECT_EQ((*clone)[Prop(P_REF)].AsUint32(), part.GetId()); // not owned: the same object
    EXPECT_EQ((*clone)[Prop(P_STRING)].AsString(), "s");

    // What the clone's listeners saw, in order (the owned copies are made on the way).
    Lines cloneLines;
    // Keeps only lines that start with "w <clone id> ", which drops the lines of the owned copies
    // made during the clone.
    for (const std::string& line : TakeLog())
        if (line.rfind("w " + std::to_string(clone->GetId()) + " ", 0) == 0)
            cloneLines.push_back(line);
    const std::string id = std::to_string(clone->GetId());
    // The clone is created, its setting goes from 4294967295 to 2, and its properties are added in
    // source order 6, 7, 8 and 3. Array values print comma-terminated, with the null entry as
    // 4294967295.
    EXPECT_EQ(cloneLines, (Lines{"w " + id + " created 1", "w " + id + " setting 4294967295 2",
                                 "w " + id + " add 6 " + std::to_string(ownedCopy),
                                 "w " + id + " add 7 " + std::to_string(ownedArray[0].AsUint32()) + ",4294967295,",
                                 "w " + id + " add 8 " + std::to_string(part.GetId()), "w " + id + " add 3 s"}));
}

using ObjectEngineFacadeTest = ObjectFixture;

// The whole-object read gives what GetAllProperties and operator[] give one by one,
// after the values were deleted, added again and replaced by a cleared array.
TEST_F(ObjectEngineFacadeTest, AllPropertyValuesMatchTheReadsOneByOne)
{
    IObject& object = NewGameObject();
    object.AddProperty(Prop(P_STRING), "s");
    object.AddProperty(Prop(P_INT_ARRAY), std::vector<int>{1, 2});
    object.AddProperty(Prop(P_INT), 42);
    object.AddProperty(Prop(P_REAL), 2.5f);
    // The re-added P_STRING moves to the end of the property order, as the check on values.back()
    // relies on.
    object.DeleteProperty(Prop(P_STRING));
    object.AddProperty(Prop(P_STRING), "again");
    object.ClearArray(Prop(P_INT_ARRAY));

    std::vector<ENUM_OBJECT_PROPERTY> properties;
    object.GetAllProperties(properties);
    std::vector<ObjectPropertyValue> values;
    object.GetAllPropertyValues(values);
    ASSERT_EQ(values.size(), properties.size());
    // Each entry pairs the property id with the address of the value operator[] returns; the
    // addresses are compared, not the values.
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].property, properties[i]) << i;
        EXPECT_EQ(values[i].value, &object[properties[i]]) << i;
    }
    EXPECT_EQ(values.back().value->AsString(), "again");

    // The null object has nothing to give; a reused vector is emptied.
    VeltaneNullObject::Instance().GetAllPropertyValues(values);
    EXPECT_TRUE(values.empty());
}

// Objects with more properties than the whole-object read looks up at once keep
// every value in the object's own order, and a property whose collection is gone
// reads as the empty value wherever it falls.
TEST_F(ObjectEngineFacadeTest, AllPropertyValuesOfWideObjectsKeepTheirOrder)
{
    constexpr unsigned int FIRST = 1000;
    // Several widths are tried, the largest 300, each on a fresh object.
    for (unsigned int count : {127u, 128u, 129u, 300u}) {
        SCOPED_TRACE(count);
        IObject& object = NewGameObject();
        // Properties are added from id FIRST+count-1 down to FIRST, so the object's order is the
        // reverse of id order. Odd i holds the real i+0.5 and even i holds the int i.
        for (unsigned int i = count; i-- > 0;) {
            const unsigned int id = FIRST + i;
            Define(id, i % 2 ? PROPERTY_TYPE_REAL : PROPERTY_TYPE_INT);
            if (i % 2)
                object.AddProperty(Prop(id), static_cast<float>(i) + 0.5f);
            else
                object.AddProperty(Prop(id), static_cast<int>(i));
        }
        // For count 129 this is 1000+64 = 1064, an even i and so an int property, whose collection
        // is destroyed.
        const unsigned int gone = FIRST + count / 2;
        ObjectPropertyCollectionManager& collections = *m_Engine.GetObjectPropertyCollectionManager();
        collections.DestoryPropertyCollection(collections.GetPropertyCollection(gone));

        std::vector<ObjectPropertyValue> values;
        object.GetAllPropertyValues(values);
        ASSERT_EQ(values.size(), count);
        for (unsigned int k = 0; k < count; ++k) {
            // The k-th value belongs to id FIRST+count-1-k; for count 127, k = 0 is id 1126.
            const unsigned int i = count - 1 - k;
            ASSERT_EQ(values[k].property, Prop(FIRST + i)) << k;
            if (FIRST + i == gone)
                EXPECT_EQ(values[k].value, &VeltaneObjectProperty::EmptyValue()) << k;
            else if (i % 2)
                EXPECT_EQ(values[k].value->AsReal(), static_cast<float>(i) + 0.5f) << k;
            else
                EXPECT_EQ(values[k].value->AsInt32(), static_cast<int>(i)) << k;
        }
    }
}

// References to objects that do not exist are the shared, inert null object.
TEST_F(ObjectEngineFacadeTest, MissingObjectsAreTheNullObject)
{
    // No object 123456 exists, so the call returns the null object, whose id is NULL_OBJECT_ID.
    IObject& missing = m_Engine.GetIObject(123456);
    EXPECT_EQ(missing.GetId(), NULL_OBJECT_ID);
    // Class 4242 has no default object, so creating one returns the same null object by address.
    EXPECT_EQ(&missing, &m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(4242), 100001, true));
    EXPECT_EQ(m_Engine.GetIObjectPtr(123456), nullptr);
    // None of these writes has any effect: the reads below still give false, 0, NULL_OBJECT_ID and
    // empty.
    missing.SetSetting(5);
    missing.AddProperty(Prop(P_INT), 1);
    missing.SetProperty(Prop(P_INT), 2);
    missing.PushBack(Prop(P_INT_ARRAY), 1);
    missing.PopBack(Prop(P_INT_ARRAY));
    EXPECT_EQ(missing.Erase(Prop(P_INT_ARRAY), 0u), NULL_OBJECT_ID);
    EXPECT_FALSE(missing.AddDefaultProperty(Prop(P_INT)));
    EXPECT_FALSE(missing.HaveProperty(Prop(P_INT)));
    EXPECT_EQ(missing[Prop(P_INT)].AsInt32(), 0);
    EXPECT_EQ(missing.GetSetting(), NULL_OBJECT_ID);
    EXPECT_TRUE(missing.Empty());
    EXPECT_EQ(missing.Clone(), nullptr);
    EXPECT_FALSE(m_Engine.HaveObject(NULL_OBJECT_ID));
    EXPECT_EQ(m_Engine.NullObjectId(), NULL_OBJECT_ID);
}

TEST_F(ObjectEngineFacadeTest, MetadataAndSearch)
{
    EXPECT_TRUE(m_Engine.HaveProperty(P_INT));
    EXPECT_FALSE(m_Engine.HaveProperty(777));
    EXPECT_EQ(m_Engine.GetPropertyType(Prop(P_STRING)), PROPERTY_TYPE_STRING);
    // This makes 100001 hold 1, 100002 hold 2, 100003 hold 1 and 100004 hold a string, so the
    // indexed search for 1 finds 100001 and 100003.
    for (int value : {1, 2, 1})
        NewGameObject().AddProperty(Prop(P_INT), value);
    NewGameObject().AddProperty(Prop(P_STRING), "name");
    m_Engine.BuildSearchIndex(P_INT);
    m_Engine.BuildSearchIndex(Prop(999)); // no collection: nothing
    std::vector<unsigned int> ids;
    m_Engine.Search(P_INT, 1, ids);
    EXPECT_EQ(ids, (std::vector<unsigned int>{100001, 100003}));
    // The searches below run without the index. ids is not cleared between them, so it collects
    // every match: only the string search finds anything, 100004.
    m_Engine.DismissSearchIndex(P_INT);
    ids.clear();
    m_Engine.Search(Prop(P_STRING), std::string("name"), ids);
    m_Engine.Search(Prop(P_INT), 9.0f, ids);
    m_Engine.Search(Prop(999), 1u, ids);
    EXPECT_EQ(ids, (std::vector<unsigned int>{100004}));
}

TEST(ObjectEngineLifeTest, InitializeAndUninitializeRepeat)
{
    // Constructing the engine makes it the singleton, before Initialize is called.
    VeltaneObjectEngine engine;
    EXPECT_EQ(VeltaneObjectEngine::GetSingletonPtr(), &engine);
    EXPECT_FALSE(engine.IsInitialized());
    engine.Uninitialize(); // not initialised: nothing
    for (int round = 0; round < 2; ++round) {
        // A second round checks that Initialize works again after Uninitialize.
        engine.Initialize(7u);
        EXPECT_TRUE(engine.IsInitialized());
        EXPECT_NE(engine.GetStringHashMap(), nullptr);
        VeltaneObjectManager* manager = engine.GetObjectManager();
        EXPECT_NE(manager, nullptr);
        // Initialize on an initialised engine, even with a different argument type, keeps the same
        // manager.
        engine.Initialize(std::string("again")); // already initialised: nothing changes
        EXPECT_EQ(engine.GetObjectManager(), manager);
        engine.Uninitialize();
        EXPECT_FALSE(engine.IsInitialized());
        EXPECT_EQ(engine.GetObjectManager(), nullptr);
        engine.Uninitialize();
    }
}

} // namespace ns_zarn::test
