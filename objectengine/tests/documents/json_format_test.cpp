// Tests of the JSON mirror of the objects.
#include "ProjectFixture.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneObjectJsonFormat.h"

#include <functional>

namespace ns_zarn::test {

// The JSON mirror of an object, checked in memory after each change.
class JsonFormatTest : public ProjectFixture {
protected:
    // Every test starts from the project opened afresh, so the hero and the scene hold the
    // sample's values.
    void SetUp() override { Open(); }

    // A mirror of our own, listening to one object, on a document that starts
    // with that object's record.
    void Mirror(unsigned int id)
    {
        // Emptying the document first means the record that AddObject writes is the only one in
        // it.
        m_Entity.GetEntityPtr()->clear();
        m_Format.AddObject(&Object(id));
        // AddObject writes the record as the object is now, and the listener carries each later
        // change into it, so both calls are needed, in this order.
        Object(id).AddListener(&m_Format);
        m_Mirrored = id;
    }
    Json::Value& Member(uint32_t prop)
    {
        // JsonCpp's non-const operator[] creates missing members as null along the way, so a
        // member the mirror never wrote reads as null instead of failing.
        return (*m_Entity.GetEntityPtr())[std::to_string(m_Mirrored)]["propertyData"][std::to_string(prop)];
    }
    void TearDown() override
    {
        // The format lives in the fixture, so the object is made to drop it before the fixture
        // goes. A test that has already removed the listener sets m_Mirrored back to the null id
        // to skip this step.
        if (m_Mirrored != NULL_OBJECT_ID && m_Engine.HaveObject(m_Mirrored))
            Object(m_Mirrored).RemoveListener(&m_Format);
    }

    VeltaneJsoncppEntity m_Entity;
    // Declared after m_Entity, so it is built with an entity that already exists.
    VeltaneObjectJsonFormat m_Format{&m_Entity};
    unsigned int m_Mirrored = NULL_OBJECT_ID;
};

TEST_F(JsonFormatTest, AddObjectWritesTheWholeRecordOnce)
{
    IObject& hero = Object(HERO);
    // A cleared array and a property added empty are written differently: the first as no value,
    // the second as an empty array.
    hero.ClearArray(Prop(P_OFFSETS));
    hero.AddEmptyProperty(Prop(P_WAYPOINTS));
    Mirror(HERO);
    const Json::Value& record = (*m_Entity.GetEntityPtr())["100001"];
    EXPECT_TRUE(JsonEq(record["id"], Json::Value(HERO)));
    EXPECT_TRUE(JsonEq(record["name"], Json::Value("WorldEditor")));
    EXPECT_TRUE(JsonEq(record["class"], Json::Value(CLASS_HERO)));
    EXPECT_TRUE(JsonEq(record["setting"], Json::Value(2)));
    EXPECT_TRUE(Member(P_OFFSETS).isNull());
    EXPECT_TRUE(JsonEq(Member(P_WAYPOINTS), Json::Value(Json::arrayValue)));
    EXPECT_TRUE(JsonEq(Member(P_POSITION), ParseJson("[1, 2, 3]")));
    EXPECT_TRUE(JsonEq(Member(P_INVENTORY), ParseJson("[100002, 100003]")));
    // An existing record is left as it is.
    hero.RemoveListener(&m_Format);
    // With the listener gone, this change is not mirrored, so the record keeps the sample's 120.
    hero.SetProperty(Prop(P_HEALTH), 5);
    m_Format.AddObject(&hero);
    EXPECT_TRUE(JsonEq(Member(P_HEALTH), Json::Value(120)));
    // An id with no record leaves the document as it is.
    m_Format.RemoveObject(424242);
    EXPECT_TRUE(m_Entity.GetEntityPtr()->isMember("100001"));
    m_Format.RemoveObject(HERO);
    EXPECT_FALSE(m_Entity.GetEntityPtr()->isMember("100001"));
    // The listener was already removed above, so TearDown has nothing left to undo.
    m_Mirrored = NULL_OBJECT_ID;
}

TEST_F(JsonFormatTest, ArrayChangesMoveTheElementsOfTheDocumentArray)
{
    IObject& hero = Object(HERO);
    hero.SetProperty(Prop(P_OFFSETS), std::vector<int>{1, 2, 3});
    Mirror(HERO);
    // Traced: [1, 2, 3] with 7 at index 1 gives [1, 7, 2, 3]. Two values at index 0 then put 8 and
    // 9 in front, and index 5 is the last element, which becomes -4.
    hero.Insert(Prop(P_OFFSETS), 1, 7);
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), ParseJson("[1, 7, 2, 3]")));
    hero.Insert(Prop(P_OFFSETS), 0, std::vector<int>{8, 9});
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), ParseJson("[8, 9, 1, 7, 2, 3]")));
    hero.SetArrayProperty(Prop(P_OFFSETS), 5, -4);
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), ParseJson("[8, 9, 1, 7, 2, -4]")));
    hero.Erase(Prop(P_OFFSETS), 0u);
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), ParseJson("[9, 1, 7, 2, -4]")));
    hero.ClearArray(Prop(P_OFFSETS));
    // An array emptied by clearing, or by erasing its last element, is written as null, not as [].
    EXPECT_TRUE(Member(P_OFFSETS).isNull());
    hero.PushBack(Prop(P_OFFSETS), 6);
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), ParseJson("[6]")));
    hero.Erase(Prop(P_OFFSETS), 0u);
    EXPECT_TRUE(Member(P_OFFSETS).isNull());

    hero.PushBack(Prop(P_TAGS), "bold");
    // The sample hero already holds two tags, and the pushed one lands after them.
    EXPECT_TRUE(JsonEq(Member(P_TAGS), ParseJson(R"(["brave", "swift", "bold"])")));
    hero.AddEmptyProperty(Prop(P_PATH));
    hero.Insert(Prop(P_PATH), 0, Vector3(1, 2, 3));
    EXPECT_TRUE(JsonEq(Member(P_PATH), ParseJson("[[1, 2, 3]]")));
    hero.DeleteProperty(Prop(P_PATH));
    // Deleting a property takes its member out of propertyData, where clearing the array left a
    // null.
    EXPECT_FALSE((*m_Entity.GetEntityPtr())["100001"]["propertyData"].isMember("17"));
}

