// Script values read as engine values: numbers, ids, texts, vectors and arrays.
#include "VeltaneJSDataAdapter.h"

#include "ObjectEngineTypes.h"
#include "ObjectScriptBindingLog.h"
#include "VectorComponents.h"

#include <cstring>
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

// Appends convert(element) for each element of an array; other values have none.
template <typename T, typename CONVERT>
std::vector<T>& AppendElements(Value value, std::vector<T>& out, CONVERT&& convert)
{
    if (!value->IsArray())
        return out;
    v8::Local<v8::Array> array = value.As<v8::Array>();
    const uint32_t length = array->Length();
    uint32_t count = length;
    if (count > VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH) {
        count = VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH;
        LogArrayCut(length, count);
    }
    v8::Local<v8::Context> context = CurrentContext();
    out.reserve(out.size() + count);
    for (uint32_t i = 0; i < count; ++i)
        out.push_back(convert(Element(array, i, context)));
    return out;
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
    return AppendElements(value, out, ToInt32);
}

std::vector<unsigned int>& VeltaneJSDataAdapter::ConvertToUint32Array(Value value, std::vector<unsigned int>& out,
                                                                      bool asObjectIds, const Extra&)
{
    return AppendElements(value, out, [asObjectIds](Value element) {
        return asObjectIds && element->IsNull() ? NULL_OBJECT_ID : ToUint32(element);
    });
}

std::vector<bool>& VeltaneJSDataAdapter::ConvertToBoolArray(Value value, std::vector<bool>& out, const Extra&)
{
    return AppendElements(value, out, ToBoolean);
}

std::vector<float>& VeltaneJSDataAdapter::ConvertToRealArray(Value value, std::vector<float>& out, const Extra&)
{
    return AppendElements(value, out, ToReal);
}

std::vector<std::string>& VeltaneJSDataAdapter::ConvertToStringArray(Value value, std::vector<std::string>& out,
                                                                     const Extra&)
{
    return AppendElements(value, out, [](Value element) { return ToText(element); });
}

std::vector<Vector2>& VeltaneJSDataAdapter::ConvertToVector2Array(Value value, std::vector<Vector2>& out, const Extra&)
{
    return AppendElements(value, out, ToVector<Vector2>);
}

std::vector<Vector3>& VeltaneJSDataAdapter::ConvertToVector3Array(Value value, std::vector<Vector3>& out, const Extra&)
{
    return AppendElements(value, out, ToVector<Vector3>);
}

std::vector<Vector4>& VeltaneJSDataAdapter::ConvertToVector4Array(Value value, std::vector<Vector4>& out, const Extra&)
{
    return AppendElements(value, out, ToVector<Vector4>);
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
