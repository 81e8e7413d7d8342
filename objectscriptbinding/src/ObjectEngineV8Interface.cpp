// The binding's registration: the 22 script functions by name, each behind a guard
// against calls made while another one reads its arguments.
#include "ObjectEngineV8Interface.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptArguments.h"

namespace ns_zarn {

namespace {

// Reading an argument may run script code (a getter, valueOf); a function called
// from there could destroy the object the outer function holds. Such calls are
// refused. The library is loaded with the program, so the flag can live in the
// static thread-local block, read without a call on every script function call.
thread_local bool g_FunctionRunning __attribute__((tls_model("initial-exec"))) = false;

template <JsNativeCallback FUNCTION>
VeltaneJSDataAdapter::Value Guarded(const JsArguments& args)
{
    if (g_FunctionRunning) {
        LogNestedCall();
        return Undefined(args);
    }
    g_FunctionRunning = true;
    VeltaneJSDataAdapter::Value result = FUNCTION(args);
    g_FunctionRunning = false;
    return result;
}

struct ScriptFunction {
    const char* name;
    JsNativeCallback callback;
    JsFunctionMaker maker = nullptr; // null: the native is the script function
};

using Binding = ObjectEngineV8Interface;

const ScriptFunction SCRIPT_FUNCTIONS[] = {
    {"__addDefaultProperty", Guarded<Binding::AddDefaultProperty>},
    {"__createDefaultObject", Guarded<Binding::CreateDefaultObject>},
    {"__createObject", Guarded<Binding::CreateObject>},
    {"__deleteProperty", Guarded<Binding::DeleteProperty>},
    {"__destroyObject", Guarded<Binding::DestroyObject>},
    {"__erase", Guarded<Binding::Erase>},
    {"__getArrayProperty", Guarded<Binding::GetArrayProperty>},
    {"__getArrayPropertyString", Guarded<Binding::GetArrayPropertyString>},
    {"__getClass", Guarded<Binding::GetClass>},
    {"__getObject", Guarded<Binding::GetObjectImage>, Binding::MakeGetObject},
    {"__getProperty", Guarded<Binding::GetProperty>},
    {"__getPropertyString", Guarded<Binding::GetPropertyString>},
    {"__getSetting", Guarded<Binding::GetSetting>},
    {"__getSize", Guarded<Binding::GetPropertySize>},
    {"__haveObject", Guarded<Binding::HaveObject>},
    {"__insert", Guarded<Binding::Insert>},
    {"__popback", Guarded<Binding::PopBack>},
    {"__pushback", Guarded<Binding::PushBack>},
    {"__setArrayProperty", Guarded<Binding::SetArrayProperty>},
    {"__setAtomicTypeNull", Guarded<Binding::SetAtomicTypeNull>},
    {"__setProperty", Guarded<Binding::SetProperty>},
    {"__setSetting", Guarded<Binding::SetSetting>},
};

} // namespace

ObjectEngineV8Interface::ObjectEngineV8Interface(VeltaneJsInterface* host) : m_Host(host) {}

ObjectEngineV8Interface::~ObjectEngineV8Interface() = default;

void ObjectEngineV8Interface::RegisterObjectEngineInterface()
{
    if (!m_Host)
        return;
    for (const ScriptFunction& function : SCRIPT_FUNCTIONS)
        m_Host->RegisterFunction(function.name, function.callback, function.maker);
}

} // namespace ns_zarn
