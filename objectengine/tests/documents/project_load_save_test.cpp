// Tests of loading a project's documents.
#include "ObjectEngineWorldEditorBuilder.h"
#include "ObjectPropertyFactory.h"
#include "ObjectPropertyInfo.h"
#include "ProjectFixture.h"

#include <filesystem>
#include <string>

namespace ns_zarn::test {

using ProjectLoadTest = ProjectFixture;

TEST_F(ProjectLoadTest, BuildsObjectsSettingsAndValuesOfBothDocuments)
{
    Open();
    std::vector<unsigned int> game, world;
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, game);
    m_Engine.GetAllObjects(OBJECT_PARTY_WORLD_EDITOR, world);
    // The sample holds five game-party objects (hero, potion, map, sword, Brutus) and two
    // world-editor objects (scene, spawn), each counted by party.
    EXPECT_EQ(game.size(), 5u);
    EXPECT_EQ(world.size(), 2u);

    IObject& hero = Object(HERO);
    EXPECT_EQ(hero.GetClass(), CLASS_HERO);
    // The setting is read from the record's "setting" field, as the record with setting 4 in the
    // wrong-types test also shows.
    EXPECT_EQ(hero.GetSetting(), 2u);
    EXPECT_EQ(hero[P_NAME].AsString(), "Aria");
    EXPECT_EQ(hero[P_HEALTH].AsInt32(), 120);
    EXPECT_FLOAT_EQ(hero[P_SPEED].AsReal(), 2.5f);
    EXPECT_TRUE(hero[P_VISIBLE].AsBool());
    EXPECT_EQ(hero[P_POSITION].AsVector3(), Vector3(1, 2, 3));
    // ASSERT rather than EXPECT, because the index read just below would go past a shorter array.
    ASSERT_EQ(hero[P_INVENTORY].Size(), 2u);
    EXPECT_EQ(hero[P_INVENTORY][1].AsUint32(), MAP);
    EXPECT_EQ(hero[P_OFFSETS][0].AsInt32(), -1);
    EXPECT_EQ(hero[P_TINTS][0].AsVector4(), Vector4(1, 0, 0, 1));
    // Only what the record holds: no class defaults on loaded objects.
    EXPECT_FALSE(hero.HaveProperty(P_SCALE));

    // A null setting is "no setting"; an object-array element 4294967295 is the null id.
    EXPECT_EQ(Object(SCENE).GetSetting(), NULL_OBJECT_ID);
    // Setting 0 is a real setting and stays apart from the null setting above.
    EXPECT_EQ(Object(SPAWN).GetSetting(), 0u);
    EXPECT_EQ(Object(POTION)[P_SCORES][1].AsUint32(), NULL_OBJECT_ID);
    EXPECT_EQ(Object(SPAWN)[P_WAYPOINTS][1].AsVector2(), Vector2(1, 2.5f));
}

TEST_F(ProjectLoadTest, MetadataGivesTypesDefaultsInheritedSetsAndPropertyInfo)
{
    Open();
    EXPECT_TRUE(m_Engine.HaveProperty(P_ANYTHINGS));
    EXPECT_FALSE(m_Engine.HaveProperty(999));
    // The engine's type query takes the wrapped Prop id, while ObjectPropertyInfo below takes the
    // bare number.
    EXPECT_EQ(m_Engine.GetPropertyType(Prop(P_PATH)), PROPERTY_TYPE_VECTOR3_ARRAY);

    // Hero takes its own properties and those of set 2 with everything set 2
    // inherits from set 1; Weapon has no default value and is left out.
    IObject& hero = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_HERO), true, OBJECT_PARTY_GAME);
    for (uint32_t prop : {P_VISIBLE, P_INVENTORY, P_LEVEL, P_NAME, P_HEALTH, P_SPEED, P_POSITION})
        EXPECT_TRUE(hero.HaveProperty(prop)) << prop;
    EXPECT_FALSE(hero.HaveProperty(P_WEAPON));
    EXPECT_EQ(hero[P_HEALTH].AsInt32(), 100);
#ifndef VELTANE_RUNTIME_BUILD
    // Outside the runtime build a created object takes the id right after BRUTUS; the runtime
    // build reuses free ids, so this check is left out there.
    EXPECT_EQ(hero.GetId(), BRUTUS + 1);
