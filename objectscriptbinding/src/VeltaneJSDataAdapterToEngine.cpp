// Script values read as engine values: numbers, ids, texts, vectors and arrays.
#include "VeltaneJSDataAdapter.h"

#include "FiniteFloat.h"
#include "HostArrayBuffer.h"
#include "ObjectEngineTypes.h"
#include "ObjectScriptBindingLog.h"
#include "ScriptHelpers.h"
#include "ScriptValueShapes.h"
#include "VectorComponents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <type_traits>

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

// How a helper reads: converting anything, or only elements of the shape asked for.
enum class Reading { LENIENT, CHECKED };

// Reads the elements of an array through a script helper into a typed array of
// components slots per element, then hands the slots to take(slots, count), which
// gives ALL_FIT or the first element it does not take.
// Lenient: every element is converted (zero where the helper did not get to, when
// an element's conversion throws). Checked: only when every element is of the shape;
// otherwise nothing is taken. Gives ALL_FIT or the first element that did not fit.
template <typename TYPED_ARRAY, typename SLOT, typename TAKE>
uint32_t ReadThroughHelper(Value value, ScriptHelper helper, unsigned int components, Reading reading, TAKE&& take)
{
    v8::Local<v8::Array> array;
    uint32_t count = 0;
    if (!ArrayToRead(value, array, count) || count == 0)
        return script_shape::ALL_FIT;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    const size_t slots = static_cast<size_t>(count) * components;
    v8::Local<v8::ArrayBuffer> buffer;
    if (!NewHostArrayBuffer(isolate, slots * sizeof(SLOT)).ToLocal(&buffer)) {
        // Nothing read: a checked write is refused whole.
        LogArrayCut(count, 0);
        return 0;
    }
    v8::Local<v8::Value> arguments[] = {
        array, TYPED_ARRAY::New(buffer, 0, slots), v8::Integer::NewFromUnsigned(isolate, count),
        v8::Integer::NewFromUnsigned(isolate, components), v8::Boolean::New(isolate, reading == Reading::CHECKED)};
    ScriptHelpers helpers;
    v8::Local<v8::Function> function;
    v8::Local<v8::Value> read;
    // Lenient: when an element's conversion throws, the slots not reached stay zero.
    const bool called = helpers.Find(context) && helpers.Function(helper).ToLocal(&function) &&
                        function->Call(context, v8::Undefined(isolate), 5, arguments).ToLocal(&read);
    if (reading == Reading::CHECKED) {
        // A helper that could not run (a stopped script) has read nothing.
        const uint32_t fitting = called && read->IsUint32() ? std::min(read.As<v8::Uint32>()->Value(), count) : 0;
        if (fitting < count)
            return fitting;
    }
    return take(static_cast<const SLOT*>(buffer->GetBackingStore()->Data()), count);
}

// Appends the slots as they are: the typed array converted them already.
template <typename T>
auto AppendSlots(std::vector<T>& out)
{
    return [&out](const T* slots, uint32_t count) {
        out.insert(out.end(), slots, slots + count);
        return script_shape::ALL_FIT;
    };
}

uint32_t AppendBooleans(Value value, std::vector<bool>& out, Reading reading)
{
    return ReadThroughHelper<v8::Uint8Array, uint8_t>(value, READ_BOOLEANS, 1, reading,
                                                      [&out](const uint8_t* slots, uint32_t count) {
                                                          for (uint32_t i = 0; i < count; ++i)
                                                              out.push_back(slots[i] != 0);
                                                          return script_shape::ALL_FIT;
                                                      });
}

// The numbers the binding takes: each lies strictly between two bounds, and for the
// ranges of integers has no fraction. By NumberRange.
struct NumberRule {
    double above;
    double below;
    bool whole;
    const char* expected;
};

constexpr NumberRule NUMBER_RULES[] = {
    {-2147483649.0, 4294967296.0, true, "an integer from -2147483648 to 4294967295"},
    {-1.0, 4294967296.0, true, "an integer from 0 to 4294967295"},
    {-2147483649.0, 2147483648.0, false, "a number from -2147483648 to 2147483647"},
    {-2147483649.0, 4294967296.0, false, "a number from -2147483648 to 4294967295"},
    // Below, in size, the first number a float rounds to an infinity.
    {-FLOAT_INFINITY_BOUND, FLOAT_INFINITY_BOUND, false, "a number from -3.4e38 to 3.4e38"},
};

const NumberRule& RuleOf(script_shape::NumberRange range)
{
    return NUMBER_RULES[static_cast<size_t>(range)];
}

// The 32 bits of a number in one of the 32-bit ranges, its fraction dropped.
unsigned int Bits32(double number)
{
    return static_cast<unsigned int>(static_cast<int64_t>(number));
}

// A number in the range of its engine type, as that type.
template <typename T>
T NumberAs(double number)
{
    if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(number);
    else
        return static_cast<T>(Bits32(number));
}

