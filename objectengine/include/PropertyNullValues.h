// NullValueOf and PaddingValueOf: the null values of the value types among the per-type null values a property writer
// keeps.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <string>
#include <type_traits>

namespace ns_zarn {

// The null value of the engine value type T among the static null values of
// WRITERS (JS_INT32_NULL_VALUE, JS_UINT32_NULL_VALUE, JS_REAL_NULL_VALUE,
// JS_STRING_NULL_VALUE, JS_BOOL_NULL_VALUE, JS_VECTOR2_NULL_VALUE to
// JS_VECTOR4_NULL_VALUE), with which the writers pad arrays. Object ids have no
// null value of their own: theirs is NULL_OBJECT_ID.
template <typename WRITERS, typename T>
T& NullValueOf()
{
    if constexpr (std::is_same_v<T, int>)
        return WRITERS::JS_INT32_NULL_VALUE;
    else if constexpr (std::is_same_v<T, unsigned int>)
        return WRITERS::JS_UINT32_NULL_VALUE;
    else if constexpr (std::is_same_v<T, float>)
        return WRITERS::JS_REAL_NULL_VALUE;
    else if constexpr (std::is_same_v<T, std::string>)
        return WRITERS::JS_STRING_NULL_VALUE;
    else if constexpr (std::is_same_v<T, bool>)
        return WRITERS::JS_BOOL_NULL_VALUE;
    else if constexpr (std::is_same_v<T, Vector2>)
        return WRITERS::JS_VECTOR2_NULL_VALUE;
    else if constexpr (std::is_same_v<T, Vector3>)
        return WRITERS::JS_VECTOR3_NULL_VALUE;
    else
        return WRITERS::JS_VECTOR4_NULL_VALUE;
}

// The value an array of the type TAG (a PropertyTypeTag) is padded with: the null
// object id for object ids, otherwise the null value of its value type among
// WRITERS' null values.
template <typename WRITERS, typename TAG>
typename TAG::ValueType PaddingValueOf()
{
    if constexpr (TAG::HOLDS_OBJECT_IDS)
        return NULL_OBJECT_ID;
    else
        return NullValueOf<WRITERS, typename TAG::ValueType>();
}

} // namespace ns_zarn
