// Reading the arguments of a script function call.
#pragma once

#include "VeltaneJSDataAdapter.h"
#include "VeltaneJsInterface.h"

namespace ns_zarn {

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
