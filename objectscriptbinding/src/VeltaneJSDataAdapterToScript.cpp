// Engine values made into script values: numbers, ids, texts, vectors and arrays.
#include "VeltaneJSDataAdapter.h"

#include "ObjectEngineTypes.h"
#include "ScriptArguments.h"
#include "VectorComponents.h"
#include "VeltaneObjectProperty.h"

namespace ns_zarn {

namespace {

using Value = VeltaneJSDataAdapter::Value;

// Turns engine values into V8 values for scripts: scalars, texts and object ids become single
// values, fixed-size vectors become arrays of numbers, and array properties become arrays built
// element by element. Each public Convert method looks up the current isolate once and passes it
// to a small maker in the anonymous namespace, so the makers never look it up themselves. The
// scalar and vector makers create handles in whatever handle scope the caller has open. MakeArray
// opens its own escapable scope, so only the finished array survives it. An isolate must be
// current on the calling thread, since every path starts from v8::Isolate::GetCurrent.
v8::Isolate* Isolate()
{
    return v8::Isolate::GetCurrent();
}

// The makers take the isolate, looked up once per conversion.
Value Int32(v8::Isolate* isolate, int value)
{
    return v8::Integer::New(isolate, value);
}

Value Uint32(v8::Isolate* isolate, unsigned int value)
{
    return ScriptUint32(isolate, value);
}

Value Real(v8::Isolate* isolate, float value)
{
    // Widening a float to double is exact, so 0.1f reaches scripts as 0.10000000149011612, not as
    // 0.1.
    return v8::Number::New(isolate, static_cast<double>(value));
}

Value Boolean(v8::Isolate* isolate, bool value)
{
    return v8::Boolean::New(isolate, value);
}

Value Text(v8::Isolate* isolate, const std::string& text)
{
    // The text ends at its first NUL, so "ab\0cd" gives length 2. With no NUL, find returns npos
    // and the min falls back to the full size.
    const size_t length = std::min(text.find('\0'), text.size());
    v8::Local<v8::String> made;
    // A text longer than V8 allows, or one that NewFromUtf8 cannot make, becomes the empty string
    // rather than an empty handle, so callers always get a usable value.
    if (length > static_cast<size_t>(v8::String::kMaxLength) ||
        !v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal, static_cast<int>(length))
             .ToLocal(&made))
        return v8::String::Empty(isolate);
    return made;
}

Value ObjectId(v8::Isolate* isolate, unsigned int id)
{
    // The engine's null id becomes script null, and every other id goes through the unsigned
    // maker.
    return id == NULL_OBJECT_ID ? Value(v8::Null(isolate)) : Uint32(isolate, id);
}

template <typename VECTOR>
Value Vector(v8::Isolate* isolate, const VECTOR& vector)
{
    // Each component is converted with Real, so a Vector3 of (1, 2, 3) becomes the script array
    // [1, 2, 3]. The buffer is sized by COUNT, one slot per component.
    const auto components = VectorComponents<VECTOR>::Of(vector);
    Value elements[VectorComponents<VECTOR>::COUNT];
    for (size_t i = 0; i < components.size(); ++i)
        elements[i] = Real(isolate, components[i]);
    return v8::Array::New(isolate, elements, components.size());
}

// A new Array of make(isolate, element) for the elements of an array property, first to last.
template <typename MAKE>
Value MakeArray(const VeltaneObjectProperty& property, MAKE&& make)
{
    v8::Isolate* isolate = Isolate();
    // The escapable scope releases the per-element handles when the function returns, and only the
    // array escapes to the caller's scope. An empty property yields an empty array.
    v8::EscapableHandleScope scope(isolate);
    std::vector<Value> elements;
    // Reserving Size up front keeps push_back from reallocating while the loop walks from Begin to
    // End.
    elements.reserve(property.Size());
    for (auto it = property.Begin(); it != property.End(); ++it)
        elements.push_back(make(isolate, *it));
    return scope.Escape(v8::Array::New(isolate, elements.data(), elements.size()));
}

} // namespace

Value VeltaneJSDataAdapter::ConvertInt32(int value, const Extra&)
{
    return Int32(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertUint32(unsigned int value, const Extra&)
{
    return Uint32(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertReal(float value, const Extra&)
{
    return Real(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertBoolean(bool value, const Extra&)
{
    return Boolean(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertString(const std::string& value, const Extra&)
{
    return Text(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertVector2(const Vector2& value, const Extra&)
{
    return Vector(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertVector3(const Vector3& value, const Extra&)
{
    return Vector(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertVector4(const Vector4& value, const Extra&)
{
    return Vector(Isolate(), value);
}

Value VeltaneJSDataAdapter::ConvertObjectId(const VeltaneObjectProperty& property, const Extra&)
{
    return ObjectId(Isolate(), property.AsUint32());
}

Value VeltaneJSDataAdapter::ConvertInt32Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Int32(isolate, element.AsInt32());
    });
}

Value VeltaneJSDataAdapter::ConvertUint32Array(const VeltaneObjectProperty& property, bool asObjectIds, const Extra&)
{
    // asObjectIds is captured by value. When it is set, null ids become script null instead of
    // their number.
    return MakeArray(property, [asObjectIds](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return asObjectIds ? ObjectId(isolate, element.AsUint32()) : Uint32(isolate, element.AsUint32());
    });
}

Value VeltaneJSDataAdapter::ConvertBoolArray(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Boolean(isolate, element.AsBool());
    });
}

Value VeltaneJSDataAdapter::ConvertRealArray(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Real(isolate, element.AsReal());
    });
}

Value VeltaneJSDataAdapter::ConvertStringArray(const VeltaneObjectProperty& property, const Extra&)
{
    // One buffer serves every element. It is cleared before each AsString, so no element's text
    // carries over into the next.
    std::string text;
    return MakeArray(property, [&text](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        text.clear();
        return Text(isolate, element.AsString(text));
    });
}

Value VeltaneJSDataAdapter::ConvertVector2Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Vector(isolate, element.AsVector2());
    });
}

Value VeltaneJSDataAdapter::ConvertVector3Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Vector(isolate, element.AsVector3());
    });
}

Value VeltaneJSDataAdapter::ConvertVector4Array(const VeltaneObjectProperty& property, const Extra&)
{
    return MakeArray(property, [](v8::Isolate* isolate, const VeltaneObjectProperty& element) {
        return Vector(isolate, element.AsVector4());
    });
}

} // namespace ns_zarn
