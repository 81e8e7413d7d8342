// Tests of the player's script natives and data scripts on a real script host,
// object engine, resource manager, message center and game logic.
#include "FixtureGame.h"
#include "GameScriptHost.h"
#include "JsoncppResourcePlugin.h"
#include "LogCapture.h"
#include "RecordingMessageHandler.h"
#include "ResourceManager.h"
#include "ScriptJson.h"
#include "ServedGame.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneGameUI.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneThreadManager.h"
#include "VeltaneTimerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

const std::map<uint32_t, std::string> GAME_SCRIPTS = {
    {100000, "{ \"kind\" : \"meta\" }"}, {100002, "{ \"hello\" : \"dict\" }"},
    {100034, "{ \"grid\" : 2 }"},        {100003, "var order = ['main', typeof SaveData, typeof UI, typeof Setting];"},
    {100005, "order.push('5');"},        {100047, "order.push('47');"},
    {100046, "order.push('46');"},       {100051, "order.push('51');"},
};

class ScriptNativesTest : public ::testing::Test {
protected:
    explicit ScriptNativesTest(size_t heapBound = VeltaneJsInterfaceFactory::DEFAULT_HEAP_BOUND) : m_Factory(heapBound)
    {
        WriteFixtureGame(m_Game.Path(), GAME_SCRIPTS);
        m_Resources.LoadPlugin(&m_Json);
        m_Resources.LoadPlugin(&m_Text);
        // The runtime build roots itself below the program's folder.
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        m_Resources.Initilize(std::filesystem::relative(m_Game.Path(), programFolder).string());
        m_Engine.Initialize(m_Game.Path());
    }
    ~ScriptNativesTest() override
    {
        GameScriptHost::SetGameLogic(nullptr);
        if (m_Logic.IsInitialized())
            m_Logic.Uninitialize();
        m_Center.RemoveMessageHandler(&m_Recorder);
        m_Center.Uninitialize();
        m_Scripts.Close();
        m_Engine.Uninitialize();
        m_Resources.Uninitilize(true);
    }

    // The message center and the game logic, as the player has them after its set-up.
    void StartGame()
    {
        m_Center.Initialize();
        m_Center.AddMessageHandler(&m_Recorder);
        ASSERT_TRUE(m_Logic.Initialize(&m_UI));
        GameScriptHost::SetGameLogic(&m_Logic);
    }

    std::string Json(const std::string& script) { return RunAsJson(*m_Scripts.Host(), script); }

    TestFolder m_Game;
    VeltaneJsInterfaceFactory m_Factory;
    VeltaneThreadManager m_Threads;
    VeltaneTimerManager m_Timers;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    ResourceManager m_Resources;
    VeltaneObjectEngine m_Engine;
    VeltaneGameMessageCenter m_Center;
    VeltaneGameUI m_UI;
    VeltaneGameLogic m_Logic;
    std::vector<ReceivedMessage> m_Received;
    RecordingMessageHandler m_Recorder{"ui", MODULE_UI, {143}, m_Received};
    GameScriptHost m_Scripts;
};

TEST_F(ScriptNativesTest, DataScriptsShowTheGamesDataInTheirOrder)
{
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    // No save document: SaveData is never assigned.
    EXPECT_EQ(Json("return order;"), R"(["main","undefined","boolean","object","5","47","46","51"])");
    EXPECT_EQ(Json("return [MetaData.kind, Dict.hello, EditorSettingData.grid, Setting, UI];"),
              R"(["meta","dict",2,{},false])");
}

TEST_F(ScriptNativesTest, SaveWritesTheDocumentTheNextStartShows)
{
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    Json("__setProperty(100001, 2, 41); __save(); return 0;");
    ASSERT_TRUE(PathExists(m_Game / "json/5.json"));

    // Starting again makes a new host that reads the save document.
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    EXPECT_EQ(Json("return [SaveData['100001'].propertyData['2'], order[1]];"), R"([41,"object"])");
}

// The save document and its backup planted as links, as a game received in an archive
// may hold them: "__save" writes files of the game's own in their place, and what the
// links led to stays byte for byte.
TEST_F(ScriptNativesTest, SaveNeverWritesThroughALinkInTheGameFolder)
{
    for (const char* name : {"json/5.backup", "json/5.json"}) {
        SCOPED_TRACE(name);
        TestFolder outside;
        // A save of another game: the player reads it through the link at the start.
        const std::string notes = "{ \"kept\" : \"outside the game\" }\n";
        ASSERT_TRUE(WriteWholeFile(outside / "notes.txt", notes));
        std::filesystem::remove(m_Game / name);
        std::filesystem::create_symlink(outside / "notes.txt", m_Game / name);

        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        Json("__setProperty(100001, 2, 41); __save(); return 0;");

        EXPECT_EQ(ReadWholeFile(outside / "notes.txt"), notes);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_Game / name)));
        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        EXPECT_EQ(Json("return SaveData['100001'].propertyData['2'];"), "41");
    }
}