TEST_F(JsonFormatTest, NullIdsFollowTheDeclaredTypeOfEachChange)
{
    IObject& hero = Object(HERO);
    Mirror(HERO);
    // On an object-id property, the null id becomes JSON null; on P_LEVEL the same value stays the
    // number 4294967295.
    hero.SetProperty(Prop(P_TARGET), NULL_OBJECT_ID);
    EXPECT_TRUE(Member(P_TARGET).isNull());
    hero.SetProperty(Prop(P_TARGET), 100007u);
    EXPECT_TRUE(JsonEq(Member(P_TARGET), Json::Value(100007)));
    hero.SetProperty(Prop(P_LEVEL), NULL_OBJECT_ID);
    EXPECT_TRUE(JsonEq(Member(P_LEVEL), Json::Value(4294967295u)));
    hero.Insert(Prop(P_INVENTORY), 1, NULL_OBJECT_ID);
    EXPECT_TRUE(JsonEq(Member(P_INVENTORY), ParseJson("[100002, null, 100003]")));
    // The unsigned element update keeps the number, which reads back as the null id.
    hero.SetArrayProperty(Prop(P_INVENTORY), 0, NULL_OBJECT_ID);
    EXPECT_TRUE(JsonEq(Member(P_INVENTORY)[0], Json::Value(4294967295u)));
    hero.SetArrayProperty(Prop(P_INVENTORY), 2, -1);
    // A -1 in the id array is written as null, like the null id itself.
    EXPECT_TRUE(Member(P_INVENTORY)[2].isNull());

    hero.SetSetting(3);
    EXPECT_TRUE(JsonEq((*m_Entity.GetEntityPtr())["100001"]["setting"], Json::Value(3)));
    hero.SetSetting(NULL_OBJECT_ID);
    // A setting of the null id is written as null as well.
    EXPECT_TRUE((*m_Entity.GetEntityPtr())["100001"]["setting"].isNull());
}

