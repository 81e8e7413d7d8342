// The test player's script host: its data scripts, the notifications "__getInfo"
// drains, the script its natives write into the page and the scene natives.
#include "RecordingBrowser.h"
#include "RecordingTestGraphics.h"
#include "TestPhysicsSwitch.h"
#include "TestPlayerFixture.h"
#include "TestScene.h"
#include "TestScriptHost.h"
#include "TestScriptInfo.h"
#include "VeltaneJsInterfaceFactory.h"

namespace ns_zarn::testplayer::test {
namespace {

using Lines = std::vector<std::string>;

// Resource ids mapped to script texts the fixture serves. JSON texts become data objects
// (MetaData, Setting, Dict, EditorSettingData); the others run as code. The expected start-up
// order leaves out 100006, 100029 and 100033, and "29" appears only when the start-up script is
// run later.
const std::map<uint32_t, std::string> DEMO_SCRIPTS = {
    {100000, "{ \"kind\" : \"meta\" }"},
    {100001, "{ \"volume\" : 3 }"},
    {100002, "{ \"hello\" : \"dict\" }"},
    {100034, "{ \"grid\" : 2 }"},
    {100003, "var order = ['main', typeof UI];"},
    {100004, "order.push('4');"},
    {100005, "order.push('5');"},
    {100006, "order.push('6');"},
    {100007, "order.push('7');"},
    {100028, "order.push('28');"},
    {100029, "order.push('29');"},
    {100030, "order.push('30');"},
    {100032, "order.push('32');"},
    {100033, "order.push('33');"},
};

class ScriptHostTest : public TestPlayerFixture {
protected:
    ScriptHostTest() : TestPlayerFixture(DEMO_SCRIPTS)
    {
        // The context points the host at this fixture's queue, page double and scene.
        // programFolder is the folder that page loads resolve under and print.
        m_Context.infos = &m_Infos;
        m_Context.page = &m_Page;
        m_Context.scene = &m_Scene;
        m_Context.programFolder = "/games/demo";
    }
    // Close tears down the script host while the members it was started with still exist.
    ~ScriptHostTest() override { m_Scripts.Close(); }

    // Runs the statements and answers JSON.stringify of the value they return.
    std::string Json(const std::string& script)
    {
        // A HandleScope must be open for the Local handles below. The statements are wrapped in a
        // function so that a return works, and stringify gives text the tests compare exactly.
        v8::Isolate* isolate = m_Scripts.Host()->GetIsolate();
        v8::HandleScope scope(isolate);
        v8::Local<v8::Value> value = m_Scripts.Host()->RunScript("JSON.stringify((function(){ " + script + " })())");
        v8::String::Utf8Value text(isolate, value);
        return *text != nullptr ? std::string(*text) : std::string("<none>");
    }

    // Members are built in declaration order, so the factory, queue, page, graphics and scene all
    // exist before m_Scripts.
    VeltaneJsInterfaceFactory m_Factory;
    TestScriptInfoQueue m_Infos;
    RecordingBrowser m_Page;
    RecordingTestGraphics m_Graphics;
    TestPhysicsSwitch m_Physics;
    TestScene m_Scene{m_Graphics, m_Resources, m_Engine, m_Physics};
    TestScriptContext m_Context;
    TestScriptHost m_Scripts;
};

TEST_F(ScriptHostTest, DataScriptsRunInTheirOrderAndTheStartUpScriptLater)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    // typeof UI is "boolean" when the first script runs, and UI reads false afterwards.
    EXPECT_EQ(Json("return order;"), R"(["main","boolean","4","5","7","28","30","32"])");
    EXPECT_EQ(Json("return [MetaData.kind, Setting.volume, Dict.hello, EditorSettingData.grid, UI];"),
              R"(["meta",3,"dict",2,false])");
    // The start-up script runs only when asked, after all the data scripts, so its "29" comes
    // last.
    m_Scripts.RunScriptResource(TEST_STARTUP_SCRIPT);
    EXPECT_EQ(Json("return order.slice(-1);"), R"(["29"])");
    // The object engine's functions are there too.
    EXPECT_EQ(Json("return typeof __getObject;"), R"("function")");
}

TEST_F(ScriptHostTest, GetInfoDrainsTheNotificationsInOrderOnce)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    // With no notifications it returns an empty array, not undefined.
    EXPECT_EQ(Json("return __getInfo();"), "[]");
    m_Infos.Push({"graphics", 5, "trigger", "", "{id:100007,type:\"triggerEnter\"}", 0});
    // Each pushed record has six fields, but the fourth is not copied into the JavaScript record,
    // which carries module, id, type, msg and callback. Non-ASCII text keeps its characters.
    m_Infos.Push({"ui", 3, "click", "not passed on", "héllo", 1});
    m_Infos.Push({"ui", 4, "move", "", "héllo", 2});
    m_Infos.Push({"ui", 4, "move", "", "", 2});
    EXPECT_EQ(
        Json("return __getInfo();"),
        R"([{"module":"graphics","id":5,"type":"trigger","msg":"{id:100007,type:\"triggerEnter\"}","callback":0},)"
        R"({"module":"ui","id":3,"type":"click","msg":"héllo","callback":1},)"
        R"({"module":"ui","id":4,"type":"move","msg":"héllo","callback":2},)"
        R"({"module":"ui","id":4,"type":"move","msg":"","callback":2}])");
    // The records stay objects of their own when a host script has renamed the globals.
    m_Infos.Push({"ui", 1, "click", "", "", 0});
    // The records are built without the global Array and Object constructors, so nulling them
    // changes nothing.
    EXPECT_EQ(Json("Array = null; Object = null; return __getInfo();"),
              R"([{"module":"ui","id":1,"type":"click","msg":"","callback":0}])");
    EXPECT_EQ(Json("return __getInfo();"), "[]");
    // A batch longer than any before comes whole, and a short one after it alone.
    std::string ids;
    // A batch of 100, larger than any before it, must arrive whole and in order. The single record
    // pushed after it comes back alone, so nothing from the large batch is given twice.
    for (int id = 1; id <= 100; ++id) {
        m_Infos.Push({"ui", id, "click", "", "", 0});
        ids += (id > 1 ? "," : "") + std::to_string(id);
    }
    EXPECT_EQ(Json("return __getInfo().map(function (info) { return info.id; }).join();"), "\"" + ids + "\"");
    m_Infos.Push({"ui", 7, "move", "", "", 0});
    EXPECT_EQ(Json("return __getInfo();"), R"([{"module":"ui","id":7,"type":"move","msg":"","callback":0}])");
}

