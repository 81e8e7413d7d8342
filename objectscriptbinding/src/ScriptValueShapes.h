// Script values read only when they are of the shape asked for: the checked
// counterparts of VeltaneJSDataAdapter's conversions, which convert anything.
#pragma once

#include "VeltaneJSDataAdapter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn::script_shape {

using Value = VeltaneJSDataAdapter::Value;

// A number, a string, a boolean or null: a value that converts to a number, a text
// or a boolean without running script code.
bool IsPlain(Value value);

// The value as a message shows it, without running script code: a number, a
// boolean, null or undefined as a script writes it, a string quoted (its start),
// anything else by its kind ("an array", "an object", ...).
std::string Describe(Value value);

// The numbers a script may give for each kind of number the binding reads: one rule
// for the arguments of every script function and for every number of a property value.
enum class NumberRange : uint8_t {
    // Integers from -2^31 to 2^32 - 1: ids come back to scripts as signed 32-bit
    // numbers, so a negative one is the id of the same 32 bits (-1 the null object id).
    SIGNED_OR_UNSIGNED,
    // Integers from 0 to 2^32 - 1.
    UNSIGNED,
    // The value of an Int property or element: a number from -2^31 to 2^31 - 1, its
    // fraction dropped.
    INT,
    // The value of a Uint property or element: a number from -2^31 to 2^32 - 1, its
    // fraction dropped, a negative one the value of the same 32 bits (scripts read
    // Uint values back as signed 32-bit numbers).
    UINT,
    // The value of a Real property or element and each component of a vector: a
    // number whose float is finite (from about -3.4e38 to 3.4e38).
    REAL,
};

// Whether the number lies in the range (NaN and the infinities lie in none).
bool InRange(double number, NumberRange range);
// What a number in the range is, for the messages that refuse one outside it.
const char* Expected(NumberRange range);

// A plain value whose number lies in the range (an integer one, or with its
// fraction dropped), as its 32 bits; false for anything else (NaN, a number beyond
// the range, undefined, an object). Not for REAL.
bool ReadNumber32(Value value, NumberRange range, unsigned int& out);

// A property's single value of the engine type, read from a plain value: a number
// in the range of the type (INT, UINT, REAL), or any plain value as a boolean.
// False for anything else.
bool ReadValue(Value value, int& out);
bool ReadValue(Value value, unsigned int& out);
bool ReadValue(Value value, float& out);
bool ReadValue(Value value, bool& out);

// A vector: an object (an array or one like it) whose components, its elements 0 to
// n - 1, are plain values whose numbers lie in the REAL range.
bool ReadVector(Value value, Vector2& out);
bool ReadVector(Value value, Vector3& out);
bool ReadVector(Value value, Vector4& out);

// The array readers append one value per element of an array and give ALL_FIT, or
// the index of the first element that is not of the shape or cannot be read (its
// getter throws), appending nothing then. An array longer than
// MAX_SCRIPT_ARRAY_LENGTH is read as its first MAX_SCRIPT_ARRAY_LENGTH elements
// (logged). They read arrays only: the caller tells an array from other values.
constexpr uint32_t ALL_FIT = 0xFFFFFFFFu;
// Plain elements read as ReadValue reads a single value.
uint32_t ReadElements(Value array, std::vector<int>& out);
uint32_t ReadElements(Value array, std::vector<unsigned int>& out);
uint32_t ReadElements(Value array, std::vector<float>& out);
uint32_t ReadElements(Value array, std::vector<bool>& out);
// Plain elements as texts.
uint32_t ReadElements(Value array, std::vector<std::string>& out);
// Vectors.
uint32_t ReadElements(Value array, std::vector<Vector2>& out);
uint32_t ReadElements(Value array, std::vector<Vector3>& out);
uint32_t ReadElements(Value array, std::vector<Vector4>& out);
// 32-bit ids, each read as ReadNumber32 with SIGNED_OR_UNSIGNED; with objectIds a
// null element is the null object id.
uint32_t ReadIds(Value array, std::vector<unsigned int>& out, bool objectIds);

} // namespace ns_zarn::script_shape