#endif

    // A null element of a default id array is 0; a Vector2 default reads [1, 2].
    IObject& item = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME);
    // ASSERT guards the two index reads that follow.
    ASSERT_EQ(item[P_SCORES].Size(), 2u);
    EXPECT_EQ(item[P_SCORES][0].AsUint32(), 5u);
    EXPECT_EQ(item[P_SCORES][1].AsUint32(), 0u);
    IObject& scene =
        m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_SCENE), true, OBJECT_PARTY_WORLD_EDITOR);
    EXPECT_EQ(scene[P_SCALE].AsVector2(), Vector2(1, 2));

    ObjectPropertyInfo& info = *m_Engine.GetObjectPropertyInfo();
    EXPECT_TRUE(info.IsOwned(P_INVENTORY));
    EXPECT_FALSE(info.IsOwned(P_TARGET));
    // An id with no metadata is not owned, with no error raised.
    EXPECT_FALSE(info.IsOwned(999));
    EXPECT_EQ(info.GetPropertyText(P_SPEED), "Speed");
    EXPECT_EQ(info.GetPropertyType(P_TINTS), PROPERTY_TYPE_VECTOR4_ARRAY);
    // An unknown id still gets an answer, the type 10, rather than a failure.
    EXPECT_EQ(info.GetPropertyType(999), 10);
}

TEST_F(ProjectLoadTest, BuilderHandsOutTheDocumentsItRead)
{
    Open();
    // A second builder on the running engine reads the same documents.
    ObjectEngineWorldEditorBuilder builder;
    // Initialize reads the root document 4.json and each document it names, so the getters below
    // reflect what the root lists.
    builder.Initialize(m_Project.Path());
    ASSERT_NE(builder.GetGameObjectData(), nullptr);
    EXPECT_TRUE(builder.GetGameObjectData()->isMember("100001"));
    EXPECT_TRUE(builder.GetWorldEditorObjectData()->isMember("200002"));
    EXPECT_TRUE(builder.GetPropertyMetaData()->isMember("21"));
    EXPECT_TRUE(builder.GetPropertySetMetaData()->isMember("Hero"));
    EXPECT_TRUE(builder.GetObjectMetaData()->isMember("Scene"));
    builder.Uninitialize();
    // After Uninitialize the getters return null, so pointers taken earlier must not be used.
    EXPECT_EQ(builder.GetGameObjectData(), nullptr);
    EXPECT_EQ(builder.GetPropertyMetaData(), nullptr);

    // A root naming only the game document: the builder keeps null for each document the root
    // leaves out, metadata included.
    WriteJsonFile("4.json", R"({ "Root" : { "GameObjectData" : "3.json" } })");
    ObjectEngineWorldEditorBuilder gameOnly;
    gameOnly.Initialize(m_Project.Path());
    EXPECT_EQ(gameOnly.GetWorldEditorObjectData(), nullptr);
    EXPECT_EQ(gameOnly.GetObjectMetaData(), nullptr);
    EXPECT_NE(gameOnly.GetGameObjectData(), nullptr);
}

TEST_F(ProjectLoadTest, MissingProjectBuildsAnEmptyEngine)
{
    // A folder that does not exist still leaves the engine initialized, with property info but no
    // objects.
    m_Engine.Initialize(m_Project / "no-such-project");
    ASSERT_TRUE(m_Engine.IsInitialized());
    ASSERT_NE(m_Engine.GetObjectPropertyInfo(), nullptr);
    std::vector<unsigned int> ids;
    m_Engine.GetAllObjects(ids);
    EXPECT_TRUE(ids.empty());
    // Save succeeds with nothing loaded.
    EXPECT_TRUE(m_Engine.Save());
    m_Engine.Uninitialize();
    EXPECT_FALSE(m_Engine.IsInitialized());
    // A second Uninitialize on an engine already uninitialized must do no harm.
    m_Engine.Uninitialize();
}

TEST_F(ProjectLoadTest, RootWithOnlyMetadataBuildsDefaultsAndSavesNothing)
{
    // The root names only the metadata, so properties are known but no object document is loaded.
    WriteJsonFile("4.json", R"({ "Root" : { "MetaData" : "0.json" } })");
    const std::string game = ReadJsonFile("3.json");
    Open();
    std::vector<unsigned int> ids;
    m_Engine.GetAllObjects(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(m_Engine.HaveProperty(P_NAME));
    // Save succeeds yet leaves the game document as it was and makes no backup, since the root no
    // longer names that document.
    EXPECT_TRUE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile("3.json"), game);
    EXPECT_FALSE(PathExists(JsonFile("3.backup")));
}

