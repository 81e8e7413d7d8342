// Tests of the documents as "json" resources (resource mode).
#include "JsoncppResourcePlugin.h"
#include "LogCapture.h"
#include "ObjectPropertyInfo.h"
#include "ProjectFixture.h"
#include "ResourceManager.h"

#include <limits>

namespace ns_zarn::test {

namespace {

// Resources of the fixture root: the root document names the others by id.
constexpr uint32_t ROOT_ID = 1024, META_ID = 1025, WORLD_ID = 1026, GAME_ID = 1027;

const char* const SCRIPT = R"({
   "GroupType" : { "model" : 0 },
   "ResourceType" : { "Resource_manager_script" : 0, "json" : 3 },
   "Resource" : {
      "1024" : { "id" : 1024, "name" : "root", "path" : "json/1024.json", "type" : 3 },
      "1025" : { "id" : 1025, "name" : "meta", "path" : "json/1025.json", "type" : 3 },
      "1026" : { "id" : 1026, "name" : "world", "path" : "json/1026.json", "type" : 3 },
      "1027" : { "id" : 1027, "name" : "game", "path" : "json/1027.json", "type" : 3 }
   },
   "Group" : { "1" : { "id" : 1, "name" : "temporary", "type" : 2 } },
   "ResourceFileSystem" : { "permanent" : { "json" : "json" }, "temp" : { "json" : "temp/json" } }
})";

} // namespace

// The sample project's documents as "json" resources of a resource manager.
class ResourceModeTest : public ProjectFixture {
protected:
    ResourceModeTest()
    {
        std::filesystem::create_directories(m_Root / "json");
        WriteWholeFile(m_Root / "ResourceScript.script", SCRIPT);
        WriteWholeFile(Resource(ROOT_ID),
                       R"({ "Root" : { "MetaData" : 1025, "WorldEditObjectData" : 1026, "GameObjectData" : 1027 } })");
        WriteWholeFile(Resource(META_ID), ReadJsonFile("0.json"));
        WriteWholeFile(Resource(WORLD_ID), ReadJsonFile("1.json"));
        WriteWholeFile(Resource(GAME_ID), ReadJsonFile("3.json"));
        m_Manager = std::make_unique<ResourceManager>();
        m_Manager->LoadPlugin(&m_Json);
        m_Manager->Initilize(RootArgument());
    }
    ~ResourceModeTest() override
    {
        m_Engine.Uninitialize();
        m_Manager.reset();
    }

    std::string Resource(uint32_t id) const { return m_Root / ("json/" + std::to_string(id) + ".json"); }
    // The runtime build roots itself beside the program: it gets the root relative to it.
    std::string RootArgument() const
    {
#ifdef VELTANE_RUNTIME_BUILD
        const std::string executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return std::filesystem::relative(m_Root.Path(), executableFolder).string();
#else
        return m_Root.Path();
#endif
    }

    TestFolder m_Root;
    JsoncppResourcePlugin m_Json;
    std::unique_ptr<ResourceManager> m_Manager;
};

#ifndef VELTANE_RUNTIME_BUILD

TEST_F(ResourceModeTest, LoadsEditsSavesAndReloadsThroughTheResourceManager)
{
    m_Engine.Initialize(ROOT_ID);
    ASSERT_TRUE(m_Engine.HaveObject(SCENE));
    EXPECT_EQ(Object(BRUTUS).GetSetting(), NULL_OBJECT_ID);
    Object(HERO).SetProperty(Prop(P_NAME), "Aria the Bold");
    Object(SPAWN).SetSetting(5);
    m_Engine.DestoryIObject(BRUTUS);
    const EngineState edited = State();
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_EQ(ParseJson(ReadWholeFile(Resource(GAME_ID)))["100001"]["propertyData"]["1"], "Aria the Bold");

    m_Engine.Uninitialize();
    EXPECT_FALSE(m_Manager->IsLoaded(ROOT_ID));
    EXPECT_FALSE(m_Manager->IsLoaded(GAME_ID));
    m_Engine.Initialize(ROOT_ID);
    EXPECT_EQ(State(), edited);
}

// The host may load a document before the engine starts: the engine then finds
// it loaded, and it is as saveable as one the engine loaded itself.
TEST_F(ResourceModeTest, DocumentsTheHostLoadedFirstAreSaved)
{
    for (uint32_t id : {ROOT_ID, META_ID, WORLD_ID, GAME_ID})
        ASSERT_TRUE(m_Manager->LoadResource(id, false, 1)) << id;
    m_Engine.Initialize(ROOT_ID);
    ASSERT_TRUE(m_Engine.HaveObject(HERO));
    Object(HERO).SetProperty(Prop(P_NAME), "Aria the Bold");
    Object(SCENE).SetProperty(Prop(P_NAME), "renamed");
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_TRUE(JsonEq(ParseJson(ReadWholeFile(Resource(GAME_ID)))["100001"]["propertyData"]["1"],
                       Json::Value("Aria the Bold")));
    EXPECT_TRUE(
        JsonEq(ParseJson(ReadWholeFile(Resource(WORLD_ID)))["200001"]["propertyData"]["1"], Json::Value("renamed")));
}

TEST_F(ResourceModeTest, ResourceThatFailedToLoadIsNeverDumped)
{
    const std::string damaged = "{ \"100001\" : { \"id\" : 100001, \"class\" : 10001 }, broken";
    WriteWholeFile(Resource(GAME_ID), damaged);
    m_Engine.Initialize(ROOT_ID);
    Object(SCENE).SetProperty(Prop(P_NAME), "renamed");
    EXPECT_FALSE(m_Engine.Save());
    EXPECT_EQ(ReadWholeFile(Resource(GAME_ID)), damaged);
    EXPECT_TRUE(
        JsonEq(ParseJson(ReadWholeFile(Resource(WORLD_ID)))["200001"]["propertyData"]["1"], Json::Value("renamed")));
}

