// The numbers script functions take: ids, settings, indices, classes and types in their ranges.
#include "ScriptArguments.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptValueShapes.h"

#include <string>

namespace ns_zarn {

namespace {

// Pairs the name shown in a refusal with the range the number must lie in.
struct NumberKind {
    const char* name;
    script_shape::NumberRange range;
};

// The default gives OBJECT_ID its name and range, and also covers NONE.
NumberKind KindOf(ScriptNumber number)
{
    switch (number) {
    case ScriptNumber::PROPERTY_ID:
        return {"property id", script_shape::NumberRange::SIGNED_OR_UNSIGNED};
    case ScriptNumber::SETTING:
        return {"setting", script_shape::NumberRange::SIGNED_OR_UNSIGNED};
    case ScriptNumber::INDEX:
        return {"index", script_shape::NumberRange::UNSIGNED};
    case ScriptNumber::CLASS_ID:
        return {"class id", script_shape::NumberRange::UNSIGNED};
    case ScriptNumber::VALUE_TYPE:
        return {"type", script_shape::NumberRange::UNSIGNED};
    default:
        return {"object id", script_shape::NumberRange::SIGNED_OR_UNSIGNED};
    }
}

} // namespace

bool ReadScriptNumber(VeltaneJSDataAdapter::Value value, ScriptNumber kind, const char* where, unsigned int& out)
{
    const NumberKind number = KindOf(kind);
    if (script_shape::ReadNumber32(value, number.range, out))
        return true;
    // The message joins where and the kind, as in "argument 1 (object id)", and adds what the
    // range expects.
    LogValueRefused(std::string(where) + " (" + number.name + ")", value, script_shape::Expected(number.range));
    return false;
}

} // namespace ns_zarn
