// Script values read as engine values: numbers, ids, texts, vectors and arrays.
#include "VeltaneJSDataAdapter.h"

#include "HostArrayBuffer.h"
#include "ObjectEngineTypes.h"
#include "ObjectScriptBindingLog.h"
#include "ScriptHelpers.h"
#include "VectorComponents.h"

#include <algorithm>
#include <limits>

namespace ns_zarn {

namespace {

using Value = VeltaneJSDataAdapter::Value;

v8::Local<v8::Context> CurrentContext()
{
    return v8::Isolate::GetCurrent()->GetCurrentContext();
}

// The number conversions look the context up only when the value is not already
// a number of the wanted kind.
double ToNumber(Value value)
{
    if (value->IsNumber())
        return value.As<v8::Number>()->Value();
    return value->NumberValue(CurrentContext()).FromMaybe(std::numeric_limits<double>::quiet_NaN());
}

unsigned int ToUint32(Value value)
{
    if (value->IsUint32())
        return value.As<v8::Uint32>()->Value();
    return value->Uint32Value(CurrentContext()).FromMaybe(0);
}

int ToInt32(Value value)
{
    if (value->IsInt32())
        return value.As<v8::Int32>()->Value();
    return value->Int32Value(CurrentContext()).FromMaybe(0);
}

bool ToBoolean(Value value)
{
    return value->BooleanValue(v8::Isolate::GetCurrent());
}

float ToReal(Value value)
{
    return static_cast<float>(ToNumber(value));
}

// Element index of an object; undefined when it is missing or its getter throws.
Value Element(v8::Local<v8::Object> object, uint32_t index, v8::Local<v8::Context> context)
{
    Value element;
    if (!object->Get(context, index).ToLocal(&element))
        return v8::Undefined(context->GetIsolate());
    return element;
}

std::string& ToText(Value value, std::string& out)
{
    out.clear();
    v8::Local<v8::String> text;
    if (value->IsString())
        text = value.As<v8::String>();
    else if (!value->ToString(CurrentContext()).ToLocal(&text))
        return out;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    out.resize(static_cast<size_t>(text->Utf8Length(isolate)));
    const int written = text->WriteUtf8(isolate, out.data(), static_cast<int>(out.size()), nullptr,
                                        v8::String::NO_NULL_TERMINATION | v8::String::REPLACE_INVALID_UTF8);
    out.resize(static_cast<size_t>(written));
    const size_t nul = out.find('\0');
    if (nul != std::string::npos)
        out.resize(nul);
    return out;
}

std::string ToText(Value value)
{
    std::string text;
    return ToText(value, text);
}

template <typename VECTOR>
VECTOR ToVector(Value value)
{
    using Components = VectorComponents<VECTOR>;
    float components[Components::COUNT];
    if (!value->IsObject()) {
        for (float& component : components)
            component = std::numeric_limits<float>::quiet_NaN();
        return Components::Make(components);
    }
    v8::Local<v8::Context> context = CurrentContext();
    for (unsigned int i = 0; i < Components::COUNT; ++i)
        components[i] = ToReal(Element(value.As<v8::Object>(), i, context));
    return Components::Make(components);
}

// The array a value is and the count of its elements to read: at most
// MAX_SCRIPT_ARRAY_LENGTH (a longer array is logged). False for any other value.
bool ArrayToRead(Value value, v8::Local<v8::Array>& array, uint32_t& count)
{
    if (!value->IsArray())
        return false;
    array = value.As<v8::Array>();
    const uint32_t length = array->Length();
    count = std::min(length, VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH);
    if (count < length)
        LogArrayCut(length, count);
    return true;
}

// Reads the elements of an array through a script helper into a typed array of
// components slots per element (zero where the helper did not get to, when an
// element's conversion throws), then hands the slots to take(slots, count).
template <typename TYPED_ARRAY, typename SLOT, typename TAKE>
void ReadThroughHelper(Value value, ScriptHelper helper, unsigned int components, TAKE&& take)
{
    v8::Local<v8::Array> array;
    uint32_t count = 0;
    if (!ArrayToRead(value, array, count) || count == 0)
        return;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    const size_t slots = static_cast<size_t>(count) * components;
    v8::Local<v8::ArrayBuffer> buffer;
    if (!NewHostArrayBuffer(isolate, slots * sizeof(SLOT)).ToLocal(&buffer)) {
        LogArrayCut(count, 0);
        return;
    }
    v8::Local<v8::Value> arguments[] = {array, TYPED_ARRAY::New(buffer, 0, slots),
                                        v8::Integer::NewFromUnsigned(isolate, count),
                                        v8::Integer::NewFromUnsigned(isolate, components)};
    ScriptHelpers helpers;
    v8::Local<v8::Function> function;
    if (helpers.Find(context) && helpers.Function(helper).ToLocal(&function)) {
        // When an element's conversion throws, the slots not reached stay zero.
        const bool readAll = !function->Call(context, v8::Undefined(isolate), 4, arguments).IsEmpty();
        (void)readAll;
    }
    take(static_cast<const SLOT*>(buffer->GetBackingStore()->Data()), count);
}

template <typename VECTOR>
std::vector<VECTOR>& AppendVectors(Value value, std::vector<VECTOR>& out)
{
    using Components = VectorComponents<VECTOR>;
    ReadThroughHelper<v8::Float32Array, float>(value, READ_VECTORS, Components::COUNT,
                                               [&out](const float* slots, uint32_t count) {
                                                   for (uint32_t i = 0; i < count; ++i)
                                                       out.push_back(Components::Make(slots + i * Components::COUNT));
                                               });
    return out;
}

// Appends the slots as they are: the typed array converted them already.
template <typename T>
auto AppendSlots(std::vector<T>& out)
{
    return [&out](const T* slots, uint32_t count) { out.insert(out.end(), slots, slots + count); };
}

} // namespace

int VeltaneJSDataAdapter::ConvertToInt32(Value value, const Extra&)
{
    return ToInt32(value);
}

unsigned int VeltaneJSDataAdapter::ConvertToUint32(Value value, const Extra&)
{
    return ToUint32(value);
}

unsigned int VeltaneJSDataAdapter::ConvertToObjectId(Value value, const Extra&)
{
    return value->IsNull() ? NULL_OBJECT_ID : ToUint32(value);
}

bool VeltaneJSDataAdapter::ConvertToBoolean(Value value, const Extra&)
{
    return ToBoolean(value);
}

std::string& VeltaneJSDataAdapter::ConvertToString(Value value, std::string& out, const Extra&)
{
    return ToText(value, out);
}

float VeltaneJSDataAdapter::ConvertToReal(Value value, const Extra&)
{
    return ToReal(value);
}

Vector2& VeltaneJSDataAdapter::ConvertToVector2(Value value, Vector2& out, const Extra&)
{
    return out = ToVector<Vector2>(value);
}

Vector3& VeltaneJSDataAdapter::ConvertToVector3(Value value, Vector3& out, const Extra&)
{
    return out = ToVector<Vector3>(value);
}

Vector4& VeltaneJSDataAdapter::ConvertToVector4(Value value, Vector4& out, const Extra&)
{
    return out = ToVector<Vector4>(value);
}

std::vector<int>& VeltaneJSDataAdapter::ConvertToInt32Array(Value value, std::vector<int>& out, const Extra&)
{
    ReadThroughHelper<v8::Int32Array, int>(value, READ_NUMBERS, 1, AppendSlots(out));
    return out;
}

std::vector<unsigned int>& VeltaneJSDataAdapter::ConvertToUint32Array(Value value, std::vector<unsigned int>& out,
                                                                      bool asObjectIds, const Extra&)
{
    ReadThroughHelper<v8::Uint32Array, unsigned int>(value, asObjectIds ? READ_OBJECT_IDS : READ_NUMBERS, 1,
                                                     AppendSlots(out));
    return out;
}

std::vector<bool>& VeltaneJSDataAdapter::ConvertToBoolArray(Value value, std::vector<bool>& out, const Extra&)
{
    ReadThroughHelper<v8::Uint8Array, uint8_t>(value, READ_BOOLEANS, 1, [&out](const uint8_t* slots, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i)
            out.push_back(slots[i] != 0);
    });
    return out;
}

