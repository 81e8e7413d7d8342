// The watchdog of script runs: time limits, stop checks, the heap's bound and runs
// that do not take their stop.
#include "ScriptWatchdog.h"

#include "RunningNative.h"
#include "ScriptBufferBudget.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// Beyond the object itself: the pages it starts and what the heap holds beside it.
constexpr size_t HEAP_SLACK = size_t{64} * 1024 * 1024;

} // namespace

ScriptWatchdog::ScriptWatchdog(v8::Isolate* isolate, ScriptBufferBudget& budget)
    : m_Isolate(isolate), m_Budget(budget), m_Thread([this] { Watch(); })
{
    m_Isolate->AddNearHeapLimitCallback(&ScriptWatchdog::NearHeapLimit, this);
    m_Isolate->AutomaticallyRestoreInitialHeapLimit();
    m_Isolate->AddGCEpilogueCallback(&ScriptWatchdog::AfterCollection, this);
    m_Budget.SetRefused([this] {
        const std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Watching && m_Stop == Stop::NONE)
            Terminate(Stop::HEAP_BOUND);
    });
}

ScriptWatchdog::~ScriptWatchdog()
{
    m_Budget.SetRefused({});
    m_Isolate->RemoveGCEpilogueCallback(&ScriptWatchdog::AfterCollection, this);
    m_Isolate->RemoveNearHeapLimitCallback(&ScriptWatchdog::NearHeapLimit, 0);
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Quit = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void ScriptWatchdog::SetHeld(Held held, std::chrono::milliseconds grace)
{
    const std::lock_guard<std::mutex> lock(m_Lock);
    m_Held = std::move(held);
    m_Grace = grace;
}

bool ScriptWatchdog::Begin(std::chrono::milliseconds limit, const StopCheck* check, std::string name, bool holdable)
{
    if (m_Depth++ > 0)
        return false;
    m_Running = true;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Watching = true;
        ++m_Run;
        m_Name = std::move(name);
        m_Limit = limit;
        m_Deadline = std::chrono::steady_clock::now() + limit;
        m_Check = check != nullptr && *check ? check : nullptr;
        m_Holdable = holdable;
        m_Stop = Stop::NONE;
    }
    m_Changed.notify_all();
    return true;
}

ScriptWatchdog::Stop ScriptWatchdog::End()
{
    if (--m_Depth > 0)
        return Stop::NONE;
    m_Running = false;
    Stop stop = Stop::NONE;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Watching = false;
        m_Check = nullptr;
        m_Name.clear();
        std::swap(stop, m_Stop);
        // The run is over: a termination still pending would stop the next one.
        if (stop != Stop::NONE)
            m_Isolate->CancelTerminateExecution();
    }
    m_Changed.notify_all();
    return stop;
}

std::string ScriptWatchdog::RunningName()
{
    const std::unique_lock<std::mutex> lock(m_Lock, std::try_to_lock);
    return lock.owns_lock() ? m_Name : std::string();
}

void ScriptWatchdog::Terminate(Stop why)
{
    m_Stop = why;
    m_StoppedAt = std::chrono::steady_clock::now();
    m_Isolate->TerminateExecution();
}

void ScriptWatchdog::Watch()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    while (!m_Quit) {
        if (!m_Watching) {
            const uint64_t run = m_Run;
            m_Changed.wait(lock, [&] { return m_Quit || m_Watching || m_Run != run; });
            continue;
        }
        if (m_Stop != Stop::NONE) {
            WaitForTheStop(lock);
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

void ScriptWatchdog::WaitForTheStop(std::unique_lock<std::mutex>& lock)
{
    const uint64_t run = m_Run;
    const auto over = [&] { return m_Quit || !m_Watching || m_Run != run; };
    if (!m_Held || !m_Holdable) {
        m_Changed.wait(lock, over);
        return;
    }
    // The host's check holds the thread while it runs, not V8: the grace counts from
    // its end (see CheckFromScript).
    if (m_InCheck) {
        m_Changed.wait(lock, [&] { return over() || !m_InCheck; });
        return;
    }
    if (m_Changed.wait_until(lock, m_StoppedAt + m_Grace, over))
        return;
    const Held held = m_Held;
    const std::string name = m_Name;
    const Stop why = m_Stop;
    const std::chrono::milliseconds limit = m_Limit;
    const char* native = RunningNativeName();
    lock.unlock();
    held(name, why, limit, native != nullptr ? native : "");
    lock.lock();
    // Once per run.
    m_Changed.wait(lock, over);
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
        self->m_InCheck = check != nullptr;
    }
    // The check runs unlocked: it may take its time (a host handles its window's
    // events in it).
    const bool stop = check != nullptr && (*check)();
    {
        const std::lock_guard<std::mutex> lock(self->m_Lock);
        self->m_InCheck = false;
        if (self->m_Watching && self->m_Run == run) {
            if (self->m_Stop == Stop::NONE && stop)
                self->Terminate(Stop::STOP_CHECK);
            else if (self->m_Stop != Stop::NONE)
                self->m_StoppedAt = std::chrono::steady_clock::now();
        }
    }
    self->m_Changed.notify_all();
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
    // The allocation under way, and those a function that does not look for the
    // stop makes before it returns, need room: without it V8 ends the process.
    v8::HeapStatistics heap;
    self->m_Isolate->GetHeapStatistics(&heap);
    return std::max(currentLimit, heap.total_heap_size()) + LARGEST_HEAP_OBJECT + HEAP_SLACK;
}

void ScriptWatchdog::AfterCollection(v8::Isolate* isolate, v8::GCType, v8::GCCallbackFlags, void* watchdog)
{
    v8::HeapStatistics heap;
    isolate->GetHeapStatistics(&heap);
    static_cast<ScriptWatchdog*>(watchdog)->m_Budget.SetHeapInUse(heap.used_heap_size());
}

} // namespace ns_zarn
