// The binding's registration: the 22 script functions by name, each behind a guard
// against calls made while another one reads its arguments and a check of the
// numbers it takes.
#include "ObjectEngineV8Interface.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptArguments.h"

#include <iterator>
#include <utility>

namespace ns_zarn {

namespace {

// Reading an argument may run script code (a getter of an element or of a member);
// a function called from there could destroy the object the outer function holds. Such calls are
// refused. The name of the running function, null when none runs. The library is
// loaded with the program, so it can live in the static thread-local block, read
// without a call on every script function call.
thread_local const char* g_RunningFunction __attribute__((tls_model("initial-exec"))) = nullptr;

using Binding = ObjectEngineV8Interface;
using N = ScriptNumber;

struct ScriptFunction {
    const char* name;
    ObjectEngineV8Interface::Native native;
    // The leading arguments that are numbers, read in their ranges before the native
    // runs: the natives take them read, and read no number argument of their own.
    ScriptNumber numbers[NumberArguments::MAX];
    JsFunctionMaker maker = nullptr; // null: the native is the script function
};

constexpr ScriptFunction SCRIPT_FUNCTIONS[] = {
    {"__addDefaultProperty", Binding::AddDefaultProperty, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__createDefaultObject", Binding::CreateDefaultObject, {N::CLASS_ID}},
    {"__createObject", Binding::CreateObject, {}},
    {"__deleteProperty", Binding::DeleteProperty, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__destroyObject", Binding::DestroyObject, {N::OBJECT_ID}},
    {"__erase", Binding::Erase, {N::OBJECT_ID, N::PROPERTY_ID, N::INDEX}},
    {"__getArrayProperty", Binding::GetArrayProperty, {N::OBJECT_ID, N::PROPERTY_ID, N::INDEX}},
    {"__getArrayPropertyString", Binding::GetArrayPropertyString, {N::OBJECT_ID, N::PROPERTY_ID, N::INDEX}},
    {"__getClass", Binding::GetClass, {N::OBJECT_ID}},
    {"__getObject", Binding::GetObjectImage, {N::OBJECT_ID}, Binding::MakeGetObject},
    {"__getProperty", Binding::GetProperty, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__getPropertyString", Binding::GetPropertyString, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__getSetting", Binding::GetSetting, {N::OBJECT_ID}},
    {"__getSize", Binding::GetPropertySize, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__haveObject", Binding::HaveObject, {N::OBJECT_ID}},
    {"__insert", Binding::Insert, {N::OBJECT_ID, N::PROPERTY_ID, N::INDEX}},
    {"__popback", Binding::PopBack, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__pushback", Binding::PushBack, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__setArrayProperty", Binding::SetArrayProperty, {N::OBJECT_ID, N::PROPERTY_ID, N::INDEX}},
    {"__setAtomicTypeNull", Binding::SetAtomicTypeNull, {N::VALUE_TYPE}},
    {"__setProperty", Binding::SetProperty, {N::OBJECT_ID, N::PROPERTY_ID}},
    {"__setSetting", Binding::SetSetting, {N::OBJECT_ID, N::SETTING}},
};

// Argument J of a call of function I, when the function takes a number there.
template <size_t I, size_t J>
bool ReadNumber(const JsArguments& args, NumberArguments& numbers)
{
    constexpr ScriptNumber kind = SCRIPT_FUNCTIONS[I].numbers[J];
    if constexpr (kind == ScriptNumber::NONE)
        return true;
    else
        return numbers.Read(args, J, kind);
}

// The number arguments of a call of function I, in order up to the first refused,
// each read by code made for its place and kind. Inlined into each guard: the many
// guards of the same kinds of numbers would otherwise call one shared copy.
template <size_t I, size_t... J>
[[gnu::always_inline]] inline bool ReadNumbers(const JsArguments& args, NumberArguments& numbers,
                                               std::index_sequence<J...>)
{
    return (ReadNumber<I, J>(args, numbers) && ...);
}

template <size_t I>
VeltaneJSDataAdapter::Value Guarded(const JsArguments& args)
{
    constexpr const ScriptFunction& function = SCRIPT_FUNCTIONS[I];
    if (g_RunningFunction) {
        LogNestedCall();
        return Undefined(args);
    }
    g_RunningFunction = function.name;
    NumberArguments numbers;
    const VeltaneJSDataAdapter::Value result =
        ReadNumbers<I>(args, numbers, std::make_index_sequence<NumberArguments::MAX>()) ? function.native(args, numbers)
                                                                                        : Undefined(args);
    g_RunningFunction = nullptr;
    return result;
}

template <size_t... I>
void RegisterAll(VeltaneJsInterface& host, std::index_sequence<I...>)
{
    (host.RegisterFunction(SCRIPT_FUNCTIONS[I].name, Guarded<I>, SCRIPT_FUNCTIONS[I].maker), ...);
}

} // namespace

const char* RunningScriptFunction()
{
    return g_RunningFunction ? g_RunningFunction : "a script function";
}

ObjectEngineV8Interface::ObjectEngineV8Interface(VeltaneJsInterface* host) : m_Host(host) {}

ObjectEngineV8Interface::~ObjectEngineV8Interface() = default;

void ObjectEngineV8Interface::RegisterObjectEngineInterface()
{
    if (!m_Host)
        return;
    StartBindingLogCount();
    RegisterAll(*m_Host, std::make_index_sequence<std::size(SCRIPT_FUNCTIONS)>());
}

} // namespace ns_zarn
