// The game player's script host, its natives and its data scripts.
#include "GameScriptHost.h"

#include "CodecSerializers.h"
#include "GameRootLog.h"
#include "FailureLog.h"
#include "LogLineBudget.h"
#include "ObjectDocumentProblem.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SaveDocument.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneJSDataAdapter.h"
#include "VeltaneJsInterface.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObjectEngine.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace ns_zarn {

namespace {

VeltaneGameLogic* g_Logic = nullptr;

// The failed saves "__save" logs, each once.
constexpr int MAX_LOGGED_SAVE_FAILURES = 100;

using Adapter = VeltaneJSDataAdapter;

// Argument i, undefined when the call has fewer.
v8::Local<v8::Value> Argument(const JsArguments& args, int index)
{
    return index < args.Length() ? args[index] : v8::Undefined(args.GetIsolate()).As<v8::Value>();
}

uint8_t LowByte(const JsArguments& args, int index)
{
    return static_cast<uint8_t>(Adapter::ConvertToInt32(Argument(args, index)) & 0xFF);
}

// id, type, info, callback, objId, module, targetModule: the order both sending natives read.
GAME_MSG ReadMessage(const JsArguments& args)
{
    GAME_MSG message;
    message.id = Adapter::ConvertToInt32(Argument(args, 0));
    message.type = Adapter::ConvertToInt32(Argument(args, 1));
    Adapter::ConvertToString(Argument(args, 2), message.info);
    message.callback = LowByte(args, 3);
    message.objId = Adapter::ConvertToInt32(Argument(args, 4));
    message.module = LowByte(args, 5);
    message.targetModule = LowByte(args, 6);
    return message;
}

VeltaneGameMessageCenter* ReadyCenter()
{
    VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr();
    return center != nullptr && center->IsInitialized() ? center : nullptr;
}

// The message as scripts see it. Its members are the object's own data: no setter a
// script put on Object.prototype runs. Empty when it cannot be made (the run is
// being stopped).
v8::MaybeLocal<v8::Object> ScriptMessage(v8::Isolate* isolate, v8::Local<v8::Context> context, const GAME_MSG& message)
{
    v8::Local<v8::String> info;
    if (!v8::String::NewFromUtf8(isolate, message.info.data(), v8::NewStringType::kNormal,
                                 static_cast<int>(message.info.size()))
             .ToLocal(&info))
        info = v8::String::Empty(isolate);
    const std::pair<const char*, v8::Local<v8::Value>> members[] = {
        {"module", v8::Integer::New(isolate, message.module)},     {"id", v8::Integer::New(isolate, message.id)},
        {"type", v8::Integer::New(isolate, message.type)},         {"info", info},
        {"callback", v8::Integer::New(isolate, message.callback)}, {"objId", v8::Integer::New(isolate, message.objId)},
    };
    const v8::Local<v8::Object> object = v8::Object::New(isolate);
    for (const auto& [key, value] : members) {
        v8::Local<v8::String> name;
        if (!v8::String::NewFromUtf8(isolate, key, v8::NewStringType::kInternalized).ToLocal(&name) ||
            !object->CreateDataProperty(context, name, value).FromMaybe(false))
            return {};
    }
    return object;
}

// The queue's messages, which it gives up only once the script has them all: a call
// that fails (logged) answers undefined and leaves them for the next.
v8::Local<v8::Value> GetMsg(const JsArguments& args)
{
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    std::vector<v8::Local<v8::Value>> messages;
    if (g_Logic != nullptr) {
        messages.reserve(g_Logic->scriptMessages.size());
        for (const GAME_MSG& message : g_Logic->scriptMessages) {
            v8::Local<v8::Object> object;
            if (!ScriptMessage(isolate, context, message).ToLocal(&object)) {
                VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "__getMsg: the messages could not be made; they wait for the "
                                                    "next call");
                return {};
            }
            messages.push_back(object);
        }
        g_Logic->scriptMessages.clear();
    }
    return v8::Array::New(isolate, messages.data(), messages.size());
}

v8::Local<v8::Value> SendInfo(const JsArguments& args)
{
    const GAME_MSG message = ReadMessage(args);
    const auto priority = static_cast<ENUM_GAME_MESSAGE_PRIORITY>(LowByte(args, 7));
    if (VeltaneGameMessageCenter* center = ReadyCenter())
        center->AddMsg(message, priority);
    return {};
}

v8::Local<v8::Value> Acknowledge(const JsArguments& args)
{
    const GAME_MSG message = ReadMessage(args);
    if (VeltaneGameMessageCenter* center = ReadyCenter())
        center->HandleMsg(message);
    return {};
}

