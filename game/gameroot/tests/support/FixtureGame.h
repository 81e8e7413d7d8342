// A small game in the editor's formats for the player's tests: design data with
// one saved object (the hero, setting 2, property 2 a counter), its resource
// script and the game's scripts as "text" resources.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ns_zarn::test {

inline constexpr uint32_t FIXTURE_HERO = 100001;
inline constexpr uint32_t FIXTURE_COUNTER = 2; // integer property of the hero

// Writes into folder: "json/" (0, 1, 3 and 4.json), "ResourceScript.script"
// declaring every script given (by resource id) under "scripts/<id>.js", and
// "Log/LogConfig.json" naming the player's loggers.
void WriteFixtureGame(const std::string& folder, const std::map<uint32_t, std::string>& scripts);

} // namespace ns_zarn::test
