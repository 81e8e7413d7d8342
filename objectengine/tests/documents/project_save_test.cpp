// Tests of saving a project's documents.
#include "ProjectFixture.h"

#include <sys/stat.h>

namespace ns_zarn::test {

using ProjectSaveTest = ProjectFixture;

namespace {

// Edits of every kind, on objects of both parties.
void EditSampleProject(VeltaneObjectEngine& engine)
{
    IObject& hero = engine.GetIObject(HERO);
    hero.SetProperty(Prop(P_NAME), "Aria the Bold");
    hero.SetProperty(Prop(P_SPEED), 0.1f);
    // Setting 3 moves the hero out of setting 2, which the runtime save test relies on.
    hero.SetSetting(3);
    // The hero's offsets [-1, 0, 3] become [-1, 7, 0, 3] once 7 is inserted at index 1, as the
    // saved document is checked to hold.
    hero.Insert(Prop(P_OFFSETS), 1, 7);
    hero.Erase(Prop(P_FLAGS), 0u);
    hero.AddProperty(Prop(P_SCALE), Vector2(4, 5));
    hero.DeleteProperty(Prop(P_TAGS));
    hero.SetArrayProperty(Prop(P_TINTS), 0, Vector4(0, 1, 0, 1));
    IObject& scene = engine.GetIObject(SCENE);
    scene.SetSetting(2);
    scene.PushBack(Prop(P_ANYTHINGS), NULL_OBJECT_ID);
    // The new item takes class defaults such as scores [5, 0]; outside the runtime build it gets
    // id 100006, the one after Brutus.
    IObject& made = engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME);
    made.SetProperty(Prop(P_NAME), "lantern");
    made.SetSetting(2);
    engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_MARKER), true, OBJECT_PARTY_WORLD_EDITOR);
    // Brutus is 100005, so his record must be gone from the saved game document.
    engine.DestoryIObject(BRUTUS);
}

} // namespace

#ifndef VELTANE_RUNTIME_BUILD

TEST_F(ProjectSaveTest, EditSaveAndReloadGiveTheSameObjectsPropertiesAndSettings)
{
    Open();
    EditSampleProject(m_Engine);
    const EngineState edited = State();
    ASSERT_TRUE(m_Engine.Save());
    Reopen();
    // Reopen reloads from disk, so an equal state shows that every kind of edit was written.
    EXPECT_EQ(State(), edited);
    EXPECT_EQ(Object(HERO).GetSetting(), 3u);
    EXPECT_EQ(Object(HERO)[P_OFFSETS][1].AsInt32(), 7);
    EXPECT_FALSE(m_Engine.HaveObject(BRUTUS));
}

TEST_F(ProjectSaveTest, SavedDocumentsEqualTheMirrorsAndGoThroughBackups)
{
    Open();
    EditSampleProject(m_Engine);
    ASSERT_TRUE(m_Engine.Save());
    // After a good save, each backup holds the same text as its document.
    EXPECT_EQ(ReadJsonFile("3.backup"), ReadJsonFile("3.json"));
    EXPECT_EQ(ReadJsonFile("1.backup"), ReadJsonFile("1.json"));
    const Json::Value game = JsonDocument("3.json");
    // Saved records carry the name "WorldEditor", the loaded hero and the new lantern alike.
    EXPECT_TRUE(JsonEq(game["100001"]["name"], Json::Value("WorldEditor")));
    EXPECT_TRUE(JsonEq(game["100001"]["setting"], Json::Value(3)));
    EXPECT_TRUE(JsonEq(game["100001"]["propertyData"]["14"], ParseJson("[ -1, 7, 0, 3 ]")));
    EXPECT_FALSE(game.isMember("100005"));
    EXPECT_TRUE(JsonEq(game["100006"]["propertyData"]["1"], Json::Value("lantern")));
    EXPECT_TRUE(JsonEq(game["100006"]["propertyData"]["11"], ParseJson("[ 5, 0 ]")));
    EXPECT_TRUE(JsonEq(game["100006"]["name"], Json::Value("WorldEditor")));
    const Json::Value world = JsonDocument("1.json");
    // Scene, spawn and the new marker make three world records.
    ASSERT_EQ(world.size(), 3u);
    // The marker was never given a setting, so it is written as null.
    EXPECT_TRUE(world["200003"]["setting"].isNull());
    EXPECT_TRUE(JsonEq(world["200003"]["propertyData"]["10"], Json::Value(Json::arrayValue)));
    // The null id pushed onto the scene's array is written as JSON null after the loaded ids.
    EXPECT_TRUE(JsonEq(JsonDocument("1.json")["200001"]["propertyData"]["21"], ParseJson("[ 200002, 100001, null ]")));
}

