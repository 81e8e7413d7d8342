// Keeping only the members whose "setting" is chosen.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <vector>

namespace ns_zarn {

// Removes from the root every member whose "setting" is not one of the chosen
// settings. A "setting" counts when it is an integer, a real (cut toward zero) or
// a boolean (true 1, false 0) within the signed 32-bit range; a member without one,
// with any other kind of "setting", or whose value is not an object is removed.
// Members that are neither objects nor null, and settings beyond 32 bits, are
// reported on the console. The root must be an object or null.
void KeepChosenSettings(Json::Value& root, const std::vector<int32_t>& settings);

} // namespace ns_zarn
