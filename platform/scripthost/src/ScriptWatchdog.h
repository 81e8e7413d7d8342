// The watchdog that stops a script running past its time limit, or when its host asks.
#pragma once

#include <v8.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace ns_zarn {

// One per isolate, with a thread of its own. The isolate's thread wraps every run
// in Begin and End; only the outermost run is watched (a native may run a script
// inside another). While it runs, the watchdog's thread terminates it
// (v8::Isolate::TerminateExecution) once the time limit has passed, and every
// POLL_INTERVAL it has the isolate's thread call the host's stop check at the
// script's next safe point (v8::Isolate::RequestInterrupt): true terminates the
// run too. V8 calls it on the isolate's thread when the heap nears its bound
// (v8::Isolate::AddNearHeapLimitCallback): it terminates the run, and lets the heap
// grow a little further so that V8 can deliver the termination instead of ending
// the process; V8 gives the heap its bound back once it shrinks below half of it.
// End clears a termination that came as the script was ending, so the next run
// starts clean.
class ScriptWatchdog {
public:
    enum class Stop { NONE, TIME_LIMIT, STOP_CHECK, HEAP_BOUND };
    using StopCheck = std::function<bool()>;
    static constexpr std::chrono::milliseconds POLL_INTERVAL{100};

    // The isolate's heap bound is set when it is made (its old generation's size).
    explicit ScriptWatchdog(v8::Isolate* isolate);
    // Joins the thread; the isolate must still be there.
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

    // True when this begins the outermost run. The check (may be empty) is
    // borrowed until End.
    bool Begin(std::chrono::milliseconds limit, const StopCheck* check);
    // Why the outermost run was stopped; NONE for a run inside another.
    Stop End();

private:
    void Watch();
    static void CheckFromScript(v8::Isolate* isolate, void* watchdog);
    static size_t NearHeapLimit(void* watchdog, size_t currentLimit, size_t bound);
    void Terminate(Stop why); // with m_Lock held

    v8::Isolate* m_Isolate;
    int m_Depth = 0; // the isolate's thread only
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    // Under m_Lock:
    bool m_Quit = false;
    bool m_Watching = false;
    uint64_t m_Run = 0; // counts outermost runs, so that a late poll knows its run
    std::chrono::steady_clock::time_point m_Deadline;
    const StopCheck* m_Check = nullptr;
    bool m_CheckRequested = false;
    Stop m_Stop = Stop::NONE;
    std::thread m_Thread; // last: it starts once the members above stand
};

} // namespace ns_zarn