#endif

TEST_F(ProjectSaveTest, EmptyArraysAndNullObjectIdsSurviveTheRoundTrip)
{
    Open();
    IObject& hero = Object(HERO);
    hero.ClearArray(Prop(P_OFFSETS));
    hero.ClearArray(Prop(P_WAYPOINTS));
    // ClearArray followed by AddEmptyProperty leaves the waypoints present and empty.
    hero.AddEmptyProperty(Prop(P_WAYPOINTS));
    hero.SetProperty(Prop(P_TARGET), NULL_OBJECT_ID);
    hero.AddProperty(Prop(P_ANYTHING), NULL_OBJECT_ID);
    const EngineState edited = State();
#ifndef VELTANE_RUNTIME_BUILD
    // The round trip is checked only outside the runtime build, which writes hero edits to its
    // save document instead of the game document.
    ASSERT_TRUE(m_Engine.Save());
    Reopen();
    EXPECT_EQ(State(), edited);
#endif
    // The sample's own nulls: Brutus's empty inventory, the sword's null target.
    EXPECT_TRUE(Object(BRUTUS).HaveProperty(P_INVENTORY));
    EXPECT_EQ(Object(BRUTUS)[P_INVENTORY].Size(), 0u);
    EXPECT_EQ(Object(SWORD)[P_TARGET].AsUint32(), NULL_OBJECT_ID);
    EXPECT_EQ(Object(MAP)[P_SCORES].Size(), 0u);
    EXPECT_TRUE(Object(MAP).HaveProperty(P_SCORES));
}

TEST_F(ProjectSaveTest, DocumentThatFailedToLoadIsNeverSaved)
{
    const std::string damaged = "{ \"100001\" : { \"id\" : 100001, \"class\" : 10001 }, broken";
    WriteJsonFile("3.json", damaged);
    Open();
    Object(SCENE).SetProperty(Prop(P_NAME), "renamed");
    // Save reports failure because one document failed to load, and that damaged text must stay on
    // disk unchanged.
    EXPECT_FALSE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile("3.json"), damaged);
    EXPECT_FALSE(PathExists(JsonFile("3.backup")));
    // No runtime save document is made either.
    EXPECT_FALSE(PathExists(JsonFile("5.json")));
#ifndef VELTANE_RUNTIME_BUILD
    // The other document is saved all the same.
    EXPECT_TRUE(JsonEq(JsonDocument("1.json")["200001"]["propertyData"]["1"], Json::Value("renamed")));
#endif
}

TEST_F(ProjectSaveTest, UnreadableDocumentIsNeverSaved)
{
    // A folder under the document's name: it cannot be read, nor written over.
    std::filesystem::remove(JsonFile("3.json"));
    std::filesystem::create_directory(JsonFile("3.json"));
    Open();
    EXPECT_FALSE(m_Engine.HaveObject(HERO));
    m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME);
    EXPECT_FALSE(m_Engine.Save());
    // The folder is still empty, so nothing was written into it or over it.
    EXPECT_TRUE(std::filesystem::is_empty(JsonFile("3.json")));
    m_Engine.Uninitialize();
    std::filesystem::remove(JsonFile("3.json"));

    // A file its owner may not read (the superuser reads it all the same).
    WriteJsonFile("3.json", "{}");
    ::chmod(JsonFile("3.json").c_str(), 0);
    Open();
    if (::geteuid() != 0) {
        EXPECT_FALSE(m_Engine.Save());
    }
    ::chmod(JsonFile("3.json").c_str(), 0644);
}

