// Reads property values by value type: which values hold a type, and reading them as it.
#pragma once

#include "VeltaneObjectProperty.h"

#include <type_traits>

namespace ns_zarn {

// Reads a value with the accessor of type T.
template <typename T>
T ReadPropertyValue(const VeltaneObjectProperty& property)
{
    if constexpr (std::is_same_v<T, Vector4>)
        return property.AsVector4();
    else if constexpr (std::is_same_v<T, Vector3>)
        return property.AsVector3();
    else if constexpr (std::is_same_v<T, Vector2>)
        return property.AsVector2();
    else if constexpr (std::is_same_v<T, bool>)
        return property.AsBool();
    else if constexpr (std::is_same_v<T, std::string>)
        return property.AsString();
    else if constexpr (std::is_same_v<T, unsigned int>)
        return property.AsUint32();
    else if constexpr (std::is_same_v<T, int>)
        return property.AsInt32();
    else
        return property.AsReal();
}

// True when a single value holds a value that type T reads faithfully: integers
// for int and unsigned int (object ids included), and the matching type otherwise.
template <typename T>
bool HoldsValueOfType(const VeltaneObjectProperty& property)
{
    if constexpr (std::is_same_v<T, Vector4>)
        return property.IsVector4();
    else if constexpr (std::is_same_v<T, Vector3>)
        return property.IsVector3();
    else if constexpr (std::is_same_v<T, Vector2>)
        return property.IsVector2();
    else if constexpr (std::is_same_v<T, bool>)
        return property.IsBool();
    else if constexpr (std::is_same_v<T, std::string>)
        return property.IsString();
    else if constexpr (std::is_same_v<T, float>)
        return property.IsReal();
    else
        return property.IsInt32() || property.IsUint32() || property.IsObject();
}

} // namespace ns_zarn
