// VeltaneThreadManager: the process-wide registry that starts, stops, pauses and resumes worker threads.
#pragma once

#include "HandleTable.h"
#include "Singleton.h"
#include "VeltaneLock.h"
#include "VeltaneThread.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>

namespace ns_zarn {

class VeltaneWorkQueue;

// The process-wide registry of worker threads: registers workers under thread
// ids, starts, stops, pauses and resumes them by id, gives every operating-system
// thread a small number, and owns the process's work queue.
//
// Ids are not validated: an id that is not registered is the caller's error.
// No operation waits or joins while holding the manager's lock, so a worker may
// ask for its number (GetCurrentThreadId) at any time, also in Prepare. An
// operation holds a shared reference to its thread while it uses it, so an
// unregister of the same id on another thread never frees the thread under it.
class VeltaneThreadManager : public Singleton<VeltaneThreadManager> {
public:
    VeltaneThreadManager();
    // Releases the registry; neither stops nor deletes registered threads and
    // does not touch the work queue.
    virtual ~VeltaneThreadManager();

    // The thread is made but not started; flag is kept with it and not read.
    uint32_t RegisterWorkerThread(ThreadBaseWorker* worker, const std::string& name, bool flag);
    // Stops and joins a running thread, forgets it and returns its worker (still
    // the caller's). Waits on the thread in progress on other threads return.
    ThreadBaseWorker* UnregisterWorkerThread(uint32_t id);

    bool Run(uint32_t id);
    void WaitReady(uint32_t id);
    void WaitPaused(uint32_t id, uint32_t ms);
    void WaitExit(uint32_t id);
    void Stop(uint32_t id);
    void Pause(uint32_t id);
    void Resume(uint32_t id);
    // Valid while the id stays registered.
    VeltaneThread* GetThread(uint32_t id) const;

    // The calling thread's number: a registered thread's id, or a number of its
    // own, kept for the life of the manager.
    uint32_t GetCurrentThreadId();

    // The process's work queue (2 workers), made by the first call, not started.
    VeltaneWorkQueue* CreateThreadWorkQueue();
    VeltaneWorkQueue* GetThreadWorkQueue() const { return m_WorkQueue; }
    // Shuts the queue down unless it already is, and deletes it.
    void DestoryThreadWorkQueue();
    // Delivers waiting responses on the calling thread while the queue runs.
    void ThreadQueueProcessResponses(uint32_t value);

private:
    struct ThreadRecord {
        std::shared_ptr<VeltaneThread> thread;
        bool flag;
    };

    uint32_t GetThreadId(std::thread::id systemId);
    std::shared_ptr<VeltaneThread> FindThread(uint32_t id) const;
    static std::shared_ptr<VeltaneThread> CreateThread(ThreadBaseWorker* worker, const std::string& name);
    static uint8_t CalculateThreadCountOfPools() { return 2; }

    HandleTable<ThreadRecord> m_ThreadTable;
    std::unordered_map<std::thread::id, uint32_t> m_ThreadNumbers;
    std::set<uint32_t> m_ThreadIds;
    VeltaneWorkQueue* m_WorkQueue = nullptr;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
