// Reading a script value as any engine value type, for the writers' templates:
// ReadOne and ReadAll read only values of the property type's shape.
#pragma once

#include "ObjectEngineTypes.h"
#include "ObjectScriptBindingLog.h"
#include "ScriptValueShapes.h"
#include "VeltaneJSDataAdapter.h"
#include "VisitPropertyType.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ns_zarn::script_value {

using Value = VeltaneJSDataAdapter::Value;
using Adapter = VeltaneJSDataAdapter;

// The text of a plain value (a number as a script writes it).
inline std::string Text(Value value)
{
    std::string out;
    return Adapter::ConvertToString(value, out);
}

// Where a value read for a property comes from, named in the message that refuses
// it: what (the value for property, the null value for type) and its number.
struct ValuePlace {
    const char* what;
    unsigned int number;
    std::string Text() const { return std::string(what) + " " + std::to_string(number); }
};

// What one value (one element of an array) of the type CODE must be, for messages.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
const char* ExpectedValue()
{
    using Type = PropertyTypeTag<CODE>;
    if constexpr (Type::HOLDS_OBJECT_IDS)
        return "an object id or null";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_STRING)
        return "a text or a string id";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_BOOL)
        return "a boolean";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_VECTOR2)
        return "an array of 2 numbers from -3.4e38 to 3.4e38";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_VECTOR3)
        return "an array of 3 numbers from -3.4e38 to 3.4e38";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_VECTOR4)
        return "an array of 4 numbers from -3.4e38 to 3.4e38";
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_INT)
        return script_shape::Expected(script_shape::NumberRange::INT);
    else if constexpr (Type::SINGLE == PROPERTY_TYPE_UINT)
        return script_shape::Expected(script_shape::NumberRange::UINT);
    else
        return script_shape::Expected(script_shape::NumberRange::REAL);
}

// Logs that the value at place is not what it must be; false, for the readers below.
inline bool RefuseValue(const ValuePlace& place, Value value, const char* expected)
{
    LogValueRefused(place.Text(), value, expected);
    return false;
}

// Logs that element index of the array at place is not what it must be (or cannot be
// read); false.
inline bool RefuseElement(const ValuePlace& place, uint32_t index, const char* expected)
{
    LogElementRefused(place.Text(), index, expected);
    return false;
}

// Hands use one value of the property type CODE (one element for an array type)
// read from a script value of its shape: an object id (null gives the null object
// id) in 32 bits; for a String type the text of a string, or the string id of a
// plain value; a vector from an object's elements; otherwise a plain value read as
// script_shape::ReadValue reads it (a number in the range of the type). Anything
// else is refused, logged with place, and use is not called: false then.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
bool ReadOne(Value value, const ValuePlace& place, USE&& use)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::HOLDS_OBJECT_IDS) {
        unsigned int id = NULL_OBJECT_ID;
        if (!value->IsNull() && !script_shape::ReadNumber32(value, script_shape::NumberRange::SIGNED_OR_UNSIGNED, id))
            return RefuseValue(place, value, ExpectedValue<CODE>());
        use(id);
    } else if constexpr (std::is_same_v<T, std::string>) {
        unsigned int id = 0;
        if (value->IsString())
            use(Text(value));
        else if (script_shape::ReadNumber32(value, script_shape::NumberRange::SIGNED_OR_UNSIGNED, id))
            use(id);
        else
            return RefuseValue(place, value, ExpectedValue<CODE>());
    } else if constexpr (Type::IS_VECTOR) {
        T vector;
        if (!script_shape::ReadVector(value, vector))
            return RefuseValue(place, value, ExpectedValue<CODE>());
        use(vector);
    } else {
        T read{};
        if (!script_shape::ReadValue(value, read))
            return RefuseValue(place, value, ExpectedValue<CODE>());
        use(read);
    }
    return true;
}

// Hands use the text of a plain value (a number as a script writes it); anything
// else is refused, logged with place: false then.
template <typename USE>
bool ReadText(Value value, const ValuePlace& place, USE&& use)
{
    if (!script_shape::IsPlain(value))
        return RefuseValue(place, value, "a text");
    use(Text(value));
    return true;
}

// Hands use every element of a script array as values of the array type CODE, in
// one std::vector: object ids in 32 bits with null elements as the null object id;
// for a String array texts when the first element is a string and string ids
// otherwise. A value that is no array, or an element not of the shape ReadOne takes,
// is refused, logged with place, and use is not called: false then.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
bool ReadAll(Value value, const ValuePlace& place, USE&& use)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if (!value->IsArray())
        return RefuseValue(place, value, "an array");
    std::vector<T> values;
    uint32_t misfit = script_shape::ALL_FIT;
    if constexpr (Type::HOLDS_OBJECT_IDS) {
        misfit = script_shape::ReadIds(value, values, true);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (Adapter::IsArrayString(value)) {
            misfit = script_shape::ReadElements(value, values);
        } else {
            std::vector<unsigned int> ids;
            misfit = script_shape::ReadIds(value, ids, false);
            if (misfit == script_shape::ALL_FIT)
                use(ids);
            return misfit == script_shape::ALL_FIT || RefuseElement(place, misfit, ExpectedValue<CODE>());
        }
    } else {
        misfit = script_shape::ReadElements(value, values);
    }
    if (misfit != script_shape::ALL_FIT)
        return RefuseElement(place, misfit, ExpectedValue<CODE>());
    use(values);
    return true;
}

} // namespace ns_zarn::script_value
