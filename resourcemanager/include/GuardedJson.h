// Guarded access to the members of JSON values, shared by every library that reads or writes JSON documents.
#pragma once

#include <json/value.h>

#include <string>

// Json::Value::operator[] adds a null member even when the caller only reads, and
// throws when the parent is neither an object nor null. Read through Find or
// FindExisting, which never add anything; write through FindOrCreate, the one
// place where a missing member is added. None of them throws.
namespace ns_zarn::GuardedJson {

// Find, never create: the member key of an object; the shared null value when
// parent is no object or has no such member.
inline const Json::Value& Find(const Json::Value& parent, const std::string& key)
{
    if (!parent.isObject())
        return Json::Value::nullSingleton();
    const Json::Value* found = parent.find(key.data(), key.data() + key.size());
    return found != nullptr ? *found : Json::Value::nullSingleton();
}

// Find, never create, as a pointer: the member key of an object that has it (a
// null member too); nullptr otherwise. The second form allows changing it in place.
inline const Json::Value* FindExisting(const Json::Value& parent, const std::string& key)
{
    return parent.isObject() ? parent.find(key.data(), key.data() + key.size()) : nullptr;
}
inline Json::Value* FindExisting(Json::Value& parent, const std::string& key)
{
    if (!parent.isObject() || !parent.isMember(key))
        return nullptr;
    return &parent[key]; // present, so nothing is added
}

// Find or create for writing: the member key, added as null when missing (a null
// parent becomes an object). nullptr when parent holds another kind of value.
inline Json::Value* FindOrCreate(Json::Value& parent, const std::string& key)
{
    if (!parent.isObject() && !parent.isNull())
        return nullptr;
    return &parent[key];
}

} // namespace ns_zarn::GuardedJson
