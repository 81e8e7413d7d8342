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

// The range a 32-bit number read from a script must lie in.
enum class NumberRange {
    // From -2^31 to 2^32 - 1: ids come back to scripts as signed 32-bit numbers, so a
    // negative one is the id of the same 32 bits (-1 the null object id).
    SIGNED_OR_UNSIGNED,
    // From 0 to 2^32 - 1.
    UNSIGNED,
};

// A plain value whose number is an integer in the range, as its 32 bits; false for
// anything else (NaN, a fraction, a number beyond 32 bits, undefined, an object).
bool ReadNumber32(Value value, NumberRange range, unsigned int& out);

// A vector: an object (an array or one like it) whose components, its elements 0 to
// n - 1, are plain or missing (NaN).
bool ReadVector(Value value, Vector2& out);
bool ReadVector(Value value, Vector3& out);
bool ReadVector(Value value, Vector4& out);

// The array readers append one value per element of an array and give ALL_FIT, or
// the index of the first element that is not of the shape or cannot be read (its
// getter throws), appending nothing of it or after it. An array longer than
// MAX_SCRIPT_ARRAY_LENGTH is read as its first MAX_SCRIPT_ARRAY_LENGTH elements
// (logged). They read arrays only: the caller tells an array from other values.
constexpr uint32_t ALL_FIT = 0xFFFFFFFFu;
// Plain elements, by the number conversion of the type (ToInt32, ToUint32, float)
// or ToBoolean.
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
