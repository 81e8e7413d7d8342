// Test helper: the room in memory that every judgement of the process reads, as the test sets it.
#pragma once

#include "MemoryJudgement.h"

#include <atomic>
#include <cstdint>

namespace ns_zarn::test {

// For the life of the object, CurrentMemoryRoom gives this room, from any thread, in
// place of the kernel's figures; the reader before it is put back afterwards.
class TestMemoryRoom {
public:
    explicit TestMemoryRoom(uint64_t bytes, const char* limit = "memory limit of its control group")
    {
        Bytes() = bytes;
        Limit() = limit;
        m_Previous = SetMemoryRoomReader(&Read);
    }
    ~TestMemoryRoom() { SetMemoryRoomReader(m_Previous); }
    TestMemoryRoom(const TestMemoryRoom&) = delete;
    TestMemoryRoom& operator=(const TestMemoryRoom&) = delete;

private:
    static std::atomic<uint64_t>& Bytes()
    {
        static std::atomic<uint64_t> bytes{0};
        return bytes;
    }
    static std::atomic<const char*>& Limit()
    {
        static std::atomic<const char*> limit{""};
        return limit;
    }
    static MemoryRoom Read() { return MemoryRoom{Bytes().load(), Limit().load()}; }

    MemoryRoomReader m_Previous = nullptr;
};

} // namespace ns_zarn::test
