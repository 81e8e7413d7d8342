// Calls a visitor with the value type through which a type code's values are read and written.
#pragma once

#include "ObjectEngineTypes.h"
#include "VisitPropertyType.h"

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
    return VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            visit(DocumentValueTag<typename Type::ValueType>(), Type::IS_ARRAY);
            return true;
        } else {
            return false;
        }
    });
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
