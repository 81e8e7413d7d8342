// The program's room in memory: under a limit of the process, what it takes from
// there on is taken from the room, and the room names that limit; without one, the
// machine's available memory is its room once it took most of it.
#include "gameshared/ProcessMemoryRoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include <sys/mman.h>
#include <sys/resource.h>

using namespace ns_zarn;

namespace {

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;
constexpr uint64_t HEADROOM = 1024 * MEBIBYTE;
constexpr uint64_t TAKEN = 256 * MEBIBYTE;
// What the process may take meanwhile on its own (its allocator, the test's output).
constexpr uint64_t SLACK = 32 * MEBIBYTE;

// One field of /proc/self/statm (0: the address space; 5: data), in bytes.
uint64_t Statm(int field)
{
    std::ifstream statm("/proc/self/statm");
    uint64_t value = 0;
    for (int at = 0; at <= field; ++at)
        statm >> value;
    return value * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

// A limit of the process for the life of the object.
class ProcessLimit {
public:
    ProcessLimit(int resource, rlim_t bytes) : m_Resource(resource)
    {
        getrlimit(resource, &m_Previous);
        rlimit changed = m_Previous;
        changed.rlim_cur = bytes;
        m_Set = setrlimit(resource, &changed) == 0;
    }
    ~ProcessLimit() { setrlimit(m_Resource, &m_Previous); }
    ProcessLimit(const ProcessLimit&) = delete;
    ProcessLimit& operator=(const ProcessLimit&) = delete;
    bool Set() const { return m_Set; }

private:
    int m_Resource;
    rlimit m_Previous{};
    bool m_Set = false;
};

TEST(ProcessMemoryRoomTest, WhatTheProcessTakesUnderALimitIsTakenFromTheRoom)
{
    struct Limit {
        int resource;
        int statmField;
        int protection; // of the memory taken: data counts only what may be written
        const char* name;
    };
    const Limit limits[] = {
        {RLIMIT_AS, 0, PROT_NONE, "address-space limit"},
        {RLIMIT_DATA, 5, PROT_READ | PROT_WRITE, "data limit"},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.name);
        const ProcessLimit lowered(limit.resource, Statm(limit.statmField) + HEADROOM);
        ASSERT_TRUE(lowered.Set());
        const MemoryRoom before = ReadProcessMemoryRoom(MachineMemory{});
        EXPECT_STREQ(before.limit, limit.name);
        EXPECT_LE(before.bytes, HEADROOM);
        EXPECT_GE(before.bytes, HEADROOM - SLACK);

        void* taken = mmap(nullptr, TAKEN, limit.protection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        ASSERT_NE(taken, MAP_FAILED);
        const MemoryRoom after = ReadProcessMemoryRoom(MachineMemory{});
        munmap(taken, TAKEN);
        EXPECT_STREQ(after.limit, limit.name);
        EXPECT_LE(after.bytes, before.bytes - TAKEN);
        EXPECT_GE(after.bytes, before.bytes - TAKEN - SLACK);
    }
}

// Memory that other programs take ends no game: the machine's available memory is
// the program's room only once the program itself took at least half of what the
// machine had available when the watch started.
TEST(ProcessMemoryRoomTest, WithoutLimitsOfItsOwnTheMachinesMemoryIsTheRoomOnlyOnceTheProcessTookMostOfIt)
{
    const ProcessLimit addressSpace(RLIMIT_AS, RLIM_INFINITY);
    const ProcessLimit data(RLIMIT_DATA, RLIM_INFINITY);
    if (!addressSpace.Set() || !data.Set())
        GTEST_SKIP() << "this process runs under hard limits";
    MachineMemory start;
    ASSERT_TRUE(ReadMachineMemory(start));
    void* taken = mmap(nullptr, TAKEN, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(taken, MAP_FAILED);
    std::memset(taken, 1, TAKEN);
    struct Case {
        const char* what;
        uint64_t availableAtStart; // as the case tells it; the process took TAKEN since
        const char* limit;
    };
    const Case cases[] = {
        {"the process took all there was", TAKEN, "machine's available memory"},
        {"the process took half of it", 2 * TAKEN - SLACK, "machine's available memory"},
        {"others took most of it", 4 * TAKEN, "no limit"},
        {"others took all of it", start.available + 64 * TAKEN, "no limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryRoom room = ReadProcessMemoryRoom(MachineMemory{c.availableAtStart, start.held});
        EXPECT_STREQ(room.limit, c.limit);
    }
    munmap(taken, TAKEN);
}

} // namespace