TEST_F(ScriptNativesTest, EmptySaveDocumentRunsNoSaveDataScript)
{
    WriteWholeFile(m_Game / "json/5.json", "");
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    EXPECT_EQ(Json("return typeof SaveData;"), R"("undefined")");
    EXPECT_EQ(Json("return order.length;"), "8");
}

// The save document is data: its text is parsed as JSON and shown as SaveData, and
// nothing in it ever runs, whatever it holds; one that is not JSON is named, and the
// game starts as without a save.
TEST_F(ScriptNativesTest, TheSaveDocumentIsReadAsDataAndNeverRun)
{
    struct CASE {
        const char* what;
        const char* save;
        const char* shown; // JSON of [typeof SaveData, SaveData, typeof ran]
        const char* logged;
    };
    const CASE cases[] = {
        {"a save", R"({ "100001" : { "propertyData" : { "2" : 41 } } })",
         R"(["object",{"100001":{"propertyData":{"2":41}}},"undefined"])", ""},
        {"a string that reads as a script",
         R"({ "100001" : { "propertyData" : { "1" : "x\"; ran = 1; throw new Error(\"ran\"); \"" } } })",
         R"(["object",{"100001":{"propertyData":{"1":"x\"; ran = 1; throw new Error(\"ran\"); \""}}},"undefined"])",
         ""},
        {"text beyond UTF-8's first plane", "{ \"1\" : \"h\u00e9ros \u2713 \U0001F600\" }",
         "[\"object\",{\"1\":\"h\u00e9ros \u2713 \U0001F600\"},\"undefined\"]", ""},
        {"an array", "[1, 2]", R"(["object",[1,2],"undefined"])", ""},
        {"a script after a value", R"("x"; ran = 1; throw new Error("ran");)", R"(["undefined",null,"undefined"])",
         "is not valid JSON (SyntaxError: Unexpected token ;"},
        {"a script inside an object", R"({ "100001" : (function () { ran = 1; return {}; })() })",
         R"(["undefined",null,"undefined"])", "is not valid JSON (SyntaxError: Unexpected token ("},
        {"a save cut short", R"({ "100001" : )", R"(["undefined",null,"undefined"])",
         "is not valid JSON (SyntaxError: Unexpected end of JSON input)"},
        {"an empty save", "", R"(["undefined",null,"undefined"])", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(m_Game / "json/5.json", c.save);
        const LogCapture log("VeltaneGameRoot");
        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        EXPECT_EQ(Json("return [typeof SaveData, typeof SaveData === 'undefined' ? null : SaveData, typeof ran];"),
                  c.shown);
        const std::string text = log.Text();
        if (*c.logged != 0)
            EXPECT_NE(text.find("The save document [" + m_Game.Path() + "/json/5.json] " + c.logged), std::string::npos)
                << text;
        else
            EXPECT_EQ(text.find("save document"), std::string::npos) << text;
        // The game's own scripts ran all the same.
        EXPECT_EQ(Json("return order.length;"), "8");
    }
}

// A save larger than the next start could show is refused with a script error the
// game can catch, and the save before it stays.
TEST_F(ScriptNativesTest, ASaveLargerThanASaveMayBeIsRefusedWithAScriptError)
{
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    // Tens of megabytes take their time on a busy machine: this is no test of it.
    m_Scripts.Host()->SetTimeLimit(std::chrono::minutes(10));
    Json("__setProperty(100001, 2, 41); __save(); return 0;");
    const std::string saved = ReadWholeFile(m_Game / "json/5.json");
    const std::string bound = std::to_string(VeltaneObjectEngine::MAX_SAVE_BYTES);
    const std::string refused = Json("__setProperty(100001, 2, 42); __setProperty(100001, 1, 'x'.repeat(" + bound +
                                     ")); try { __save(); } catch (e) { return e.message; } return 'written';");
    EXPECT_EQ(refused.rfind("\"__save: " + m_Game.Path() + "/json/5.json is not written: it would have ", 0), 0u)
        << refused;
    EXPECT_NE(refused.find(" bytes, more than the " + bound + " it may have, so it keeps its old content"),
              std::string::npos)
        << refused;
    EXPECT_EQ(ReadWholeFile(m_Game / "json/5.json"), saved);
    EXPECT_FALSE(PathExists(m_Game / "json/5.backup") && ReadWholeFile(m_Game / "json/5.backup") != saved);
}

