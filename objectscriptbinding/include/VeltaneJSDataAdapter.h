// Conversions between script values of V8 and the value types of the object engine.
#pragma once

#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <v8.h>

#include <string>
#include <vector>

namespace ns_zarn {

class VeltaneObjectProperty;

// The empty tag that ends the parameter list of every conversion and writer; it
// carries nothing and nothing reads it.
struct NULL_FUNCTION_EXTRA_ARGS {};

// Static conversions, run on the thread of the script context that calls them,
// with that context entered. Script to engine: numbers follow ToInt32, ToUint32,
// ToNumber, ToBoolean and ToString; a conversion that throws (a valueOf that
// throws, a Symbol) gives 0, NaN, false or the empty text, and in a number, boolean
// or vector array the element that throws and those after it read as zero. A value
// that is not an object reads as an object without elements (vector components
// NaN), one that is not an array as an array of length 0, and an array longer than
// MAX_SCRIPT_ARRAY_LENGTH as its first MAX_SCRIPT_ARRAY_LENGTH elements (logged).
// Number, boolean and vector arrays are read by a small function of the binding's
// own compiled in the context, which is much faster than one V8 call per element.
// Engine to script: unsigned values come back as the signed 32-bit integer of the
// same bits.
class VeltaneJSDataAdapter {
public:
    using Value = v8::Local<v8::Value>;
    using Extra = NULL_FUNCTION_EXTRA_ARGS;

    // Elements read from one script array at most, and the highest array index a
    // script may pad an array up to, plus one.
    static constexpr unsigned int MAX_SCRIPT_ARRAY_LENGTH = 1u << 20;

    static int ConvertToInt32(Value value, const Extra& = Extra());
    static unsigned int ConvertToUint32(Value value, const Extra& = Extra());
    // null gives the null object id; anything else ToUint32 (undefined gives 0).
    static unsigned int ConvertToObjectId(Value value, const Extra& = Extra());
    static bool ConvertToBoolean(Value value, const Extra& = Extra());
    // out is replaced by the UTF-8 text up to its first NUL character.
    static std::string& ConvertToString(Value value, std::string& out, const Extra& = Extra());
    static float ConvertToReal(Value value, const Extra& = Extra());
    static Vector2& ConvertToVector2(Value value, Vector2& out, const Extra& = Extra());
    static Vector3& ConvertToVector3(Value value, Vector3& out, const Extra& = Extra());
    static Vector4& ConvertToVector4(Value value, Vector4& out, const Extra& = Extra());

    // The array conversions append to out, one converted value per element.
    static std::vector<int>& ConvertToInt32Array(Value value, std::vector<int>& out, const Extra& = Extra());
    // With asObjectIds a null element appends the null object id.
    static std::vector<unsigned int>& ConvertToUint32Array(Value value, std::vector<unsigned int>& out,
                                                           bool asObjectIds, const Extra& = Extra());
    static std::vector<bool>& ConvertToBoolArray(Value value, std::vector<bool>& out, const Extra& = Extra());
    static std::vector<float>& ConvertToRealArray(Value value, std::vector<float>& out, const Extra& = Extra());
    static std::vector<std::string>& ConvertToStringArray(Value value, std::vector<std::string>& out,
                                                          const Extra& = Extra());
    static std::vector<Vector2>& ConvertToVector2Array(Value value, std::vector<Vector2>& out, const Extra& = Extra());
    static std::vector<Vector3>& ConvertToVector3Array(Value value, std::vector<Vector3>& out, const Extra& = Extra());
    static std::vector<Vector4>& ConvertToVector4Array(Value value, std::vector<Vector4>& out, const Extra& = Extra());

    static Value ConvertInt32(int value, const Extra& = Extra());
    static Value ConvertUint32(unsigned int value, const Extra& = Extra());
    static Value ConvertReal(float value, const Extra& = Extra());
    static Value ConvertBoolean(bool value, const Extra& = Extra());
    static Value ConvertString(const std::string& value, const Extra& = Extra());
    static Value ConvertVector2(const Vector2& value, const Extra& = Extra());
    static Value ConvertVector3(const Vector3& value, const Extra& = Extra());
    static Value ConvertVector4(const Vector4& value, const Extra& = Extra());
    // null for the null object id, else the id as ConvertUint32 gives it.
    static Value ConvertObjectId(const VeltaneObjectProperty& property, const Extra& = Extra());

    // The array conversions make a new Array with one value per element of an array
    // property of the matching type, in element order.
    static Value ConvertInt32Array(const VeltaneObjectProperty& property, const Extra& = Extra());
    // With asObjectIds an element holding the null object id gives null.
    static Value ConvertUint32Array(const VeltaneObjectProperty& property, bool asObjectIds, const Extra& = Extra());
    static Value ConvertBoolArray(const VeltaneObjectProperty& property, const Extra& = Extra());
    static Value ConvertRealArray(const VeltaneObjectProperty& property, const Extra& = Extra());
    static Value ConvertStringArray(const VeltaneObjectProperty& property, const Extra& = Extra());
    static Value ConvertVector2Array(const VeltaneObjectProperty& property, const Extra& = Extra());
    static Value ConvertVector3Array(const VeltaneObjectProperty& property, const Extra& = Extra());
    static Value ConvertVector4Array(const VeltaneObjectProperty& property, const Extra& = Extra());

    // The length of an array; 0 for any other value.
    static unsigned int GetArraySize(Value value, const Extra& = Extra());
    static bool IsArray(Value value, const Extra& = Extra());
    // null only; undefined is not null.
    static bool IsNull(Value value, const Extra& = Extra());
    // A string primitive.
    static bool IsString(Value value, const Extra& = Extra());
    // An array with at least one element whose first element is an array.
    static bool IsArrayArray(Value value, const Extra& = Extra());
    // An array with at least one element whose first element is a string.
    static bool IsArrayString(Value value, const Extra& = Extra());
};

} // namespace ns_zarn
