// VeltaneThread: starting, stepping, pausing and stopping one worker thread.
#include "VeltaneThread.h"

#include <chrono>

namespace ns_zarn {

VeltaneThread::VeltaneThread(ThreadBaseWorker* worker, const std::string& name) : m_Name(name), m_Worker(worker) {}

VeltaneThread::~VeltaneThread()
{
    StopAndJoin();
}

void VeltaneThread::StopAndJoin()
{
    // The stop request is skipped when the thread is not running, but the join below still runs,
    // so a thread that already ended by itself is joined here too.
    if (m_Running.load()) {
        Stop();
        // A paused thread would never see the stop request: wake it.
        Resume();
    }
    WaitExit();
}

bool VeltaneThread::Run()
{
    // m_JoinMutex is also held by WaitExit, so a join and the start of a new thread never touch
    // m_Thread at the same time.
    std::lock_guard<std::mutex> lock(m_JoinMutex);
    if (m_Running.load())
        return true;
    // A thread that ended by itself is joined before the next one starts.
    if (m_Thread.joinable())
        m_Thread.join();
    // The flags are reset before the new thread starts, so WaitReady cannot see a ready flag or
    // stop request left over from the previous run; m_Running is true before the thread exists, so
    // StopAndJoin and WaitFor already treat it as running.
    m_Ready.store(false);
    m_Stop.store(false);
    m_Running.store(true);
    m_Thread = std::thread(&VeltaneThread::ThreadMain, this);
    return true;
}

void VeltaneThread::ThreadMain()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_SystemThreadId = std::this_thread::get_id();
    }
    // If Prepare fails, the loop is skipped and m_Ready stays false, but Finish is still called;
    // WaitReady then returns once m_Running drops.
    if (m_Worker->Prepare()) {
        m_Ready.store(true);
        // A Stop issued before Prepare returned means the loop never runs.
        if (!m_Stop.load())
            RunLoop();
    }
    m_Worker->Finish();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_SystemThreadId = std::thread::id();
    }
    // m_Running is cleared last, after Finish and the id reset, so a waiter in WaitFor leaves only
    // once the thread has done all its work.
    m_Running.store(false);
}

void VeltaneThread::RunLoop()
{
    for (;;) {
        if (!m_PauseRequest.load()) {
            const bool goOn = m_Worker->OneLoop();
            // After a resume, m_Paused stays true until the next step has finished.
            m_Paused.store(false);
            if (!goOn)
                return;
        } else {
            std::unique_lock<std::mutex> lock(m_Mutex);
            // m_Paused is set under m_Mutex, and Resume notifies under the same mutex, so a resume
            // cannot slip in between the predicate check and the sleep.
            m_Paused.store(true);
            m_Condition.wait(lock, [this] { return !m_PauseRequest.load(); });
            std::this_thread::yield();
        }
        // A Stop takes effect after at most one more OneLoop step, or right after waking from a
        // pause.
        if (m_Stop.load())
            return;
    }
}

void VeltaneThread::Stop()
{
    m_Stop.store(true);
}

void VeltaneThread::Pause()
{
    m_PauseRequest.store(true);
}

void VeltaneThread::Resume()
{
    m_PauseRequest.store(false);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Condition.notify_all();
}

void VeltaneThread::WaitFor(const std::atomic<bool>& flag, uint32_t ms) const
{
    // A waiter also returns once the thread stops running, so it never waits for a flag that can
    // no longer be set; a ms of 0 spins with yields.
    while (!flag.load() && m_Running.load()) {
        if (ms == 0)
            std::this_thread::yield();
        else
            ThreadSleep(ms);
    }
}

void VeltaneThread::WaitReady(uint32_t ms)
{
    WaitFor(m_Ready, ms);
}

void VeltaneThread::WaitPaused(uint32_t ms)
{
    WaitFor(m_Paused, ms);
}

void VeltaneThread::WaitExit()
{
    std::lock_guard<std::mutex> lock(m_JoinMutex);
    if (m_Thread.joinable())
        m_Thread.join();
}

std::thread::id VeltaneThread::GetSystemThreadId() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_SystemThreadId;
}

void VeltaneThread::ThreadSleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace ns_zarn
