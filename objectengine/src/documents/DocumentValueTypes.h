// Calls a visitor with the value type through which a type code's values are read and written.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <string>

namespace ns_zarn {

template <typename T>
struct DocumentValueTag {
    using Type = T;
};

// Calls visit(DocumentValueTag<T>(), isArray) with the value type T through
// which the objects' typed operations read and write values of a type code
// (object ids as unsigned int). False, without a call, for a code that is no type.
template <typename VISIT>
bool VisitDocumentValueType(unsigned int type, VISIT&& visit)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_OBJECT:
        visit(DocumentValueTag<unsigned int>(), false);
        return true;
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_UINT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        visit(DocumentValueTag<unsigned int>(), true);
        return true;
    case PROPERTY_TYPE_INT:
        visit(DocumentValueTag<int>(), false);
        return true;
    case PROPERTY_TYPE_INT_ARRAY:
        visit(DocumentValueTag<int>(), true);
        return true;
    case PROPERTY_TYPE_REAL:
        visit(DocumentValueTag<float>(), false);
        return true;
    case PROPERTY_TYPE_REAL_ARRAY:
        visit(DocumentValueTag<float>(), true);
        return true;
    case PROPERTY_TYPE_STRING:
        visit(DocumentValueTag<std::string>(), false);
        return true;
    case PROPERTY_TYPE_STRING_ARRAY:
        visit(DocumentValueTag<std::string>(), true);
        return true;
    case PROPERTY_TYPE_BOOL:
        visit(DocumentValueTag<bool>(), false);
        return true;
    case PROPERTY_TYPE_BOOL_ARRAY:
        visit(DocumentValueTag<bool>(), true);
        return true;
    case PROPERTY_TYPE_VECTOR2:
        visit(DocumentValueTag<Vector2>(), false);
        return true;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        visit(DocumentValueTag<Vector2>(), true);
        return true;
    case PROPERTY_TYPE_VECTOR3:
        visit(DocumentValueTag<Vector3>(), false);
        return true;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        visit(DocumentValueTag<Vector3>(), true);
        return true;
    case PROPERTY_TYPE_VECTOR4:
        visit(DocumentValueTag<Vector4>(), false);
        return true;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        visit(DocumentValueTag<Vector4>(), true);
        return true;
    default:
        return false;
    }
}

// Object-id types, whose null id is written as null.
inline bool IsSingleObjectType(unsigned int type)
{
    return type == PROPERTY_TYPE_ANY_OBJECT || type == PROPERTY_TYPE_OBJECT;
}

inline bool IsObjectArrayType(unsigned int type)
{
    return type == PROPERTY_TYPE_ANY_OBJECT_ARRAY || type == PROPERTY_TYPE_OBJECT_ARRAY;
}

inline bool IsObjectType(unsigned int type)
{
    return IsSingleObjectType(type) || IsObjectArrayType(type);
}

} // namespace ns_zarn
