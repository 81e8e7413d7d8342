// How much more memory this program can take before a limit stops it.
#pragma once

#include <cstdint>
#include <limits>

namespace ns_zarn {

// The room left before the nearest limit, and that limit's name.
struct MemoryRoom {
    uint64_t bytes = std::numeric_limits<uint64_t>::max();
    const char* limit = "no limit";
};

// The machine's available memory, and the memory this program holds of it (its
// anonymous memory, resident or swapped out), in bytes.
struct MachineMemory {
    uint64_t available = 0;
    uint64_t held = 0;
};

// Reads them now, allocating nothing; false when the kernel does not tell.
bool ReadMachineMemory(MachineMemory& memory);

// Reads, allocating nothing (it is read when memory runs short), the least of: the
// room below the process's address-space limit and below its data limit, where
// they are set, and the machine's available memory once this program has taken, since
// the start given, at least half of what the machine had available then. Memory
// that other programs take is theirs to answer for (the kernel ends the largest
// taker when the machine runs out): a program that took little of it has no limit
// there.
MemoryRoom ReadProcessMemoryRoom(const MachineMemory& start);

} // namespace ns_zarn
