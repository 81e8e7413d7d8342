// Finds the library's own plug-ins beside the running program.
#pragma once

#include <string>

namespace ns_zarn {

// Where one of the library's own plug-ins (by file name, e.g. "libShaderSynth.so")
// lies: beside the program, the one place a program folder, a copy of it and a
// packed game all carry it. Never the working folder or a path from the environment.
// Empty, with "The <kind> plug-in <file> is not beside the program" logged, when it
// is not there.
std::string FindPluginLibrary(const std::string& fileName, const char* kind);

} // namespace ns_zarn
