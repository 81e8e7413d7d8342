// Notifications turned into script objects for "__getInfo".
#include "TestScriptInfoArray.h"

#include "TestPlayerLog.h"
#include "VeltaneJSDataAdapter.h"

namespace ns_zarn::testplayer {

namespace {

constexpr int FIELDS = 5;

// Objects made by one object literal share one layout and are made several times
// quicker than objects given their members from here one by one, so the records
// pass as one flat array of fields to this function, compiled once per context.
constexpr char RECORDS_FROM_FIELDS[] = "(function (fields) {"
                                       "  var infos = [];"
                                       "  for (var i = 0, f = 0; f < fields.length; ++i, f += 5)"
                                       "    infos[i] = { module : fields[f], id : fields[f + 1], type : fields[f + 2],"
                                       "                 msg : fields[f + 3], callback : fields[f + 4] };"
                                       "  return infos;"
                                       "})";

// Texts the way the object engine's values reach scripts.
v8::Local<v8::String> ScriptText(const std::string& text)
{
    return VeltaneJSDataAdapter::ConvertString(text).As<v8::String>();
}

// The record maker of this context, kept on its global object under a private key.
v8::MaybeLocal<v8::Function> RecordMaker(v8::Isolate* isolate, v8::Local<v8::Context> context)
{
    const v8::Local<v8::Private> key = v8::Private::ForApi(isolate, ScriptText("testplayer.scriptInfoRecords"));
    const v8::Local<v8::Object> global = context->Global();
    v8::Local<v8::Value> maker;
    if (global->GetPrivate(context, key).ToLocal(&maker) && maker->IsFunction())
        return maker.As<v8::Function>();
    v8::Local<v8::Script> script;
    if (!v8::Script::Compile(context, ScriptText(RECORDS_FROM_FIELDS)).ToLocal(&script) ||
        !script->Run(context).ToLocal(&maker) || !maker->IsFunction())
        return {};
    global->SetPrivate(context, key, maker).Check();
    return maker.As<v8::Function>();
}

// The script text of a field; a text equal to the one before it (records from one
// sender mostly repeat their module and type) reuses that one's string.
class FieldTexts {
public:
    v8::Local<v8::String> Get(const std::string& text)
    {
        if (m_Last == nullptr || *m_Last != text)
            m_String = ScriptText(text);
        m_Last = &text;
        return m_String;
    }

private:
    const std::string* m_Last = nullptr;
    v8::Local<v8::String> m_String;
};

} // namespace

v8::Local<v8::Array> ScriptInfoArray(v8::Isolate* isolate, const std::vector<TestScriptInfo>& infos)
{
    const v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Function> maker;
    if (!RecordMaker(isolate, context).ToLocal(&maker)) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "__getInfo: the record objects cannot be made");
        return v8::Array::New(isolate);
    }
    FieldTexts modules, types, messages;
    std::vector<v8::Local<v8::Value>> fields;
    fields.reserve(infos.size() * FIELDS);
    for (const TestScriptInfo& info : infos) {
        fields.push_back(modules.Get(info.module));
        fields.push_back(v8::Integer::New(isolate, info.id));
        fields.push_back(types.Get(info.type));
        fields.push_back(messages.Get(info.msg));
        fields.push_back(v8::Integer::New(isolate, info.callback));
    }
    v8::Local<v8::Value> argument = v8::Array::New(isolate, fields.data(), fields.size());
    v8::Local<v8::Value> records;
    if (!maker->Call(context, v8::Undefined(isolate), 1, &argument).ToLocal(&records) || !records->IsArray()) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "__getInfo: the record objects cannot be made");
        return v8::Array::New(isolate);
    }
    return records.As<v8::Array>();
}

} // namespace ns_zarn::testplayer
