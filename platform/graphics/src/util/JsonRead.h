// Typed reads of JSON members for the graphics library, through the guarded access.
#pragma once
// Reading JSON documents without ever adding members (Json::Value::operator[] adds
// what it does not find) and without JsonCpp's throws on values of another kind.

#include "GuardedJson.h"

#include <json/value.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace ns_zarn::json {

inline bool Read(const Json::Value& object, const char* key, bool& out)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isBool())
        return false;
    out = value.asBool();
    return true;
}

// A number as a float; one that is not finite as a float (JsonCpp reads numbers
// too large as infinite) is no number the library takes.
inline bool ReadFloat(const Json::Value& value, float& out)
{
    if (!value.isNumeric())
        return false;
    const double read = value.asDouble();
    if (!std::isfinite(read) || std::fabs(read) > FLT_MAX)
        return false;
    out = static_cast<float>(read);
    return true;
}

inline bool Read(const Json::Value& object, const char* key, float& out)
{
    return ReadFloat(GuardedJson::Find(object, key), out);
}

inline bool Read(const Json::Value& object, const char* key, int& out)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isInt())
        return false;
    out = value.asInt();
    return true;
}

inline bool Read(const Json::Value& object, const char* key, uint32_t& out)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isUInt())
        return false;
    out = value.asUInt();
    return true;
}

inline bool Read(const Json::Value& object, const char* key, std::string& out)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isString())
        return false;
    out = value.asString();
    return true;
}

// The array member, or an empty array when the value lacks one.
inline const Json::Value& ArrayOf(const Json::Value& object, const char* key)
{
    static const Json::Value EMPTY(Json::arrayValue);
    const Json::Value& value = GuardedJson::Find(object, key);
    return value.isArray() ? value : EMPTY;
}

// count numbers of an array member into out; false unless all are there (out may
// then be changed in part).
inline bool ReadFloats(const Json::Value& object, const char* key, float* out, unsigned count)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isArray() || value.size() != count)
        return false;
    for (unsigned i = 0; i < count; ++i)
        if (!ReadFloat(value[i], out[i]))
            return false;
    return true;
}

} // namespace ns_zarn::json
