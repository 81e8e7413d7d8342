// One script context of the script host: native functions by name, then scripts run in it.
#pragma once

#include <v8.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ns_zarn {

class VeltaneJsInterfaceFactory;

// The arguments of a script's call of a native function.
using JsArguments = v8::FunctionCallbackInfo<v8::Value>;
// A native function: takes the call's arguments and returns its result (an empty
// handle reads as undefined). The host calls it through one adapter, inside a
// try-catch, so an exception raised while it converts its arguments never reaches
// the script.
using JsNativeCallback = v8::Local<v8::Value> (*)(const JsArguments& args);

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
class VeltaneJsInterface {
public:
    virtual ~VeltaneJsInterface();

    // A native registered after CreateContext is added to the live context at once.
    virtual void RegisterFunction(const std::string& name, JsNativeCallback callback);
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
    // Drops the context; the registered natives stay for a later CreateContext.
    virtual void Close();

    VeltaneJsInterface(const VeltaneJsInterface&) = delete;
    VeltaneJsInterface& operator=(const VeltaneJsInterface&) = delete;

private:
    friend class VeltaneJsInterfaceFactory;
    explicit VeltaneJsInterface(v8::Isolate* isolate);

    void InstallNative(v8::Local<v8::Context> context, const std::string& name, JsNativeCallback callback) const;
    v8::Local<v8::Value> Run(const std::string& text, const std::string& origin);

    v8::Isolate* m_Isolate; // owned by the factory
    v8::Global<v8::Context> m_Context;
    std::vector<std::pair<std::string, JsNativeCallback>> m_Natives;
};

} // namespace ns_zarn
