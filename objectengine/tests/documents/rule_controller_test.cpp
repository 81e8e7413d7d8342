// Tests of the ownership and reference rules.
#include "ProjectFixture.h"

#ifndef VELTANE_RUNTIME_BUILD
#include "VeltaneDataLogSystem.h"
#endif

#include <algorithm>

namespace ns_zarn::test {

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

TEST_F(RuleControllerTest, RepeatedAndMutualOwnershipEndsTheCascade)
{
    IObject& hero = Object(HERO);
    hero.SetProperty(Prop(P_INVENTORY), std::vector<unsigned int>{POTION, MAP, POTION});
    m_Engine.DestoryIObject(HERO);
    EXPECT_EQ(std::count(m_Log.ids.begin(), m_Log.ids.end(), POTION), 1);
    EXPECT_FALSE(Alive(MAP));

    IObject& left = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_HERO), true, OBJECT_PARTY_GAME);
    IObject& right = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_HERO), true, OBJECT_PARTY_GAME);
    const unsigned int leftId = left.GetId(), rightId = right.GetId();
    left.AddProperty(Prop(P_WEAPON), rightId);
    right.AddProperty(Prop(P_WEAPON), leftId);
    m_Log.ids.clear();
    m_Engine.DestoryIObject(leftId);
    EXPECT_EQ(m_Log.ids, (std::vector<unsigned int>{leftId, rightId}));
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

// The cascade is recorded inside the editor's bracket; one undo brings back the
// owner, what it owned and every reference, in the objects and in the documents.
TEST_F(RuleControllerTest, UndoOfTheDestroyBringsEverythingBack)
{
    VeltaneDataLogSystem history;
    history.Initialize();
    const uint32_t sphere = history.ResigsterSphere("world");
    m_Engine.EnableDataRecording();
    const EngineState before = State();
    ASSERT_TRUE(m_Engine.Save());
    const std::string gameBefore = ReadJsonFile("3.json");
    const std::string worldBefore = ReadJsonFile("1.json");

    history.BeginRecord();
    m_Engine.DestoryIObject(HERO);
    history.EndRecord(sphere, "destroy hero");
    ASSERT_FALSE(Alive(POTION));

    history.Undo(sphere, 1);
    EXPECT_EQ(State(), before);
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_TRUE(JsonEq(JsonDocument("3.json"), ParseJson(gameBefore)));
    EXPECT_TRUE(JsonEq(JsonDocument("1.json"), ParseJson(worldBefore)));

    history.Redo(sphere, 1);
    EXPECT_FALSE(Alive(HERO));
    EXPECT_FALSE(Alive(SWORD));
    EXPECT_EQ(Object(BRUTUS)[P_TARGET].AsUint32(), NULL_OBJECT_ID);

    history.ClearAll();
    m_Engine.DisableDataRecording();
    history.Uninitialize();
}

#endif

} // namespace ns_zarn::test
