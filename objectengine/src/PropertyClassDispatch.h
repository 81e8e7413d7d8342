// Calls a visitor with the value class of a type code.
#pragma once

#include "ArrayObjectProperties.h"

namespace ns_zarn {

template <typename C>
struct PropertyClassTag {
    using type = C;
};

// Calls visit with the tag of the value class of a type code (low 8 bits), or
// with the tag of void for a code that names no value class.
template <typename VISIT>
auto VisitPropertyClass(unsigned int type, VISIT&& visit)
{
    switch (static_cast<uint8_t>(type)) {
    case PROPERTY_TYPE_ANY_OBJECT:
        return visit(PropertyClassTag<AnyObjectObjectProperty>());
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
        return visit(PropertyClassTag<AnyObjectArrayProperty>());
    case PROPERTY_TYPE_INT:
        return visit(PropertyClassTag<IntObjectProperty>());
    case PROPERTY_TYPE_INT_ARRAY:
        return visit(PropertyClassTag<IntArrayProperty>());
    case PROPERTY_TYPE_UINT:
        return visit(PropertyClassTag<UintObjectProperty>());
    case PROPERTY_TYPE_UINT_ARRAY:
        return visit(PropertyClassTag<UintArrayProperty>());
    case PROPERTY_TYPE_REAL:
        return visit(PropertyClassTag<RealObjectProperty>());
    case PROPERTY_TYPE_REAL_ARRAY:
        return visit(PropertyClassTag<RealArrayProperty>());
    case PROPERTY_TYPE_STRING:
        return visit(PropertyClassTag<StringObjectProperty>());
    case PROPERTY_TYPE_STRING_ARRAY:
        return visit(PropertyClassTag<StringArrayProperty>());
    case PROPERTY_TYPE_BOOL:
        return visit(PropertyClassTag<BoolObjectProperty>());
    case PROPERTY_TYPE_BOOL_ARRAY:
        return visit(PropertyClassTag<BoolArrayProperty>());
    case PROPERTY_TYPE_OBJECT:
        return visit(PropertyClassTag<ObjectObjectProperty>());
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return visit(PropertyClassTag<ObjectArrayProperty>());
    case PROPERTY_TYPE_VECTOR2:
        return visit(PropertyClassTag<Vector2ObjectProperty>());
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        return visit(PropertyClassTag<Vector2ArrayProperty>());
    case PROPERTY_TYPE_VECTOR3:
        return visit(PropertyClassTag<Vector3ObjectProperty>());
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        return visit(PropertyClassTag<Vector3ArrayProperty>());
    case PROPERTY_TYPE_VECTOR4:
        return visit(PropertyClassTag<Vector4ObjectProperty>());
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        return visit(PropertyClassTag<Vector4ArrayProperty>());
    default:
        return visit(PropertyClassTag<void>());
    }
}

} // namespace ns_zarn
