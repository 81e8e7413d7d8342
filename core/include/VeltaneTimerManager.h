// VeltaneTimerManager: timers set for workers and fired by UpdateTimer.
#pragma once

#include "HandleTable.h"
#include "Singleton.h"

#include <cstdint>
#include <set>
#include <string>

namespace ns_zarn {

// Receives the timers set for it; called on the thread that runs UpdateTimer.
class TimerBaseWorker {
public:
    virtual void OnTimer(uint64_t interval, const std::string& name) = 0;

protected:
    ~TimerBaseWorker() = default;
};

// A fixed underlying type: an unknown value that a caller passes is one the
// code handles, not undefined behaviour.
enum ENUM_TIME_TYPE : int {
    TIME_TYPE_NANOSECOND = 0,
    TIME_TYPE_MICROSECOND = 1,
    TIME_TYPE_MILLISECOND = 2,
    TIME_TYPE_SECOND = 3,
};

// One-shot timers delivered by polling: the owner calls UpdateTimer once per
// frame and every timer whose interval has passed goes to its worker once. Also
// a stopwatch and the wall-clock time. Used from one thread only.
//
// Elapsed times come from a steady clock, so a change of the wall clock neither
// fires nor delays timers.
class VeltaneTimerManager : public Singleton<VeltaneTimerManager> {
public:
    static constexpr uint32_t INVALID_ID = 0xFFFFFFFF;

    VeltaneTimerManager();
    ~VeltaneTimerManager();
    VeltaneTimerManager(const VeltaneTimerManager&) = delete;
    VeltaneTimerManager& operator=(const VeltaneTimerManager&) = delete;

    // The worker stays the caller's; adding it twice gives two ids.
    uint32_t AddWorker(TimerBaseWorker* worker);
    // Kills the worker's pending timers, then forgets the worker.
    void RemoveWorker(uint32_t workerId);

    // A one-shot timer; INVALID_ID (nothing stored) for an unregistered worker id.
    uint32_t SetTimer(uint32_t workerId, uint32_t interval, const std::string& name);
    // An id that is not pending is ignored.
    void KillTimer(uint32_t timerId);
    // Delivers every due timer. A callback may set and kill timers, also the
    // one being delivered, and remove workers.
    void UpdateTimer();

    void ClockBegan();
    // Time since ClockBegan in the unit; 0 for an unknown unit.
    int64_t ClockEnd(ENUM_TIME_TYPE type) const;
    // Wall-clock time since 1970-01-01 UTC in the unit; 0 for an unknown unit.
    static int64_t GetCurrentSystemTime(ENUM_TIME_TYPE type);

private:
    struct TimerRecord {
        uint64_t startTime; // steady-clock ticks of 100 ns
        uint64_t interval;  // milliseconds
        std::string name;
        TimerBaseWorker* worker;
        uint64_t serial; // order of setting: a timer set during UpdateTimer waits for the next one
    };
    struct TimerEntry {
        uint32_t workerId;
        TimerRecord* record;
    };

    static bool HaveID(uint32_t id, const std::set<uint32_t>& ids) { return ids.count(id) != 0; }
    // Takes a timer out of the table and set; null when it is not pending.
    TimerEntry* DetachTimer(uint32_t timerId);
    static void DeleteEntry(TimerEntry* entry);

    HandleTable<TimerBaseWorker> m_Workers;
    std::set<uint32_t> m_WorkerIds;
    HandleTable<TimerEntry> m_Timers;
    std::set<uint32_t> m_TimerIds;
    uint64_t m_ClockStart = 0;
    uint64_t m_NextSerial = 0;
};

} // namespace ns_zarn
