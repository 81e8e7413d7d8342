// How much more memory this program can take before a limit stops it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace ns_zarn {

// The room left before the nearest limit, and that limit's name, to follow "the"
// ("the memory limit of its control group").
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

// Keeps the smaller of the room given and the room under a limit: the limit less what
// is used of it, none once it is used up.
void ConsiderLimit(MemoryRoom& room, uint64_t used, uint64_t limit, const char* name);

// Reads the machine's memory now, allocating nothing; false when the kernel does not tell.
bool ReadMachineMemory(MachineMemory& memory);

// The room below the process's address-space limit and below its data limit, where
// they are set, read allocating nothing (a watch reads it when memory runs short).
MemoryRoom ReadResourceLimitRoom();

// The room below the memory limit of the control group the process is in and of every
// group above it that it can see: a limit less the group's use, where the kernel's
// file cache it would drop first (the inactive files) counts as free. The memory
// controller's version 2 files (memory.max, memory.current), or its version 1 files
// (memory.limit_in_bytes, memory.usage_in_bytes) where that is the version it is
// mounted as. The groups are found through the "cgroup" and "mountinfo" files of the
// process folder given (a test gives a folder of its own); no limit when none is set or
// none can be read.
MemoryRoom ReadControlGroupRoom(const std::string& processFolder = "/proc/self");

// The least of the rooms above and of the machine's available memory: what the process
// may still take before a limit refuses it memory or the kernel ends it for the memory
// it touches.
MemoryRoom ReadMemoryRoom();

} // namespace ns_zarn
