// Tests of scripts loaded as resources through the script host.
#include "LogCapture.h"
#include "JsoncppResourcePlugin.h"
#include "ResourceManager.h"
#include "ScriptTestHost.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::ScriptTestHost;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

namespace {

// Resource manifest for the fixture: ids 3001 to 3005 with types taken from its own ResourceType
// table, text 4 and json 3; the constructor never writes scripts/lost.js, so resource 3004 names a
// file that does not exist.
const char* const RESOURCE_SCRIPT = R"({
   "GroupType" : { "model" : 0 },
   "ResourceType" : { "Resource_manager_script" : 0, "json" : 3, "text" : 4 },
   "Resource" : {
      "3001" : { "id" : 3001, "name" : "data", "path" : "scripts/data.js", "type" : 4 },
      "3002" : { "id" : 3002, "name" : "broken", "path" : "scripts/broken.js", "type" : 4 },
      "3003" : { "id" : 3003, "name" : "settings", "path" : "json/settings.json", "type" : 3 },
      "3004" : { "id" : 3004, "name" : "lost", "path" : "scripts/lost.js", "type" : 4 },
      "3005" : { "id" : 3005, "name" : "hoard", "path" : "scripts/hoard.js", "type" : 4 }
   },
   "Group" : {},
   "ResourceFileSystem" : { "permanent" : { "json" : "json", "text" : "scripts" } }
})";

// A resource root with script resources and a JSON resource, a runtime resource
// manager on it, and a script host whose heap one script fills in a moment.
class ScriptResourceTest : public ::testing::Test {
protected:
    ScriptResourceTest()
    {
        std::filesystem::create_directories(m_Root / "scripts");
        std::filesystem::create_directories(m_Root / "json");
        WriteWholeFile(m_Root / "ResourceScript.script", RESOURCE_SCRIPT);
        WriteWholeFile(m_Root / "scripts/data.js", "[1, 2,\n 3]");
        WriteWholeFile(m_Root / "scripts/broken.js", "var fine = 1;\nfine.no.such;\n");
        WriteWholeFile(m_Root / "json/settings.json", "{ \"a\" : 1 }");
        // Endless allocation that fills the 64 MiB heap bound given to m_Script below, used by the
        // heap-bound test on resource 3005.
        WriteWholeFile(m_Root / "scripts/hoard.js",
                       "var hoard = [];\nwhile (true) hoard.push(new Array(1000000).fill(1.5));\n");
        m_Manager = std::make_unique<ResourceManager>();
        m_Manager->LoadPlugin(&m_Json);
        m_Manager->LoadPlugin(&m_Text);
        // The runtime build roots itself below the program's folder.
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The root is passed relative to the executable's folder, e.g. root /tmp/t1 with program
        // /build/bin gives ../../tmp/t1.
        m_Manager->Initilize(std::filesystem::relative(m_Root.Path(), programFolder).string());
    }
    ~ScriptResourceTest() override { m_Manager->Uninitilize(true); }

    // Only lines logged on the VeltaneJsInterface channel since m_Log was made; m_Log is declared
    // first, so it is built before the host and catches everything the host logs.
    std::string Log() const { return m_Log.Text("VeltaneJsInterface"); }

    LogCapture m_Log{"VeltaneJsInterface"};
    TestFolder m_Root;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    std::unique_ptr<ResourceManager> m_Manager;
    // Declared last, so it is built after the manager exists and destroyed before the destructor
    // body uninitializes it; the second argument is the heap bound in bytes that later log lines
    // report as 64 MiB.
    ScriptTestHost m_Script{{}, size_t{64} * 1024 * 1024};
};

} // namespace

TEST_F(ScriptResourceTest, TheResourceTextRunsAfterItsPrefixAndIsUnloadedAgain)
{
    v8::HandleScope scope(m_Script.Isolate());
    // The prefix is joined in front of the resource text, giving "Data = [1, 2,\n 3]", which both
    // returns the array and stores it as the global Data.
    v8::Local<v8::Value> result = m_Script.Host().RunScriptResource(3001, "Data = ");
    ASSERT_TRUE(result->IsArray());
    EXPECT_EQ(m_Script.Show("Data"), "[1,2,3]");
    // A resource that was not loaded before the run is unloaded again once it has run.
    EXPECT_FALSE(m_Manager->IsLoaded(3001));

    // Without a prefix the text is the whole script.
    EXPECT_TRUE(m_Script.Host().RunScriptResource(3001, "")->IsArray());
    EXPECT_EQ(Log(), "");
}

TEST_F(ScriptResourceTest, AResourceLoadedBeforeStaysLoaded)
{
    // Loaded here first, so the run does not unload it afterwards.
    ASSERT_TRUE(m_Manager->LoadResource(3001, false, 1));
    m_Script.Host().RunScriptResource(3001, "Data = ");
    EXPECT_TRUE(m_Manager->IsLoaded(3001));
    EXPECT_EQ(m_Script.Show("Data.length"), "3");
}

TEST_F(ScriptResourceTest, ResourcesThatCannotRunAreLogged)
{
    struct Case {
        uint32_t id;
        const char* logged;
    };
    // 3002 throws on its second line, 9999 is not in the manifest, 3004's file is missing and 3003
    // is JSON rather than text; each is refused with undefined and left unloaded.
    const Case cases[] = {
        {3002, "Script resource 3002 failed at line 2: TypeError: Cannot read properties of undefined"},
        {9999, "Script resource 9999: the game has no such script"},
        {3004, "scripts/lost.js is missing"},
        {3003, "Script resource 3003 is not a text resource"},
    };
    for (const Case& c : cases) {
        v8::HandleScope scope(m_Script.Isolate());
        EXPECT_TRUE(m_Script.Host().RunScriptResource(c.id, "")->IsUndefined()) << c.id;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
        EXPECT_FALSE(m_Manager->IsLoaded(c.id));
    }
}

TEST_F(ScriptResourceTest, AResourceThatFillsTheHeapIsStoppedAndNamedByItsId)
{
    // A time limit far beyond the test, so the only thing that can stop the run is the heap bound.
    m_Script.Host().SetTimeLimit(std::chrono::minutes(10));
    v8::HandleScope scope(m_Script.Isolate());
    EXPECT_TRUE(m_Script.Host().RunScriptResource(3005, "")->IsUndefined());
    EXPECT_NE(Log().find("Script resource 3005 filled the script heap to its bound of 64 MiB and was stopped"),
              std::string::npos)
        << Log();
    EXPECT_FALSE(m_Manager->IsLoaded(3005));
    // After the bound is reached the host refuses every later resource, even a small one.
    m_Script.Host().RunScriptResource(3001, "Data = ");
    EXPECT_NE(Log().find("Script resource 3001 not run: an earlier script filled the script heap"), std::string::npos)
        << Log();
}

TEST_F(ScriptResourceTest, WithoutAResourceManagerNothingRuns)
{
    m_Manager->Uninitilize(true);
    m_Manager.reset();
    v8::HandleScope scope(m_Script.Isolate());
    EXPECT_TRUE(m_Script.Host().RunScriptResource(3001, "Data = ")->IsUndefined());
    EXPECT_NE(Log().find("Script resource 3001: there is no resource manager"), std::string::npos) << Log();
    // The destructor calls Uninitilize through m_Manager, so a fresh manager has to be in place
    // before the test ends.
    m_Manager = std::make_unique<ResourceManager>();
}