v8::Local<v8::Value> Save(const JsArguments& args)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (engine == nullptr || engine->Save())
        return {};
    // A save too large for the next start to show is the game's own doing: its script
    // hears of it. Other failures (a read-only save, a full disk) are the machine's.
    std::string why;
    for (const ObjectDocumentProblem& problem : engine->GetUnsavedDocuments()) {
        if (problem.tooLarge) {
            RaiseScriptError(args, "__save: " + problem.document + " is not written: " + problem.reason);
            return {};
        }
        why += (why.empty() ? "" : "; ") + problem.document + ": " + problem.reason;
    }
    // A game may save in every frame: each failure is said once. Natives run on the
    // script host's one thread.
    static NamedOnce said(MAX_LOGGED_SAVE_FAILURES);
    LogFailureOnce(said, MAX_LOGGED_SAVE_FAILURES, GAME_ROOT_LOGGER, "Saves",
                   "The save document was not written (" + why + ")");
    return {};
}

} // namespace

const std::vector<GameDataScript>& GameDataScripts()
{
    static const std::vector<GameDataScript> scripts = [] {
        std::vector<GameDataScript> list = {{100000, "MetaData ="},           {0, "Setting = {}"}, {100002, "Dict ="},
                                            {100034, "EditorSettingData = "}, {0, "UI=false;"},    {100003, ""}};
        for (uint32_t id :
             {100005u, 100047u, 100007u, 100048u, 100008u, 100009u, 100010u, 100011u, 100012u, 100013u, 100014u,
              100015u, 100016u, 100017u, 100018u, 100019u, 100020u, 100021u, 100022u, 100023u, 100024u, 100025u,
              100026u, 100027u, 100028u, 100030u, 100031u, 100032u, 100035u, 100036u, 100037u, 100038u, 100039u,
              100040u, 100041u, 100042u, 100043u, 100044u, 100045u, 100046u, 100051u})
            list.push_back({id, ""});
        return list;
    }();
    return scripts;
}

std::vector<uint32_t> MissingGameScripts()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    std::vector<uint32_t> ids;
    for (const GameDataScript& script : GameDataScripts())
        if (script.resourceId != 0)
            ids.push_back(script.resourceId);
    ids.insert(ids.end(), std::begin(GAME_STARTUP_SCRIPTS), std::end(GAME_STARTUP_SCRIPTS));
    std::vector<uint32_t> missing;
    for (uint32_t id : ids) {
        Resource* resource = resources != nullptr ? resources->GetResource(id) : nullptr;
        std::error_code ignored;
        const bool present =
            resource != nullptr &&
            resources->GetResourceTypeName(resource->GetResourceType()) == TextSerializer::TYPE_NAME &&
            (resources->IsLoaded(id) || std::filesystem::is_regular_file(resource->GetFileAbsolutePath(), ignored));
        if (!present)
            missing.push_back(id);
    }
    return missing;
}

GameScriptHost::GameScriptHost() = default;

GameScriptHost::~GameScriptHost() = default;

void GameScriptHost::SetGameLogic(VeltaneGameLogic* logic)
{
    g_Logic = logic;
}

bool GameScriptHost::Start(const std::string& dataRoot)
{
    static const JsNatives natives = {
        {"__getMsg", &GetMsg}, {"__sendInfo", &SendInfo}, {"__acknowledge", &Acknowledge}, {"__save", &Save}};
    if (!m_Scripts.Create(natives)) {
        VeltaneLogSystem::GetSingleton().LogError(GAME_ROOT_LOGGER, "No script host: the game's scripts do not run");
        return false;
    }
    // Said once, as one line: a game that lacks many scripts lacks them for one reason.
    m_Missing = MissingGameScripts();
    if (!m_Missing.empty()) {
        std::string ids;
        for (uint32_t id : m_Missing)
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER,
                          "Missing game scripts (not declared as text resources in ResourceScript.script, or "
                          "without their file), not run: %s",
                          ids.c_str());
    }
    RunDataScripts(dataRoot);
    return true;
}

void GameScriptHost::RunScriptResource(uint32_t id, const std::string& prefix)
{
    if (std::find(m_Missing.begin(), m_Missing.end(), id) == m_Missing.end())
        m_Scripts.Host()->RunScriptResource(id, prefix);
}

void GameScriptHost::RunDataScripts(const std::string& dataRoot)
{
    VeltaneJsInterface* host = m_Scripts.Host();
    v8::HandleScope scope(host->GetIsolate());
    // Without a save document there is nothing to show: SaveData stays undefined.
    ShowSaveDocument(*host, ReadSaveDocument(dataRoot), SaveDocumentPath(dataRoot));
    for (const GameDataScript& script : GameDataScripts()) {
        if (HeapBoundReached())
            return;
        if (script.resourceId == 0)
            host->RunScript(script.text);
        else
            RunScriptResource(script.resourceId, script.text);
    }
}

void GameScriptHost::RunStartupScripts()
{
    VeltaneJsInterface* host = m_Scripts.Host();
    if (host == nullptr)
        return;
    v8::HandleScope scope(host->GetIsolate());
    for (uint32_t id : GAME_STARTUP_SCRIPTS) {
        if (!HeapBoundReached())
            RunScriptResource(id, "");
    }
}

void GameScriptHost::RunUpdate()
{
    m_Scripts.RunUpdate();
}

void GameScriptHost::Close()
{
    m_Scripts.Close();
}

} // namespace ns_zarn