// The save document is read only where the game's gate allows it, and only up to the
// size a save may have: anything else is named, and the game starts without it.
TEST_F(ScriptNativesTest, ASaveTheGateRefusesOrThatIsTooLargeIsNamedAndNotShown)
{
    struct CASE {
        const char* what;
        std::function<void(const std::string& save, const std::string& outside)> make;
        const char* logged;
    };
    const CASE cases[] = {
        {"a link to a save outside the game",
         [](const std::string& save, const std::string& outside) {
             WriteWholeFile(outside, "{ \"100001\" : 1 }");
             std::filesystem::create_symlink(outside, save);
         },
         "is not read: it leads out of the folders it belongs to"},
        {"a pipe", [](const std::string& save, const std::string&) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
         "is not read: it is not a regular file"},
        {"a folder", [](const std::string& save, const std::string&) { std::filesystem::create_directory(save); },
         "is not read: it is not a regular file"},
        {"a file one byte larger than a save may be",
         [](const std::string& save, const std::string&) {
             WriteWholeFile(save, "{}");
             std::filesystem::resize_file(save, VeltaneObjectEngine::MAX_SAVE_BYTES + 1);
         },
         "is not read: it has 67108865 bytes, more than the 67108864 it may have"},
    };
    const TestFolder outside;
    const ServedGame gate({m_Game.Path()});
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string save = m_Game / "json/5.json";
        std::filesystem::remove_all(save);
        c.make(save, outside / "5.json");
        const LogCapture log("VeltaneGameRoot");
        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        EXPECT_EQ(Json("return typeof SaveData;"), R"("undefined")");
        EXPECT_NE(log.Text().find("The save document [" + save + "] " + c.logged), std::string::npos) << log.Text();
        EXPECT_EQ(Json("return order.length;"), "8");
    }
}

// A script heap whose bound a save of a few megabytes passes several times over.
class SmallScriptHeapTest : public ScriptNativesTest {
protected:
    SmallScriptHeapTest() : ScriptNativesTest(size_t{16} << 20) {}
};

// A save from another game's folder, within the size a save may have, that makes
// millions of objects: its parse fills the script heap past its bound. It is named
// with the reason and not shown, what it made is dropped, and the game starts and
// plays on; an ordinary save shows at the next start.
TEST_F(SmallScriptHeapTest, ASaveThatFillsTheScriptHeapIsNamedAndNotShownAndTheGameStarts)
{
    const ServedGame served({m_Game.Path()});
    const std::string save = m_Game / "json/5.json";
    const char* const items[] = {"[]", "{}"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        std::string text = "[";
        while (text.size() < (size_t{4} << 20))
            text += std::string(item) + ",";
        text.back() = ']';
        WriteWholeFile(save, text);
        const LogCapture log("VeltaneJsInterface");
        ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
        EXPECT_EQ(Json("return typeof SaveData;"), R"("undefined")");
        EXPECT_NE(log.Text().find("Script JSON.parse of the save document [" + save +
                                  "] filled the script heap to its bound of 16 MiB and was stopped"),
                  std::string::npos)
            << log.Text();
        EXPECT_FALSE(m_Scripts.HeapBoundReached()) << "the game would end";
        EXPECT_EQ(Json("return order.length;"), "8");
        EXPECT_EQ(Json("return new Array(1000000).fill(0.5).length;"), "1000000");
    }
    WriteWholeFile(save, R"({ "100001" : { "propertyData" : { "2" : 41 } } })");
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    EXPECT_EQ(Json("return [SaveData['100001'].propertyData['2'], order[1]];"), R"([41,"object"])");
}

TEST_F(ScriptNativesTest, AcknowledgedMessageForTheScriptsIsReturnedOnceByGetMsg)
{
    StartGame();
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    EXPECT_EQ(Json("__acknowledge(3, 143, 'yes', 256, 9, 1, 4); var first = __getMsg(); "
                   "return [first, __getMsg()];"),
              R"([[{"module":1,"id":3,"type":143,"info":"yes","callback":0,"objId":9}],[]])");
    // Delivered at once, to the logic only.
    EXPECT_TRUE(m_Received.empty());
}

