// VeltaneTimerManager: setting, cancelling and firing timers.
#include "VeltaneTimerManager.h"

#include <ctime>
#include <vector>

namespace ns_zarn {

namespace {

// Both id tables, for workers and for timers, are built with these two values in the constructor.
constexpr uint16_t TABLE_PAGE_SLOTS = 1024;
constexpr uint8_t TABLE_LEVELS = 2;
constexpr uint64_t TICKS_PER_SECOND = 10000000; // 100-ns ticks
// One millisecond is 10000 ticks of 100 ns. UpdateTimer divides by this to compare elapsed time
// with intervals given in milliseconds.
constexpr uint64_t TICKS_PER_MILLISECOND = 10000;

// Combines seconds and nanoseconds into 100-ns ticks and drops nanoseconds below 100, so 2 s and
// 350 ns give 20000003.
uint64_t Ticks(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<uint64_t>(now.tv_sec) * TICKS_PER_SECOND + static_cast<uint64_t>(now.tv_nsec) / 100;
}

// Elapsed time: immune to changes of the wall clock.
uint64_t SteadyTicks()
{
    return Ticks(CLOCK_MONOTONIC);
}

// Integer division truncates, so 25000 ticks give 2500 microseconds or 2 milliseconds. Nanoseconds
// multiply by 100, and a type outside the four cases gives 0.
int64_t TicksIn(int64_t ticks, ENUM_TIME_TYPE type)
{
    switch (type) {
    case TIME_TYPE_NANOSECOND:
        return ticks * 100;
    case TIME_TYPE_MICROSECOND:
        return ticks / 10;
    case TIME_TYPE_MILLISECOND:
        return ticks / static_cast<int64_t>(TICKS_PER_MILLISECOND);
    case TIME_TYPE_SECOND:
        return ticks / static_cast<int64_t>(TICKS_PER_SECOND);
    }
    return 0;
}

} // namespace

VeltaneTimerManager::VeltaneTimerManager()
    : m_Workers(TABLE_PAGE_SLOTS, TABLE_LEVELS), m_Timers(TABLE_PAGE_SLOTS, TABLE_LEVELS)
{
}

VeltaneTimerManager::~VeltaneTimerManager()
{
    // Frees every timer still registered; nothing is done with the registered workers here.
    for (uint32_t id : m_TimerIds)
        DeleteEntry(m_Timers.Get(id));
}

uint32_t VeltaneTimerManager::AddWorker(TimerBaseWorker* worker)
{
    const uint32_t id = m_Workers.Add(worker);
    // Only ids the table accepted are recorded, and every other method checks ids against these
    // sets before it touches a table.
    if (id != INVALID_ID)
        m_WorkerIds.insert(id);
    return id;
}

void VeltaneTimerManager::RemoveWorker(uint32_t workerId)
{
    if (!HaveID(workerId, m_WorkerIds))
        return;
    // Ids are gathered first because KillTimer erases from m_TimerIds, the set this loop walks.
    std::vector<uint32_t> ofWorker;
    for (uint32_t id : m_TimerIds) {
        if (m_Timers.Get(id)->workerId == workerId)
            ofWorker.push_back(id);
    }
    for (uint32_t id : ofWorker)
        KillTimer(id);
    m_Workers.Remove(workerId);
    m_WorkerIds.erase(workerId);
}

uint32_t VeltaneTimerManager::SetTimer(uint32_t workerId, uint32_t interval, const std::string& name)
{
    if (!HaveID(workerId, m_WorkerIds))
        return INVALID_ID;
    // The serial grows with each call, which lets UpdateTimer skip timers set during its own pass.
    TimerEntry* entry = new TimerEntry{
        workerId, new TimerRecord{SteadyTicks(), interval, name, m_Workers.Get(workerId), m_NextSerial++}};
    const uint32_t id = m_Timers.Add(entry);
    if (id == INVALID_ID) {
        DeleteEntry(entry);
        return INVALID_ID;
    }
    m_TimerIds.insert(id);
    return id;
}

VeltaneTimerManager::TimerEntry* VeltaneTimerManager::DetachTimer(uint32_t timerId)
{
    if (!HaveID(timerId, m_TimerIds))
        return nullptr;
    m_TimerIds.erase(timerId);
    // Ownership of the entry passes to the caller. An unknown or already removed id gives nullptr,
    // which KillTimer ignores.
    return m_Timers.Remove(timerId);
}

void VeltaneTimerManager::DeleteEntry(TimerEntry* entry)
{
    delete entry->record;
    delete entry;
}

void VeltaneTimerManager::KillTimer(uint32_t timerId)
{
    if (TimerEntry* entry = DetachTimer(timerId))
        DeleteEntry(entry);
}

void VeltaneTimerManager::UpdateTimer()
{
    // Walk a snapshot: callbacks may kill or set timers while we go. Timers set
    // by a callback (possibly under a reused id) wait for the next call.
    const std::vector<uint32_t> pending(m_TimerIds.begin(), m_TimerIds.end());
    const uint64_t setBefore = m_NextSerial;
    for (uint32_t id : pending) {
        if (!HaveID(id, m_TimerIds))
            continue;
        const TimerRecord* record = m_Timers.Get(id)->record;
        // A timer set during this pass has a serial at or above setBefore, even when it uses an id
        // already in the snapshot.
        if (record->serial >= setBefore)
            continue;
        const uint64_t now = SteadyTicks();
        // Whole milliseconds since the start: 25000 ticks elapsed give 2, so a 3-ms interval waits
        // for a later call. A reading not past the start counts as 0.
        const uint64_t elapsed = now > record->startTime ? (now - record->startTime) / TICKS_PER_MILLISECOND : 0;
        if (elapsed < record->interval)
            continue;
        // Taken out before the call, so the callback cannot delete it under us.
        TimerEntry* entry = DetachTimer(id);
        // Each timer fires once: after its callback it is deleted, not rescheduled.
        entry->record->worker->OnTimer(entry->record->interval, entry->record->name);
        DeleteEntry(entry);
    }
}

void VeltaneTimerManager::ClockBegan()
{
    m_ClockStart = SteadyTicks();
}

int64_t VeltaneTimerManager::ClockEnd(ENUM_TIME_TYPE type) const
{
    return TicksIn(static_cast<int64_t>(SteadyTicks() - m_ClockStart), type);
}

int64_t VeltaneTimerManager::GetCurrentSystemTime(ENUM_TIME_TYPE type)
{
    // Wall-clock time since the Unix epoch, which follows changes to the system clock, unlike
    // ClockEnd.
    return TicksIn(static_cast<int64_t>(Ticks(CLOCK_REALTIME)), type);
}

} // namespace ns_zarn
