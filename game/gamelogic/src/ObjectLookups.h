// Looking game-design objects up for the handlers: every step may find nothing.
#pragma once

#include "IObject.h"

#include <cstdint>

namespace ns_zarn {

// The object with the id; null when there is none (or no object engine).
IObject* FindObject(uint32_t id);
// The object that a property of the holder refers to; null when the holder lacks
// the property or it refers to nothing.
IObject* ReferencedObject(const IObject& holder, uint32_t property);

inline ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

} // namespace ns_zarn
