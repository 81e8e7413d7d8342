// Reading the arguments of a script function call.
#pragma once

#include "VeltaneJSDataAdapter.h"
#include "VeltaneJsInterface.h"

#include <cstdint>

namespace ns_zarn {

// The name of the script function running on this thread ("__setProperty"), or "a
// script function" outside one; messages about its arguments start with it.
const char* RunningScriptFunction();

// What a number a script function takes is: it names the number in a refusal and
// sets the range the number must lie in.
enum class ScriptNumber : uint8_t {
    NONE, // no number (ends a function's list of number arguments)
    OBJECT_ID,
    PROPERTY_ID,
    SETTING,
    INDEX,
    CLASS_ID,
    VALUE_TYPE,
};

// Reads value as a number of the kind: an integer of its range (ids and settings
// from -2147483648, the signed form scripts read them back in, indices, classes and
// value types from 0; all up to 4294967295), given as a plain value (a number, a numeric
// string, a boolean or null), as its 32 bits. Anything else (NaN, a fraction, a
// number beyond 32 bits, undefined, an object) is refused: logged with where it was
// given ("argument 1", "key 2 of argument 1") and false.
bool ReadScriptNumber(VeltaneJSDataAdapter::Value value, ScriptNumber kind, const char* where, unsigned int& out);

// Whether the leading arguments of a call are numbers of the kinds given (up to
// count, or to the first NONE); the first one that is not is refused as
// ReadScriptNumber refuses it.
bool NumberArgumentsFit(const JsArguments& args, const ScriptNumber* kinds, int count);

// Argument i read with ToUint32 (a missing argument is undefined, so 0).
inline unsigned int UintArgument(const JsArguments& args, int i)
{
    return VeltaneJSDataAdapter::ConvertToUint32(args[i]);
}

inline ENUM_OBJECT_PROPERTY PropertyArgument(const JsArguments& args, int i)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(UintArgument(args, i));
}

// An unsigned value as a script reads it: the signed number of the same 32 bits.
inline VeltaneJSDataAdapter::Value ScriptUint32(v8::Isolate* isolate, unsigned int value)
{
    return v8::Integer::New(isolate, static_cast<int32_t>(value));
}

inline VeltaneJSDataAdapter::Value Undefined(const JsArguments& args)
{
    return v8::Undefined(args.GetIsolate());
}

} // namespace ns_zarn
