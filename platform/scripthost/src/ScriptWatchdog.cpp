// The watchdog of script runs: time limits, stop checks and the heap's bound.
#include "ScriptWatchdog.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// How far past the heap's size its limit goes while a stopped run ends: room for
// what the run allocates before V8 takes the stop.
constexpr size_t HEAP_HEADROOM = size_t{64} * 1024 * 1024;

} // namespace

ScriptWatchdog::ScriptWatchdog(v8::Isolate* isolate) : m_Isolate(isolate), m_Thread([this] { Watch(); })
{
    m_Isolate->AddNearHeapLimitCallback(&ScriptWatchdog::NearHeapLimit, this);
    m_Isolate->AutomaticallyRestoreInitialHeapLimit();
}

ScriptWatchdog::~ScriptWatchdog()
{
    m_Isolate->RemoveNearHeapLimitCallback(&ScriptWatchdog::NearHeapLimit, 0);
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Quit = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

bool ScriptWatchdog::Begin(std::chrono::milliseconds limit, const StopCheck* check)
{
    if (m_Depth++ > 0)
        return false;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Watching = true;
        ++m_Run;
        m_Deadline = std::chrono::steady_clock::now() + limit;
        m_Check = check != nullptr && *check ? check : nullptr;
        m_Stop = Stop::NONE;
    }
    m_Changed.notify_all();
    return true;
}

ScriptWatchdog::Stop ScriptWatchdog::End()
{
    if (--m_Depth > 0)
        return Stop::NONE;
    Stop stop = Stop::NONE;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Watching = false;
        m_Check = nullptr;
        std::swap(stop, m_Stop);
        // The run is over: a termination still pending would stop the next one.
        if (stop != Stop::NONE)
            m_Isolate->CancelTerminateExecution();
    }
    m_Changed.notify_all();
    return stop;
}

void ScriptWatchdog::Terminate(Stop why)
{
    m_Stop = why;
    m_Isolate->TerminateExecution();
}

void ScriptWatchdog::Watch()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    while (!m_Quit) {
        if (!m_Watching || m_Stop != Stop::NONE) {
            const uint64_t run = m_Run;
            m_Changed.wait(lock, [&] { return m_Quit || (m_Watching && m_Stop == Stop::NONE) || m_Run != run; });
            continue;
        }
        const uint64_t run = m_Run;
        const auto now = std::chrono::steady_clock::now();
        if (now >= m_Deadline) {
            Terminate(Stop::TIME_LIMIT);
            continue;
        }
        const bool ended = m_Changed.wait_until(lock, std::min(m_Deadline, now + POLL_INTERVAL), [&] {
            return m_Quit || !m_Watching || m_Run != run || m_Stop != Stop::NONE;
        });
        // One request at a time: a script stuck in a native call answers none.
        if (!ended && m_Check != nullptr && !m_CheckRequested && std::chrono::steady_clock::now() < m_Deadline) {
            m_CheckRequested = true;
            m_Isolate->RequestInterrupt(&ScriptWatchdog::CheckFromScript, this);
        }
    }
}

void ScriptWatchdog::CheckFromScript(v8::Isolate*, void* watchdog)
{
    auto* self = static_cast<ScriptWatchdog*>(watchdog);
    const StopCheck* check = nullptr;
    uint64_t run = 0;
    {
        const std::lock_guard<std::mutex> lock(self->m_Lock);
        self->m_CheckRequested = false;
        if (!self->m_Watching || self->m_Stop != Stop::NONE)
            return;
        check = self->m_Check;
        run = self->m_Run;
    }
    // The check runs unlocked: it may take its time (a host handles its window's
    // events in it).
    if (check == nullptr || !(*check)())
        return;
    const std::lock_guard<std::mutex> lock(self->m_Lock);
    if (self->m_Watching && self->m_Run == run && self->m_Stop == Stop::NONE)
        self->Terminate(Stop::STOP_CHECK);
}

size_t ScriptWatchdog::NearHeapLimit(void* watchdog, size_t currentLimit, size_t)
{
    auto* self = static_cast<ScriptWatchdog*>(watchdog);
    {
        const std::lock_guard<std::mutex> lock(self->m_Lock);
        // Between runs there is nothing to stop: the next run would take the stop.
        if (self->m_Watching && self->m_Stop == Stop::NONE)
            self->Terminate(Stop::HEAP_BOUND);
    }
    // The run needs room to reach the point where V8 takes the stop; without it V8
    // ends the process. One large object may already have taken the heap past its
    // limit.
    v8::HeapStatistics heap;
    self->m_Isolate->GetHeapStatistics(&heap);
    return std::max(currentLimit, heap.used_heap_size()) + HEAP_HEADROOM;
}

} // namespace ns_zarn
