// Judging work that takes much memory against the room the process has.
#include "MemoryJudgement.h"

#include <atomic>

namespace ns_zarn {

namespace {

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;

// The reader is atomic so that it can be swapped while other threads read it. Null means
// ReadMemoryRoom is used.
std::atomic<MemoryRoomReader> g_Reader{nullptr};

} // namespace

MemoryRoom CurrentMemoryRoom()
{
    const MemoryRoomReader reader = g_Reader.load();
    return reader != nullptr ? reader() : ReadMemoryRoom();
}

MemoryRoomReader SetMemoryRoomReader(MemoryRoomReader reader)
{
    // The previous reader is returned so that the caller can restore it.
    return g_Reader.exchange(reader);
}

std::string MemoryShortfall(uint64_t needed, const char* work)
{
    const MemoryRoom room = CurrentMemoryRoom();
    // An empty string means the work fits in the room.
    if (needed <= room.bytes)
        return std::string();
    // The need is rounded up to whole MiB and the room down. For example, 1,500,000 bytes needed
    // reads as 2 MiB.
    return "it would take about " + std::to_string((needed + MEBIBYTE - 1) / MEBIBYTE) + " MiB of memory to " + work +
           ", and the program may take only " + std::to_string(room.bytes / MEBIBYTE) + " MiB more (the " + room.limit +
           ")";
}

} // namespace ns_zarn
