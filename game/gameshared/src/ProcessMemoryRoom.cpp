// The program's room in memory, from its limits and the kernel's counts.
#include "gameshared/ProcessMemoryRoom.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// The start of a small file of the kernel's, as text, into the buffer given.
bool ReadText(const char* path, char* text, size_t size)
{
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const ssize_t length = read(file, text, size - 1);
    close(file);
    if (length <= 0)
        return false;
    text[length] = '\0';
    return true;
}

// Keeps the smaller of the room given and the room under a limit.
void Consider(MemoryRoom& room, uint64_t used, uint64_t limit, const char* name)
{
    const uint64_t left = used < limit ? limit - used : 0;
    if (left < room.bytes)
        room = MemoryRoom{left, name};
}

void ConsiderLimit(MemoryRoom& room, int resource, uint64_t used, const char* name)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        Consider(room, used, limit.rlim_cur, name);
}

// The number after a field's name in a kernel's text of "name: number" lines.
bool Field(const char* text, const char* name, uint64_t& value)
{
    const char* found = std::strstr(text, name);
    if (found == nullptr)
        return false;
    value = std::strtoull(found + std::strlen(name), nullptr, 10);
    return true;
}

} // namespace

bool ReadMachineMemory(MachineMemory& memory)
{
    char text[4096];
    uint64_t availableKiB = 0;
    uint64_t residentKiB = 0;
    uint64_t swappedKiB = 0;
    if (!ReadText("/proc/meminfo", text, sizeof text) || !Field(text, "MemAvailable:", availableKiB) ||
        !ReadText("/proc/self/status", text, sizeof text) || !Field(text, "RssAnon:", residentKiB) ||
        !Field(text, "VmSwap:", swappedKiB))
        return false;
    memory = MachineMemory{availableKiB * 1024, (residentKiB + swappedKiB) * 1024};
    return true;
}

MemoryRoom ReadProcessMemoryRoom(const MachineMemory& start)
{
    MemoryRoom room;
    char text[4096];
    // In pages: the address space, what is resident, shared, code, 0, data and stack.
    if (ReadText("/proc/self/statm", text, sizeof text)) {
        const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        char* field = text;
        const uint64_t size = std::strtoull(field, &field, 10);
        for (int skipped = 0; skipped < 4; ++skipped)
            std::strtoull(field, &field, 10);
        const uint64_t data = std::strtoull(field, &field, 10);
        ConsiderLimit(room, RLIMIT_AS, size * page, "address-space limit");
        ConsiderLimit(room, RLIMIT_DATA, data * page, "data limit");
    }
    MachineMemory now;
    if (ReadMachineMemory(now) && now.held >= start.held && now.held - start.held >= start.available / 2)
        Consider(room, 0, now.available, "machine's available memory");
    return room;
}

} // namespace ns_zarn
