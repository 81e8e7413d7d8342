// VisitPropertyType: the one switch over the value type codes; readers and writers by type are templates on its tags.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace ns_zarn {

namespace property_type_detail {

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE SINGLE>
auto ValueOf()
{
    if constexpr (SINGLE == PROPERTY_TYPE_INT)
        return int();
    else if constexpr (SINGLE == PROPERTY_TYPE_REAL)
        return float();
    else if constexpr (SINGLE == PROPERTY_TYPE_STRING)
        return std::string();
    else if constexpr (SINGLE == PROPERTY_TYPE_BOOL)
        return bool();
    else if constexpr (SINGLE == PROPERTY_TYPE_VECTOR2)
        return Vector2();
    else if constexpr (SINGLE == PROPERTY_TYPE_VECTOR3)
        return Vector3();
    else if constexpr (SINGLE == PROPERTY_TYPE_VECTOR4)
        return Vector4();
    else // Uint and the object references
        return static_cast<unsigned int>(0);
}

} // namespace property_type_detail

// A value type code known at compile time, with what reading and writing its
// values needs to know.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE TYPE>
struct PropertyTypeTag {
    static constexpr ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE = TYPE;
    static constexpr bool IS_ARRAY = TYPE % 2 == 0;
    // The single type of one element; a single type is its own.
    static constexpr ENUM_VELTANE_OBJECT_PROPERTY_TYPE SINGLE =
        IS_ARRAY ? static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(TYPE - 1) : TYPE;
    // Object and AnyObject values are object ids; their null is NULL_OBJECT_ID.
    static constexpr bool HOLDS_OBJECT_IDS = SINGLE == PROPERTY_TYPE_OBJECT || SINGLE == PROPERTY_TYPE_ANY_OBJECT;
    // Vector2, Vector3 and Vector4 values: each one value is itself a list of components.
    static constexpr bool IS_VECTOR =
        SINGLE == PROPERTY_TYPE_VECTOR2 || SINGLE == PROPERTY_TYPE_VECTOR3 || SINGLE == PROPERTY_TYPE_VECTOR4;
    // The engine type of one value (of one element of an array) in the objects'
    // typed operations: unsigned int for ids, std::string for texts.
    using ValueType = decltype(property_type_detail::ValueOf<SINGLE>());
};

// What a visitor is given for a code that names no value type.
struct NoPropertyType {};

template <typename TAG>
constexpr bool IsPropertyTypeTag = !std::is_same_v<std::decay_t<TAG>, NoPropertyType>;

namespace property_type_detail {
template <typename TAG>
struct ValueTypeOfTag {
    using Type = typename TAG::ValueType;
};
template <>
struct ValueTypeOfTag<NoPropertyType> {
    using Type = void;
};
} // namespace property_type_detail

// The ValueType of a tag; void for NoPropertyType.
template <typename TAG>
using ValueTypeOf = typename property_type_detail::ValueTypeOfTag<std::decay_t<TAG>>::Type;

// Calls visitor(PropertyTypeTag<code>()) for the type code in the low 8 bits of
// type, or visitor(NoPropertyType()) when they name no type, and returns what the
// visitor returns. Every call of the visitor must return the same type.
template <typename VISITOR>
decltype(auto) VisitPropertyType(unsigned int type, VISITOR&& visitor)
{
    switch (static_cast<uint8_t>(type)) {
    case PROPERTY_TYPE_ANY_OBJECT:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_ANY_OBJECT>());
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_ANY_OBJECT_ARRAY>());
    case PROPERTY_TYPE_INT:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_INT>());
    case PROPERTY_TYPE_INT_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_INT_ARRAY>());
    case PROPERTY_TYPE_UINT:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_UINT>());
    case PROPERTY_TYPE_UINT_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_UINT_ARRAY>());
    case PROPERTY_TYPE_REAL:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_REAL>());
    case PROPERTY_TYPE_REAL_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_REAL_ARRAY>());
    case PROPERTY_TYPE_STRING:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_STRING>());
    case PROPERTY_TYPE_STRING_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_STRING_ARRAY>());
    case PROPERTY_TYPE_BOOL:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_BOOL>());
    case PROPERTY_TYPE_BOOL_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_BOOL_ARRAY>());
    case PROPERTY_TYPE_OBJECT:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_OBJECT>());
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_OBJECT_ARRAY>());
    case PROPERTY_TYPE_VECTOR2:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR2>());
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR2_ARRAY>());
    case PROPERTY_TYPE_VECTOR3:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR3>());
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR3_ARRAY>());
    case PROPERTY_TYPE_VECTOR4:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR4>());
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        return visitor(PropertyTypeTag<PROPERTY_TYPE_VECTOR4_ARRAY>());
    default:
        return visitor(NoPropertyType());
    }
}

// Whether the code in the low 8 bits of type names an array type.
inline bool IsArrayType(unsigned int type)
{
    return VisitPropertyType(type, [](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            return Type::IS_ARRAY;
        else
            return false;
    });
}

} // namespace ns_zarn
