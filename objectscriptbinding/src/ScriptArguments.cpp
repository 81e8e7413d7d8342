// The numbers script functions take: ids, settings, indices, classes and types in their ranges.
#include "ScriptArguments.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptValueShapes.h"

#include <string>

namespace ns_zarn {

namespace {

struct NumberKind {
    const char* name;
    script_shape::NumberRange range;
    const char* expected;
};

const char* const SIGNED_OR_UNSIGNED = "an integer from -2147483648 to 4294967295";
const char* const UNSIGNED = "an integer from 0 to 4294967295";

NumberKind KindOf(ScriptNumber number)
{
    switch (number) {
    case ScriptNumber::PROPERTY_ID:
        return {"property id", script_shape::NumberRange::SIGNED_OR_UNSIGNED, SIGNED_OR_UNSIGNED};
    case ScriptNumber::SETTING:
        return {"setting", script_shape::NumberRange::SIGNED_OR_UNSIGNED, SIGNED_OR_UNSIGNED};
    case ScriptNumber::INDEX:
        return {"index", script_shape::NumberRange::UNSIGNED, UNSIGNED};
    case ScriptNumber::CLASS_ID:
        return {"class id", script_shape::NumberRange::UNSIGNED, UNSIGNED};
    case ScriptNumber::VALUE_TYPE:
        return {"type", script_shape::NumberRange::UNSIGNED, UNSIGNED};
    default:
        return {"object id", script_shape::NumberRange::SIGNED_OR_UNSIGNED, SIGNED_OR_UNSIGNED};
    }
}

void RefuseNumber(VeltaneJSDataAdapter::Value value, const NumberKind& number, const std::string& where)
{
    LogValueRefused(where + " (" + number.name + ")", script_shape::Describe(value), number.expected);
}

} // namespace

bool ReadScriptNumber(VeltaneJSDataAdapter::Value value, ScriptNumber kind, const char* where, unsigned int& out)
{
    const NumberKind number = KindOf(kind);
    if (script_shape::ReadNumber32(value, number.range, out))
        return true;
    RefuseNumber(value, number, where);
    return false;
}

bool NumberArgumentsFit(const JsArguments& args, const ScriptNumber* kinds, int count)
{
    unsigned int read = 0;
    for (int i = 0; i < count && kinds[i] != ScriptNumber::NONE; ++i) {
        // Most numbers are small unsigned integers, which fit every kind.
        if (args[i]->IsUint32())
            continue;
        const NumberKind number = KindOf(kinds[i]);
        if (!script_shape::ReadNumber32(args[i], number.range, read)) {
            RefuseNumber(args[i], number, "argument " + std::to_string(i + 1));
            return false;
        }
    }
    return true;
}

} // namespace ns_zarn
