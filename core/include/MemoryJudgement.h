// Work that takes much memory judged, before it starts, against the room the process has.
#pragma once

#include "MemoryRoom.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

// The room every judgement below asks for: ReadMemoryRoom, unless a reader of a test's
// own is put in place. Safe from any thread.
MemoryRoom CurrentMemoryRoom();

using MemoryRoomReader = MemoryRoom (*)();
// Puts a reader in place for the whole process (null puts ReadMemoryRoom back) and
// returns the one it replaces: for a test, which sets the room its case needs.
MemoryRoomReader SetMemoryRoomReader(MemoryRoomReader reader);

// Empty when about `needed` bytes fit into the room the process has now; otherwise why
// not, naming both figures, as a phrase that follows a file's name: "it would take
// about 2101 MiB of memory to import, and the program may take only 610 MiB more
// (the memory limit of its control group)". The work is a verb ("import", "decode").
// Memory the kernel counts as the process's is touched as it is taken: past the room
// the kernel ends the process, no allocation fails first, so such work is refused here.
std::string MemoryShortfall(uint64_t needed, const char* work);

} // namespace ns_zarn