template <typename T>
constexpr script_shape::NumberRange RANGE_OF = std::is_same_v<T, float> ? script_shape::NumberRange::REAL
                                               : std::is_same_v<T, int> ? script_shape::NumberRange::INT
                                                                        : script_shape::NumberRange::UINT;

// The number of a plain value (its conversion runs no script code and cannot throw).
bool PlainNumber(Value value, double& number)
{
    if (value->IsNumber())
        number = value.As<v8::Number>()->Value();
    else if (script_shape::IsPlain(value))
        number = ToNumber(value);
    else
        return false;
    return true;
}

template <typename T>
bool ReadNumberValue(Value value, T& out)
{
    double number = 0;
    if (!PlainNumber(value, number) || !script_shape::InRange(number, RANGE_OF<T>))
        return false;
    out = NumberAs<T>(number);
    return true;
}

// Whether the number lies in the rule's range: NaN fails both comparisons.
inline bool Fits(double number, const NumberRule& rule)
{
    return number > rule.above && number < rule.below && (!rule.whole || number == std::trunc(number));
}

// Appends the numbers of an array's elements, each in the range, as T: read as
// doubles first, so that the range is checked on the numbers themselves rather than
// on their conversion. Appends nothing when one is out of the range.
template <typename T>
uint32_t AppendNumbers(Value array, ScriptHelper helper, script_shape::NumberRange range, std::vector<T>& out)
{
    const NumberRule& rule = RuleOf(range);
    const size_t first = out.size();
    const auto take = [&](const double* slots, uint32_t count) {
        out.resize(first + count);
        T* to = out.data() + first;
        for (uint32_t i = 0; i < count; ++i) {
            if (!Fits(slots[i], rule)) {
                out.resize(first);
                return i;
            }
            to[i] = NumberAs<T>(slots[i]);
        }
        return script_shape::ALL_FIT;
    };
    return ReadThroughHelper<v8::Float64Array, double>(array, helper, 1, Reading::CHECKED, take);
}

// Appends the vectors of an array's elements. Checked: each component in the REAL
// range (a missing one is not), else nothing is appended.
template <typename VECTOR>
uint32_t AppendVectors(Value value, std::vector<VECTOR>& out, Reading reading)
{
    using Components = VectorComponents<VECTOR>;
    const NumberRule& rule = RuleOf(script_shape::NumberRange::REAL);
    const size_t first = out.size();
    return ReadThroughHelper<v8::Float64Array, double>(
        value, READ_VECTORS, Components::COUNT, reading, [&](const double* slots, uint32_t count) {
            out.reserve(first + count);
            float components[Components::COUNT];
            for (uint32_t i = 0; i < count; ++i, slots += Components::COUNT) {
                for (unsigned int j = 0; j < Components::COUNT; ++j) {
                    if (reading == Reading::CHECKED && !Fits(slots[j], rule)) {
                        out.resize(first);
                        return i;
                    }
                    components[j] = static_cast<float>(slots[j]);
                }
                out.push_back(Components::Make(components));
            }
            return script_shape::ALL_FIT;
        });
}

template <typename VECTOR>
bool CheckedVector(Value value, VECTOR& out)
{
    using Components = VectorComponents<VECTOR>;
    if (!value->IsObject())
        return false;
    v8::Local<v8::Context> context = CurrentContext();
    float components[Components::COUNT];
    for (unsigned int i = 0; i < Components::COUNT; ++i) {
        Value component;
        if (!value.As<v8::Object>()->Get(context, i).ToLocal(&component) || !ReadNumberValue(component, components[i]))
            return false;
    }
    out = Components::Make(components);
    return true;
}

} // namespace

