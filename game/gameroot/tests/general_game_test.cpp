// The general game that Test Play runs, on projects written as the editor writes them:
// which scene it starts in, the messages that build the scene, the player and the
// camera, and the pages. Its scripts run in the player's script host over the real
// object engine; the messages are caught by recording handlers instead of the game logic.
#include "FixtureGame.h"
#include "GameScriptHost.h"
#include "JsoncppResourcePlugin.h"
#include "RecordingMessageHandler.h"
#include "ScriptJson.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// The general game's scripts under the ids the player runs them by.
const std::map<uint32_t, std::string> GENERAL_GAME_FILES = {
    {100005, "records.js"}, {100047, "scene.js"}, {100007, "play.js"}, {100049, "start.js"}};

// Records of the projects below: the editor's root, database and game setting, and
// the game's scenes and entities.
constexpr uint32_t PROJECT_ROOT = 200001;
constexpr uint32_t DATABASE = 200040;
constexpr uint32_t GAME_SETTING = 200090;
constexpr uint32_t COMMON_SCENE_TAB = 100001;
constexpr uint32_t MEADOW = 100010; // an outdoor scene
constexpr uint32_t MEADOW_SETTING = 200030;
constexpr uint32_t CELLAR = 100030; // an indoor scene
constexpr uint32_t CELLAR_SETTING = 200031;
constexpr uint32_t TERRAIN = 9001;
constexpr uint32_t SKY = 9002;
constexpr uint32_t HERO_RESOURCE = 4320;

// One record of an object document.
std::string Record(uint32_t id, uint32_t cls, const std::string& properties)
{
    return "\"" + std::to_string(id) + "\" : { \"class\" : " + std::to_string(cls) +
           ", \"id\" : " + std::to_string(id) + ", \"name\" : \"WorldEditor\", \"propertyData\" : { " + properties +
           " }, \"setting\" : null }";
}

std::string Join(const std::vector<std::string>& records)
{
    std::string text = "{\n";
    for (size_t i = 0; i < records.size(); ++i)
        text += (i > 0 ? ",\n" : "") + records[i];
    return text + "\n}\n";
}

// The editor's records of a project whose game setting names the start scene's
// setting record (none: no start scene chosen).
std::vector<std::string> EditorRecords(const std::string& startSetting)
{
    return {
        Record(PROJECT_ROOT, 10006, "\"11\" : 0, \"12\" : 0, \"13\" : " + std::to_string(DATABASE)),
        Record(DATABASE, 100001, "\"5402\" : " + std::to_string(GAME_SETTING)),
        Record(GAME_SETTING, 100015, startSetting.empty() ? "\"100193\" : 0" : "\"100063\" : \"" + startSetting + "\""),
        Record(MEADOW_SETTING, 100013, "\"100116\" : " + std::to_string(MEADOW)),
        Record(CELLAR_SETTING, 100013, "\"100116\" : " + std::to_string(CELLAR))};
}

std::string Scene(uint32_t id, const char* name, const char* editor, const std::string& more,
                  uint32_t parent = COMMON_SCENE_TAB)
{
    return Record(id, 10002,
                  "\"2001\" : " + std::to_string(parent) + ", \"2002\" : \"" + name + "\", \"2003\" : \"" + editor +
                      "\"" + (more.empty() ? "" : ", " + more));
}

std::string Entity(uint32_t id, uint32_t scene, const std::string& properties, uint32_t cls = 10003)
{
    return Record(id, cls, "\"4001\" : " + std::to_string(scene) + (properties.empty() ? "" : ", " + properties));
}

