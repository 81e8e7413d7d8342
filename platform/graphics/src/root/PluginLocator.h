// Finds the library's own plug-ins beside the program or in its library folder.
#pragma once

#include <string>

namespace ns_zarn {

// Where one of the library's own plug-ins (by file name, e.g. "libShaderSynth.so")
// lies: beside the program or in the library folder next to the program's folder.
// Empty when it is in neither.
std::string FindPluginLibrary(const std::string& fileName);

} // namespace ns_zarn
