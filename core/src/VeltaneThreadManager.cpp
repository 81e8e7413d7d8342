// VeltaneThreadManager: the registry of worker threads by id.
#include "VeltaneThreadManager.h"

#include "CoreLog.h"
#include "ThreadWorkQueue.h"

namespace ns_zarn {

namespace {
constexpr uint16_t THREAD_TABLE_PAGE_SLOTS = 1024;
constexpr uint8_t THREAD_TABLE_LEVELS = 2;
constexpr uint32_t WAIT_READY_INTERVAL_MS = 10;
} // namespace

VeltaneThreadManager::VeltaneThreadManager() : m_ThreadTable(THREAD_TABLE_PAGE_SLOTS, THREAD_TABLE_LEVELS) {}

VeltaneThreadManager::~VeltaneThreadManager()
{
    VeltaneWriteGuard guard(m_Lock);
    for (uint32_t id : m_ThreadIds) {
        ThreadRecord* record = m_ThreadTable.Get(id);
        // Threads still registered are neither stopped nor deleted (they may still
        // run): their reference is let go on purpose without being released.
        static_cast<void>(new std::shared_ptr<VeltaneThread>(std::move(record->thread)));
        delete record;
    }
    m_ThreadTable.Clear();
    m_ThreadIds.clear();
    m_ThreadNumbers.clear();
}

uint32_t VeltaneThreadManager::RegisterWorkerThread(ThreadBaseWorker* worker, const std::string& name, bool flag)
{
    // The thread object and its record are built before the lock is taken, so the write lock
    // covers only the table insert.
    std::shared_ptr<VeltaneThread> thread = CreateThread(worker, name);
    ThreadRecord* record = new ThreadRecord{thread, flag};
    uint32_t id;
    {
        VeltaneWriteGuard guard(m_Lock);
        id = m_ThreadTable.Add(record);
        if (id != HandleTable<ThreadRecord>::INVALID_ID)
            m_ThreadIds.insert(id);
    }
    // When the table is full, the record is deleted and the only VeltaneThread reference goes out
    // of scope, so the thread object is freed.
    if (id == HandleTable<ThreadRecord>::INVALID_ID) {
        VELTANE_LOG_ERROR(CORE_LOGGER, "Thread table is full, cannot register thread %s", name.c_str());
        delete record;
        return id;
    }
    // The id is given to the thread after registration, and the thread is not started here;
    // Run(id) starts it.
    thread->SetThreadId(id);
    return id;
}

ThreadBaseWorker* VeltaneThreadManager::UnregisterWorkerThread(uint32_t id)
{
    ThreadRecord* record;
    {
        VeltaneWriteGuard guard(m_Lock);
        // An unknown id returns nullptr and leaves every container unchanged.
        record = m_ThreadTable.Remove(id);
        if (!record)
            return nullptr;
        m_ThreadIds.erase(id);
        // m_ThreadNumbers maps system thread ids to numbers and is searched by value; at most one
        // entry is erased.
        for (auto it = m_ThreadNumbers.begin(); it != m_ThreadNumbers.end(); ++it) {
            if (it->second == id) {
                m_ThreadNumbers.erase(it);
                break;
            }
        }
    }
    // Joining happens outside the lock: the thread may still ask for its number.
    // Waiters on other threads hold their own references; the object goes with
    // the last of them.
    std::shared_ptr<VeltaneThread> thread = std::move(record->thread);
    delete record;
    thread->StopAndJoin();
    // The worker is handed back to the caller; the manager does not delete it.
    return thread->GetWorker();
}

std::shared_ptr<VeltaneThread> VeltaneThreadManager::FindThread(uint32_t id) const
{
    VeltaneReadGuard guard(m_Lock);
    ThreadRecord* record = m_ThreadTable.Get(id);
    // A copy of the shared pointer is returned, so the caller keeps the thread alive after the
    // lock is released.
    return record ? record->thread : nullptr;
}

VeltaneThread* VeltaneThreadManager::GetThread(uint32_t id) const
{
    return FindThread(id).get();
}

bool VeltaneThreadManager::Run(uint32_t id)
{
    std::shared_ptr<VeltaneThread> thread = FindThread(id);
    // An unknown id gives false.
    return thread && thread->Run();
}

void VeltaneThreadManager::WaitReady(uint32_t id)
{
    // The ready flag is polled every WAIT_READY_INTERVAL_MS milliseconds.
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->WaitReady(WAIT_READY_INTERVAL_MS);
}

void VeltaneThreadManager::WaitPaused(uint32_t id, uint32_t ms)
{
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->WaitPaused(ms);
}

void VeltaneThreadManager::WaitExit(uint32_t id)
{
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->WaitExit();
}

void VeltaneThreadManager::Stop(uint32_t id)
{
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->Stop();
}

void VeltaneThreadManager::Pause(uint32_t id)
{
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->Pause();
}

void VeltaneThreadManager::Resume(uint32_t id)
{
    if (std::shared_ptr<VeltaneThread> thread = FindThread(id))
        thread->Resume();
}

uint32_t VeltaneThreadManager::GetCurrentThreadId()
{
    return GetThreadId(std::this_thread::get_id());
}

uint32_t VeltaneThreadManager::GetThreadId(std::thread::id systemId)
{
    uint32_t registeredId = HandleTable<ThreadRecord>::INVALID_ID;
    {
        VeltaneReadGuard guard(m_Lock);
        auto known = m_ThreadNumbers.find(systemId);
        if (known != m_ThreadNumbers.end())
            return known->second;
        // Every id in m_ThreadIds has a record in the table. Only a running thread can match,
        // because its system id is reset to the default when it exits.
        for (uint32_t id : m_ThreadIds) {
            const VeltaneThread* thread = m_ThreadTable.Get(id)->thread.get();
            if (thread->IsRunning() && thread->GetSystemThreadId() == systemId) {
                registeredId = id;
                break;
            }
        }
    }
    // Only the thread itself asks for its number, so nobody stored one meanwhile.
    VeltaneWriteGuard guard(m_Lock);
    // A thread that was never registered gets a fresh slot holding a null record. Its number then
    // cannot collide with a registered id, and FindThread on that number returns null.
    uint32_t number = registeredId != HandleTable<ThreadRecord>::INVALID_ID ? registeredId : m_ThreadTable.Add(nullptr);
    m_ThreadNumbers.emplace(systemId, number);
    return number;
}

std::shared_ptr<VeltaneThread> VeltaneThreadManager::CreateThread(ThreadBaseWorker* worker, const std::string& name)
{
    return std::make_shared<VeltaneThread>(worker, name);
}

VeltaneWorkQueue* VeltaneThreadManager::CreateThreadWorkQueue()
{
    // The work queue is created once, on first use, and sized by CalculateThreadCountOfPools.
    if (!m_WorkQueue)
        m_WorkQueue = new ThreadWorkQueue(CalculateThreadCountOfPools());
    return m_WorkQueue;
}

void VeltaneThreadManager::DestoryThreadWorkQueue()
{
    if (!m_WorkQueue)
        return;
    // The queue is shut down first unless that is already under way. Once the pointer is reset, a
    // second call does nothing.
    if (!m_WorkQueue->IsShuttingDown())
        m_WorkQueue->ShutDown();
    delete m_WorkQueue;
    m_WorkQueue = nullptr;
}

void VeltaneThreadManager::ThreadQueueProcessResponses(uint32_t value)
{
    // Responses are processed only while a queue exists and is not shutting down; otherwise the
    // call does nothing.
    if (m_WorkQueue && !m_WorkQueue->IsShuttingDown())
        m_WorkQueue->ProcessResponses(value);
}

} // namespace ns_zarn