TEST_F(ProjectLoadTest, RecordsWithWrongTypesAreSkippedWithoutThrowing)
{
    // Each bad record tests one rule: 100002 has a string id, 100003 an array class and 100004 a
    // negative setting, and each of these is left out whole; 100006 and 100007 are not objects,
    // and loading must not throw on any of them.
    WriteJsonFile("3.json", R"({
        "100001" : { "id" : 100001, "class" : 10001, "setting" : 4, "propertyData" : { "2" : 7 } },
        "100002" : { "id" : "100002", "class" : 10002 },
        "100003" : { "id" : 100003, "class" : [ 1 ] },
        "100004" : { "id" : 100004, "class" : 10002, "setting" : -3 },
        "100005" : { "id" : 100005, "class" : 10002, "propertyData" : {
            "1" : 12, "2" : "many", "5" : 3, "6" : [ "ok", 4, null ], "7" : { "x" : 1 }, "13" : -1,
            "x" : 1, "999" : 5, "01" : "leading zero names property 1 too" } },
        "100006" : [ 1, 2 ],
        "100007" : "text"
    })");
    // Metadata with bad entries beside good ones: property 40 with the unknown type 99 is dropped,
    // the PropertySet section is an array rather than an object, and the classes carry a negative
    // id or lists that are not arrays.
    WriteJsonFile("0.json", R"({
        "Property" : {
            "1" : { "id" : 1, "type" : 19 },
            "2" : { "id" : 2, "type" : 13, "default" : "not a number" },
            "3" : { "id" : 3, "type" : 17, "default" : [ 1 ] },
            "5" : { "id" : 5, "type" : 27, "default" : 7 },
            "6" : { "id" : 6, "type" : 20 },
            "7" : { "id" : 7, "type" : 24 },
            "13" : { "id" : 13, "type" : 15 },
            "bad id" : { "id" : "x", "type" : 13 },
            "bad type" : { "id" : 40, "type" : 99 },
            "not an object" : 5
        },
        "PropertySet" : [ 1, 2 ],
        "ObjectClass" : { "A" : { "id" : -1 }, "B" : { "id" : 10001, "properties" : "none", "propertySet" : "x" },
                          "C" : { "id" : 10002, "properties" : [ "x", 2, 3 ] } }
    })");
    Open();
    IObject& first = Object(100001);
    // Class 10001 still loads as CLASS_HERO although its class entry has bad lists.
    EXPECT_EQ(first.GetClass(), CLASS_HERO);
    EXPECT_EQ(first.GetSetting(), 4u);
    EXPECT_EQ(first[P_HEALTH].AsInt32(), 7);
    EXPECT_FALSE(m_Engine.HaveObject(100002));
    EXPECT_FALSE(m_Engine.HaveObject(100003));
    EXPECT_FALSE(m_Engine.HaveObject(100004));
    EXPECT_FALSE(m_Engine.HaveProperty(40));
    IObject& loose = Object(100005);
    // The key "01" is read as property 1, so the name comes from it and not from the number stored
    // under "1".
    EXPECT_EQ(loose[P_NAME].AsString(), "leading zero names property 1 too");
    EXPECT_FALSE(loose.HaveProperty(P_HEALTH));
    EXPECT_FALSE(loose.HaveProperty(P_POSITION));
    EXPECT_FALSE(loose.HaveProperty(P_INVENTORY));
    EXPECT_FALSE(loose.HaveProperty(P_LEVEL));
    ASSERT_EQ(loose[P_TAGS].Size(), 2u);
    EXPECT_EQ(loose[P_TAGS][1].AsString(), "");
    // Saving still succeeds after everything skipped at load.
    EXPECT_TRUE(m_Engine.Save());
}

TEST_F(ProjectLoadTest, InheritanceCycleOfPropertySetsIsCut)
{
    Json::Value meta = JsonDocument("0.json");
    // Sets 7, 8 and 9 inherit in a ring (7 from 9, 8 from 7, 9 from 8) and set 10 inherits itself;
    // loading must end instead of following the ring forever.
    meta["PropertySet"]["A"] = ParseJson(R"({ "id" : 7, "inherit" : 9, "properties" : [ 1 ] })");
    meta["PropertySet"]["B"] = ParseJson(R"({ "id" : 8, "inherit" : 7, "properties" : [ 2 ] })");
    meta["PropertySet"]["C"] = ParseJson(R"({ "id" : 9, "inherit" : 8, "properties" : [ 3 ] })");
    meta["PropertySet"]["Self"] = ParseJson(R"({ "id" : 10, "inherit" : 10, "properties" : [ 13 ] })");
    meta["ObjectClass"]["Looped"] = ParseJson(R"({ "id" : 10010, "properties" : [], "propertySet" : 9 })");
    meta["ObjectClass"]["Selfish"] = ParseJson(R"({ "id" : 10011, "properties" : [], "propertySet" : 10 })");
    WriteJsonFile("0.json", meta.toStyledString());
    Open();
    IObject& looped = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10010), true, OBJECT_PARTY_GAME);
    // Where the cycle is cut is not said; the set keeps its own properties and
    // those of the parent that is resolved before it.
    EXPECT_TRUE(looped.HaveProperty(P_SPEED));
    EXPECT_TRUE(looped.HaveProperty(P_HEALTH));
    IObject& selfish = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10011), true, OBJECT_PARTY_GAME);
    // A set that inherits itself still keeps its own properties.
    EXPECT_TRUE(selfish.HaveProperty(P_LEVEL));
}

