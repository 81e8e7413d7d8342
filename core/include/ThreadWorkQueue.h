// ThreadWorkQueue: the work queue on a pool of worker threads.
#pragma once

#include "VeltaneWorkQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// The work queue on a pool of worker threads. Workers take requests from three
// priority queues (2 first) and offer each to the request handlers of its
// channel; responses wait for ProcessResponses on the owner's thread, where the
// channel's response handlers receive them. Logs on "ThreadQueue".
//
// Needs the VeltaneThreadManager for the thread numbers in its log lines (0
// without one).
//
// Lock order: a thread that holds more than one of the queue's locks takes them
// in this order, never the other way round:
//   m_QueueMutex -> m_DeliveringLock, and m_QueueMutex -> m_SuspendedLock
// (ProcessResponses moves waiting responses to its batch; suspend and resume move
// requests between the queues and the suspended list). m_ChannelLock and the two handler registries' locks are taken
// alone, and no handler is called while any lock is held.
class ThreadWorkQueue : public VeltaneWorkQueue {
public:
    class WorkerThread {
    public:
        explicit WorkerThread(ThreadWorkQueue* queue);
        void Run();
        void Suspend() { m_Suspended.store(true); }
        void Resume() { m_Suspended.store(false); }
        bool IsSuspended() const { return m_Suspended.load(); }
        ThreadWorkQueue* GetWorkQueue() const { return m_Queue; }
        void Join();

    private:
        std::thread m_Thread;
        std::atomic<bool> m_Suspended{false};
        std::function<void()> m_Function;
        ThreadWorkQueue* m_Queue;
    };

    ThreadWorkQueue();
    explicit ThreadWorkQueue(uint8_t workerCount);
    // Shuts down unless already shut down; responses still waiting are dropped.
    ~ThreadWorkQueue() override;
    ThreadWorkQueue(const ThreadWorkQueue&) = delete;
    ThreadWorkQueue& operator=(const ThreadWorkQueue&) = delete;

    void AddRequestHandler(RequestHandler* handler) override;
    void AddResponseHandler(ResponseHandler* handler) override;
    // Returns once calls in progress through the handler have returned; no later
    // call reaches it. Never call from inside the handler's own call.
    void RemoveRequestHandler(RequestHandler* handler) override;
    void RemoveResponseHandler(ResponseHandler* handler) override;

    // A channel no handler registered gets a number of its own, so its requests
    // find no handler and fail.
    uint32_t AddRequest(const std::string& channel, uint16_t type, const Any& data, uint8_t retryCount,
                        ENUM_WORK_PRIORITY priority, bool forceSynchronous) override;
    void ProcessResponses(uint32_t unused) override;

    void AbortRequest(uint32_t id) override;
    void AbortAllRequest() override;
    void AbortRequestByChannel(std::string channel) override;
    bool SuspendRequest(uint32_t id) override;
    std::vector<uint32_t> SuspendAllRequest() override;
    std::vector<uint32_t> SuspendRequestByChannel(std::string channel) override;
    void ResumeRequest(uint32_t id) override;
    void ResumeAllRequest() override;
    void ResumeRequestByChannel(std::string channel) override;

    void Startup() override;
    void ShutDown() override;
    bool IsShuttingDown() override { return m_ShuttingDown.load(); }
    uint32_t GetWorkerThreadCount() override { return m_WorkerCount; }

private:
    // The queue mutex. The threads that meet on it hold it for a few instructions at
    // a time, so a thread that finds it taken tries again for a short while before it
    // sleeps, instead of sleeping at once.
    class QueueMutex {
    public:
        QueueMutex();
        ~QueueMutex();
        QueueMutex(const QueueMutex&) = delete;
        QueueMutex& operator=(const QueueMutex&) = delete;
        void lock() { pthread_mutex_lock(&m_Mutex); }
        void unlock() { pthread_mutex_unlock(&m_Mutex); }

    private:
        pthread_mutex_t m_Mutex;
    };
    using QueueGuard = std::lock_guard<QueueMutex>;

    // A number no registry state ever had before, in any queue of the process.
    static uint64_t NextRegistryVersion();

