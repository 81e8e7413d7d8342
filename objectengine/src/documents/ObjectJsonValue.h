// Guarded conversions between JSON values and the object engine's value types.
#pragma once

#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <json/value.h>

#include <string>

namespace ns_zarn::ObjectJson {

// Guarded conversions: false, with out unchanged, when JsonCpp would throw or the
// value does not fit (a real number too large for a float included). Null converts as
// JsonCpp converts it (0, "", false).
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
