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
//   m_ProcessingLock -> m_ResponseLock -> m_DeliveringLock -> m_QueueMutex -> m_SuspendedLock
// (held together today: processing then responses or the request queues,
// responses then delivering, request queues then suspended). m_ChannelLock and
// the two handler registries' locks are taken alone, and no handler is called
// while any lock is held.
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

    // Queues a retry of a failed request under the same id; false (nothing
    // queued) once shut-down has begun.
    bool AddRequest(uint32_t id, uint16_t channel, uint16_t type, const Any& data, uint8_t retryCount,
                    ENUM_WORK_PRIORITY priority);

    Response* ProcessRequest(Request* request, RequestHandlerCache* cache = nullptr);
    void ProcessRequestAndResponse(Request* request, bool respondNow, RequestHandlerCache* cache = nullptr);
    void ProcessResponse(Response* response, ResponseHandlerCache* cache = nullptr);
    void ProcessNextRequest(RequestHandlerCache* cache = nullptr);
    void WaitForRequest();
    void ThreadMain(WorkerThread* worker);
    void ThreadStartup();
    bool RequestQueueEmpty() const;
    // Follows a change of the number of queued requests; under m_QueueMutex.
    void CountQueued(ptrdiff_t change);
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

    // The pieces of abort, suspend and resume; each visits the matching requests
    // (only the first when firstOnly) and returns how many it found.
    size_t MarkProcessingAborted(const RequestMatch& match, bool firstOnly);
    size_t DeleteQueued(const RequestMatch& match, bool firstOnly, const char* lineFormat);
    size_t DeleteSuspended(const RequestMatch& match, bool firstOnly, const char* lineFormat);
    size_t CleanResponses(const RequestMatch& match, bool firstOnly);
    Response* TakeNextResponse();
    std::vector<uint32_t> SuspendMatching(const RequestMatch& match, bool firstOnly);
    size_t ResumeMatching(const RequestMatch& match, bool firstOnly);
    void DeleteEverything();

    HandlerRegistry<RequestHandlerHolder> m_RequestHandlers;
    HandlerRegistry<ResponseHandlerHolder> m_ResponseHandlers;
    // A channel keeps its number for the queue's life: entries are never erased, and
    // the map's nodes stay where they are when it grows.
    ChannelMap m_Channels;
    std::atomic<const ChannelEntry*> m_LastChannel{nullptr};
    VeltaneRWLock m_ChannelLock;
    std::deque<Request*> m_RequestQueues[PRIORITY_COUNT]; // guarded by m_QueueMutex
    // How many requests the queues hold; changed under m_QueueMutex, read without it
    // by a worker that looks for work before it waits.
    std::atomic<ptrdiff_t> m_QueuedCount{0};
    std::deque<Response*> m_Responses;
    VeltaneRWLock m_ResponseLock;
    // Responses ProcessResponses has taken from m_Responses in one batch and not
    // yet delivered; kept apart so that workers and the pumping thread meet on
    // m_ResponseLock once per batch, yet still visible to aborts. Taken after
    // m_ResponseLock when both are held.
    std::deque<Response*> m_Delivering;
    VeltaneLock m_DeliveringLock;
    std::atomic<size_t> m_WaitingResponses{0}; // both lists; lets an idle ProcessResponses skip the locks
    std::vector<Request*> m_Processing;        // in no order
    VeltaneRWLock m_ProcessingLock;
    std::deque<Request*> m_Suspended;
    VeltaneLock m_SuspendedLock;
    std::atomic<uint16_t> m_ChannelCounter{0};
    std::atomic<uint32_t> m_RequestCounter{0};
    std::atomic<bool> m_ShuttingDown{true}; // changed under m_QueueMutex
    uint32_t m_WorkerCount;
    std::vector<WorkerThread*> m_Workers;
    std::mutex m_QueueMutex;
    std::condition_variable m_QueueCondition;
};

} // namespace ns_zarn