std::vector<float>& VeltaneJSDataAdapter::ConvertToRealArray(Value value, std::vector<float>& out, const Extra&)
{
    ReadThroughHelper<v8::Float32Array, float>(value, READ_NUMBERS, 1, AppendSlots(out));
    return out;
}

std::vector<std::string>& VeltaneJSDataAdapter::ConvertToStringArray(Value value, std::vector<std::string>& out,
                                                                     const Extra&)
{
    v8::Local<v8::Array> array;
    uint32_t count = 0;
    if (!ArrayToRead(value, array, count))
        return out;
    v8::Local<v8::Context> context = CurrentContext();
    out.reserve(out.size() + count);
    for (uint32_t i = 0; i < count; ++i)
        out.push_back(ToText(Element(array, i, context)));
    return out;
}

std::vector<Vector2>& VeltaneJSDataAdapter::ConvertToVector2Array(Value value, std::vector<Vector2>& out, const Extra&)
{
    return AppendVectors(value, out);
}

std::vector<Vector3>& VeltaneJSDataAdapter::ConvertToVector3Array(Value value, std::vector<Vector3>& out, const Extra&)
{
    return AppendVectors(value, out);
}

std::vector<Vector4>& VeltaneJSDataAdapter::ConvertToVector4Array(Value value, std::vector<Vector4>& out, const Extra&)
{
    return AppendVectors(value, out);
}

unsigned int VeltaneJSDataAdapter::GetArraySize(Value value, const Extra&)
{
    return value->IsArray() ? value.As<v8::Array>()->Length() : 0;
}

bool VeltaneJSDataAdapter::IsArray(Value value, const Extra&)
{
    return value->IsArray();
}

bool VeltaneJSDataAdapter::IsNull(Value value, const Extra&)
{
    return value->IsNull();
}

bool VeltaneJSDataAdapter::IsString(Value value, const Extra&)
{
    return value->IsString();
}

bool VeltaneJSDataAdapter::IsArrayArray(Value value, const Extra&)
{
    return GetArraySize(value) > 0 && Element(value.As<v8::Array>(), 0, CurrentContext())->IsArray();
}

bool VeltaneJSDataAdapter::IsArrayString(Value value, const Extra&)
{
    return GetArraySize(value) > 0 && Element(value.As<v8::Array>(), 0, CurrentContext())->IsString();
}

} // namespace ns_zarn