    // Each channel's handler set is an immutable snapshot replaced on every
    // change, so a request takes its copy of the set by sharing the snapshot.
    // Every change also stamps a new version, so that a thread may go on using
    // the snapshot it took last, without the lock, while the version stays.
    template <typename Holder>
    struct HandlerRegistry {
        using HandlerSet = std::set<HolderReference<Holder>, HolderCompare<Holder>>;
        using Snapshot = std::shared_ptr<const HandlerSet>;
        std::map<uint16_t, Snapshot> sets;
        VeltaneRWLock lock;
        std::atomic<uint64_t> version{NextRegistryVersion()}; // changed under the write lock
    };

protected:
    // The handler set one thread used last, with the registry version it belongs
    // to: a worker keeps one for its requests, a ProcessResponses call one for its
    // responses. Callers without one copy the set each time.
    template <typename Holder>
    struct HandlerCache {
        uint64_t version = 0;
        uint16_t channel = 0;
        typename HandlerRegistry<Holder>::Snapshot set;
    };
    using RequestHandlerCache = HandlerCache<RequestHandlerHolder>;
    using ResponseHandlerCache = HandlerCache<ResponseHandlerHolder>;

    // What a worker carries from one request to the next: its handler set, and the
    // request it took in the same round of the queue mutex that finished the one
    // before (already in the processing list).
    // The processing list: one entry per worker, for the request it has taken and not
    // finished, each on a cache line of its own; guarded by m_QueueMutex.
    struct alignas(64) ProcessingSlot {
        Request* request = nullptr;
        bool claimed = false; // by a running worker
    };
    struct WorkerContext {
        WorkerThread* worker = nullptr;
        ProcessingSlot* slot = nullptr;
        RequestHandlerCache handlers;
        Request* next = nullptr;
    };

    // Queues a retry of a failed request under the same id; false (nothing
    // queued) once shut-down has begun.
    bool AddRequest(uint32_t id, uint16_t channel, uint16_t type, const Any& data, uint8_t retryCount,
                    ENUM_WORK_PRIORITY priority);

    Response* ProcessRequest(Request* request, RequestHandlerCache* cache = nullptr);
    void ProcessRequestAndResponse(Request* request, bool respondNow, RequestHandlerCache* cache = nullptr);
    void ProcessResponse(Response* response, ResponseHandlerCache* cache = nullptr);
    // Takes one request (the one the context carries, else the first of the highest
    // priority) and handles it.
    void ProcessNextRequest(WorkerContext* context);
    void WaitForRequest();
    void ThreadMain(WorkerThread* worker);
    void ThreadStartup();
    bool RequestQueueEmpty() const;
    void NotifyWorker();
    void NotifyAllWorkers();
    static uint32_t GetCurrentThreadIntegerId();
    static void ThreadSleep(uint32_t ms);

private:
    using RequestMatch = std::function<bool(const Request*)>;
    static constexpr int PRIORITY_COUNT = 3;

    template <typename Holder, typename Handler>
    void AddHandler(HandlerRegistry<Holder>& registry, Handler* handler, const std::vector<std::string>& channels);
    template <typename Holder, typename Handler>
    void RemoveHandler(HandlerRegistry<Holder>& registry, Handler* handler, const std::vector<std::string>& channels);
    template <typename Holder>
    static typename HandlerRegistry<Holder>::Snapshot CopyHandlers(HandlerRegistry<Holder>& registry, uint16_t channel);
    // Calls visit with the channel's handler set unless the channel has none; the
    // set comes from the cache while the registry is unchanged (cache may be null).
    template <typename Holder, typename Visit>
    static void VisitHandlers(HandlerRegistry<Holder>& registry, uint16_t channel, HandlerCache<Holder>* cache,
                              const Visit& visit);

    using ChannelMap = std::unordered_map<std::string, uint16_t>;
    using ChannelEntry = ChannelMap::value_type;
    uint16_t EnterChannel(const std::string& name);
    bool FindChannel(const std::string& name, uint16_t* number);
    const ChannelEntry* FindChannelEntry(const std::string& name);

