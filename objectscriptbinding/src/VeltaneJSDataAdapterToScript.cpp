// Engine values made into script values: numbers, ids, texts, vectors and arrays.
#include "VeltaneJSDataAdapter.h"

#include "ObjectEngineTypes.h"
#include "VectorComponents.h"
#include "VeltaneObjectProperty.h"

namespace ns_zarn {

namespace {

using Value = VeltaneJSDataAdapter::Value;

v8::Isolate* Isolate()
{
    return v8::Isolate::GetCurrent();
}

Value Int32(int value)
{
    return v8::Integer::New(Isolate(), value);
}

Value Uint32(unsigned int value)
{
    return v8::Integer::New(Isolate(), static_cast<int32_t>(value));
}

Value Real(float value)
{
    return v8::Number::New(Isolate(), static_cast<double>(value));
}

Value Boolean(bool value)
{
    return v8::Boolean::New(Isolate(), value);
}

Value Text(const std::string& text)
{
    const size_t length = std::min(text.find('\0'), text.size());
    v8::Local<v8::String> made;
    if (length > static_cast<size_t>(v8::String::kMaxLength) ||
        !v8::String::NewFromUtf8(Isolate(), text.data(), v8::NewStringType::kNormal, static_cast<int>(length))
             .ToLocal(&made))
        return v8::String::Empty(Isolate());
    return made;
}

Value ObjectId(unsigned int id)
{
    return id == NULL_OBJECT_ID ? Value(v8::Null(Isolate())) : Uint32(id);
}

template <typename VECTOR>
Value Vector(const VECTOR& vector)
{
    const auto components = VectorComponents<VECTOR>::Of(vector);
    Value elements[VectorComponents<VECTOR>::COUNT];
    for (size_t i = 0; i < components.size(); ++i)
        elements[i] = Real(components[i]);
    return v8::Array::New(Isolate(), elements, components.size());
}

// A new Array of make(element) for the elements of an array property, first to last.
template <typename MAKE>
Value MakeArray(const VeltaneObjectProperty& property, MAKE&& make)
{
    v8::EscapableHandleScope scope(Isolate());
    std::vector<Value> elements;
    elements.reserve(property.Size());
    for (auto it = property.Begin(); it != property.End(); ++it)
        elements.push_back(make(*it));
    return scope.Escape(v8::Array::New(Isolate(), elements.data(), elements.size()));
}

} // namespace

Value VeltaneJSDataAdapter::ConvertInt32(int value, const Extra&)
{
    return Int32(value);
}

Value VeltaneJSDataAdapter::ConvertUint32(unsigned int value, const Extra&)
{
    return Uint32(value);
}

Value VeltaneJSDataAdapter::ConvertReal(float value, const Extra&)
{
    return Real(value);
}

Value VeltaneJSDataAdapter::ConvertBoolean(bool value, const Extra&)
{
    return Boolean(value);
}

Value VeltaneJSDataAdapter::ConvertString(const std::string& value, const Extra&)
{
    return Text(value);
}

Value VeltaneJSDataAdapter::ConvertVector2(const Vector2& value, const Extra&)
{
    return Vector(value);
}

Value VeltaneJSDataAdapter::ConvertVector3(const Vector3& value, const Extra&)
{
    return Vector(value);
}

Value VeltaneJSDataAdapter::ConvertVector4(const Vector4& value, const Extra&)
{
    return Vector(value);
}

Value VeltaneJSDataAdapter::ConvertObjectId(const VeltaneObjectProperty& property, const Extra&)
{
    return ObjectId(property.AsUint32());
}

Value VeltaneJSDataAdapter::ConvertInt32Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Int32(element.AsInt32()); });
}

Value VeltaneJSDataAdapter::ConvertUint32Array(const VeltaneObjectProperty& property, bool asObjectIds, const Extra&)
{
    return MakeArray(property, [asObjectIds](const VeltaneObjectProperty& element) {
        return asObjectIds ? ObjectId(element.AsUint32()) : Uint32(element.AsUint32());
    });
}

Value VeltaneJSDataAdapter::ConvertBoolArray(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Boolean(element.AsBool()); });
}

Value VeltaneJSDataAdapter::ConvertRealArray(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Real(element.AsReal()); });
}

Value VeltaneJSDataAdapter::ConvertStringArray(const VeltaneObjectProperty& property, const Extra&)
{
    std::string text;
    return MakeArray(property, [&text](const VeltaneObjectProperty& element) {
        text.clear();
        return Text(element.AsString(text));
    });
}

Value VeltaneJSDataAdapter::ConvertVector2Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Vector(element.AsVector2()); });
}

Value VeltaneJSDataAdapter::ConvertVector3Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Vector(element.AsVector3()); });
}

Value VeltaneJSDataAdapter::ConvertVector4Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](const VeltaneObjectProperty& element) { return Vector(element.AsVector4()); });
}

} // namespace ns_zarn