// The outdoor scene Meadow: a terrain, a sky box and one entity of each kind.
std::vector<std::string> MeadowRecords(const std::string& extraEntities = std::string())
{
    return {
        Record(COMMON_SCENE_TAB, 10002, "\"2002\" : \"Common Scene\""),
        Scene(MEADOW, "Meadow", "OutdoorEditor",
              "\"1504\" : " + std::to_string(TERRAIN) + ", \"1520\" : " + std::to_string(SKY) +
                  ", \"2005\" : [ 100011, 100012, 100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020, "
                  "100021, 100022, 100023" +
                  extraEntities + " ]"),
        Entity(100011, MEADOW, "\"4010\" : 0, \"4006\" : 1100, \"2012\" : [ 1, 0, 1 ]"),
        Entity(100012, MEADOW, "\"4010\" : 4, \"2551\" : [ 0, 8, 0 ]"),
        Entity(100013, MEADOW, "\"4010\" : 7, \"4505\" : 2"),
        Entity(100014, MEADOW, "\"4010\" : 2, \"5205\" : 10011"),
        Entity(100015, MEADOW, "\"4010\" : 11, \"5205\" : 7001"),
        Entity(100016, MEADOW, "\"4010\" : 15, \"30000\" : [ [ 0, 0, 0 ], [ 4, 0, 0 ] ]", 10011),
        Entity(100017, MEADOW, "\"4010\" : 5, \"5205\" : 4300, \"100140\" : [ 200050 ]"),
        Entity(100018, MEADOW, "\"4010\" : 9, \"4605\" : [ 1, 2, 1 ]"),
        Entity(100019, MEADOW, "\"4010\" : 10, \"2012\" : [ 3, 0, -2 ], \"4007\" : [ 0, 0.7071068, 0, 0.7071068 ]"),
        Entity(100020, MEADOW, "\"4010\" : 16"),
        Entity(100021, MEADOW, "\"4010\" : 14"),
        Entity(100022, MEADOW, "\"4006\" : 1101"),
        Entity(100023, MEADOW, "\"4010\" : 13, \"5205\" : 7002"),
        Record(200050, 100006, "\"100142\" : \"Idle\""),
    };
}

// The indoor scene Cellar: rooms and one mesh.
std::vector<std::string> CellarRecords()
{
    return {Scene(CELLAR, "Cellar", "IndoorEditor", "\"1007\" : [ 3001, 3002 ], \"2005\" : [ 100031 ]"),
            Entity(100031, CELLAR, "\"4010\" : 0, \"4006\" : 1100")};
}

