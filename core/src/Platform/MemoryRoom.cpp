// The program's room in memory, from its limits and the kernel's counts.
#include "MemoryRoom.h"

#include "Platform/KernelText.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Only a finite soft limit is considered.
void ConsiderResourceLimit(MemoryRoom& room, int resource, uint64_t used, const char* name)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        ConsiderLimit(room, used, limit.rlim_cur, name);
}

} // namespace

bool ReadKernelText(const char* path, char* text, size_t size)
{
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // At most size - 1 bytes are read so the terminator fits. A single read cuts longer files, and
    // an empty file gives false.
    const ssize_t length = read(file, text, size - 1);
    close(file);
    if (length <= 0)
        return false;
    text[length] = '\0';
    return true;
}

bool KernelField(const char* text, const char* name, uint64_t& value)
{
    const size_t length = std::strlen(name);
    // The name is matched only at line starts and the first match wins. strtoull skips the spaces
    // before the number and stops at its first non-digit.
    for (const char* line = text; line != nullptr && *line != '\0';) {
        if (std::strncmp(line, name, length) == 0) {
            value = std::strtoull(line + length, nullptr, 10);
            return true;
        }
        line = std::strchr(line, '\n');
        if (line != nullptr)
            ++line;
    }
    return false;
}

void ConsiderLimit(MemoryRoom& room, uint64_t used, uint64_t limit, const char* name)
{
    // Use beyond the limit leaves 0. The room changes only when strictly smaller, so the tightest
    // limit names the room and a tie keeps the earlier one.
    const uint64_t left = used < limit ? limit - used : 0;
    if (left < room.bytes)
        room = MemoryRoom{left, name};
}

bool ReadMachineMemory(MachineMemory& memory)
{
    char text[4096];
    uint64_t availableKiB = 0;
    uint64_t residentKiB = 0;
    uint64_t swappedKiB = 0;
    // All three fields are needed; if any is missing, the machine's memory is left out of the
    // room.
    if (!ReadKernelText("/proc/meminfo", text, sizeof text) || !KernelField(text, "MemAvailable:", availableKiB) ||
        !ReadKernelText("/proc/self/status", text, sizeof text) || !KernelField(text, "RssAnon:", residentKiB) ||
        !KernelField(text, "VmSwap:", swappedKiB))
        return false;
    // The kernel counts in KiB. The process's use is its anonymous resident memory plus its
    // swapped memory.
    memory = MachineMemory{availableKiB * 1024, (residentKiB + swappedKiB) * 1024};
    return true;
}

MemoryRoom ReadResourceLimitRoom()
{
    MemoryRoom room;
    char text[256];
    // In pages: the address space, what is resident, shared, code, 0, data and stack.
    if (ReadKernelText("/proc/self/statm", text, sizeof text)) {
        const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        char* field = text;
        // The first field is the size; the four after it are skipped, and the sixth is data.
        const uint64_t size = std::strtoull(field, &field, 10);
        for (int skipped = 0; skipped < 4; ++skipped)
            std::strtoull(field, &field, 10);
        const uint64_t data = std::strtoull(field, &field, 10);
        // The address-space limit is checked against the whole size, and the data limit against
        // data and stack.
        ConsiderResourceLimit(room, RLIMIT_AS, size * page, "address-space limit");
        ConsiderResourceLimit(room, RLIMIT_DATA, data * page, "data limit");
    }
    return room;
}

// The room is the tightest of the resource limits, the control groups and the machine's available
// memory.
MemoryRoom ReadMemoryRoom()
{
    MemoryRoom room = ReadResourceLimitRoom();
    const MemoryRoom group = ReadControlGroupRoom();
    if (group.bytes < room.bytes)
        room = group;
    MachineMemory machine;
    if (ReadMachineMemory(machine))
        ConsiderLimit(room, 0, machine.available, "machine's available memory");
    return room;
}

} // namespace ns_zarn