TEST_F(JsonFormatTest, DocumentOfTheWrongShapeIsLeftAloneWithoutThrowing)
{
    IObject& hero = Object(HERO);
    Mirror(HERO);
    // Each edit below meets a member, a propertyData, a record or a whole document that is not the
    // shape it expects. The mirror must skip it without throwing and leave the value as found.
    Member(P_OFFSETS) = "not an array";
    hero.Insert(Prop(P_OFFSETS), 0, 5);
    hero.Erase(Prop(P_OFFSETS), 0u);
    hero.SetArrayProperty(Prop(P_OFFSETS), 0, 2);
    EXPECT_TRUE(JsonEq(Member(P_OFFSETS), Json::Value("not an array")));
    (*m_Entity.GetEntityPtr())["100001"]["propertyData"] = 5;
    hero.SetProperty(Prop(P_HEALTH), 1);
    hero.DeleteProperty(Prop(P_SPEED));
    (*m_Entity.GetEntityPtr())["100001"] = ParseJson("[1]");
    hero.SetSetting(4);
    *m_Entity.GetEntityPtr() = ParseJson("[1]");
    hero.SetProperty(Prop(P_HEALTH), 2);
    m_Format.AddObject(&hero);
    m_Format.RemoveObject(HERO);
    // Neither AddObject nor RemoveObject rewrites a document that is not an object.
    EXPECT_EQ(*m_Entity.GetEntityPtr(), ParseJson("[1]"));
}

// The mirror remembers where each record keeps its properties and the member it
// wrote last; whatever replaces those records or that member, later changes still
// land in the document as it is now.
TEST_F(JsonFormatTest, ChangesAfterTheRecordsAreReplacedLandInTheNewRecords)
{
    struct Case {
        const char* what;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"the record replaced",
         [this] {
             (*m_Entity.GetEntityPtr())["100001"] = ParseJson(R"({ "id" : 100001, "propertyData" : { "9" : 1 } })");
         }},
        {"the document replaced",
         [this] { *m_Entity.GetEntityPtr() = ParseJson(R"({ "100001" : { "propertyData" : { "9" : 1 } } })"); }},
        {"the document cleared", [this] { m_Entity.GetEntityPtr()->clear(); }},
        {"the record removed and written again",
         [this] {
             m_Format.RemoveObject(HERO);
             m_Format.AddObject(&Object(HERO));
         }},
        {"the record taken away through the mirror's document",
         [this] { m_Format.GetJsonValuePtr()->removeMember("100001"); }},
        // Written first without a look at the document between, which makes the mirror
        // look everything up afresh.
        {"the member written last removed with its property",
         [this] {
             Object(HERO).SetProperty(Prop(P_HEALTH), 1);
             Object(HERO).DeleteProperty(Prop(P_HEALTH));
         }},
    };
    IObject& hero = Object(HERO);
    Mirror(HERO);
    // health rises by one at each write, so each check can only match the latest value: 11 and 12
    // in the first case, then 13 and 14 in the next.
    int health = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero.SetProperty(Prop(P_HEALTH), ++health);
        ASSERT_TRUE(JsonEq(Member(P_HEALTH), Json::Value(health)));
        // Between these two writes, the record, its propertyData or the whole document is replaced
        // behind the mirror's back.
        c.replace();
        hero.SetProperty(Prop(P_HEALTH), ++health);
        EXPECT_TRUE(JsonEq(Member(P_HEALTH), Json::Value(health)));
        // A second property after health shows the mirror finds records afresh and does not just
        // keep writing to the member it remembered. 2.5 is exact in a float, so it compares equal
        // as a double.
        hero.SetProperty(Prop(P_SPEED), 2.5f);
        EXPECT_TRUE(JsonEq(Member(P_SPEED), Json::Value(2.5)));
    }
}

} // namespace ns_zarn::test