TEST_F(ProjectLoadTest, DocumentNamesOutsideTheProjectAreRefused)
{
    TestFolder outside;
    WriteWholeFile(outside / "3.json", ReadJsonFile("3.json"));
    // Depth below the json folder: "../x" stays in the project, "../../x" leaves it.
    std::filesystem::create_directories(m_Project / "data");
    WriteWholeFile(m_Project / "data/1.json", ReadJsonFile("1.json"));
    Json::Value root = JsonDocument("4.json");
    // An absolute path outside the project is refused, so no game objects load.
    root["Root"]["GameObjectData"] = outside / "3.json";
    // This name climbs one level from the json folder and stays in the project, so the world
    // objects load.
    root["Root"]["WorldEditObjectData"] = "../data/1.json";
    // From the json folder: "sub" then three climbs end one level above the project, so the
    // metadata is refused and P_NAME is unknown.
    root["Root"]["MetaData"] = "sub/../../../0.json";
    WriteJsonFile("4.json", root.toStyledString());
    Open();
    EXPECT_FALSE(m_Engine.HaveProperty(P_NAME));
    std::vector<unsigned int> game, world;
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, game);
    m_Engine.GetAllObjects(OBJECT_PARTY_WORLD_EDITOR, world);
    EXPECT_TRUE(game.empty());
    EXPECT_EQ(world.size(), 2u);

    // Drive-letter, backslash-climbing, empty and root-absolute names are each refused too.
    for (const char* name : {"C:/game/3.json", "..\\..\\3.json", "", "/3.json"}) {
        root["Root"]["GameObjectData"] = name;
        WriteJsonFile("4.json", root.toStyledString());
        Reopen();
        m_Engine.GetAllObjects(OBJECT_PARTY_GAME, game);
        EXPECT_TRUE(game.empty()) << name;
    }
    // A name that is not a string is refused as well.
    root["Root"]["GameObjectData"] = 3;
    WriteJsonFile("4.json", root.toStyledString());
    Reopen();
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, game);
    EXPECT_TRUE(game.empty());
}

// A project opened by a name relative to the working folder is the project its full
// name opens: the same objects, no document refused, and its saves go into its own
// "json" folder, also once the working folder has changed since.
TEST_F(ProjectLoadTest, ARelativeProjectFolderOpensAsItsFullName)
{
    Open();
    // The state opened by full path is the reference that each relative spelling must match.
    const EngineState full = State();
    m_Engine.Uninitialize();
    const std::filesystem::path project = m_Project.Path();
    const std::string name = project.filename().string();
    struct CASE {
        std::filesystem::path workingFolder;
        std::string folder;
    };
    // Each case pairs a working folder with a relative name that leads to the project: from the
    // project itself, upward from its json folder, or by name from its parent.
    const CASE cases[] = {
        {project, "."},
        {project, "./"},
        {project / "json", ".."},
        {project.parent_path(), name},
        {project.parent_path(), "./" + name + "/."},
        {project / "json", "../../" + name},
    };
    const std::filesystem::path before = std::filesystem::current_path();
    EngineState expected = full;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.folder + " from " + c.workingFolder.string());
        std::filesystem::current_path(c.workingFolder);
        m_Engine.Initialize(c.folder);
        // The working folder is restored before Save, so saving runs from a folder other than the
        // one the relative name was given in.
        std::filesystem::current_path(before);
        EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
        EXPECT_EQ(State(), expected);
        // Both parties are edited, so either build has something to write.
        Object(SCENE).SetProperty(Prop(P_NAME), c.folder);
        Object(HERO).SetProperty(Prop(P_NAME), c.folder);
        ASSERT_TRUE(m_Engine.Save());
#ifdef VELTANE_RUNTIME_BUILD
        // The runtime build writes the hero to the save document 5.json and leaves 1.json alone,
        // so the expected state stays the full-path one.
        EXPECT_TRUE(JsonEq(JsonDocument("5.json")["100001"]["propertyData"]["1"], Json::Value(c.folder)));
#else
        EXPECT_TRUE(JsonEq(JsonDocument("1.json")["200001"]["propertyData"]["1"], Json::Value(c.folder)));
        // Outside the runtime build the world document now holds the new name, so the next case
        // expects this saved state.
        expected = State();
#endif
        m_Engine.Uninitialize();
    }
}

} // namespace ns_zarn::test
