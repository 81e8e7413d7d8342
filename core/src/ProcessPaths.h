#pragma once

#include <string>

namespace ns_zarn {

// The folder of the running program's executable (no trailing "/"), read from
// /proc/self/exe; empty when it cannot be read.
std::string ExecutableFolder();

// The current working folder; empty when it cannot be read.
std::string WorkingFolder();

} // namespace ns_zarn