TEST_F(ProjectSaveTest, IncompleteBackupNeverReplacesTheDocument)
{
    Open();
    const std::string before = ReadJsonFile("3.json");
    Object(HERO).SetProperty(Prop(P_NAME), "changed");
    // A folder where the backup goes: the backup cannot be written.
#ifdef VELTANE_RUNTIME_BUILD
    std::filesystem::create_directory(JsonFile("5.backup"));
#else
    // Each build blocks the backup of the document it would write.
    std::filesystem::create_directory(JsonFile("3.backup"));
#endif
    // Save fails and the document keeps its earlier text, so a document is replaced only after its
    // backup is complete.
    EXPECT_FALSE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile("3.json"), before);
    EXPECT_FALSE(PathExists(JsonFile("5.json")));
}

#ifdef VELTANE_RUNTIME_BUILD

TEST_F(ProjectSaveTest, RuntimeSaveWritesOnlyGameObjectsOfSettingTwoToTheSaveDocument)
{
    Open();
    const std::string game = ReadJsonFile("3.json");
    const std::string world = ReadJsonFile("1.json");
    EditSampleProject(m_Engine);
    ASSERT_TRUE(m_Engine.Save());
    // Neither project document is touched by the runtime save.
    EXPECT_EQ(ReadJsonFile("3.json"), game);
    EXPECT_EQ(ReadJsonFile("1.json"), world);
    // The save document goes through a backup as well, which ends equal to it.
    EXPECT_EQ(ReadJsonFile("5.backup"), ReadJsonFile("5.json"));
    const Json::Value saved = JsonDocument("5.json");
    // The hero's setting is 3 now; the potion, the sword and the new lantern keep 2.
    // Players reuse free ids: the lantern took the first slot of the party.
    EXPECT_EQ(saved.getMemberNames(), (std::vector<std::string>{"100000", "100002", "100004"}));
    EXPECT_TRUE(JsonEq(saved["100000"]["propertyData"]["1"], Json::Value("lantern")));
}

TEST_F(ProjectSaveTest, RuntimeSaveRefusesNamesThatHitAProjectDocument)
{
    struct CASE {
        const char* game;
        const char* world;
        const char* meta;
    };
    // The save name would be the game document itself, another document of the
    // root (in another spelling too), or cannot be made at all.
    for (const CASE& c : {CASE{"5.json", "1.json", "0.json"}, CASE{"1.json", "5.json", "0.json"},
                          CASE{"1.json", "3.json", "./sub/../5.JSON"}, CASE{"x", "1.json", "0.json"},
                          CASE{".json", "1.json", "0.json"}, CASE{"sub/.json", "1.json", "0.json"}}) {
        Json::Value root = JsonDocument("4.json");
        root["Root"]["GameObjectData"] = c.game;
        root["Root"]["WorldEditObjectData"] = c.world;
        root["Root"]["MetaData"] = c.meta;
        WriteJsonFile("4.json", root.toStyledString());
        // Read before each reopen, to prove the refused save leaves 1.json as it was.
        const std::string one = ReadJsonFile("1.json");
        Reopen();
        EXPECT_FALSE(m_Engine.Save()) << c.game;
        EXPECT_EQ(ReadJsonFile("1.json"), one) << c.game;
        // No save document may be made for any of these names.
        EXPECT_FALSE(PathExists(JsonFile("5.json"))) << c.game;
    }
}

#endif

} // namespace ns_zarn::test
