// Typed reads of JSON members for the graphics library, through the guarded access.
#pragma once
// Reading JSON documents without ever adding members (Json::Value::operator[] adds
// what it does not find) and without JsonCpp's throws on values of another kind.

#include "GuardedJson.h"

#include <json/value.h>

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

inline bool Read(const Json::Value& object, const char* key, float& out)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isNumeric())
        return false;
    out = value.asFloat();
    return true;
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

// count numbers of an array member into out; false unless all are there.
inline bool ReadFloats(const Json::Value& object, const char* key, float* out, unsigned count)
{
    const Json::Value& value = GuardedJson::Find(object, key);
    if (!value.isArray() || value.size() != count)
        return false;
    for (unsigned i = 0; i < count; ++i) {
        const Json::Value& element = value[i];
        if (!element.isNumeric())
            return false;
        out[i] = element.asFloat();
    }
    return true;
}

} // namespace ns_zarn::json
