// VeltaneThread: a thread that prepares once and then runs its worker step by step.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace ns_zarn {

// The work a VeltaneThread runs: prepared once on the new thread, then stepped
// until a step returns false or the owner stops the thread.
class ThreadBaseWorker {
public:
    virtual ~ThreadBaseWorker() = default;
    // False skips the loop (Finish still runs).
    virtual bool Prepare() = 0;
    // One step; false ends the loop.
    virtual bool OneLoop() = 0;
    virtual void Finish() {}
};

// Runs one worker on its own thread, with stop, pause and resume requests from
// the owner. Any thread may wait for it, also several at once.
//
// Locks: m_JoinMutex guards the thread object (start and join), m_Mutex the pause
// wait and the system id; they are never held together.
class VeltaneThread {
public:
    VeltaneThread(ThreadBaseWorker* worker, const std::string& name);
    // Stops the thread (waking it when paused) and joins it.
    ~VeltaneThread();
    // The same, while the object lives on: the thread has ended when it returns.
    void StopAndJoin();
    VeltaneThread(const VeltaneThread&) = delete;
    VeltaneThread& operator=(const VeltaneThread&) = delete;

    // Starts the thread unless it is running; always true.
    bool Run();
    void ThreadMain();

    // A stop request does not wake a paused thread: Stop, then Resume.
    void Stop();
    void Pause();
    void Resume();

    // Return once the flag is raised or the thread is no longer running,
    // checking every ms milliseconds (0: yield between checks).
    void WaitReady(uint32_t ms);
    void WaitPaused(uint32_t ms);
    // Joins the thread; a second waiter returns once the first has joined it.
    void WaitExit();

    void SetThreadId(uint32_t id) { m_ThreadId.store(id); }
    uint32_t GetThreadId() const { return m_ThreadId.load(); }
    bool IsRunning() const { return m_Running.load(); }
    bool IsReady() const { return m_Ready.load(); }
    bool IsPaused() const { return m_Paused.load(); }
    const std::thread& GetThreadHandle() const { return m_Thread; }
    // The operating-system id of the thread while it runs; set by the thread itself.
    std::thread::id GetSystemThreadId() const;
    ThreadBaseWorker* GetWorker() const { return m_Worker; }
    const std::string& GetThreadName() const { return m_Name; }

private:
    static void ThreadSleep(uint32_t ms);
    void WaitFor(const std::atomic<bool>& flag, uint32_t ms) const;
    void RunLoop();

    std::atomic<uint32_t> m_ThreadId{0};
    std::string m_Name;
    ThreadBaseWorker* m_Worker;
    std::thread m_Thread; // guarded by m_JoinMutex
    std::mutex m_JoinMutex;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_PauseRequest{false};
    std::atomic<bool> m_Paused{false};
    std::atomic<bool> m_Ready{false};
    mutable std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::thread::id m_SystemThreadId; // guarded by m_Mutex
};

} // namespace ns_zarn