TEST_F(ScriptHostTest, GetInfoGivesItsRecordsWhateverSettersTheScriptsPutWhereTheyGo)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    // Each field name and the indexes 0 and 1 get throwing setters on both prototypes. The records
    // still come out whole, so they are filled without assignment through those setters.
    Json("['module', 'id', 'type', 'msg', 'callback', '0', '1'].forEach(function (key) {"
         "  var setter = { set: function () { throw new Error('no ' + key); } };"
         "  Object.defineProperty(Object.prototype, key, setter);"
         "  Object.defineProperty(Array.prototype, key, setter);"
         "}); return 0;");
    m_Infos.Push({"ui", 3, "click", "", "hello", 1});
    m_Infos.Push({"graphics", 5, "trigger", "", "", 0});
    EXPECT_EQ(Json("return __getInfo();"), R"([{"module":"ui","id":3,"type":"click","msg":"hello","callback":1},)"
                                           R"({"module":"graphics","id":5,"type":"trigger","msg":"","callback":0}])");
}

TEST(ScriptInfoQueue, RecycledRecordsNeverComeBackAndLaterOnesKeepTheirOrder)
{
    TestScriptInfoQueue infos;
    // The text is long enough that each record's string holds its own storage, which recycling
    // must not carry into later records.
    const std::string text = "a message longer than a string keeps in place";
    for (int id = 0; id < 3; ++id)
        infos.Push({"ui", id, "old", "", text, 0});
    // Recycled records give back storage only; the next Drain returns just what was pushed since.
    infos.Recycle(infos.Drain());
    for (int id = 10; id < 15; ++id)
        infos.Push({"ui", id, "new", "", text, 0});
    std::deque<TestScriptInfo> drained = infos.Drain();
    ASSERT_EQ(drained.size(), 5u);
    for (size_t i = 0; i < drained.size(); ++i) {
        EXPECT_EQ(drained[i].id, static_cast<int32_t>(10 + i));
        EXPECT_EQ(drained[i].type, "new");
        EXPECT_EQ(drained[i].msg, text);
    }
    infos.Recycle(std::move(drained));
    // Recycling an empty batch is accepted and leaves the queue empty.
    infos.Recycle({});
    EXPECT_TRUE(infos.Drain().empty());
}

TEST_F(ScriptHostTest, TheUserInterfaceNativesWriteScriptIntoThePage)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    struct Case {
        std::string call;
        Lines page;
    };
    // setProgress gets an integer: 42.9 becomes 42 and a missing value becomes 0. Callback texts
    // are escaped into a single-quoted literal, so quote, backslash and newline gain a backslash
    // and a text that tries to close the literal stays inside it.
    const Case cases[] = {
        {"__uiSetProgress(42.9)", {"ExecuteJavaScript setProgress(42)"}},
        {"__uiSetProgress()", {"ExecuteJavaScript setProgress(0)"}},
        {"__uiCallback(7, 'ok')", {"ExecuteJavaScript JSInfo.callback(7,'ok')"}},
        // A text is a string literal whatever it holds.
        {R"(__uiCallback(8, "it's\\\n"))", {R"(ExecuteJavaScript JSInfo.callback(8,'it\'s\\\n'))"}},
        {R"(__uiCallback(9, "');__sendInfo(1);('"))",
         {R"(ExecuteJavaScript JSInfo.callback(9,'\');__sendInfo(1);(\''))"}},
        // A command is code by design.
        {"__uiSendCommand('{id:1}')", {"ExecuteJavaScript handleCommand({id:1})"}},
        {"__refreshUI()", {"ReloadIgnoreCache"}},
        {"__uiLoadScripts()", {}},
    };
    for (const Case& item : cases) {
        // Every native returns undefined, and the page double is drained after each call.
        EXPECT_EQ(Json("return typeof " + item.call + ";"), R"("undefined")") << item.call;
        EXPECT_EQ(m_Page.Take(), item.page) << item.call;
    }
}

