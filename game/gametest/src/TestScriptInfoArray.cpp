// Notifications turned into script objects for "__getInfo".
#include "TestScriptInfoArray.h"

#include "HostArrayBuffer.h"
#include "TestPlayerLog.h"
#include "VeltaneJSDataAdapter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ns_zarn::testplayer {

namespace {

constexpr int FIELDS = 5;

// Objects made by one object literal share one layout and are made several times
// quicker than objects given their members from here one by one. So the records
// pass to this function, compiled once per context, as numbers in one typed array
// (written here straight into its memory, with no script value per number): per
// record the module's, type's and message's places in the table of texts, the id
// and the callback. The array is kept for the next call and may be longer than the
// records need. It reads no global, so a script that renamed them changes nothing.
// The records go into an array made here with as many elements: writing an element
// an array has takes no setter a script may have put on Array.prototype.
constexpr char RECORDS_FROM_FIELDS[] = "(function (texts, fields, count, infos) {"
                                       "  for (var i = 0, f = 0; i < count; ++i, f += 5)"
                                       "    infos[i] = { module : texts[fields[f]], id : fields[f + 1],"
                                       "                 type : texts[fields[f + 2]], msg : texts[fields[f + 3]],"
                                       "                 callback : fields[f + 4] };"
                                       "})";

// Texts the way the object engine's values reach scripts.
v8::Local<v8::String> ScriptText(const std::string& text)
{
    return VeltaneJSDataAdapter::ConvertString(text).As<v8::String>();
}

v8::Local<v8::Private> ContextKey(v8::Isolate* isolate, const char* name)
{
    return v8::Private::ForApi(isolate, ScriptText(name));
}

// The record maker of this context, kept on its global object under a private key.
v8::MaybeLocal<v8::Function> RecordMaker(v8::Isolate* isolate, v8::Local<v8::Context> context)
{
    const v8::Local<v8::Private> key = ContextKey(isolate, "testplayer.scriptInfoRecords");
    const v8::Local<v8::Object> global = context->Global();
    v8::Local<v8::Value> maker;
    if (global->GetPrivate(context, key).ToLocal(&maker) && maker->IsFunction())
        return maker.As<v8::Function>();
    v8::Local<v8::Script> script;
    if (!v8::Script::Compile(context, ScriptText(RECORDS_FROM_FIELDS)).ToLocal(&script) ||
        !script->Run(context).ToLocal(&maker) || !maker->IsFunction() ||
        !global->SetPrivate(context, key, maker).FromMaybe(false))
        return {};
    return maker.As<v8::Function>();
}

// The numbers' array of this context, at least count long: the one kept from an
// earlier call while it is long enough, else a new one of twice that length (kept).
v8::MaybeLocal<v8::Int32Array> FieldArray(v8::Isolate* isolate, v8::Local<v8::Context> context, size_t count)
{
    const v8::Local<v8::Private> key = ContextKey(isolate, "testplayer.scriptInfoFields");
    const v8::Local<v8::Object> global = context->Global();
    v8::Local<v8::Value> kept;
    if (global->GetPrivate(context, key).ToLocal(&kept) && kept->IsInt32Array() &&
        kept.As<v8::Int32Array>()->Length() >= count)
        return kept.As<v8::Int32Array>();
    const size_t length = std::max<size_t>(count * 2, 64);
    v8::Local<v8::ArrayBuffer> memory;
    if (!NewHostArrayBuffer(isolate, length * sizeof(int32_t)).ToLocal(&memory))
        return {};
    const v8::Local<v8::Int32Array> fields = v8::Int32Array::New(memory, 0, length);
    if (!global->SetPrivate(context, key, fields).FromMaybe(false))
        return {};
    return fields;
}

// The table of the records' texts. A text equal to the one before it in its field
// (records from one sender mostly repeat their module and type) takes that one's
// place, so it is converted once.
class TextTable {
public:
    class Field {
    public:
        int32_t Place(TextTable& table, const std::string& text)
        {
            if (m_Last == nullptr || *m_Last != text) {
                m_Place = static_cast<int32_t>(table.m_Texts.size());
                table.m_Texts.push_back(ScriptText(text));
            }
            m_Last = &text;
            return m_Place;
        }

    private:
        const std::string* m_Last = nullptr;
        int32_t m_Place = 0;
    };

    v8::Local<v8::Array> ToArray(v8::Isolate* isolate)
    {
        return v8::Array::New(isolate, m_Texts.data(), m_Texts.size());
    }

private:
    std::vector<v8::Local<v8::Value>> m_Texts;
};

v8::Local<v8::Array> Failed(v8::Isolate* isolate)
{
    VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "__getInfo: the record objects cannot be made");
    return v8::Array::New(isolate);
}

} // namespace

v8::Local<v8::Array> ScriptInfoArray(v8::Isolate* isolate, const std::deque<TestScriptInfo>& infos)
{
    const v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Function> maker;
    if (!RecordMaker(isolate, context).ToLocal(&maker))
        return Failed(isolate);
    v8::Local<v8::Int32Array> fieldArray;
    if (!FieldArray(isolate, context, infos.size() * FIELDS).ToLocal(&fieldArray))
        return Failed(isolate);
    auto* fields = static_cast<int32_t*>(fieldArray->Buffer()->Data());
    TextTable texts;
    TextTable::Field modules, types, messages;
    for (const TestScriptInfo& info : infos) {
        *fields++ = modules.Place(texts, info.module);
        *fields++ = info.id;
        *fields++ = types.Place(texts, info.type);
        *fields++ = messages.Place(texts, info.msg);
        *fields++ = info.callback;
    }
    std::vector<v8::Local<v8::Value>> places(infos.size(), v8::Undefined(isolate));
    const v8::Local<v8::Array> records = v8::Array::New(isolate, places.data(), places.size());
    v8::Local<v8::Value> arguments[] = {texts.ToArray(isolate), fieldArray,
                                        v8::Integer::NewFromUnsigned(isolate, static_cast<uint32_t>(infos.size())),
                                        records};
    if (maker->Call(context, v8::Undefined(isolate), 4, arguments).IsEmpty())
        return Failed(isolate);
    return records;
}

} // namespace ns_zarn::testplayer