// The resource manager writes one document at a time: an infinity or NaN in either
// stops the save before any is written, naming the object and the property.
TEST_F(ResourceModeTest, ANonFiniteNumberStopsTheSaveBeforeEitherDocumentIsWritten)
{
    m_Engine.Initialize(ROOT_ID);
    const std::string world = ReadWholeFile(Resource(WORLD_ID));
    const std::string game = ReadWholeFile(Resource(GAME_ID));
    for (const float number : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(number);
        Object(SCENE).SetProperty(Prop(P_NAME), "renamed");
        Object(HERO).SetProperty(Prop(P_SPEED), number);
        EXPECT_FALSE(m_Engine.Save());
        EXPECT_EQ(ReadWholeFile(Resource(WORLD_ID)), world);
        EXPECT_EQ(ReadWholeFile(Resource(GAME_ID)), game);
        const std::vector<ObjectDocumentProblem> problems = m_Engine.GetUnsavedDocuments();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].document, "resource " + std::to_string(GAME_ID));
        EXPECT_NE(problems[0].reason.find("property 3 (Speed) of object 100001"), std::string::npos)
            << problems[0].reason;
    }
    Object(HERO).SetProperty(Prop(P_SPEED), 2.0f);
    EXPECT_TRUE(m_Engine.Save());
    EXPECT_TRUE(JsonEq(ParseJson(ReadWholeFile(Resource(GAME_ID)))["100001"]["propertyData"]["3"], Json::Value(2.0)));
}

#else

TEST_F(ResourceModeTest, GameBuilderLoadsOnlyGameObjectsAndReleasesTheDocuments)
{
    const std::string game = ReadWholeFile(Resource(GAME_ID));
    m_Engine.Initialize(ROOT_ID);
    std::vector<unsigned int> world, objects;
    m_Engine.GetAllObjects(OBJECT_PARTY_WORLD_EDITOR, world);
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, objects);
    EXPECT_TRUE(world.empty());
    EXPECT_EQ(objects.size(), 5u);
    // Players read a null setting as 0.
    EXPECT_EQ(Object(BRUTUS).GetSetting(), 0u);
    EXPECT_EQ(Object(HERO)[P_INVENTORY].Size(), 2u);
    for (uint32_t id : {ROOT_ID, META_ID, GAME_ID})
        EXPECT_FALSE(m_Manager->IsLoaded(id)) << id;
    // Ownership flags come from the metadata for object properties only.
    EXPECT_TRUE(m_Engine.GetObjectPropertyInfo()->IsOwned(P_WEAPON));
    EXPECT_EQ(m_Engine.GetObjectPropertyInfo()->GetPropertyType(P_WEAPON), 10);
    m_Engine.DestoryIObject(HERO);
    EXPECT_FALSE(m_Engine.HaveObject(SWORD));
    // Nothing mirrors and nothing is saved.
    Object(BRUTUS).SetProperty(Prop(P_NAME), "changed");
    EXPECT_TRUE(m_Engine.Save());
    EXPECT_EQ(ReadWholeFile(Resource(GAME_ID)), game);
}

// A game document whose records would make an object own one of its owners builds
// none of its objects, and the player is told which record and property.
TEST_F(ResourceModeTest, GameBuilderRefusesADocumentThatWouldMakeAnObjectOwnItsOwner)
{
    Json::Value game = ParseJson(ReadWholeFile(Resource(GAME_ID)));
    game["100004"]["propertyData"]["7"] = ParseJson("[ 100001 ]");
    WriteWholeFile(Resource(GAME_ID), game.toStyledString());
    m_Engine.Initialize(ROOT_ID);
    std::vector<unsigned int> objects;
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, objects);
    EXPECT_TRUE(objects.empty());
    const std::vector<ObjectDocumentProblem> unloaded = m_Engine.GetUnloadedDocuments();
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_EQ(unloaded[0].document, "resource " + std::to_string(GAME_ID));
    EXPECT_NE(unloaded[0].reason.find("record \"100004\""), std::string::npos) << unloaded[0].reason;
    EXPECT_NE(unloaded[0].reason.find("property \"7\""), std::string::npos) << unloaded[0].reason;
}

// The game builder takes records by their "id" too: a record under another name is
// its object's, a duplicate is left out and named, and the rest loads.
TEST_F(ResourceModeTest, GameBuilderTakesEachRecordByItsId)
{
    Json::Value game = ParseJson(ReadWholeFile(Resource(GAME_ID)));
    game["lamp"] = game["100003"];
    game.removeMember("100003");
    game["dup"] = ParseJson(R"({ "id" : 100001, "class" : 10002, "propertyData" : { "1" : "impostor" } })");
    WriteWholeFile(Resource(GAME_ID), game.toStyledString());
    LogCapture log("ObjectEngine");
    m_Engine.Initialize(ROOT_ID);

    EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
    std::vector<unsigned int> objects;
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, objects);
    EXPECT_EQ(objects, (std::vector<unsigned int>{HERO, POTION, MAP, SWORD, BRUTUS}));
    EXPECT_EQ(Object(MAP)[P_NAME].AsString(), "map");
    EXPECT_EQ(Object(HERO).GetClass(), CLASS_HERO);
    EXPECT_EQ(Object(HERO)[P_NAME].AsString(), "Aria");
    EXPECT_NE(log.Text().find("record \"lamp\" holds object 100003"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("record \"dup\" is left out: object 100001 is read from another record"),
              std::string::npos)
        << log.Text();
}

#endif

} // namespace ns_zarn::test