namespace script_shape {

bool IsPlain(Value value)
{
    return value->IsNumber() || value->IsString() || value->IsBoolean() || value->IsNull();
}

std::string Describe(Value value)
{
    if (value->IsNumber()) {
        const double number = value.As<v8::Number>()->Value();
        if (std::isnan(number))
            return "NaN";
        if (std::isinf(number))
            return number < 0 ? "-Infinity" : "Infinity";
        char text[32];
        // Whole numbers in full, as a script writes them; others to 17 digits.
        std::snprintf(text, sizeof(text), number == std::trunc(number) && std::fabs(number) < 1e21 ? "%.0f" : "%.17g",
                      number);
        return text;
    }
    if (value->IsBoolean())
        return value->IsTrue() ? "true" : "false";
    if (value->IsNull())
        return "null";
    if (value->IsUndefined())
        return "undefined";
    if (value->IsString()) {
        // Quoted, at most its first 40 bytes, each control character a '?'.
        constexpr size_t SHOWN = 40;
        std::string text = ToText(value);
        const bool cut = text.size() > SHOWN;
        text.resize(std::min(text.size(), SHOWN));
        std::replace_if(
            text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        return "\"" + text + (cut ? "...\"" : "\"");
    }
    if (value->IsSymbol())
        return "a symbol";
    if (value->IsBigInt())
        return "a BigInt";
    if (value->IsArray()) {
        const uint32_t length = value.As<v8::Array>()->Length();
        return "an array of " + std::to_string(length) + (length == 1 ? " element" : " elements");
    }
    if (value->IsFunction())
        return "a function";
    return "an object";
}

bool InRange(double number, NumberRange range)
{
    return Fits(number, RuleOf(range));
}

const char* Expected(NumberRange range)
{
    return RuleOf(range).expected;
}

bool ReadNumber32(Value value, NumberRange range, unsigned int& out)
{
    double number = 0;
    if (!PlainNumber(value, number) || !InRange(number, range))
        return false;
    out = Bits32(number);
    return true;
}

bool ReadValue(Value value, int& out)
{
    return ReadNumberValue(value, out);
}

bool ReadValue(Value value, unsigned int& out)
{
    return ReadNumberValue(value, out);
}

bool ReadValue(Value value, float& out)
{
    return ReadNumberValue(value, out);
}

bool ReadValue(Value value, bool& out)
{
    if (!IsPlain(value))
        return false;
    out = ToBoolean(value);
    return true;
}

bool ReadVector(Value value, Vector2& out)
{
    return CheckedVector(value, out);
}

bool ReadVector(Value value, Vector3& out)
{
    return CheckedVector(value, out);
}

bool ReadVector(Value value, Vector4& out)
{
    return CheckedVector(value, out);
}

uint32_t ReadElements(Value array, std::vector<int>& out)
{
    return AppendNumbers(array, READ_NUMBERS, NumberRange::INT, out);
}

uint32_t ReadElements(Value array, std::vector<unsigned int>& out)
{
    return AppendNumbers(array, READ_NUMBERS, NumberRange::UINT, out);
}

uint32_t ReadElements(Value array, std::vector<float>& out)
{
    return AppendNumbers(array, READ_NUMBERS, NumberRange::REAL, out);
}

uint32_t ReadElements(Value array, std::vector<bool>& out)
{
    return AppendBooleans(array, out, Reading::CHECKED);
}

uint32_t ReadElements(Value value, std::vector<std::string>& out)
{
    v8::Local<v8::Array> array;
    uint32_t count = 0;
    if (!ArrayToRead(value, array, count))
        return ALL_FIT;
    v8::Local<v8::Context> context = CurrentContext();
    std::vector<std::string> texts;
    texts.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Value element;
        if (!array->Get(context, i).ToLocal(&element) || !IsPlain(element))
            return i;
        texts.push_back(ToText(element));
    }
    out.insert(out.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    return ALL_FIT;
}

uint32_t ReadElements(Value array, std::vector<Vector2>& out)
{
    return AppendVectors(array, out, Reading::CHECKED);
}

uint32_t ReadElements(Value array, std::vector<Vector3>& out)
{
    return AppendVectors(array, out, Reading::CHECKED);
}

uint32_t ReadElements(Value array, std::vector<Vector4>& out)
{
    return AppendVectors(array, out, Reading::CHECKED);
}

uint32_t ReadIds(Value array, std::vector<unsigned int>& out, bool objectIds)
{
    return AppendNumbers(array, objectIds ? READ_OBJECT_IDS : READ_NUMBERS, NumberRange::SIGNED_OR_UNSIGNED, out);
}

} // namespace script_shape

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
    ReadThroughHelper<v8::Int32Array, int>(value, READ_NUMBERS, 1, Reading::LENIENT, AppendSlots(out));
    return out;
}

std::vector<unsigned int>& VeltaneJSDataAdapter::ConvertToUint32Array(Value value, std::vector<unsigned int>& out,
                                                                      bool asObjectIds, const Extra&)
{
    ReadThroughHelper<v8::Uint32Array, unsigned int>(value, asObjectIds ? READ_OBJECT_IDS : READ_NUMBERS, 1,
                                                     Reading::LENIENT, AppendSlots(out));
    return out;
}

std::vector<bool>& VeltaneJSDataAdapter::ConvertToBoolArray(Value value, std::vector<bool>& out, const Extra&)
{
    AppendBooleans(value, out, Reading::LENIENT);
    return out;
}

std::vector<float>& VeltaneJSDataAdapter::ConvertToRealArray(Value value, std::vector<float>& out, const Extra&)
{
    ReadThroughHelper<v8::Float32Array, float>(value, READ_NUMBERS, 1, Reading::LENIENT, AppendSlots(out));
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
    AppendVectors(value, out, Reading::LENIENT);
    return out;
}

std::vector<Vector3>& VeltaneJSDataAdapter::ConvertToVector3Array(Value value, std::vector<Vector3>& out, const Extra&)
{
    AppendVectors(value, out, Reading::LENIENT);
    return out;
}

std::vector<Vector4>& VeltaneJSDataAdapter::ConvertToVector4Array(Value value, std::vector<Vector4>& out, const Extra&)
{
    AppendVectors(value, out, Reading::LENIENT);
    return out;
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
