// A player's room in memory, from its limits and the machine's memory it took.
#include "gameshared/ProcessMemoryRoom.h"

namespace ns_zarn {

MemoryRoom ReadProcessMemoryRoom(const MachineMemory& start)
{
    MemoryRoom room = ReadResourceLimitRoom();
    MachineMemory now;
    if (ReadMachineMemory(now) && now.held >= start.held && now.held - start.held >= start.available / 2)
        ConsiderLimit(room, 0, now.available, "machine's available memory");
    return room;
}

} // namespace ns_zarn
