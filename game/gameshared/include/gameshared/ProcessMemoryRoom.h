// How much more memory a player can take before a limit stops it, as the watch of its pages reads it.
#pragma once

#include "MemoryRoom.h"

namespace ns_zarn {

// Reads, allocating nothing (it is read when memory runs short), the least of: the
// room below the process's address-space limit and below its data limit, where
// they are set, and the machine's available memory once this program has taken, since
// the start given, at least half of what the machine had available then. Memory
// that other programs take is theirs to answer for (the kernel ends the largest
// taker when the machine runs out): a program that took little of it has no limit
// there.
MemoryRoom ReadProcessMemoryRoom(const MachineMemory& start);

} // namespace ns_zarn
