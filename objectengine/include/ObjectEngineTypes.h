// The object engine's value type codes, ids and capacities.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

class Vector2;
class Vector3;
class Vector4;

// Value type codes of property values. Odd codes are single values; each even
// code is the array of the single type one below it. Only the low 8 bits count.
enum ENUM_VELTANE_OBJECT_PROPERTY_TYPE : uint8_t {
    PROPERTY_TYPE_ANY_OBJECT = 11,
    PROPERTY_TYPE_ANY_OBJECT_ARRAY = 12,
    PROPERTY_TYPE_INT = 13,
    PROPERTY_TYPE_INT_ARRAY = 14,
    PROPERTY_TYPE_UINT = 15,
    PROPERTY_TYPE_UINT_ARRAY = 16,
    PROPERTY_TYPE_REAL = 17,
    PROPERTY_TYPE_REAL_ARRAY = 18,
    PROPERTY_TYPE_STRING = 19,
    PROPERTY_TYPE_STRING_ARRAY = 20,
    PROPERTY_TYPE_BOOL = 21,
    PROPERTY_TYPE_BOOL_ARRAY = 22,
    PROPERTY_TYPE_OBJECT = 23,
    PROPERTY_TYPE_OBJECT_ARRAY = 24,
    PROPERTY_TYPE_VECTOR2 = 25,
    PROPERTY_TYPE_VECTOR2_ARRAY = 26,
    PROPERTY_TYPE_VECTOR3 = 27,
    PROPERTY_TYPE_VECTOR3_ARRAY = 28,
    PROPERTY_TYPE_VECTOR4 = 29,
    PROPERTY_TYPE_VECTOR4_ARRAY = 30,
};

inline bool IsPropertyTypeCode(unsigned int type)
{
    const uint8_t code = static_cast<uint8_t>(type);
    return code >= PROPERTY_TYPE_ANY_OBJECT && code <= PROPERTY_TYPE_VECTOR4_ARRAY;
}

// Property ids, class ids and parties are distinct types so that the typed
// overloads taking a plain unsigned int stay apart from them.
enum ENUM_OBJECT_PROPERTY : uint32_t {};
enum ENUM_OBJECT_CLASS : uint32_t {};
enum ENUM_OBJECT_PARTY : uint8_t {
    OBJECT_PARTY_NONE = 0,
    OBJECT_PARTY_GAME = 1,
    OBJECT_PARTY_WORLD_EDITOR = 2,
};

// The null object id; also "none" for every other 32-bit id of the engine.
constexpr uint32_t NULL_OBJECT_ID = 0xFFFFFFFFu;

// Object ids (class ids included: a default object carries its class id) and
// property ids run below these. Every layer that stores by id holds exactly
// this range, and the layers that hand ids in refuse the rest.
constexpr uint32_t OBJECT_ID_CAPACITY = 128u * 128u * 128u;
constexpr uint32_t PROPERTY_ID_CAPACITY = 128u * 128u * 128u;

} // namespace ns_zarn
