// Reading the arguments of a script function call.
#pragma once

#include "ObjectEngineTypes.h"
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

// The numbers a call's leading arguments give, read once, before the native runs,
// by the registration of the script functions; the natives take them from here.
class NumberArguments {
public:
    static constexpr int MAX = 3;

    // Reads argument i (below MAX) as a number of the kind; one that is not is
    // refused as ReadScriptNumber refuses it: false.
    bool Read(const JsArguments& args, int i, ScriptNumber kind)
    {
        const VeltaneJSDataAdapter::Value given = args[i];
        // Most numbers are small unsigned integers, which fit every kind.
        if (given->IsUint32()) {
            m_Numbers[i] = given.As<v8::Uint32>()->Value();
            return true;
        }
        return ReadScriptNumber(given, kind, ARGUMENT_NAMES[i], m_Numbers[i]);
    }

    unsigned int operator[](int i) const { return m_Numbers[i]; }
    ENUM_OBJECT_PROPERTY Property(int i) const { return static_cast<ENUM_OBJECT_PROPERTY>(m_Numbers[i]); }

private:
    static constexpr const char* ARGUMENT_NAMES[MAX] = {"argument 1", "argument 2", "argument 3"};

    unsigned int m_Numbers[MAX] = {};
};

// Argument i read with ToUint32 (a missing argument is undefined, so 0), for the
// natives that are not registered and check nothing.
inline unsigned int UintArgument(const JsArguments& args, int i)
{
    return VeltaneJSDataAdapter::ConvertToUint32(args[i]);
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