    // The bookkeeping after the handlers: the request leaves the processing list, and
    // its retry is queued or its response kept for ProcessResponses (delivered at
    // once when respondNow). With takeNext, the same round of the queue mutex takes
    // the next request into the processing list and returns it.
    // A synchronous request has no slot (it never was in the processing list).
    Request* FinishRequest(Request* request, Response* response, bool respondNow, ProcessingSlot* slot, bool takeNext);
    // Under m_QueueMutex: the first request of the highest priority, moved to the
    // processing list; null when none waits or shut-down has begun.
    Request* TakeQueued(ProcessingSlot* slot);
    // Under m_QueueMutex: whether a sleeping worker should be woken for new work (one
    // that was not already woken for earlier work).
    bool ClaimSleeper();
    // A request a worker took but never handed to a handler.
    void DropUntouched(Request* request, ProcessingSlot* slot);
    ProcessingSlot* ClaimProcessingSlot();
    void ReleaseProcessingSlot(ProcessingSlot* slot);

    // The pieces of abort, suspend and resume; each visits the matching requests
    // (only the first when firstOnly) and returns how many it found. The first two
    // run under m_QueueMutex.
    size_t MarkProcessingAborted(const RequestMatch& match, bool firstOnly);
    std::vector<Request*> TakeQueuedMatching(const RequestMatch& match, bool firstOnly);
    static size_t DeleteRequests(const std::vector<Request*>& requests, const char* lineFormat);
    size_t DeleteSuspended(const RequestMatch& match, bool firstOnly, const char* lineFormat);
    size_t CleanResponses(const RequestMatch& match, bool firstOnly);
    // Marks the matching requests in progress aborted and takes the matching queued
    // ones, in one round of the queue mutex so that none escapes between the two.
    std::vector<Request*> AbortInProgressAndTakeQueued(const RequestMatch& match, bool firstOnly, size_t* inProgress);
    Response* TakeNextResponse();
    std::vector<uint32_t> SuspendMatching(const RequestMatch& match, bool firstOnly);
    size_t ResumeMatching(const RequestMatch& match, bool firstOnly);
    void DeleteEverything();

    // The members are grouped by the threads that write them, each group on cache
    // lines of its own, so that adding, working and delivering threads do not slow
    // each other down through data they do not share.
    static constexpr size_t CACHE_LINE = 64;

    // Read on every request, written rarely.
    HandlerRegistry<RequestHandlerHolder> m_RequestHandlers;
    HandlerRegistry<ResponseHandlerHolder> m_ResponseHandlers;
    std::atomic<bool> m_ShuttingDown{true}; // changed under m_QueueMutex
    uint32_t m_WorkerCount;
    std::vector<WorkerThread*> m_Workers;

    // The adding threads'.
    // A channel keeps its number for the queue's life: entries are never erased, and
    // the map's nodes stay where they are when it grows.
    alignas(CACHE_LINE) ChannelMap m_Channels;
    std::atomic<const ChannelEntry*> m_LastChannel{nullptr};
    VeltaneRWLock m_ChannelLock;
    std::atomic<uint16_t> m_ChannelCounter{0};
    std::atomic<uint32_t> m_RequestCounter{0};

    // Met by adding and working threads and the thread that pumps responses. One
    // mutex guards the request queues, the processing list (the requests workers have
    // taken and not finished) and the response list: a worker hands over the response
    // of one request and takes the next in one round of it.
    alignas(CACHE_LINE) QueueMutex m_QueueMutex;
    std::condition_variable_any m_QueueCondition;
    uint32_t m_SleepingWorkers = 0;                       // guarded by m_QueueMutex
    uint32_t m_PendingWakes = 0;                          // sleepers woken and not yet up; guarded by m_QueueMutex
    std::unique_ptr<ProcessingSlot[]> m_Processing;       // m_WorkerCount slots; guarded by m_QueueMutex
    std::deque<Response*> m_Responses;                    // guarded by m_QueueMutex
    std::deque<Request*> m_RequestQueues[PRIORITY_COUNT]; // guarded by m_QueueMutex

    // Responses ProcessResponses has taken from m_Responses in one batch and not yet
    // delivered; kept apart so that workers and the pumping thread meet on
    // m_ResponseLock once per batch, yet still visible to aborts.
    alignas(CACHE_LINE) std::deque<Response*> m_Delivering;
    VeltaneLock m_DeliveringLock;

    alignas(CACHE_LINE) std::deque<Request*> m_Suspended;
    VeltaneLock m_SuspendedLock;
};

} // namespace ns_zarn
