// Keeping only the members whose "setting" is chosen.
#include "SettingsFilter.h"

#include "Console.h"
#include "StyledJsonText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ns_zarn {

namespace {

// None marks a "setting" of a kind that does not count (string, null, array or object) and is
// removed silently. OutOfRange marks a number beyond the signed 32-bit range, which is reported.
enum class SettingKind { None, InRange, OutOfRange };

SettingKind ReadSetting(const Json::Value& setting, int32_t& number)
{
    switch (setting.type()) {
    case Json::booleanValue:
        number = setting.asBool() ? 1 : 0;
        return SettingKind::InRange;
    case Json::intValue:
    case Json::uintValue:
        // isInt checks the signed 32-bit range, so 2147483648 or 18446744073709551615 is out of
        // range even though it was parsed as an integer.
        if (!setting.isInt())
            return SettingKind::OutOfRange;
        number = setting.asInt();
        return SettingKind::InRange;
    case Json::realValue: {
        // Truncation cuts toward zero: 1.9 gives 1, -0.5 gives 0 and -1.5 gives -1. 2147483647.5
        // gives 2147483647 and stays in range.
        const double whole = std::trunc(setting.asDouble());
        // The comparison is negated so that a NaN fails it too.
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
            return SettingKind::OutOfRange;
        number = static_cast<int32_t>(whole);
        return SettingKind::InRange;
    }
    default:
        return SettingKind::None;
    }
}

bool IsChosen(const std::string& name, const Json::Value& member, const std::vector<int32_t>& settings)
{
    // A null member is removed without any message.
    if (member.isNull())
        return false;
    if (!member.isObject()) {
        PrintText("Member " + QuotedJsonString(name) + " is not an object: removed.\n");
        return false;
    }
    static const char key[] = "setting";
    // The key is passed as a pointer range with an explicit length.
    const Json::Value* setting = member.find(key, key + sizeof(key) - 1);
    if (!setting)
        return false;
    int32_t number = 0;
    switch (ReadSetting(*setting, number)) {
    case SettingKind::InRange:
        // A linear search, so duplicates in the list change nothing.
        return std::find(settings.begin(), settings.end(), number) != settings.end();
    case SettingKind::OutOfRange:
        PrintText("Member " + QuotedJsonString(name) + " has a \"setting\" outside the 32-bit range: removed.\n");
        return false;
    case SettingKind::None:
        break;
    }
    return false;
}

} // namespace

void KeepChosenSettings(Json::Value& root, const std::vector<int32_t>& settings)
{
    if (!root.isObject())
        return;
    // Names are collected first and removed only after the loop, so the iteration never runs over
    // a member that has just been removed.
    std::vector<std::string> removed;
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The name is copied because removeMember needs it after the iteration.
        const std::string name = it.name();
        if (!IsChosen(name, *it, settings))
            removed.push_back(name);
    }
    for (const std::string& name : removed)
        root.removeMember(name);
}

} // namespace ns_zarn
