// Where the running program lives: its executable's folder and file name.
#pragma once

#include <string>

namespace ns_zarn {

// The folder of the running program's executable (no trailing "/"), read from
// /proc/self/exe; empty when it cannot be read.
std::string ExecutableFolder();

// The file name of the running program's executable ("Lumora"); empty when it
// cannot be read.
std::string ExecutableName();

} // namespace ns_zarn
