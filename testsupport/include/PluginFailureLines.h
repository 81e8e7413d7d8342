// Finding, in a program's output or log, the lines that tell of a graphics plug-in it did not load.
#pragma once

#include <string>

namespace ns_zarn::test {

// The lines of text (joined, each with its line break) saying that a plug-in of the
// graphics library is not beside the program or that no default shader writer is
// held: empty when the program loaded its plug-ins.
std::string PluginFailureLines(const std::string& text);

} // namespace ns_zarn::test
