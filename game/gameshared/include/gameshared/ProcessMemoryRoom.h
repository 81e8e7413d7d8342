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

// Reads, allocating nothing (it is read when memory runs short), the least of: the
// room below the process's address-space limit and below its data limit, where
// they are set, and the machine's available memory.
MemoryRoom ReadProcessMemoryRoom();

} // namespace ns_zarn
