// One script context: natives installed as globals, scripts compiled and run with
// their errors logged.
#include "VeltaneJsInterface.h"

#include "FailureLog.h"
#include "LogLineBudget.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "RunningNative.h"
#include "ScriptHostLog.h"
#include "ScriptStops.h"
#include "ScriptWatchdog.h"
#include "TextEntity.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace ns_zarn {

namespace {

// How much of a text's first line a log line naming it shows.
constexpr size_t STOPPED_TEXT_SHOWN = 60;

// False when the text is longer than a script string may be.
bool NewString(v8::Isolate* isolate, const std::string& text, v8::NewStringType type, v8::Local<v8::String>& out)
{
    return text.size() <= static_cast<size_t>(v8::String::kMaxLength) &&
           v8::String::NewFromUtf8(isolate, text.data(), type, static_cast<int>(text.size())).ToLocal(&out);
}

std::string Text(v8::Isolate* isolate, v8::Local<v8::Value> value)
{
    v8::String::Utf8Value text(isolate, value);
    return *text ? std::string(*text, text.length()) : std::string("(no text)");
}

// A native as its functions call it: the callback and its name.
struct NativeCall {
    JsNativeCallback callback;
    const char* name;
};

// The call record of a native, made once and kept for the life of the process: the
// watchdog's thread may read its name at any time, and hosts come and go.
const NativeCall* LastingNativeCall(const std::string& name, JsNativeCallback callback)
{
    static std::mutex lock;
    static std::map<std::pair<std::string, uintptr_t>, NativeCall> calls;
    const std::lock_guard<std::mutex> guard(lock);
    const auto [at, made] =
        calls.try_emplace({name, reinterpret_cast<uintptr_t>(callback)}, NativeCall{callback, nullptr});
    if (made)
        at->second.name = at->first.first.c_str();
    return &at->second;
}

// Set by RaiseScriptError, on the isolate's thread, for the adapter of the native
// that raised.
bool g_NativeRaised = false;

// Lines about natives' arguments that raised, at most, from a context's making on: a
// script that repeats such a call in a loop does not fill the disk.
constexpr int MAX_LOGGED_ARGUMENT_EXCEPTIONS = 100;
thread_local LogLineBudget g_ArgumentExceptionLines(MAX_LOGGED_ARGUMENT_EXCEPTIONS);

void LogArgumentException(v8::Isolate* isolate, v8::Local<v8::Value> exception)
{
    const LogLineBudget::TURN turn = g_ArgumentExceptionLines.Take();
    if (turn == LogLineBudget::TURN::SAY_SILENCE)
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER,
                          "Natives' arguments raised exceptions more than %d times: later ones are kept from the "
                          "scripts without a word",
                          MAX_LOGGED_ARGUMENT_EXCEPTIONS);
    if (turn != LogLineBudget::TURN::WRITE)
        return;
    // Made into text whether it is logged or not: that may run the script's own toString.
    const std::string what = Text(isolate, exception);
    VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "A native function's argument raised an exception: %s", what.c_str());
}

// See RunningNativeName. The process's one isolate has one thread that marks it, so
// a plain load and store keep the marks; the watchdog's thread only reads. Kept here,
// in this file alone, so that the adapter reaches it without an indirection, and on a
// cache line of its own: written on every native call, it cost natives a third more
// while it shared one with the data beside it.
alignas(64) std::atomic<const char*> g_RunningNative{nullptr};

