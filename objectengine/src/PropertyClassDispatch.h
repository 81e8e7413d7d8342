// Calls a visitor with the value class of a type code.
#pragma once

#include "ArrayObjectProperties.h"
#include "VisitPropertyType.h"

namespace ns_zarn {

// Carries a value class as a type, so a generic lambda can get it back with typename
// decltype(tag)::type.
template <typename C>
struct PropertyClassTag {
    using type = C;
};

namespace property_class_detail {

// The tag of the value class of the type code CODE.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
auto ClassTagOf()
{
    // Maps each type code to its value class at compile time. The final else also takes any code
    // not listed, so only codes that VisitPropertyType accepts as property-type tags should reach
    // it.
    if constexpr (CODE == PROPERTY_TYPE_ANY_OBJECT)
        return PropertyClassTag<AnyObjectObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_ANY_OBJECT_ARRAY)
        return PropertyClassTag<AnyObjectArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_INT)
        return PropertyClassTag<IntObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_INT_ARRAY)
        return PropertyClassTag<IntArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_UINT)
        return PropertyClassTag<UintObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_UINT_ARRAY)
        return PropertyClassTag<UintArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_REAL)
        return PropertyClassTag<RealObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_REAL_ARRAY)
        return PropertyClassTag<RealArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_STRING)
        return PropertyClassTag<StringObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_STRING_ARRAY)
        return PropertyClassTag<StringArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_BOOL)
        return PropertyClassTag<BoolObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_BOOL_ARRAY)
        return PropertyClassTag<BoolArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_OBJECT)
        return PropertyClassTag<ObjectObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_OBJECT_ARRAY)
        return PropertyClassTag<ObjectArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR2)
        return PropertyClassTag<Vector2ObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR2_ARRAY)
        return PropertyClassTag<Vector2ArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR3)
        return PropertyClassTag<Vector3ObjectProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR3_ARRAY)
        return PropertyClassTag<Vector3ArrayProperty>();
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR4)
        return PropertyClassTag<Vector4ObjectProperty>();
    else
        return PropertyClassTag<Vector4ArrayProperty>();
}

} // namespace property_class_detail

// Calls visit with the tag of the value class of a type code (low 8 bits), or
// with the tag of void for a code that names no value class.
template <typename VISIT>
auto VisitPropertyClass(unsigned int type, VISIT&& visit)
{
    // The return type comes from visit, so every branch visit takes, including the void one, must
    // return the same type.
    return VisitPropertyType(type, [&visit](auto tag) {
        using Type = decltype(tag);
        // Type::CODE is a compile-time constant, so each code instantiates visit with exactly one
        // class tag.
        if constexpr (IsPropertyTypeTag<Type>)
            return visit(property_class_detail::ClassTagOf<Type::CODE>());
        else
            return visit(PropertyClassTag<void>());
    });
}

} // namespace ns_zarn
