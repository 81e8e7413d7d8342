// The test player's script host: natives, data scripts, the start-up script and the frame's update.
#include "TestScriptHost.h"

#include "TestPlayerLog.h"
#include "TestScriptNatives.h"

namespace ns_zarn::testplayer {

// The list is built on the first call and kept for the program's life, and RunDataScripts runs it
// in this order. An entry with id 0 runs its text as a script; any other entry runs the resource
// of that id with its text, which may be empty.
const std::vector<TestDataScript>& TestDataScripts()
{
    static const std::vector<TestDataScript> scripts = [] {
        std::vector<TestDataScript> list = {
            {100000, "MetaData ="}, {100001, "Setting ="}, {100002, "Dict ="}, {100034, "EditorSettingData = "},
            {0, "UI=false;"},       {100003, ""},          {100004, ""},       {100005, ""}};
        // Adds ids 100007 to 100028, both included: 22 entries, each with empty text.
        for (uint32_t id = 100007; id <= 100028; ++id)
            list.push_back({id, ""});
        for (uint32_t id : {100030u, 100031u, 100032u})
            list.push_back({id, ""});
        return list;
    }();
    return scripts;
}

TestScriptHost::TestScriptHost() = default;

TestScriptHost::~TestScriptHost()
{
    // Only a started host has given its context to the natives; clearing it here stops them
    // reading the context once m_Context is destroyed with this object.
    if (m_Context)
        UseScriptContext(nullptr);
}

// The order matters: the natives exist first, then the context is copied and handed to them, so
// the data scripts already see it when they run. When creation fails, no context is set and false
// is returned.
bool TestScriptHost::Start(const TestScriptContext& context)
{
    if (!m_Scripts.Create(TestScriptNatives())) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No script host: the game's scripts do not run");
        return false;
    }
    m_Context = std::make_unique<TestScriptContext>(context);
    UseScriptContext(m_Context.get());
    RunDataScripts();
    return true;
}

void TestScriptHost::SetPage(TestBrowser* page)
{
    // Before Start there is no context, so the page is dropped rather than kept for later;
    // SetScene behaves the same.
    if (m_Context)
        m_Context->page = page;
}

void TestScriptHost::SetScene(TestScene* scene)
{
    if (m_Context)
        m_Context->scene = scene;
}

void TestScriptHost::RunDataScripts()
{
    VeltaneJsInterface* host = m_Scripts.Host();
    v8::HandleScope scope(host->GetIsolate());
    for (const TestDataScript& script : TestDataScripts()) {
        // Stops at the first script for which the heap bound is reached; the rest never run. One
        // handle scope covers all the runs.
        if (HeapBoundReached())
            return;
        if (script.resourceId == 0)
            host->RunScript(script.text);
        else
            host->RunScriptResource(script.resourceId, script.text);
    }
}

void TestScriptHost::RunScriptResource(uint32_t id)
{
    VeltaneJsInterface* host = m_Scripts.Host();
    // With no host in m_Scripts the call does nothing.
    if (host == nullptr)
        return;
    v8::HandleScope scope(host->GetIsolate());
    host->RunScriptResource(id, "");
}

void TestScriptHost::RunUpdate()
{
    m_Scripts.RunUpdate();
}

void TestScriptHost::Close()
{
    m_Scripts.Close();
}

} // namespace ns_zarn::testplayer