// Marks the native (or, with null, a run) the isolate's thread is in while it lasts.
class RunningMark {
public:
    explicit RunningMark(const char* name) : m_Outer(g_RunningNative.load(std::memory_order_relaxed))
    {
        g_RunningNative.store(name, std::memory_order_relaxed);
    }
    ~RunningMark() { g_RunningNative.store(m_Outer, std::memory_order_relaxed); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    const char* m_Outer;
};

// The one adapter between V8's callback and a native of the older form: the native's
// call record is carried in the function's data. An exception thrown while the native
// reads its arguments (a getter or valueOf that throws) is logged and kept from the
// script; one the native raised itself (RaiseScriptError) reaches the script.
void CallNative(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    const auto* native = static_cast<const NativeCall*>(info.Data().As<v8::External>()->Value());
    const RunningMark running(native->name);
    v8::TryCatch guard(info.GetIsolate());
    v8::Local<v8::Value> result = native->callback(info);
    if (guard.HasCaught()) {
        if (std::exchange(g_NativeRaised, false) && guard.CanContinue()) {
            guard.ReThrow();
            return;
        }
        LogArgumentException(info.GetIsolate(), guard.Exception());
        return;
    }
    if (!result.IsEmpty())
        info.GetReturnValue().Set(result);
}

// A text is named by its first line.
std::string NamedRun(const std::string& origin, const std::string& text)
{
    if (origin != "text")
        return origin;
    return origin + " \"" + text.substr(0, std::min(text.find('\n'), STOPPED_TEXT_SHOWN)) + "\"";
}

void LogStopped(const std::string& named, ScriptWatchdog::Stop stop, std::chrono::milliseconds timeLimit,
                size_t heapBound)
{
    const std::string sentence = StoppedSentence(named, stop, timeLimit, heapBound);
    if (stop == ScriptWatchdog::Stop::STOP_CHECK)
        VELTANE_LOG_WARNING(SCRIPT_HOST_LOGGER, "%s", sentence.c_str());
    else
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "%s", sentence.c_str());
}

} // namespace

const char* RunningNativeName()
{
    return g_RunningNative.load(std::memory_order_relaxed);
}

void RaiseScriptError(const JsArguments& args, const std::string& message)
{
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::String> text;
    if (!NewString(isolate, message, v8::NewStringType::kNormal, text))
        text = v8::String::NewFromUtf8Literal(isolate, "a native function failed");
    isolate->ThrowException(v8::Exception::Error(text));
    g_NativeRaised = true;
}

VeltaneJsInterface::VeltaneJsInterface(v8::Isolate* isolate, ScriptWatchdog* watchdog, size_t heapBound)
    : m_Isolate(isolate), m_Watchdog(watchdog), m_HeapBound(heapBound)
{
}

VeltaneJsInterface::~VeltaneJsInterface()
{
    m_Context.Reset();
}

void VeltaneJsInterface::RegisterFunction(const std::string& name, JsNativeCallback callback)
{
    RegisterFunction(name, callback, nullptr);
}

void VeltaneJsInterface::RegisterFunction(const std::string& name, JsNativeCallback callback, JsFunctionMaker maker)
{
    if (!callback) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Native function %s has no callback", name.c_str());
        return;
    }
    m_Natives.push_back({name, callback, maker});
    if (m_Context.IsEmpty())
        return;
    v8::Isolate::Scope inIsolate(m_Isolate);
    v8::HandleScope scope(m_Isolate);
    v8::Local<v8::Context> context = m_Context.Get(m_Isolate);
    v8::Context::Scope inside(context);
    InstallNative(context, m_Natives.back());
}

void VeltaneJsInterface::InstallNative(v8::Local<v8::Context> context, const Native& native) const
{
    v8::Local<v8::External> data =
        v8::External::New(m_Isolate, const_cast<NativeCall*>(LastingNativeCall(native.name, native.callback)));
    v8::Local<v8::Function> function;
    v8::Local<v8::String> key;
    const bool made = v8::FunctionTemplate::New(m_Isolate, CallNative, data)->GetFunction(context).ToLocal(&function) &&
                      (!native.maker || native.maker(context, function).ToLocal(&function));
    if (!made || !NewString(m_Isolate, native.name, v8::NewStringType::kInternalized, key) ||
        !context->Global()->Set(context, key, function).FromMaybe(false))
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Native function %s could not be installed", native.name.c_str());
}