TEST_F(ScriptNativesTest, GetMsgGivesItsMessagesWhateverSettersTheScriptsPutWhereTheyGo)
{
    StartGame();
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    // Setters on every member a message has and on the list's first places: none runs.
    Json("['module', 'id', 'type', 'info', 'callback', 'objId', '0', '1'].forEach(function (key) {"
         "  var setter = { set: function () { throw new Error('no ' + key); } };"
         "  Object.defineProperty(Object.prototype, key, setter);"
         "  Object.defineProperty(Array.prototype, key, setter);"
         "}); return 0;");
    EXPECT_EQ(Json("__acknowledge(3, 143, 'yes', 0, 9, 1, 4); __acknowledge(4, 143, 'no', 1, 8, 1, 4);"
                   "return __getMsg();"),
              R"([{"module":1,"id":3,"type":143,"info":"yes","callback":0,"objId":9},)"
              R"({"module":1,"id":4,"type":143,"info":"no","callback":1,"objId":8}])");
}

TEST_F(ScriptNativesTest, SentInfoIsHandledWhenTheQueueIsProcessed)
{
    StartGame();
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    Json("__sendInfo(5, 143, 'all', 1, 2, 1, 255, 0); __sendInfo(6, 143); return 0;");
    EXPECT_EQ(Json("return __getMsg().length;"), "0");
    m_Center.ProcessMsg(0);
    // Target 255 reaches every handler of the type; the two-argument message has
    // target 0 and reaches none.
    ASSERT_EQ(m_Received.size(), 1u);
    EXPECT_EQ(m_Received[0].message.id, 5);
    EXPECT_EQ(m_Received[0].message.info, "all");
    EXPECT_EQ(m_Received[0].message.callback, 1);
    EXPECT_EQ(Json("return __getMsg().map(function(m) { return [m.id, m.info, m.module]; });"), R"([[5,"all",1]])");
}

TEST_F(ScriptNativesTest, NativesDoNothingBeforeTheMessageCenterAndLogicExist)
{
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    EXPECT_EQ(Json("__sendInfo(1, 143, 'x', 0, 0, 1, 255, 0); __acknowledge(1, 143, 'x', 0, 0, 1, 255);"
                   "return __getMsg();"),
              "[]");
    StartGame();
    m_Center.ProcessMsg(0);
    EXPECT_TRUE(m_Received.empty());
}

TEST_F(ScriptNativesTest, ScriptsTheGameLacksAreNamedInOneLineAndNotRun)
{
    // 100005 is declared without its file, 100047 as a JSON resource: both count as
    // missing, as do the ids the resource script does not declare.
    std::filesystem::remove(m_Game / "scripts/100005.js");
    WriteWholeFile(m_Game / "scripts/100047.js", "{}");
    std::string script = ReadWholeFile(m_Game / "ResourceScript.script");
    const std::string textEntry = "\"path\" : \"scripts/100047.js\", \"type\" : 4";
    script.replace(script.find(textEntry), textEntry.size(), "\"path\" : \"scripts/100047.js\", \"type\" : 3");
    WriteWholeFile(m_Game / "ResourceScript.script", script);
    // Rooting the manager again reads the changed script.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    m_Resources.Initilize(std::filesystem::relative(m_Game.Path(), programFolder).string());

    const LogCapture log(std::vector<std::string>{"VeltaneGameRoot", "VeltaneJsInterface"});
    ASSERT_TRUE(m_Scripts.Start(m_Game.Path()));
    m_Scripts.RunStartupScripts();

    const std::string text = log.Text("VeltaneGameRoot");
    const std::string line = "Missing game scripts (not declared as text resources in ResourceScript.script, or "
                             "without their file), not run: 100005, 100047, 100007, 100048";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find(", 100045, 100049, 100029, 100050"), std::string::npos) << "the start-up scripts too: " << text;
    EXPECT_EQ(text.find("100046"), std::string::npos) << "declared with its file: " << text;
    EXPECT_EQ(text.find("Missing game scripts"), text.rfind("Missing game scripts")) << "once: " << text;
    // The script host is not asked for them, so it logs nothing of its own about them.
    EXPECT_TRUE(log.Text("VeltaneJsInterface").empty()) << log.Text("VeltaneJsInterface");
    EXPECT_EQ(Json("return order;"), R"(["main","undefined","boolean","object","46","51"])");
}

} // namespace
