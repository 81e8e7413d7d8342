// One script context of the script host: native functions by name, then scripts run in it.
#pragma once

#include "LogLineBudget.h"

#include <v8.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ns_zarn {

class ScriptWatchdog;
class VeltaneJsInterfaceFactory;

// The arguments of a script's call of a native function.
using JsArguments = v8::FunctionCallbackInfo<v8::Value>;
// A native function: takes the call's arguments and returns its result (an empty
// handle reads as undefined). The host calls it through one adapter, inside a
// try-catch, so an exception raised while it converts its arguments never reaches
// the script; only RaiseScriptError raises one in the script.
using JsNativeCallback = v8::Local<v8::Value> (*)(const JsArguments& args);

// From inside a native: raises an Error with the message in the script that called
// it, which the script may catch (uncaught, it ends the run and is logged with the
// script's line). The native then returns; its result is not used.
void RaiseScriptError(const JsArguments& args, const std::string& message);
// Makes, in a context no script has run in yet, the script function a native is
// installed as, from the native's own function (which keeps the host's adapter); an
// empty result installs nothing. A library uses it where a script wrapper around its
// native is faster than the native alone.
using JsFunctionMaker = v8::MaybeLocal<v8::Function> (*)(v8::Local<v8::Context> context,
                                                         v8::Local<v8::Function> native);

// The embedder data slots (v8::Context::SetEmbedderData) of the host's contexts, for
// libraries that keep state per context; V8's debugger has slot 0.
enum JsContextSlot : int {
    // The object engine binding's script helpers.
    JS_CONTEXT_SLOT_OBJECT_ENGINE_HELPERS = 1,
};

// Order of use: register every native, create the context once, run scripts
// (globals made by one run stay visible to the next), close. Everything runs on
// the thread that created the factory's isolate. Results are handles in the
// caller's handle scope; a script error is logged with its line and gives undefined.
//
// A run (with what it calls) that lasts longer than the host's time limit is
// stopped and logged with its resource id or its text, and gives undefined; so is
// a run whose host's stop check answers true. The context stays usable: later runs
// go on as before. A run made by a native inside another counts as part of it.
//
// A run that fills the script heap to its bound (the factory's; array buffers
// count) is stopped and logged the same way, and so is one that passed the bound
// inside a function of V8's and ended before it took the stop. What the context's
// globals hold stays, so the host runs no more scripts (each refused run is logged
// and gives undefined) and says so (HeapBoundReached) until Close drops the
// context, which lets the heap go back under its bound.
class VeltaneJsInterface {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIME_LIMIT{5000};
    // Called on the host's thread about ten times a second while a script of the
    // host runs, at the script's next safe point (never inside a native); true stops
    // the script. It must run no script itself.
    using StopCheck = std::function<bool()>;

    virtual ~VeltaneJsInterface();

    // A native registered after CreateContext is added to the live context at once.
    virtual void RegisterFunction(const std::string& name, JsNativeCallback callback);
    // The same, the global being the function maker makes from the native in each
    // context the host creates (or in the live one at once).
    virtual void RegisterFunction(const std::string& name, JsNativeCallback callback, JsFunctionMaker maker);
    virtual void CreateContext();
    // Runs the text of a "text" resource of the resource manager with prefix placed
    // before it; the resource is loaded for the run when it was not loaded. An id
    // the resource manager does not know runs nothing (logged as information: a game
    // declares only the scripts it has); a declared script whose file is missing, or
    // that does not load, is logged as an error.
    virtual v8::Local<v8::Value> RunScriptResource(uint32_t id, const std::string& prefix);
    virtual v8::Isolate* GetIsolate() const;
    // The host's context; empty before CreateContext and after Close.
    virtual v8::Local<v8::Context> GetContext() const;
    virtual v8::Local<v8::Value> RunScript(const std::string& text);
    // Parses the text as JSON in the host's context, watched as a run is (the time
    // limit, the stop check, the heap's bound) and named in the log as "JSON.parse of
    // <origin>". False, with out empty, when the text is not JSON (error: the parser's
    // reason, for the caller to report) or when the host refused or stopped the parse
    // (error empty: the host logged why, as for a run). V8's parser never looks for a
    // stop: a parse given one is refused when it ends, and is never held (see
    // VeltaneJsInterfaceFactory::SetHeldRun), the text's size bounding its time. What
    // a parse stopped at the heap's bound made is dropped and collected, so the host
    // runs scripts on.
    bool ParseJson(const std::string& text, const std::string& origin, v8::Local<v8::Value>& out, std::string& error);
    // Drops the context; the registered natives stay for a later CreateContext.
    virtual void Close();

    // True from a run of this host stopped at the script heap's bound to Close.
    bool HeapBoundReached() const { return m_HeapBoundReached; }

    void SetTimeLimit(std::chrono::milliseconds limit) { m_TimeLimit = limit; }
    std::chrono::milliseconds GetTimeLimit() const { return m_TimeLimit; }
    // An empty check removes it.
    void SetStopCheck(StopCheck check) { m_StopCheck = std::move(check); }

    VeltaneJsInterface(const VeltaneJsInterface&) = delete;
    VeltaneJsInterface& operator=(const VeltaneJsInterface&) = delete;

private:
    friend class VeltaneJsInterfaceFactory;
    VeltaneJsInterface(v8::Isolate* isolate, ScriptWatchdog* watchdog, size_t heapBound);

    struct Native {
        std::string name;
        JsNativeCallback callback;
        JsFunctionMaker maker; // null: the native itself is the global
    };

    // How a piece of work watched as a run ended.
    enum class WatchEnd { DONE, FAILED, STOPPED, HEAP_BOUND };
    // Given the host's context and the text as a string; false when it failed.
    using Work = std::function<bool(v8::Local<v8::Context> context, v8::Local<v8::String> source)>;

    void InstallNative(v8::Local<v8::Context> context, const Native& native) const;
    v8::Local<v8::Value> Run(const std::string& text, const std::string& origin);
    // What Run and ParseJson share: the work in the host's context, watched from the
    // watchdog's Begin to its End, its stop logged; a failure that is no stop is given
    // to failed, in the context, with the work's exception. Bounded work never looks
    // for a stop but ends on its own: it is never held past its stop, and a stop it
    // was given refuses its result (at the heap's bound any work's is refused).
    WatchEnd Watch(const std::string& text, const std::string& origin, bool bounded, const Work& work,
                   const std::function<void(const v8::TryCatch& caught)>& failed);
    // Logs a run's failure (its exception and line) when its line has not been logged
    // yet in this context, while fewer than MAX_LOGGED_FAILURES were: a game whose
    // frame script fails in every frame logs that once.
    void LogFailure(const v8::TryCatch& caught, const std::string& origin);

    static constexpr int MAX_LOGGED_FAILURES = 100;

    v8::Isolate* m_Isolate;     // owned by the factory
    ScriptWatchdog* m_Watchdog; // owned by the factory
    size_t m_HeapBound;         // the factory's, for the log
    bool m_HeapBoundReached = false;
    std::chrono::milliseconds m_TimeLimit = DEFAULT_TIME_LIMIT;
    StopCheck m_StopCheck;
    v8::Global<v8::Context> m_Context;
    std::vector<Native> m_Natives;
    NamedOnce m_FailureLines{MAX_LOGGED_FAILURES}; // the failures logged in this context
};

} // namespace ns_zarn