TEST_F(ScriptHostTest, PagesLoadFromGameDemoBesideTheProgramOnly)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    testing::internal::CaptureStdout();
    // Seven calls: the first two load under the folder. The parent escape, the absolute path and
    // the nested escape are refused and logged; the drive path and the empty name make no load and
    // their log lines are not checked.
    Json("__loadUI('index.html'); __loadUI('menus/a.html'); __loadUI('../secret.html'); "
         "__loadUI('/etc/passwd'); __loadUI('C:\\\\game\\\\x.html'); __loadUI('a/../../b.html'); __loadUI(''); "
         "return 0;");
    std::string folderLines;
    for (int call = 0; call < 7; ++call)
        folderLines += "/games/demo\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), folderLines) << "each call writes the program's folder";
    // An accepted page resolves to programFolder + "/GameDemo/" + name.
    EXPECT_EQ(m_Page.Take(),
              (Lines{"LoadURL /games/demo/GameDemo/index.html", "LoadURL /games/demo/GameDemo/menus/a.html"}));
    for (const char* refused : {"../secret.html", "/etc/passwd", "a/../../b.html"})
        EXPECT_TRUE(m_Log.Contains(std::string("Page \"") + refused + "\" refused")) << refused;
}

TEST_F(ScriptHostTest, Log2CWritesItsTextAndALineEnd)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    testing::internal::CaptureStdout();
    // Each argument is printed as text followed by a newline, and a missing argument prints
    // "undefined".
    Json("__log2C('héllo wörld'); __log2C(12); __log2C(); return 0;");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "héllo wörld\n12\nundefined\n");
}

TEST_F(ScriptHostTest, SceneNativesReachTheSceneAndNativesWithoutTheirPartsDoNothing)
{
    ASSERT_TRUE(m_Scripts.Start(m_Context));
    // Sky box object -1 names no object, so SetSkyBox comes with no SetSkyBoxRotate.
    Json("__sceneAddTerrain(9); __gameOptionSetHDR(1); __sceneAddSkyBox(-1, 7); __cleanScene(); return 0;");
    EXPECT_EQ(m_Graphics.Take(),
              (Lines{"LoadTerrain(9)", "EnablePostRenderingEffect(5, true)", "SetSkyBox(7, 1000)", "CleanScene()"}));
    // With the page and scene removed, the natives that need them log and make no graphics or page
    // call.
    m_Scripts.SetPage(nullptr);
    m_Scripts.SetScene(nullptr);
    Json("__uiSetProgress(1); __sceneAddTerrain(9); return 0;");
    EXPECT_TRUE(m_Graphics.Take().empty());
    EXPECT_TRUE(m_Log.Contains("__uiSetProgress: there is no page")) << m_Log.Text();
    EXPECT_TRUE(m_Log.Contains("__sceneAddTerrain: there is no scene yet")) << m_Log.Text();
}

// The data scripts of a game whose second script fills the script heap.
const std::map<uint32_t, std::string> HOARDING_SCRIPTS = {
    {100003, "var order = ['main'];"},
    {100004, "var hoard = []; while (true) hoard.push(new Array(100000).fill(1.5));"},
    {100005, "order.push('5');"},
};

// The second data script keeps allocating until the heap bound is hit, and the third must never
// run.
class HoardingScriptHostTest : public TestPlayerFixture {
protected:
    HoardingScriptHostTest() : TestPlayerFixture(HOARDING_SCRIPTS) {}
    ~HoardingScriptHostTest() override { m_Scripts.Close(); }

    // Collects log lines from the "VeltaneJsInterface" source, where the host reports the stop.
    LogCapture m_HostLog{"VeltaneJsInterface"};
    // A bound the script fills in a moment, well within the host's time limit.
    VeltaneJsInterfaceFactory m_Factory{size_t{32} * 1024 * 1024};
    TestScriptHost m_Scripts;
};

TEST_F(HoardingScriptHostTest, TheDataScriptsStopAtTheOneThatFillsTheHeap)
{
    // Start still reports success after the stop; HeapBoundReached is how a caller learns the heap
    // filled.
    ASSERT_TRUE(m_Scripts.Start(TestScriptContext()));
    EXPECT_TRUE(m_Scripts.HeapBoundReached());
    const std::string logged = m_HostLog.Text("VeltaneJsInterface");
    // The bound named in the log matches the factory's 32 MiB.
    EXPECT_NE(logged.find("Script resource 100004 filled the script heap to its bound of 32 MiB and was stopped"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("100005"), std::string::npos) << "the scripts after it are not run: " << logged;
}

} // namespace
} // namespace ns_zarn::testplayer::test
