// Guarded conversions between JSON values and the object engine's value types.
#include "ObjectJsonValue.h"

#include "FiniteFloat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ns_zarn::ObjectJson {

namespace {

// Reads into a temporary that starts at VECTOR::ZERO, so out changes only when every component
// converts. Indices past the array's end read as null, which the scalar Read turns into 0: [1]
// read as a Vector3 gives (1, 0, 0). A value that is not an array fails at once.
template <typename VECTOR>
bool ReadComponents(const Json::Value& value, VECTOR& out, unsigned int count)
{
    if (!value.isArray())
        return false;
    VECTOR read = VECTOR::ZERO;
    for (unsigned int i = 0; i < count; ++i) {
        const Json::Value& component = i < value.size() ? value[i] : Json::Value::nullSingleton();
        if (!Read(component, read[i]))
            return false;
    }
    out = read;
    return true;
}

// Writes exactly count components, each through the scalar ToJson, so float components also get
// the shortest-decimal form.
template <typename VECTOR>
Json::Value Components(const VECTOR& value, unsigned int count)
{
    Json::Value array(Json::arrayValue);
    for (unsigned int i = 0; i < count; ++i)
        array.append(ToJson(value[i]));
    return array;
}

} // namespace

bool Read(const Json::Value& value, unsigned int& out)
{
    if (!value.isConvertibleTo(Json::uintValue))
        return false;
    out = value.asUInt();
    return true;
}

bool Read(const Json::Value& value, int& out)
{
    if (!value.isConvertibleTo(Json::intValue))
        return false;
    out = value.asInt();
    return true;
}

bool Read(const Json::Value& value, float& out)
{
    // The double is checked before it is narrowed, so a real number beyond float range is refused
    // rather than stored as infinity.
    if (!value.isConvertibleTo(Json::realValue) || !BecomesFiniteFloat(value.asDouble()))
        return false;
    out = static_cast<float>(value.asDouble());
    return true;
}

bool Read(const Json::Value& value, bool& out)
{
    if (!value.isConvertibleTo(Json::booleanValue))
        return false;
    out = value.asBool();
    return true;
}

bool Read(const Json::Value& value, std::string& out)
{
    // Only strings and null pass; numbers and booleans, which asString would turn into text, are
    // refused.
    if (!value.isString() && !value.isNull())
        return false;
    out = value.asString();
    return true;
}

bool Read(const Json::Value& value, Vector2& out)
{
    return ReadComponents(value, out, 2);
}

bool Read(const Json::Value& value, Vector3& out)
{
    return ReadComponents(value, out, 3);
}

bool Read(const Json::Value& value, Vector4& out)
{
    return ReadComponents(value, out, 4);
}

Json::Value ToJson(unsigned int value)
{
    return Json::Value(static_cast<Json::UInt>(value));
}

Json::Value ToJson(int value)
{
    return Json::Value(static_cast<Json::Int>(value));
}

Json::Value ToJson(float value)
{
    // The double of the float's shortest decimal text: 0.02f is written as 0.02, not as
    // the 0.019999999552965164 it widens to. Either reads back as the same float.
    if (!std::isfinite(value))
        return Json::Value(static_cast<double>(value));
    char text[32];
    // to_chars with no format gives the shortest text that reads back as the same float, and 32
    // characters hold any such text.
    const char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return Json::Value(shortest);
}

Json::Value ToJson(bool value)
{
    return Json::Value(value);
}

Json::Value ToJson(const std::string& value)
{
    return Json::Value(value);
}

Json::Value ToJson(const Vector2& value)
{
    return Components(value, 2);
}

Json::Value ToJson(const Vector3& value)
{
    return Components(value, 3);
}

Json::Value ToJson(const Vector4& value)
{
    return Components(value, 4);
}

std::string IdName(unsigned int id)
{
    char text[16];
    // 16 characters hold the 10 digits of the largest unsigned int, with no sign or padding.
    return std::string(text, std::to_chars(text, text + sizeof(text), id).ptr);
}

bool ParseIdName(const std::string& name, unsigned int& id)
{
    // More than 10 characters cannot be a 32-bit value, and the cap keeps the 64-bit sum from
    // overflowing: ten nines make 9999999999, far below its limit. Leading zeros pass, so "007"
    // reads as 7; an empty name, a sign or a space fails.
    if (name.empty() || name.size() > 10)
        return false;
    unsigned long long value = 0;
    for (char digit : name) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + static_cast<unsigned int>(digit - '0');
    }
    // "4294967296" has only ten digits but is one past the largest 32-bit value, so it fails here
    // and id stays unchanged.
    if (value > 0xFFFFFFFFull)
        return false;
    id = static_cast<unsigned int>(value);
    return true;
}

} // namespace ns_zarn::ObjectJson
