// A script value read as a whole property value before any object changes, so that
// a function can read every value it is given first and refuse them all together.
#pragma once

#include "IObject.h"
#include "VeltaneJSDataAdapter.h"

#include <string>
#include <variant>
#include <vector>

namespace ns_zarn {

// What null gives an array property: the property present and empty.
struct EmptyArray {};

// One value of a single type (an object id, or a string id, is an unsigned int), or
// the elements of an array, or the empty array.
using PropertyValue =
    std::variant<EmptyArray, unsigned int, int, float, bool, std::string, Vector2, Vector3, Vector4,
                 std::vector<unsigned int>, std::vector<int>, std::vector<float>, std::vector<bool>,
                 std::vector<std::string>, std::vector<Vector2>, std::vector<Vector3>, std::vector<Vector4>>;

// Reads value by the engine's type of the property: an array type takes null or an
// array whose elements are of the type's shape, a single type one value of its shape.
// False when the engine defines no such property, or, with the refusal logged, when
// the value is not of that shape.
bool ReadPropertyValue(ENUM_OBJECT_PROPERTY property, VeltaneJSDataAdapter::Value value, PropertyValue& out);

// Writes what ReadPropertyValue read: a single value only where the object has the
// property, an array in place of the object's; nothing the object may not own.
void WritePropertyValue(IObject* object, ENUM_OBJECT_PROPERTY property, const PropertyValue& value);

} // namespace ns_zarn
