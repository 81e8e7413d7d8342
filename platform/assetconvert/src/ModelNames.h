// Names taken from a model file, made safe to show and to store.
#pragma once

#include <set>
#include <string>

namespace ns_zarn {

// The longest name kept, in bytes.
inline constexpr size_t MODEL_NAME_LIMIT = 100;

// The text as a name: valid UTF-8 only, without control characters, trimmed, at
// most MODEL_NAME_LIMIT bytes (cut between characters); empty when nothing is left.
std::string CleanName(const std::string& text);

// The name, or the name followed by " 2", " 3", ... when it is taken; the answer
// joins the taken names.
std::string UniqueName(const std::string& name, std::set<std::string>& taken);

} // namespace ns_zarn
