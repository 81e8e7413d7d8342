// The watchdog that stops a script running past its time limit, past the script
// heap's bound, or when its host asks.
#pragma once

#include <v8.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace ns_zarn {

class ScriptBufferBudget;

// One per isolate, with a thread of its own. The isolate's thread wraps every run
// in Begin and End; only the outermost run is watched (a native may run a script
// inside another). While it runs, the watchdog's thread terminates it
// (v8::Isolate::TerminateExecution) once the time limit has passed, and every
// POLL_INTERVAL it has the isolate's thread call the host's stop check at the
// script's next safe point (v8::Isolate::RequestInterrupt): true terminates the
// run too. End clears a termination that came as the script was ending, so the
// next run starts clean.
//
// The heap's bound: V8 calls the watchdog on the isolate's thread when the heap
// nears its bound (v8::Isolate::AddNearHeapLimitCallback), and the array buffers'
// budget when it refuses a buffer for good. Either terminates the run. V8 ends the
// process when the allocation under way finds no room, so the heap is let grow by
// the largest object V8 makes, each time it nears its new limit, until the run has
// taken its stop; V8 gives the heap its bound back once it shrinks below half of it.
//
// Some of V8's own functions never look for a stop (JSON.parse, Array.prototype.fill
// over a sparse array), nor do our natives (a save writing a large file): a run
// inside one goes on until it returns. A run that has not taken its stop STOP_GRACE
// after it was given is held: the held action, when there is one, is called on the
// watchdog's thread, once per run, with the native it is held in, if any.
class ScriptWatchdog {
public:
    enum class Stop { NONE, TIME_LIMIT, STOP_CHECK, HEAP_BOUND };
    using StopCheck = std::function<bool()>;
    // The run's name (as Begin was given it), why it was stopped, its time limit and
    // the name of the native of ours it is held in (empty: in V8's own code).
    using Held = std::function<void(const std::string& name, Stop why, std::chrono::milliseconds limit,
                                    const std::string& native)>;
    static constexpr std::chrono::milliseconds POLL_INTERVAL{100};
    // Longer than V8 takes to deliver a stop anywhere that looks for one, a full
    // collection of a large heap included.
    static constexpr std::chrono::milliseconds STOP_GRACE{2000};
    // The largest object V8 makes in its heap (an array's or a string's store).
    static constexpr size_t LARGEST_HEAP_OBJECT = size_t{1} << 30;

    // The isolate's heap bound is set when it is made (its old generation's size);
    // the budget is the one its array buffer allocator takes from.
    ScriptWatchdog(v8::Isolate* isolate, ScriptBufferBudget& budget);
    // Joins the thread; the isolate must still be there.
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

    // Set before any run, on the isolate's thread; an empty action removes it.
    void SetHeld(Held held, std::chrono::milliseconds grace = STOP_GRACE);

    // True when this begins the outermost run, named for the held action. The
    // check (may be empty) is borrowed until End. A run that cannot be held is
    // work that never looks for a stop but ends on its own within its bounds (V8's
    // JSON parser over a text of bounded size): it is let end past its stop, and the
    // held action is not called for it.
    bool Begin(std::chrono::milliseconds limit, const StopCheck* check, std::string name, bool holdable = true);
    // Why the outermost run was stopped; NONE for a run inside another.
    Stop End();
    // True while an outermost run is under way; any thread may ask.
    bool Running() const { return m_Running; }
    // The outermost run's name; empty between runs, or when the watchdog is busy.
    std::string RunningName();

private:
    void Watch();
    // Until the stopped run ends, or (then held) the grace has passed.
    void WaitForTheStop(std::unique_lock<std::mutex>& lock);
    static void CheckFromScript(v8::Isolate* isolate, void* watchdog);
    static size_t NearHeapLimit(void* watchdog, size_t currentLimit, size_t bound);
    static void AfterCollection(v8::Isolate* isolate, v8::GCType type, v8::GCCallbackFlags flags, void* watchdog);
    void Terminate(Stop why); // with m_Lock held

    v8::Isolate* m_Isolate;
    ScriptBufferBudget& m_Budget;
    int m_Depth = 0; // the isolate's thread only
    std::atomic<bool> m_Running{false};
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    // Under m_Lock:
    bool m_Quit = false;
    bool m_Watching = false;
    uint64_t m_Run = 0; // counts outermost runs, so that a late poll knows its run
    std::string m_Name;
    std::chrono::milliseconds m_Limit{0};
    std::chrono::steady_clock::time_point m_Deadline;
    const StopCheck* m_Check = nullptr;
    bool m_Holdable = true;
    bool m_CheckRequested = false;
    bool m_InCheck = false; // the host's check, not V8, holds the isolate's thread
    Stop m_Stop = Stop::NONE;
    std::chrono::steady_clock::time_point m_StoppedAt;
    Held m_Held;
    std::chrono::milliseconds m_Grace = STOP_GRACE;
    std::thread m_Thread; // last: it starts once the members above stand
};

} // namespace ns_zarn
