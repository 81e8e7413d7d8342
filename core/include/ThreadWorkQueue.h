// ThreadWorkQueue: the work queue on a pool of worker threads.
#pragma once

#include "VeltaneWorkQueue.h"

#include <atomic>
#include <chrono>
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
// Its log lines name a worker by the kernel's id of its thread (as ps and gdb show
// it); naming it registers nothing, so the thread manager's numbers are the same
// with the log on or off.
//
// Lock order: a thread that holds more than one of the queue's locks takes them
// in this order, never the other way round:
//   m_QueueMutex -> m_DeliveringLock, and m_QueueMutex -> m_SuspendedLock
// (ProcessResponses moves waiting responses to its batch; suspend and resume move
// requests between the queues and the suspended list). m_ChannelLock and the two
// handler registries' locks are taken alone, and no handler is called while any lock
// is held.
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

    // Where an adding thread is when it calls the intake hook: past AddRequest's
    // look at the shut-down flag, or with its request in the intake list (before it
    // wakes a worker).
    enum class IntakeStep { Checked, Pushed };
    // Lets a test act between the steps of an add. Set it before requests are added
    // and only in tests: every add calls it.
    void SetIntakeHook(std::function<void(IntakeStep)> hook) { m_IntakeHook = std::move(hook); }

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
    // A worker whose handlers answer in microseconds takes up to MAX_BATCH requests
    // in one round of the queue mutex and hands their responses over in the next,
    // instead of meeting the adding threads on the mutex for every request. The batch
    // grows while its requests take less than MAX_HOLD together and falls back to one
    // request when they take longer, so slow handlers work one request at a time; a
    // response waits at most MAX_HOLD (and the handler call in progress) before it is
    // handed over.
    static constexpr size_t MAX_BATCH = 16;
    static constexpr std::chrono::microseconds MAX_HOLD{100};

    // The processing list: one entry per worker, for the requests it has taken and
    // not finished, each on a cache line of its own; guarded by m_QueueMutex.
    struct alignas(64) ProcessingSlot {
        Request* requests[MAX_BATCH] = {};
        bool claimed = false; // by a running worker
    };
    // A taken request once its handlers were asked (or it was found aborted before).
    struct Finished {
        Request* request = nullptr;
        Response* response = nullptr;
        Request* retry = nullptr; // its retry, made before the hand-over
        size_t slotIndex = 0;
        uint32_t id = 0;        // the request's, read before the hand-over
        int retries = 0;        // the request's retry count, read before the hand-over
        bool untouched = false; // aborted before a handler was asked
        bool retried = false;   // set by the hand-over
        bool cleaned = false;   // set by the hand-over
    };
    // What a worker carries from one request to the next.
    struct WorkerContext {
        WorkerThread* worker = nullptr;
        ProcessingSlot* slot = nullptr;
        RequestHandlerCache handlers;
        Request* taken[MAX_BATCH] = {};
        size_t takenCount = 0;
        size_t nextIndex = 0;
        Finished finished[MAX_BATCH];
        size_t finishedCount = 0;
        size_t batchLimit = 1;
        std::chrono::steady_clock::time_point batchStart;
    };

    // Puts a new request into the intake list; false (the request deleted, never run)
    // once shut-down has begun.
    bool Enqueue(Request* request);
    // Under m_QueueMutex: moves the intake list's requests to the priority queues, in
    // the order they were added. Everything that reads or changes the queues does this
    // first.
    void MoveIntakeToQueues();
    // Queues a retry of a failed request under the same id; false (nothing
    // queued) once shut-down has begun.
    bool AddRequest(uint32_t id, uint16_t channel, uint16_t type, const Any& data, uint8_t retryCount,
                    ENUM_WORK_PRIORITY priority);

    Response* ProcessRequest(Request* request, RequestHandlerCache* cache = nullptr);
    void ProcessRequestAndResponse(Request* request, bool respondNow, RequestHandlerCache* cache = nullptr);
    void ProcessResponse(Response* response, ResponseHandlerCache* cache = nullptr);
    // Handles one request: the next of the worker's batch, taking a new batch (the
    // first requests of the highest priority) when it is used up.
    void ProcessNextRequest(WorkerContext* context);
    void WaitForRequest();
    void ThreadMain(WorkerThread* worker);
    void ThreadStartup();
    bool RequestQueueEmpty() const;
    void NotifyWorker();
    void NotifyAllWorkers();
    static unsigned long CurrentSystemThreadId();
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

    // The bookkeeping after the handlers, in one round of the queue mutex for all the
    // finished requests: each leaves the processing list (slot null: it never was in
    // it), and its retry is queued or its response kept for ProcessResponses
    // (delivered at once when respondNow). With takeInto, the same round takes the
    // worker's next batch.
    void HandOver(Finished* finished, size_t count, ProcessingSlot* slot, bool respondNow, WorkerContext* takeInto);
    // Under m_QueueMutex: takes up to MAX_BATCH requests (fewer when few wait), the
    // first of the highest priority first, into the context and its slot.
    void TakeBatch(WorkerContext* context);
    // Under m_QueueMutex: whether a sleeping worker should be woken for new work (one
    // that was not already woken for earlier work).
    bool ClaimSleeper();
    // Hands over what the worker finished, and drops what it took and never started.
    void ReleaseBatch(WorkerContext* context);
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
    std::function<void(IntakeStep)> m_IntakeHook;

    // New requests wait in a list of their own, newest first, linked through the
    // requests: adding one is a single compare-and-swap, so a thread that adds
    // requests never meets the workers on the queue mutex (which made each add cost
    // ten times as much whenever the workers kept pace with it). The workers move the
    // whole list to the priority queues under the mutex. An adding thread takes the
    // mutex only to wake a sleeping worker.
    // The list's lowest bit, set with the shut-down flag and cleared at start-up, closes
    // it: an add either lands before the close, and the shut-down finds it, or finds
    // the list closed and is refused, so no request that a refused add named runs.
    static constexpr uintptr_t INTAKE_CLOSED = 1;
    alignas(CACHE_LINE) std::atomic<uintptr_t> m_Intake{INTAKE_CLOSED};
    // Both changed under m_QueueMutex, only as workers fall asleep and wake; an adding
    // thread reads them without it, for every request, so they keep off the mutex's
    // busy cache line.
    alignas(CACHE_LINE) std::atomic<uint32_t> m_SleepingWorkers{0};
    std::atomic<uint32_t> m_PendingWakes{0}; // sleepers woken and not yet up

    // Met by working threads, the thread that pumps responses and the control calls
    // (abort, suspend, resume). One mutex guards the request queues, the processing
    // list (the requests workers have taken and not finished) and the response list: a
    // worker hands over the responses of one batch and takes the next batch in one
    // round of it.
    alignas(CACHE_LINE) QueueMutex m_QueueMutex;
    std::condition_variable_any m_QueueCondition;
    std::vector<Request*> m_IntakeOrder;                  // MoveIntakeToQueues' scratch; guarded by m_QueueMutex
    std::deque<ProcessingSlot> m_Processing;              // one per running worker; guarded by m_QueueMutex
    std::deque<Response*> m_Responses;                    // guarded by m_QueueMutex
    std::deque<Request*> m_RequestQueues[PRIORITY_COUNT]; // guarded by m_QueueMutex

    // Responses ProcessResponses has taken from m_Responses in one batch and not yet
    // delivered; kept apart so that workers and the pumping thread meet on
    // m_QueueMutex once per batch, yet still visible to aborts.
    alignas(CACHE_LINE) std::deque<Response*> m_Delivering;
    VeltaneLock m_DeliveringLock;

    alignas(CACHE_LINE) std::deque<Request*> m_Suspended;
    VeltaneLock m_SuspendedLock;
};

} // namespace ns_zarn
