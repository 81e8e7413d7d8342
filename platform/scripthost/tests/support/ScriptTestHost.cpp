// A script host for tests, with the "show" function that writes values as text.
#include "ScriptTestHost.h"

namespace ns_zarn::test {

namespace {

// Strings go through JSON.stringify, so they come out quoted and escaped; arrays and objects
// recurse through show, objects in Object.keys order; null skips the object branch and falls to
// String, so show({a:[1,'x'],b:null}) gives {a:[1,"x"],b:null}.
const char* const SHOW_FUNCTION = R"(
function show(value) {
  if (value === undefined) return 'undefined';
  if (typeof value === 'string') return JSON.stringify(value);
  if (Array.isArray(value)) return '[' + value.map(show).join(',') + ']';
  if (value !== null && typeof value === 'object')
    return '{' + Object.keys(value).map(function (key) { return key + ':' + show(value[key]); }).join(',') + '}';
  return String(value);
}
)";

} // namespace

ScriptTestHost::ScriptTestHost(const std::function<void(VeltaneJsInterface&)>& registerNatives, size_t heapBound)
    : m_Factory(std::make_unique<VeltaneJsInterfaceFactory>(heapBound))
{
    // Natives are registered on the host before CreateContext, and show is run only after it,
    // because its top-level declaration lands on that context's global object, where Show(value)
    // looks it up.
    m_Host = m_Factory->CreateJsInterface();
    if (registerNatives)
        registerNatives(*m_Host);
    m_Host->CreateContext();
    Run(SHOW_FUNCTION);
}

ScriptTestHost::~ScriptTestHost() = default;

void ScriptTestHost::Run(const std::string& script)
{
    v8::HandleScope scope(Isolate());
    m_Host->RunScript(script);
}

std::string ScriptTestHost::Show(const std::string& expression)
{
    v8::HandleScope scope(Isolate());
    return Show(Evaluate(expression));
}

v8::Local<v8::Value> ScriptTestHost::Evaluate(const std::string& expression)
{
    // The parentheses make an object literal parse as an expression rather than a block; the
    // newline before ')' keeps a trailing // comment in the expression from swallowing it.
    return m_Host->RunScript("(" + expression + "\n)");
}

std::string ScriptTestHost::Show(v8::Local<v8::Value> value)
{
    v8::HandleScope scope(Isolate());
    v8::Local<v8::Context> context = m_Host->GetContext();
    v8::Context::Scope inside(context);
    v8::Local<v8::Value> show;
    v8::Local<v8::Value> shown;
    // A global show that is missing or not a function, or a call that throws, gives "(show
    // failed)" rather than an exception.
    if (!context->Global()->Get(context, v8::String::NewFromUtf8Literal(Isolate(), "show")).ToLocal(&show) ||
        !show->IsFunction() || !show.As<v8::Function>()->Call(context, context->Global(), 1, &value).ToLocal(&shown))
        return "(show failed)";
    v8::String::Utf8Value text(Isolate(), shown);
    return *text ? std::string(*text, text.length()) : std::string();
}

} // namespace ns_zarn::test
