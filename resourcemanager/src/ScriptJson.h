#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace ns_zarn::ScriptJson {

// Reads an unsigned integer no larger than the limit without letting JsonCpp
// throw on values of another kind.
inline bool ReadUInt(const Json::Value& value, uint32_t limit, uint32_t& out)
{
    if (!value.isUInt())
        return false;
    const Json::UInt number = value.asUInt();
    if (number > limit)
        return false;
    out = number;
    return true;
}

// The member of an object (added as null when missing, as the script format
// expects); null when the parent is neither an object nor null.
inline Json::Value* Member(Json::Value& parent, const char* key)
{
    if (!parent.isObject() && !parent.isNull())
        return nullptr;
    return &parent[key];
}

// The member if present and not null, without adding anything.
inline Json::Value* ExistingMember(Json::Value& parent, const std::string& key)
{
    if (!parent.isObject() || !parent.isMember(key))
        return nullptr;
    Json::Value& member = parent[key];
    return member.isNull() ? nullptr : &member;
}

inline std::string Key(uint32_t id)
{
    return std::to_string(static_cast<int>(id));
}

} // namespace ns_zarn::ScriptJson
