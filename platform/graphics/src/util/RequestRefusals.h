// Requests the library refuses each time they come, logged once each.
#pragma once

#include <string>

namespace ns_zarn {

// The most different refusals of requests logged; past them one line says that later
// ones are not.
inline constexpr int MAX_LOGGED_REQUEST_REFUSALS = 100;

// Logs line as an error of the graphics logger the first time it comes. A game's
// script that repeats a refused request every frame (a loop mode there is none of, a
// 2D effect of a resource that is none) would otherwise write a line each time.
void LogRequestRefusal(const std::string& line);

} // namespace ns_zarn