void VeltaneJsInterface::CreateContext()
{
    if (!m_Context.IsEmpty()) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "The script host already has a context");
        return;
    }
    v8::Isolate::Scope inIsolate(m_Isolate);
    v8::HandleScope scope(m_Isolate);
    v8::Local<v8::Context> context = v8::Context::New(m_Isolate);
    if (context.IsEmpty()) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "V8 could not make a context");
        return;
    }
    v8::Context::Scope inside(context);
    for (const Native& native : m_Natives)
        InstallNative(context, native);
    m_Context.Reset(m_Isolate, context);
    // Each context's scripts have their own lines about their natives' arguments and
    // their failures.
    g_ArgumentExceptionLines.Restart();
    m_FailureLines.Restart();
}

v8::Isolate* VeltaneJsInterface::GetIsolate() const
{
    return m_Isolate;
}

v8::Local<v8::Context> VeltaneJsInterface::GetContext() const
{
    return m_Context.Get(m_Isolate);
}

v8::Local<v8::Value> VeltaneJsInterface::RunScript(const std::string& text)
{
    return Run(text, "text");
}

v8::Local<v8::Value> VeltaneJsInterface::RunScriptResource(uint32_t id, const std::string& prefix)
{
    const std::string origin = "resource " + std::to_string(id);
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    if (!manager) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s: there is no resource manager", origin.c_str());
        return v8::Undefined(m_Isolate);
    }
    // A game names only the scripts it has: one it does not declare is no failure.
    Resource* resource = manager->GetResource(id);
    if (!resource) {
        VELTANE_LOG_INFO(SCRIPT_HOST_LOGGER, "Script %s: the game has no such script", origin.c_str());
        return v8::Undefined(m_Isolate);
    }
    const bool wasLoaded = manager->IsLoaded(id);
    if (!wasLoaded && !std::filesystem::exists(resource->GetFileAbsolutePath())) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s: its file %s is missing", origin.c_str(),
                          resource->GetFileAbsolutePath().c_str());
        return v8::Undefined(m_Isolate);
    }
    if (!wasLoaded && !manager->LoadResource(id, false, 1)) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s could not be loaded", origin.c_str());
        return v8::Undefined(m_Isolate);
    }
    auto* entity = dynamic_cast<TextEntity*>(manager->GetResourceEntity(id));
    const std::string script = entity ? prefix + *entity->GetEntityPtr() : std::string();
    if (!wasLoaded)
        manager->UnloadResource(id);
    if (!entity) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s is not a text resource", origin.c_str());
        return v8::Undefined(m_Isolate);
    }
    return Run(script, origin);
}

v8::Local<v8::Value> VeltaneJsInterface::Run(const std::string& text, const std::string& origin)
{
    v8::Isolate::Scope inIsolate(m_Isolate);
    v8::EscapableHandleScope scope(m_Isolate);
    v8::Local<v8::Value> result;
    const Work compileAndRun = [&](v8::Local<v8::Context> context, v8::Local<v8::String> source) {
        v8::Local<v8::String> name;
        v8::Local<v8::Script> script;
        if (!NewString(m_Isolate, origin, v8::NewStringType::kNormal, name))
            return false;
        v8::ScriptOrigin where(m_Isolate, name);
        return v8::Script::Compile(context, source, &where).ToLocal(&script) && script->Run(context).ToLocal(&result);
    };
    const WatchEnd end =
        Watch(text, origin, false, compileAndRun, [&](const v8::TryCatch& caught) { LogFailure(caught, origin); });
    // What the run made stays with the context's globals.
    if (end == WatchEnd::HEAP_BOUND)
        m_HeapBoundReached = true;
    return scope.Escape(end == WatchEnd::DONE ? result : v8::Undefined(m_Isolate).As<v8::Value>());
}

