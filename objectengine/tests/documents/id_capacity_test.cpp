// Object ids and property ids at the edge of what the engine can store, through
// every layer at once: documents, object manager, property factory and columns.
#include "LogCapture.h"
#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyFactory.h"
#include "ProjectFixture.h"

namespace ns_zarn::test {

namespace {

// The last object id every layer can hold, and the first none can.
constexpr unsigned int LAST_ID = OBJECT_ID_CAPACITY - 1;
constexpr unsigned int BEYOND_ID = OBJECT_ID_CAPACITY;

std::string Record(unsigned int id, const std::string& name)
{
    const std::string key = std::to_string(id);
    return "\"" + key + "\" : { \"class\" : 10003, \"id\" : " + key +
           ", \"name\" : \"WorldEditor\", \"propertyData\" : { \"1\" : \"" + name +
           "\", \"2\" : 7 }, \"setting\" : 0 }";
}

} // namespace

class IdCapacityTest : public ProjectFixture {
protected:
    // World-editor objects at the last id and beyond it, beside the sample's own.
    void AddEdgeRecords()
    {
        std::string world = ReadJsonFile("1.json");
        world.insert(world.find('{') + 1, Record(LAST_ID, "last") + ", " + Record(BEYOND_ID, "beyond") + ", ");
        WriteJsonFile("1.json", world);
    }

    LogCapture m_Log{"ObjectEngine"};
};

TEST_F(IdCapacityTest, ObjectsAreRefusedWhereNoColumnCouldHoldTheirValues)
{
    AddEdgeRecords();
    Open();

    // The last id keeps every value it was loaded with, as a column holds it.
    ASSERT_TRUE(m_Engine.HaveObject(LAST_ID));
    EXPECT_EQ(Object(LAST_ID)[P_NAME].AsString(), "last");
    EXPECT_EQ(Object(LAST_ID)[P_HEALTH].AsInt32(), 7);
    const ObjectPropertyCollection* names =
        m_Engine.GetObjectPropertyCollectionManager()->GetPropertyCollection(P_NAME);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->IsPropertyExisted(LAST_ID));

    // The record beyond is not made into an object that would lose its values.
    EXPECT_FALSE(m_Engine.HaveObject(BEYOND_ID));
    EXPECT_TRUE(m_Log.Contains("Object id " + std::to_string(BEYOND_ID))) << m_Log.Text();

    // Creating there by id refuses too, with or without class defaults.
    for (bool withDefaults : {true, false}) {
        IObject& refused =
            m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_MARKER), BEYOND_ID + 1, withDefaults);
        EXPECT_EQ(refused.GetId(), NULL_OBJECT_ID);
        EXPECT_FALSE(m_Engine.HaveObject(BEYOND_ID + 1));
    }
    EXPECT_TRUE(m_Log.Contains("Object id " + std::to_string(BEYOND_ID + 1))) << m_Log.Text();
#ifndef VELTANE_RUNTIME_BUILD
    // The next world-editor id after the last one is beyond as well.
    IObject& next =
        m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_MARKER), true, OBJECT_PARTY_WORLD_EDITOR);
    EXPECT_EQ(next.GetId(), NULL_OBJECT_ID);

    // Saving keeps the refused record as it was read, values included.
    Object(LAST_ID).SetProperty(Prop(P_NAME), "edited");
    ASSERT_TRUE(m_Engine.Save());
    const Json::Value saved = JsonDocument("1.json");
    EXPECT_TRUE(JsonEq(saved[std::to_string(LAST_ID)]["propertyData"]["1"], Json::Value("edited")));
    EXPECT_TRUE(JsonEq(saved[std::to_string(BEYOND_ID)]["propertyData"]["1"], Json::Value("beyond")));
    EXPECT_TRUE(JsonEq(saved[std::to_string(BEYOND_ID)]["propertyData"]["2"], Json::Value(7)));
    EXPECT_FALSE(saved.isMember(std::to_string(BEYOND_ID + 1)));
#endif
}

// Every property id the metadata accepts can be stored on an object; the first
// one beyond is refused where the metadata is read, with a log line.
TEST_F(IdCapacityTest, EveryDefinedPropertyIdCanBeStored)
{
    Open();
    ObjectPropertyFactory& factory = *m_Engine.GetObjectPropertyFactory();
    IObject& hero = Object(HERO);
    for (unsigned int prop : {1500000u, PROPERTY_ID_CAPACITY - 1}) {
        factory.InsertProperyMetaData(prop, {PROPERTY_TYPE_INT});
        ASSERT_TRUE(m_Engine.HaveProperty(prop)) << prop;
        hero.SetProperty(Prop(prop), 42);
        EXPECT_TRUE(hero.HaveProperty(prop)) << prop;
        EXPECT_EQ(hero[prop].AsInt32(), 42) << prop;
    }

    factory.InsertProperyMetaData(PROPERTY_ID_CAPACITY, {PROPERTY_TYPE_INT});
    EXPECT_FALSE(m_Engine.HaveProperty(PROPERTY_ID_CAPACITY));
    EXPECT_TRUE(m_Log.Contains("Property id " + std::to_string(PROPERTY_ID_CAPACITY))) << m_Log.Text();
    hero.SetProperty(Prop(PROPERTY_ID_CAPACITY), 42);
    EXPECT_FALSE(hero.HaveProperty(PROPERTY_ID_CAPACITY));
}

} // namespace ns_zarn::test
