// The test player's script host: natives, data scripts, the start-up script and the frame's update.
#include "TestScriptHost.h"

#include "ObjectEngineV8Interface.h"
#include "TestPlayerLog.h"
#include "TestScriptNatives.h"
#include "VeltaneJsInterfaceFactory.h"

namespace ns_zarn::testplayer {

const std::vector<TestDataScript>& TestDataScripts()
{
    static const std::vector<TestDataScript> scripts = [] {
        std::vector<TestDataScript> list = {
            {100000, "MetaData ="}, {100001, "Setting ="}, {100002, "Dict ="}, {100034, "EditorSettingData = "},
            {0, "UI=false;"},       {100003, ""},          {100004, ""},       {100005, ""}};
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
    if (m_Context)
        UseScriptContext(nullptr);
}

bool TestScriptHost::Start(const TestScriptContext& context)
{
    VeltaneJsInterfaceFactory* factory = VeltaneJsInterfaceFactory::GetSingletonPtr();
    m_Binding.reset();
    if (m_Host != nullptr && factory != nullptr)
        factory->DestroyInterface(m_Host);
    m_Host = factory != nullptr ? factory->CreateJsInterface() : nullptr;
    if (m_Host == nullptr) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No script host: the game's scripts do not run");
        return false;
    }
    m_Context = std::make_unique<TestScriptContext>(context);
    UseScriptContext(m_Context.get());
    m_Binding = std::make_unique<ObjectEngineV8Interface>(m_Host);
    m_Binding->RegisterObjectEngineInterface();
    for (const auto& native : TestScriptNatives())
        m_Host->RegisterFunction(native.first, native.second);
    m_Host->CreateContext();
    RunDataScripts();
    return true;
}

void TestScriptHost::SetPage(TestBrowser* page)
{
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
    v8::HandleScope scope(m_Host->GetIsolate());
    for (const TestDataScript& script : TestDataScripts()) {
        if (script.resourceId == 0)
            m_Host->RunScript(script.text);
        else
            m_Host->RunScriptResource(script.resourceId, script.text);
    }
}

void TestScriptHost::RunScriptResource(uint32_t id)
{
    if (m_Host == nullptr)
        return;
    v8::HandleScope scope(m_Host->GetIsolate());
    m_Host->RunScriptResource(id, "");
}

void TestScriptHost::RunUpdate()
{
    if (m_Host == nullptr)
        return;
    v8::HandleScope scope(m_Host->GetIsolate());
    m_Host->RunScript("update()");
}

void TestScriptHost::Close()
{
    if (m_Host != nullptr)
        m_Host->Close();
}

} // namespace ns_zarn::testplayer
