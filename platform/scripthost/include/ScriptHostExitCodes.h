// The exit codes of a program the script host ends (VeltaneJsInterfaceFactory::
// EndProgramOnScriptsBeyondReach), apart from the host's other headers for the
// tests that run such a program.
#pragma once

namespace ns_zarn {

// A run held inside one of V8's own functions, or a native of ours, past its stop.
inline constexpr int HELD_SCRIPT_EXIT_CODE = 4;
// Memory V8 could not get for a script: the system refused it, or it passes a
// limit of V8's own.
inline constexpr int SCRIPT_MEMORY_EXIT_CODE = 5;

} // namespace ns_zarn
