// The conversion of a property value to an outside value (a page's, a script's): the
// value's type picks the maker, the outside side makes the value.
#pragma once

#include "VeltaneObjectProperty.h"
#include "VisitPropertyType.h"

#include <string>
#include <type_traits>

namespace ns_zarn {

// MAKERS is a class of static functions that make outside values of the type
// MAKERS::Value (or of a type that converts to it):
//   ConvertObjectId(value)              an Object or AnyObject value
//   ConvertInt32(int), ConvertReal(float), ConvertBoolean(bool)
//   ConvertUint32(unsigned int)         a Uint value, and a String value as its string id
//   ConvertVector2, ConvertVector3, ConvertVector4 (the vector)
//   ConvertUint32Array(array, objectIds) Uint, String (string ids) and object id arrays,
//                                       objectIds set for the object ids
//   ConvertInt32Array, ConvertRealArray, ConvertBoolArray,
//   ConvertVector2Array, ConvertVector3Array, ConvertVector4Array (the array)
// What a null object id becomes is the makers' choice. Everything here is a template
// the compiler sees through: no virtual call and no allocation of its own.

// One value of the single type CODE, or one element of an array of it.
template <typename MAKERS, ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
typename MAKERS::Value ConvertSingleValue(const VeltaneObjectProperty& value)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::HOLDS_OBJECT_IDS)
        return MAKERS::ConvertObjectId(value);
    else if constexpr (std::is_same_v<T, int>)
        return MAKERS::ConvertInt32(value.AsInt32());
    else if constexpr (std::is_same_v<T, unsigned int> || std::is_same_v<T, std::string>)
        return MAKERS::ConvertUint32(value.AsUint32());
    else if constexpr (std::is_same_v<T, float>)
        return MAKERS::ConvertReal(value.AsReal());
    else if constexpr (std::is_same_v<T, bool>)
        return MAKERS::ConvertBoolean(value.AsBool());
    else if constexpr (std::is_same_v<T, Vector2>)
        return MAKERS::ConvertVector2(value.AsVector2());
    else if constexpr (std::is_same_v<T, Vector3>)
        return MAKERS::ConvertVector3(value.AsVector3());
    else
        return MAKERS::ConvertVector4(value.AsVector4());
}

// A whole array of the array type CODE; texts give their string ids.
template <typename MAKERS, ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
typename MAKERS::Value ConvertArrayValue(const VeltaneObjectProperty& array)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (std::is_same_v<T, unsigned int> || std::is_same_v<T, std::string>)
        return MAKERS::ConvertUint32Array(array, Type::HOLDS_OBJECT_IDS);
    else if constexpr (std::is_same_v<T, int>)
        return MAKERS::ConvertInt32Array(array);
    else if constexpr (std::is_same_v<T, float>)
        return MAKERS::ConvertRealArray(array);
    else if constexpr (std::is_same_v<T, bool>)
        return MAKERS::ConvertBoolArray(array);
    else if constexpr (std::is_same_v<T, Vector2>)
        return MAKERS::ConvertVector2Array(array);
    else if constexpr (std::is_same_v<T, Vector3>)
        return MAKERS::ConvertVector3Array(array);
    else
        return MAKERS::ConvertVector4Array(array);
}

// A property's whole value by the type it holds; none() for a code that names no type.
template <typename MAKERS, typename NONE>
typename MAKERS::Value ConvertPropertyValue(const VeltaneObjectProperty& value, NONE&& none)
{
    return VisitPropertyType(value.GetPropertyType(), [&](auto tag) -> typename MAKERS::Value {
        using Type = decltype(tag);
        if constexpr (!IsPropertyTypeTag<Type>)
            return none();
        else if constexpr (Type::IS_ARRAY)
            return ConvertArrayValue<MAKERS, Type::CODE>(value);
        else
            return ConvertSingleValue<MAKERS, Type::CODE>(value);
    });
}

// One element of an array whose type is arrayType; none() when that is no array type.
template <typename MAKERS, typename NONE>
typename MAKERS::Value ConvertArrayElement(unsigned int arrayType, const VeltaneObjectProperty& element, NONE&& none)
{
    return VisitPropertyType(arrayType, [&](auto tag) -> typename MAKERS::Value {
        using Type = decltype(tag);
        if constexpr (!IsPropertyTypeTag<Type>)
            return none();
        else if constexpr (!Type::IS_ARRAY)
            return none();
        else
            return ConvertSingleValue<MAKERS, Type::SINGLE>(element);
    });
}

} // namespace ns_zarn