bool VeltaneJsInterface::ParseJson(const std::string& text, const std::string& origin, v8::Local<v8::Value>& out,
                                   std::string& error)
{
    v8::Isolate::Scope inIsolate(m_Isolate);
    error.clear();
    out = v8::Local<v8::Value>();
    WatchEnd end = WatchEnd::FAILED;
    {
        v8::EscapableHandleScope scope(m_Isolate);
        v8::Local<v8::Value> parsed;
        const Work parse = [&](v8::Local<v8::Context> context, v8::Local<v8::String> source) {
            return v8::JSON::Parse(context, source).ToLocal(&parsed);
        };
        end = Watch(text, "JSON.parse of " + origin, true, parse,
                    [&](const v8::TryCatch& caught) { error = Text(m_Isolate, caught.Exception()); });
        if (end == WatchEnd::DONE)
            out = scope.Escape(parsed);
    }
    // Unlike a run's, what the parse made is held by nothing now: collected at once, it
    // gives the heap back to the game's scripts.
    if (end == WatchEnd::HEAP_BOUND)
        m_Isolate->LowMemoryNotification();
    return end == WatchEnd::DONE;
}

VeltaneJsInterface::WatchEnd VeltaneJsInterface::Watch(const std::string& text, const std::string& origin, bool bounded,
                                                       const Work& work,
                                                       const std::function<void(const v8::TryCatch& caught)>& failed)
{
    if (m_Context.IsEmpty()) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s: the script host has no context", origin.c_str());
        return WatchEnd::FAILED;
    }
    const std::string named = NamedRun(origin, text);
    if (m_HeapBoundReached) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s not run: an earlier script filled the script heap",
                          named.c_str());
        return WatchEnd::FAILED;
    }
    v8::Local<v8::Context> context = m_Context.Get(m_Isolate);
    v8::Context::Scope inside(context);
    v8::TryCatch caught(m_Isolate);
    // A run a native makes runs V8's code and the script's, not the native's.
    const RunningMark inScript(nullptr);
    // Watched from here: the text takes heap too.
    const bool outermost = m_Watchdog->Begin(m_TimeLimit, &m_StopCheck, named, !bounded);
    v8::Local<v8::String> source;
    const bool made = NewString(m_Isolate, text, v8::NewStringType::kNormal, source);
    const bool done = made && work(context, source);
    // Asked before End, which lets the isolate run scripts again.
    const bool terminated = !done && caught.HasTerminated();
    const ScriptWatchdog::Stop stop = m_Watchdog->End();
    // Work that passed the heap's bound is stopped even when it ended first (inside
    // a function of V8's that never looked for the stop) or with the RangeError of a
    // refused buffer.
    if (stop == ScriptWatchdog::Stop::HEAP_BOUND) {
        LogStopped(named, stop, m_TimeLimit, m_HeapBound);
        return WatchEnd::HEAP_BOUND;
    }
    if (!made) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "Script %s is too long", origin.c_str());
        return WatchEnd::FAILED;
    }
    // A run inside another leaves the stop to the outermost one, which logs it.
    if (terminated || (bounded && stop != ScriptWatchdog::Stop::NONE)) {
        if (outermost)
            LogStopped(named, stop, m_TimeLimit, m_HeapBound);
        return WatchEnd::STOPPED;
    }
    if (done)
        return WatchEnd::DONE;
    failed(caught);
    return WatchEnd::FAILED;
}

void VeltaneJsInterface::LogFailure(const v8::TryCatch& caught, const std::string& origin)
{
    // Made into text whether it is logged or not: the same words are logged once.
    const std::string what = Text(m_Isolate, caught.Exception());
    v8::Local<v8::Message> message = caught.Message();
    int line = 0;
    if (!message.IsEmpty())
        line = message->GetLineNumber(m_Isolate->GetCurrentContext()).FromMaybe(0);
    const std::string sentence = "Script " + origin + " failed at line " + std::to_string(line) + ": " + what;
    LogFailureOnce(m_FailureLines, MAX_LOGGED_FAILURES, SCRIPT_HOST_LOGGER, "Scripts", sentence);
}

void VeltaneJsInterface::Close()
{
    m_Context.Reset();
    m_HeapBoundReached = false;
}

} // namespace ns_zarn
