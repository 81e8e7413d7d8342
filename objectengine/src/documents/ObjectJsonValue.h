#pragma once

#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <json/value.h>

#include <string>

namespace ns_zarn::ObjectJson {

// The logger of the object engine's document code.
inline const char* const LOGGER = "ObjectEngine";

// The member key of an object; a shared null value when value is no object or
// has no such member. Never throws, whatever value holds.
const Json::Value& Member(const Json::Value& value, const std::string& key);

// Where a changed member goes: &parent[key], created as null when missing. Null
// when parent holds neither an object nor null (JsonCpp would throw).
Json::Value* MemberToWrite(Json::Value& parent, const std::string& key);

// The member key of an object that has it; null otherwise. Creates nothing.
Json::Value* ExistingMember(Json::Value& parent, const std::string& key);

// Guarded conversions: false, with out unchanged, when JsonCpp would throw or the
// value does not fit. Null converts as JsonCpp converts it (0, "", false).
bool Read(const Json::Value& value, unsigned int& out);
bool Read(const Json::Value& value, int& out);
bool Read(const Json::Value& value, float& out);
bool Read(const Json::Value& value, bool& out);
bool Read(const Json::Value& value, std::string& out);
// An array [x, y(, z(, w))]; missing components read as 0.
bool Read(const Json::Value& value, Vector2& out);
bool Read(const Json::Value& value, Vector3& out);
bool Read(const Json::Value& value, Vector4& out);

Json::Value ToJson(unsigned int value);
Json::Value ToJson(int value);
Json::Value ToJson(float value);
Json::Value ToJson(bool value);
Json::Value ToJson(const std::string& value);
Json::Value ToJson(const Vector2& value);
Json::Value ToJson(const Vector3& value);
Json::Value ToJson(const Vector4& value);

// Member names of object and property ids: plain unsigned decimal numbers.
std::string IdName(unsigned int id);
// A member name read back as an id: digits only, within 32 bits.
bool ParseIdName(const std::string& name, unsigned int& id);

} // namespace ns_zarn::ObjectJson