std::vector<std::string> Both(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A message as the tests compare them: "<type> <info> <objId>" (objId of records the
// game makes itself as "new").
struct Sent {
    int32_t type;
    std::string info;
    int32_t objId;
};

class GeneralGame : public ::testing::Test {
protected:
    ~GeneralGame() override
    {
        if (m_Center.IsInitialized())
            for (RecordingMessageHandler* handler : {&m_Graphics, &m_Interface, &m_Logic})
                m_Center.RemoveMessageHandler(handler);
        m_Center.Uninitialize();
        m_Scripts.Close();
        m_Engine.Uninitialize();
        m_Resources.Uninitilize(true);
    }

    // Writes the project (its documents hold the records given) with the general
    // game's scripts, starts the scripts as the player does and handles what they queued.
    void Play(const std::vector<std::string>& editorRecords, const std::vector<std::string>& gameRecords)
    {
        std::map<uint32_t, std::string> scripts;
        for (const auto& [id, file] : GENERAL_GAME_FILES)
            scripts[id] = ReadWholeFile(std::string(GENERAL_GAME_SCRIPTS) + "/" + file);
        WriteFixtureGame(m_Game.Path(), scripts);
        std::filesystem::copy_file(TEMPLATE_METADATA, m_Game / "json/0.json",
                                   std::filesystem::copy_options::overwrite_existing);
        WriteWholeFile(m_Game / "json/1.json", Join(editorRecords));
        WriteWholeFile(m_Game / "json/3.json", Join(gameRecords));
        m_Resources.LoadPlugin(&m_Json);
        m_Resources.LoadPlugin(&m_Text);
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        m_Resources.Initilize(std::filesystem::relative(m_Game.Path(), programFolder).string());
        m_Engine.Initialize(m_Game.Path());
        m_Center.Initialize();
        for (RecordingMessageHandler* handler : {&m_Graphics, &m_Interface, &m_Logic})
            m_Center.AddMessageHandler(handler);
        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        m_Scripts.RunStartupScripts();
        m_Center.ProcessMsg(0);
    }

    // What the scripts sent a module, in order.
    std::vector<Sent> SentTo(const std::string& module) const
    {
        std::vector<Sent> sent;
        for (const ReceivedMessage& received : m_Received)
            if (received.handler == module)
                sent.push_back({received.message.type, received.message.info, received.message.objId});
        return sent;
    }
    std::vector<int32_t> TypesTo(const std::string& module) const
    {
        std::vector<int32_t> types;
        for (const Sent& sent : SentTo(module))
            types.push_back(sent.type);
        return types;
    }
    // The first message of the type to the module; type -1 when there is none.
    Sent First(const std::string& module, int32_t type) const
    {
        for (const Sent& sent : SentTo(module))
            if (sent.type == type)
                return sent;
        return {-1, std::string(), 0};
    }

    std::string Json(const std::string& script) { return RunAsJson(*m_Scripts.Host(), script); }
    // A page's request, as a page sends it: the text the page is told in answer.
    std::string PageAnswer(const std::string& request)
    {
        m_Received.clear();
        Json("Play.handle({ type: 143, info: '" + request + "', id: 0, objId: -1, module: 2 }); return 0;");
        m_Center.ProcessMsg(0);
        return First("ui", 42).info;
    }

    TestFolder m_Game;
    VeltaneJsInterfaceFactory m_Factory;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    ResourceManager m_Resources;
    VeltaneObjectEngine m_Engine;
    VeltaneGameMessageCenter m_Center;
    std::vector<ReceivedMessage> m_Received;
    RecordingMessageHandler m_Graphics{
        "graphics", MODULE_GRAPHICS, {6, 11, 12, 13, 14, 15, 16, 144, 145, 154}, m_Received};
    RecordingMessageHandler m_Interface{"ui", MODULE_UI, {17, 42}, m_Received};
    RecordingMessageHandler m_Logic{"logic", MODULE_LOGIC, {44, 128, 167}, m_Received};
    GameScriptHost m_Scripts;
};

TEST_F(GeneralGame, TheChosenStartSceneIsBuiltEntityByEntityWithThePlayerAndItsCamera)
{
    Play(EditorRecords(std::to_string(MEADOW_SETTING)), Both(MeadowRecords(), CellarRecords()));

    // The ground first, then the sky and the look, then what each entity shows: the
    // mesh, light, camera, particles, effect, air wall and the model without a kind
    // from their own records, the character and the trigger through records of the
    // game's own; start points, way points and battle positions show nothing. Then
    // the player and the camera it is seen by.
    const std::vector<Sent> graphics = SentTo("graphics");
    EXPECT_EQ(TypesTo("graphics"),
              (std::vector<int32_t>{6, 11, 12, 154, 13, 13, 13, 13, 13, 13, 145, 144, 13, 13, 14, 13, 16}));
    ASSERT_EQ(graphics.size(), 17u);
    EXPECT_EQ(graphics[1].objId, int32_t(TERRAIN));
    EXPECT_EQ(graphics[2].info, std::to_string(SKY));
    EXPECT_EQ(graphics[2].objId, int32_t(MEADOW));
    EXPECT_EQ(graphics[3].objId, int32_t(MEADOW));
    const std::vector<int32_t> shown = {graphics[4].objId, graphics[5].objId, graphics[6].objId,  graphics[7].objId,
                                        graphics[8].objId, graphics[9].objId, graphics[12].objId, graphics[13].objId};
    EXPECT_EQ(shown, (std::vector<int32_t>{100011, 100012, 100013, 100014, 100015, 100016, 100022, 100023}));

    // The character shows the entity with its character setting's idle animation; the
    // trigger stands where its entity does.
    const std::string character = graphics[10].info;
    EXPECT_EQ(graphics[10].objId, int32_t(MEADOW));
    EXPECT_EQ(
        Json("return [__getProperty(" + character + ", 200176), __getPropertyString(" + character + ", 200124)];"),
        R"([100017,"Idle"])");
    EXPECT_EQ(Json("return __getProperty(" + graphics[11].info + ", 200066);"), "100018");

    // The player: the game's hero at the scene's start point (the scene had none set).
    const std::string hero = graphics[14].info;
    EXPECT_EQ(graphics[14].objId, int32_t(MEADOW));
    EXPECT_EQ(Json("return [__getProperty(" + hero + ", 200118), __getPropertyString(" + hero + ", 200124)];"),
              "[" + std::to_string(HERO_RESOURCE) + ",\"Idle\"]");
    EXPECT_EQ(Json("return __getProperty(" + std::to_string(MEADOW) + ", 2014);"), "100019");

    // The camera: a tracking camera of the game's own, at the start point, turned to
    // look the way the character faces (the start point turns it a quarter about Y)
    // and down.
    const int32_t camera = graphics[15].objId;
    EXPECT_EQ(graphics[16].objId, camera);
    EXPECT_EQ(graphics[16].info, "true");
    EXPECT_EQ(Json("return [__getProperty(" + std::to_string(camera) + ", 4010), __getProperty(" +
                   std::to_string(camera) + ", 4505), __getProperty(" + std::to_string(camera) + ", 2012)];"),
              "[7,1,[3,0,-2]]");
    // The camera's Z axis (behind it) is the character's back: -X after a quarter turn
    // about Y, tilted up by the camera's pitch.
    const std::string back = Json("var q = __getProperty(" + std::to_string(camera) +
                                  ", 4007); var x = q[0], y = q[1], z = q[2], w = q[3];"
                                  "return [2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)]"
                                  ".map(function (v) { return Math.round(v * 100) / 100; });");
    EXPECT_EQ(back, "[-0.96,0.3,0]");

    // The start page over the scene; the settings bound and the start logged.
    EXPECT_EQ(TypesTo("ui"), (std::vector<int32_t>{17}));
    EXPECT_EQ(First("ui", 17).info, "game/start.html");
    EXPECT_NE(First("logic", 128).type, -1);
    EXPECT_EQ(First("logic", 44).info, "The game starts in scene Meadow (100010)");
    EXPECT_EQ(PageAnswer("page-ready"), "Meadow");
}

TEST_F(GeneralGame, WithoutAChosenStartSceneTheFirstSceneAtTheTopOfTheTreeIsPlayed)
{
    // The Cellar was made first, but below the Meadow (as a paste puts it); the
    // Meadow is the first scene at the top of the tree.
    std::vector<std::string> cellar = CellarRecords();
    cellar[0] = Scene(100005, "Cellar", "IndoorEditor", "\"1007\" : [ 3001 ], \"2005\" : [ 100031 ]", MEADOW);
    Play(EditorRecords(std::string()), Both(MeadowRecords(), cellar));
    EXPECT_EQ(First("logic", 44).info, "The game starts in scene Meadow (100010)");
    EXPECT_EQ(First("graphics", 11).objId, int32_t(TERRAIN));
}

TEST_F(GeneralGame, AnIndoorSceneGetsItsRoomsAndTheAmbientLightWithoutASkyBox)
{
    Play(EditorRecords(std::to_string(CELLAR_SETTING)), Both(MeadowRecords(), CellarRecords()));
    const std::vector<int32_t> types = TypesTo("graphics");
    ASSERT_GE(types.size(), 5u);
    EXPECT_EQ((std::vector<int32_t>(types.begin(), types.begin() + 5)), (std::vector<int32_t>{6, 15, 12, 154, 13}));
    EXPECT_EQ(First("graphics", 15).objId, int32_t(CELLAR));
    EXPECT_EQ(First("graphics", 12).info, "-1") << "no sky box; the ambient light still comes";
    // No start point: the character stands at the origin, the camera behind it.
    EXPECT_EQ(Json("return __getObject(" + std::to_string(CELLAR) + ")[3][2014] === undefined;"), "true");
    EXPECT_NE(First("graphics", 14).type, -1);
    EXPECT_EQ(First("graphics", 16).info, "true");
}

TEST_F(GeneralGame, TheStartPointsOwnCameraIsUsedWhenItNamesOneOfTheScenesCameras)
{
    std::vector<std::string> meadow = MeadowRecords(", 100024");
    meadow.push_back(Entity(100024, MEADOW, "\"4010\" : 10, \"4606\" : 100013, \"2012\" : [ 0, 0, 5 ]"));
    // The scene's default start point is the one with the camera.
    meadow[1].replace(meadow[1].find("\"1504\""), 0, "\"2014\" : 100024, ");
    Play(EditorRecords(std::to_string(MEADOW_SETTING)), meadow);
    EXPECT_EQ(First("graphics", 16).objId, 100013);
    std::vector<int32_t> types = TypesTo("graphics");
    EXPECT_EQ(types.back(), 16);
    EXPECT_EQ(types[types.size() - 2], 14) << "no camera of the game's own";
}

struct NothingToPlay {
    const char* name;
    std::vector<std::string> editorRecords;
    std::vector<std::string> gameRecords;
    const char* logged;
    const char* told;
};

void PrintTo(const NothingToPlay& row, std::ostream* stream)
{
    *stream << row.name;
}

class NothingToPlayGame : public GeneralGame, public ::testing::WithParamInterface<NothingToPlay> {};

TEST_P(NothingToPlayGame, ShowsThePageThatSaysWhyAndBuildsNothing)
{
    const NothingToPlay& row = GetParam();
    Play(row.editorRecords, row.gameRecords);
    EXPECT_TRUE(SentTo("graphics").empty());
    EXPECT_EQ(First("logic", 128).type, -1) << "nothing is bound";
    EXPECT_EQ(First("ui", 17).info, "game/notice.html");
    const std::string logged = First("logic", 44).info;
    EXPECT_EQ(logged.find("The game does not start: "), 0u) << logged;
    EXPECT_NE(logged.find(row.logged), std::string::npos) << logged;
    EXPECT_NE(PageAnswer("page-ready").find(row.told), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, NothingToPlayGame,
    ::testing::Values(NothingToPlay{"NoScene",
                                    EditorRecords(std::string()),
                                    {Record(COMMON_SCENE_TAB, 10002, "\"2002\" : \"Common Scene\"")},
                                    "no scene yet",
                                    "no scene yet"},
                      NothingToPlay{"ChosenSceneDeleted", EditorRecords(std::to_string(CELLAR_SETTING)),
                                    MeadowRecords(), "no longer exists", "Set As StartScene"},
                      NothingToPlay{"ChosenSettingDeleted", EditorRecords("200099"), MeadowRecords(),
                                    "no longer exists", "no longer exists"},
                      NothingToPlay{"EmptyScene",
                                    EditorRecords(std::to_string(CELLAR_SETTING)),
                                    {Scene(CELLAR, "Cellar", "IndoorEditor", "\"2005\" : [ ]")},
                                    "\"Cellar\" is empty",
                                    "\"Cellar\" is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneralGame, ThePlayButtonGivesTheMouseToTheGameAndShowsThePlayLine)
{
    Play(EditorRecords(std::to_string(MEADOW_SETTING)), MeadowRecords());
    m_Received.clear();
    Json("Play.handle({ type: 143, info: 'play', id: 0, objId: -1, module: 2 }); return 0;");
    m_Center.ProcessMsg(0);
    EXPECT_EQ(First("logic", 167).info, "false");
    EXPECT_EQ(First("ui", 17).info, "game/play.html");
    EXPECT_EQ(PageAnswer("page-ready").find("Meadow: walk with W A S D"), 0u);
    // Other messages kept for the scripts change nothing.
    m_Received.clear();
    Json("Play.handle({ type: 3, info: '12', id: 1, objId: 0, module: 3 }); return 0;");
    m_Center.ProcessMsg(0);
    EXPECT_TRUE(m_Received.empty());
}

} // namespace
