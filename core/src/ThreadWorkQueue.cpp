// The work queue: channels, request and response handlers, worker threads and the
// response pass on the thread that owns the queue.
#include "ThreadWorkQueue.h"

#include "CoreLog.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <unistd.h>

namespace ns_zarn {

namespace {

// The worker count the default constructor uses.
constexpr uint8_t DEFAULT_WORKER_COUNT = 4;
// How long a suspended worker sleeps before it looks at its state again.
constexpr uint32_t SUSPENDED_WORKER_SLEEP_MS = 1;

// Takes the matching requests out of a list (only the first when firstOnly),
// keeping the others in their order.
std::vector<VeltaneWorkQueue::Request*> TakeMatching(std::deque<VeltaneWorkQueue::Request*>& list,
                                                     const std::function<bool(const VeltaneWorkQueue::Request*)>& match,
                                                     bool firstOnly)
{
    // A linear walk; erase returns the next position, so nothing is skipped after a removal.
    std::vector<VeltaneWorkQueue::Request*> taken;
    for (auto it = list.begin(); it != list.end();) {
        if (match(*it)) {
            taken.push_back(*it);
            it = list.erase(it);
            if (firstOnly)
                break;
        } else {
            ++it;
        }
    }
    return taken;
}

// One counter for every queue and both registries, so a version number is never given out twice
// and a cache's exact comparison cannot match a different registry's state.
std::atomic<uint64_t> g_RegistryVersion{0};

} // namespace

// ---- the queue mutex ----

ThreadWorkQueue::QueueMutex::QueueMutex()
{
    // The glibc adaptive type spins briefly before blocking, which suits the short sections this
    // mutex guards.
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
    pthread_mutex_init(&m_Mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

ThreadWorkQueue::QueueMutex::~QueueMutex()
{
    pthread_mutex_destroy(&m_Mutex);
}

// ---- WorkerThread ----

ThreadWorkQueue::WorkerThread::WorkerThread(ThreadWorkQueue* queue)
    : m_Function([this, queue] { queue->ThreadMain(this); }), m_Queue(queue)
{
}

// Starts the thread on m_Function, which runs ThreadMain for this worker; assigning over a thread
// that is still joinable would call std::terminate, so each worker is run only once.
void ThreadWorkQueue::WorkerThread::Run()
{
    m_Thread = std::thread(m_Function);
}

void ThreadWorkQueue::WorkerThread::Join()
{
    if (m_Thread.joinable())
        m_Thread.join();
}

// ---- construction and life ----

ThreadWorkQueue::ThreadWorkQueue() : ThreadWorkQueue(DEFAULT_WORKER_COUNT) {}

// No threads are started here; Startup makes the workers.
ThreadWorkQueue::ThreadWorkQueue(uint8_t workerCount) : m_WorkerCount(workerCount) {}

// Workers are joined before DeleteEverything, so nothing else touches the lists while they are
// emptied.
ThreadWorkQueue::~ThreadWorkQueue()
{
    if (!m_ShuttingDown.load())
        ShutDown();
    DeleteEverything();
}

// Runs without the queue mutex, after every worker is gone. The intake list is moved first so that
// requests still in it are deleted with the queued ones.
void ThreadWorkQueue::DeleteEverything()
{
    MoveIntakeToQueues();
    for (auto& queue : m_RequestQueues) {
        for (Request* request : queue)
            delete request;
        queue.clear();
    }
    for (Request* request : m_Suspended)
        delete request;
    m_Suspended.clear();
    for (auto* list : {&m_Delivering, &m_Responses}) {
        for (Response* response : *list)
            delete response;
        list->clear();
    }
}

// Reopens the intake and clears the flag under the mutex before any worker starts, so new workers
// never see the flag of the last shut-down.
void ThreadWorkQueue::Startup()
{
    {
        QueueGuard lock(m_QueueMutex);
        m_ShuttingDown.store(false);
        m_Intake.fetch_and(~INTAKE_CLOSED);
    }
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Thread Pool startup");
    ThreadStartup();
}

void ThreadWorkQueue::ThreadStartup()
{
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Thread Pool create %d worker threads", static_cast<int>(m_WorkerCount));
    // Each worker is owned by m_Workers and deleted in ShutDown after its join.
    for (uint32_t i = 0; i < m_WorkerCount; ++i) {
        WorkerThread* worker = new WorkerThread(this);
        m_Workers.push_back(worker);
        worker->Run();
    }
}

void ThreadWorkQueue::ShutDown()
{
    {
        // Set and woken under the mutex: a worker tests the flag under it before
        // it waits, so none sleeps through the shut-down. The intake closes first:
        // whoever sees the flag set finds it closed.
        QueueGuard lock(m_QueueMutex);
        m_Intake.fetch_or(INTAKE_CLOSED);
        m_ShuttingDown.store(true);
        m_QueueCondition.notify_all();
    }
    // Queued requests are deleted and those in progress are marked aborted; workers then hand
    // their batch over with failures final.
    AbortAllRequest();
    NotifyAllWorkers();
    // Counted before the loop, for the closing log line.
    const int closed = static_cast<int>(m_Workers.size());
    for (WorkerThread* worker : m_Workers) {
        worker->Join();
        delete worker;
    }
    m_Workers.clear();
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Thread Pool close %d worker threads", closed);
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Thread Pool shutdown");
}

// ---- channels and handlers ----

uint16_t ThreadWorkQueue::EnterChannel(const std::string& name)
{
    // Most requests name the channel the one before named.
    const ChannelEntry* last = m_LastChannel.load(std::memory_order_acquire);
    // The cached entry is compared by name, so any thread's last lookup may serve; a miss falls
    // through to the read lookup.
    if (last && last->first == name)
        return last->second;
    const ChannelEntry* entry = FindChannelEntry(name);
    // The name is searched again under the write lock: another thread may have added it after the
    // read lookup, and this keeps a name from getting two numbers.
    if (!entry) {
        VeltaneWriteGuard guard(m_ChannelLock);
        auto found = m_Channels.find(name);
        // Only the branch chosen is evaluated, so the counter advances only when a name is really
        // added; numbers go out in the order names are first seen.
        entry = found != m_Channels.end() ? &*found : &*m_Channels.emplace(name, m_ChannelCounter.fetch_add(1)).first;
    }
    m_LastChannel.store(entry, std::memory_order_release);
    return entry->second;
}

const ThreadWorkQueue::ChannelEntry* ThreadWorkQueue::FindChannelEntry(const std::string& name)
{
    VeltaneReadGuard guard(m_ChannelLock);
    auto found = m_Channels.find(name);
    return found == m_Channels.end() ? nullptr : &*found;
}

// Never adds a channel; for an unknown name it returns false and leaves *number as it was.
bool ThreadWorkQueue::FindChannel(const std::string& name, uint16_t* number)
{
    const ChannelEntry* entry = FindChannelEntry(name);
    if (entry)
        *number = entry->second;
    return entry != nullptr;
}
// Copy on write: each channel's set is copied, given a new holder and swapped in, so readers
// holding the old snapshot keep a stable set. A new version makes every cache fetch again.
template <typename Holder, typename Handler>
void ThreadWorkQueue::AddHandler(HandlerRegistry<Holder>& registry, Handler* handler,
                                 const std::vector<std::string>& channels)
{
    for (const std::string& name : channels) {
        const uint16_t number = EnterChannel(name);
        VeltaneWriteGuard guard(registry.lock);
        auto& snapshot = registry.sets[number];
        auto set = snapshot ? std::make_shared<typename HandlerRegistry<Holder>::HandlerSet>(*snapshot)
                            : std::make_shared<typename HandlerRegistry<Holder>::HandlerSet>();
        set->insert(HolderReference<Holder>(new Holder(handler)));
        snapshot = std::move(set);
        registry.version.store(NextRegistryVersion());
    }
}

// Unknown channels are skipped without being added, and only the first holder whose handler
// matches is removed from each channel.
template <typename Holder, typename Handler>
void ThreadWorkQueue::RemoveHandler(HandlerRegistry<Holder>& registry, Handler* handler,
                                    const std::vector<std::string>& channels)
{
    for (const std::string& name : channels) {
        uint16_t number = 0;
        if (!FindChannel(name, &number))
            continue;
        // Holds a reference to the removed holder so that it outlives its removal until
        // DismissHandler returns.
        std::vector<HolderReference<Holder>> removed;
        {
            VeltaneWriteGuard guard(registry.lock);
            auto snapshot = registry.sets.find(number);
            if (snapshot == registry.sets.end())
                continue;
            auto set = std::make_shared<typename HandlerRegistry<Holder>::HandlerSet>(*snapshot->second);
            auto holder = std::find_if(set->begin(), set->end(), [handler](const auto& reference) {
                return reference.GetHolder()->GetHandler() == handler;
            });
            if (holder == set->end())
                continue;
            removed.push_back(*holder);
            set->erase(holder);
            snapshot->second = std::move(set);
            registry.version.store(NextRegistryVersion());
        }
        // Waits for calls in progress through the holder, outside the registry
        // lock so that other channels' work goes on meanwhile.
        removed.front().GetHolder()->DismissHandler();
    }
}

// Returns a shared copy of the pointer, null when the channel has no set.
template <typename Holder>
typename ThreadWorkQueue::HandlerRegistry<Holder>::Snapshot
ThreadWorkQueue::CopyHandlers(HandlerRegistry<Holder>& registry, uint16_t channel)
{
    VeltaneReadGuard guard(registry.lock);
    auto set = registry.sets.find(channel);
    return set == registry.sets.end() ? nullptr : set->second;
}

// Without a cache every call takes a fresh snapshot. With one, it fetches again only when the
// version or the channel has changed, or when the cached set is null, so a channel with no
// handlers is looked up on every call.
template <typename Holder, typename Visit>
void ThreadWorkQueue::VisitHandlers(HandlerRegistry<Holder>& registry, uint16_t channel, HandlerCache<Holder>* cache,
                                    const Visit& visit)
{
    if (!cache) {
        if (auto handlers = CopyHandlers(registry, channel))
            visit(*handlers);
        return;
    }
    // The version is read before the set is copied, so the cached set is never
    // older than the version it is kept under.
    const uint64_t version = registry.version.load();
    if (version != cache->version || channel != cache->channel || !cache->set) {
        cache->set = CopyHandlers(registry, channel);
        cache->version = version;
        cache->channel = channel;
    }
    if (cache->set)
        visit(*cache->set);
}

uint64_t ThreadWorkQueue::NextRegistryVersion()
{
    return ++g_RegistryVersion;
}

// The channels are those the handler reports now; the remove methods ask it again, so only the
// channels it then reports are cleared.
void ThreadWorkQueue::AddRequestHandler(RequestHandler* handler)
{
    AddHandler(m_RequestHandlers, handler, handler->GetRequestChannels());
}

void ThreadWorkQueue::AddResponseHandler(ResponseHandler* handler)
{
    AddHandler(m_ResponseHandlers, handler, handler->GetResponseChannels());
}

void ThreadWorkQueue::RemoveRequestHandler(RequestHandler* handler)
{
    RemoveHandler(m_RequestHandlers, handler, handler->GetRequestChannels());
}

void ThreadWorkQueue::RemoveResponseHandler(ResponseHandler* handler)
{
    RemoveHandler(m_ResponseHandlers, handler, handler->GetResponseChannels());
}

// ---- requests ----

uint32_t ThreadWorkQueue::AddRequest(const std::string& channel, uint16_t type, const Any& data, uint8_t retryCount,
                                     ENUM_WORK_PRIORITY priority, bool forceSynchronous)
{
    // Zero means the request was not added; counted ids start at 1.
    if (m_ShuttingDown.load())
        return 0;
    const uint32_t id = ++m_RequestCounter;
    Request* request = new Request(id, id, EnterChannel(channel), type, data, retryCount, priority);
    // The synchronous path runs the handlers and delivers the response on the calling thread
    // before returning.
    if (forceSynchronous) {
        ProcessRequestAndResponse(request, true);
        return id;
    }
    // Enqueue takes ownership even when it fails: a closed intake deletes the request.
    return Enqueue(request) ? id : 0;
}

// The caller's id is kept and a new sequence number is drawn from the counter.
bool ThreadWorkQueue::AddRequest(uint32_t id, uint16_t channel, uint16_t type, const Any& data, uint8_t retryCount,
                                 ENUM_WORK_PRIORITY priority)
{
    return Enqueue(new Request(id, ++m_RequestCounter, channel, type, data, retryCount, priority));
}

// The intake is a lock-free stack: one word holds the newest request's address together with the
// INTAKE_CLOSED bit, and each request links to the one added before it.
bool ThreadWorkQueue::Enqueue(Request* request)
{
    if (m_IntakeHook)
        m_IntakeHook(IntakeStep::Checked);
    uintptr_t newest = m_Intake.load(std::memory_order_relaxed);
    // A failed exchange reloads newest, so the closed bit is tested again on each try and no
    // request is linked in after the intake closes.
    do {
        if (newest & INTAKE_CLOSED) {
            delete request;
            return false;
        }
        request->m_AddedBefore = reinterpret_cast<Request*>(newest);
    } while (!m_Intake.compare_exchange_weak(newest, reinterpret_cast<uintptr_t>(request)));
    if (m_IntakeHook)
        m_IntakeHook(IntakeStep::Pushed);
    // A sleeping worker counts itself before its last look at the intake, and the
    // list changed before this looks at the count: either it sees this request or
    // this sees it asleep.
    if (m_SleepingWorkers.load() > m_PendingWakes.load()) {
        // ClaimSleeper counts a wake as pending, so two adders do not both notify for the same
        // sleeper; the notify itself happens after the unlock.
        bool wake = false;
        {
            QueueGuard lock(m_QueueMutex);
            wake = ClaimSleeper();
        }
        if (wake)
            NotifyWorker();
    }
    return true;
}

// Called under m_QueueMutex by every shown caller except DeleteEverything, which runs after the
// workers are joined.
void ThreadWorkQueue::MoveIntakeToQueues()
{
    if ((m_Intake.load(std::memory_order_relaxed) & ~INTAKE_CLOSED) == 0)
        return;
    // The stack is newest first; walking it into m_IntakeOrder and reading that backwards restores
    // the order of adding: A, B, C come off as C, B, A and are queued A, B, C.
    m_IntakeOrder.clear();
    // Keeps the list closed or open as it was.
    for (auto request = reinterpret_cast<Request*>(m_Intake.fetch_and(INTAKE_CLOSED) & ~INTAKE_CLOSED); request;
         request = request->m_AddedBefore)
        m_IntakeOrder.push_back(request);
    for (auto request = m_IntakeOrder.rbegin(); request != m_IntakeOrder.rend(); ++request)
        m_RequestQueues[(*request)->GetPriority()].push_back(*request);
}

// The first handler that returns a response wins; the later handlers are not asked. Null when the
// channel has no handler or every handler declines.
VeltaneWorkQueue::Response* ThreadWorkQueue::ProcessRequest(Request* request, RequestHandlerCache* cache)
{
    Response* response = nullptr;
    VisitHandlers(m_RequestHandlers, request->GetChannel(), cache, [this, request, &response](const auto& handlers) {
        for (const auto& reference : handlers) {
            response = reference.GetHolder()->HandleRequest(request, this);
            if (response)
                return;
        }
    });
    return response;
}

// No slot and no batch to take; respondNow delivers the response on this thread.
void ThreadWorkQueue::ProcessRequestAndResponse(Request* request, bool respondNow, RequestHandlerCache* cache)
{
    Finished finished;
    finished.request = request;
    finished.response = ProcessRequest(request, cache);
    HandOver(&finished, 1, nullptr, respondNow, nullptr);
}

// Three phases: retries are made outside the lock; under it slots are cleared and retries or
// responses queued, with the next batch taken; after it come the logging, deletes and any
// immediate delivery.
void ThreadWorkQueue::HandOver(Finished* finished, size_t count, ProcessingSlot* slot, bool respondNow,
                               WorkerContext* takeInto)
{
    for (size_t i = 0; i < count; ++i) {
        Finished& item = finished[i];
        const Request* request = item.request;
        // Copied now because once the lock is released a queued response may be delivered and
        // deleted together with its request.
        item.id = request->GetId();
        item.retries = request->GetRetryCount();
        if (!item.response)
            continue;
        VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "handle Request id:[%u] finish with result:[%d]", request->GetId(),
                         item.response->Succeeded() ? 1 : 0);
        // A retry is a new request with the same id, a new sequence number and one retry fewer,
        // made only for a failure with retries left that is not yet aborted.
        if (!item.response->Succeeded() && request->GetRetryCount() > 0 && request->GetState() != REQUEST_STATE_ABORTED)
            item.retry = new Request(request->GetId(), ++m_RequestCounter, request->GetChannel(), request->GetType(),
                                     request->GetData(), static_cast<uint8_t>(request->GetRetryCount() - 1),
                                     request->GetPriority());
    }

    bool wake = false;
    {
        QueueGuard lock(m_QueueMutex);
        for (size_t i = 0; i < count; ++i) {
            Finished& item = finished[i];
            // Clearing the slot entry under the same mutex MarkProcessingAborted walks the slots
            // under means an abort can no longer reach a request about to be deleted.
            if (slot)
                slot->requests[item.slotIndex] = nullptr;
            if (!item.response)
                continue;
            // Aborts mark requests in progress under this mutex: the state read here is
            // the last word. Once shut-down has begun a failure is final and delivered.
            const bool aborted = item.request->GetState() == REQUEST_STATE_ABORTED;
            if (item.retry && !aborted && !m_ShuttingDown.load()) {
                // The intake is moved first so that requests added earlier stay ahead of the retry
                // in its priority queue.
                MoveIntakeToQueues();
                m_RequestQueues[item.retry->GetPriority()].push_back(item.retry);
                wake = ClaimSleeper() || wake;
                item.retried = true;
            } else if (!respondNow) {
                if (aborted) {
                    item.response->AbortRequest();
                    item.cleaned = true;
                }
                m_Responses.push_back(item.response);
            }
        }
        if (takeInto)
            TakeBatch(takeInto);
    }
    if (wake)
        NotifyWorker();
    // The adding thread wrote the requests just taken: their memory is on its way
    // while the first is handled.
    if (takeInto) {
        for (size_t i = 0; i < takeInto->takenCount; ++i)
            __builtin_prefetch(takeInto->taken[i]);
    }

    // Past this point a response handed over may already be delivered and deleted,
    // with its request.
    for (size_t i = 0; i < count; ++i) {
        Finished& item = finished[i];
        const uint32_t id = item.id;
        // Untouched and unanswered requests are deleted here; a retried item drops only its
        // response; otherwise the unused retry (possibly null) is deleted, and a response not
        // delivered now belongs to the response lists.
        if (item.untouched) {
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort Request[%u] before handle request", id);
            delete item.request;
        } else if (!item.response) {
            VELTANE_LOG_ERROR(THREAD_QUEUE_LOGGER,
                              "handle Request fail (Request[%u]) because without useful Request Hanlder", id);
            delete item.request;
        } else if (item.retried) {
            // The retry is queued and may already be gone: its count is the request's less one.
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER,
                             "handle Request id:[%u] fail retry handle this request for [%d] times", id,
                             item.retries - 1);
            delete item.response;
        } else {
            delete item.retry;
            if (item.cleaned)
                VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER,
                                 "Abort Request id:[%u] after handle request, clean the data of Response", id);
            // Delivered after the bookkeeping lock is released, so a response handler
            // on this path may use the queue (abort, add) without waiting on itself.
            if (respondNow) {
                ProcessResponse(item.response);
                delete item.response;
            }
        }
    }
}

// Runs under m_QueueMutex. Takes nothing while shutting down or suspended. E.g. 40 queued, 4
// workers and a limit of 16 give min(16, 10) = 10 requests; 3 queued give 1.
void ThreadWorkQueue::TakeBatch(WorkerContext* context)
{
    context->takenCount = 0;
    context->nextIndex = 0;
    if (m_ShuttingDown.load() || context->worker->IsSuspended())
        return;
    MoveIntakeToQueues();
    size_t queued = 0;
    for (const auto& queue : m_RequestQueues)
        queued += queue.size();
    // A fair share of what waits, so that the other workers find work too.
    const size_t batch =
        std::min(context->batchLimit, std::max<size_t>(1, queued / std::max<uint32_t>(1, m_WorkerCount)));
    // The highest priority index is taken first; every request taken is also put in the slot,
    // where aborts can find it.
    for (int priority = PRIORITY_COUNT - 1; priority >= 0 && context->takenCount < batch; --priority) {
        std::deque<Request*>& queue = m_RequestQueues[priority];
        while (!queue.empty() && context->takenCount < batch) {
            Request* request = queue.front();
            queue.pop_front();
            context->slot->requests[context->takenCount] = request;
            context->taken[context->takenCount++] = request;
        }
    }
}

// When the batch is used up, what finished is handed over and a new batch taken in the same round;
// an empty batch ends the call.
void ThreadWorkQueue::ProcessNextRequest(WorkerContext* context)
{
    if (context->nextIndex == context->takenCount) {
        HandOver(context->finished, context->finishedCount, context->slot, false, context);
        context->finishedCount = 0;
        context->batchStart = std::chrono::steady_clock::now();
        if (context->takenCount == 0) {
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Zero Request to handle in Thread [%lu]", CurrentSystemThreadId());
            return;
        }
    }
    Finished& item = context->finished[context->finishedCount++];
    // The finished array is reused, so each item starts from a fresh Finished.
    item = Finished();
    item.slotIndex = context->nextIndex;
    item.request = context->taken[context->nextIndex++];
    // Taken with others and aborted while it waited in the batch: it goes like a
    // queued request.
    item.untouched = item.request->GetState() == REQUEST_STATE_ABORTED;
    if (!item.untouched) {
        VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Process a new request id:[%u] begining in Thread [%lu]",
                         item.request->GetId(), CurrentSystemThreadId());
        item.response = ProcessRequest(item.request, &context->handlers);
    }
    const auto now = std::chrono::steady_clock::now();
    // Batches grow while fast and shrink when slow: a limit of 4 doubles to 8, 16, up to
    // MAX_BATCH, and one batch that takes longer than MAX_HOLD drops it to 1.
    const bool slow = now - context->batchStart > MAX_HOLD;
    if (context->nextIndex == context->takenCount) {
        context->batchLimit = slow ? 1 : std::min(MAX_BATCH, context->batchLimit * 2);
        // The hand-over and the next batch in one round.
        HandOver(context->finished, context->finishedCount, context->slot, false, context);
        context->finishedCount = 0;
        context->batchStart = now;
    } else if (slow) {
        context->batchLimit = 1;
        HandOver(context->finished, context->finishedCount, context->slot, false, nullptr);
        context->finishedCount = 0;
    }
}

// Requests that finished are handed over too; with shut-down begun, HandOver queues no retry.
void ThreadWorkQueue::ReleaseBatch(WorkerContext* context)
{
    // Taken before shut-down began and never started: they go like queued requests.
    while (context->nextIndex < context->takenCount) {
        Finished& item = context->finished[context->finishedCount++];
        item = Finished();
        item.slotIndex = context->nextIndex;
        item.request = context->taken[context->nextIndex++];
        item.untouched = true;
    }
    HandOver(context->finished, context->finishedCount, context->slot, false, nullptr);
    context->finishedCount = 0;
}

// Waits once at most; a spurious or shared wake just returns, and ThreadMain decides again.
void ThreadWorkQueue::WaitForRequest()
{
    // No spinning first: on a busy machine the cores an idle worker would spin on
    // are better left to the threads that add and deliver.
    std::unique_lock<QueueMutex> lock(m_QueueMutex);
    // Counted before the last look at the intake list (see Enqueue).
    m_SleepingWorkers.fetch_add(1);
    // Work already waiting means no wait at all; ProcessNextRequest then takes a batch.
    if (RequestQueueEmpty() && !m_ShuttingDown.load()) {
        VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Thread [%lu] begin waiting (Request Queue is empty)",
                         CurrentSystemThreadId());
        m_QueueCondition.wait(lock);
        // A woken worker uses up one pending wake, if any, so the count again matches the sleepers
        // left.
        if (m_PendingWakes.load() > 0)
            m_PendingWakes.fetch_sub(1);
    }
    m_SleepingWorkers.fetch_sub(1);
}

// The slot is held for the thread's whole life; on leaving, the batch is released before the slot,
// because releasing it clears the slot's entries.
void ThreadWorkQueue::ThreadMain(WorkerThread* worker)
{
    WorkerContext context;
    context.worker = worker;
    context.slot = ClaimProcessingSlot();
    while (!m_ShuttingDown.load()) {
        // Requests already taken are handled before the worker rests or waits.
        if (context.nextIndex == context.takenCount) {
            // Suspended workers keep no batch and never wait on the condition; they poll every
            // SUSPENDED_WORKER_SLEEP_MS.
            if (worker->IsSuspended()) {
                ThreadSleep(SUSPENDED_WORKER_SLEEP_MS);
                continue;
            }
            WaitForRequest();
        }
        ProcessNextRequest(&context);
    }
    ReleaseBatch(&context);
    ReleaseProcessingSlot(context.slot);
}

ThreadWorkQueue::ProcessingSlot* ThreadWorkQueue::ClaimProcessingSlot()
{
    // Slots are kept for the queue's life and reused by the workers of a later
    // Startup; a deque keeps their addresses when it grows.
    QueueGuard lock(m_QueueMutex);
    // The first free slot is reused before a new one is added.
    for (ProcessingSlot& slot : m_Processing) {
        if (!slot.claimed) {
            slot.claimed = true;
            return &slot;
        }
    }
    m_Processing.emplace_back();
    m_Processing.back().claimed = true;
    return &m_Processing.back();
}

void ThreadWorkQueue::ReleaseProcessingSlot(ProcessingSlot* slot)
{
    QueueGuard lock(m_QueueMutex);
    slot->claimed = false;
}

// Caller holds m_QueueMutex. A wake is claimed only while sleepers outnumber pending wakes: with 2
// asleep and 1 pending, this claims and makes 2 pending; the next caller then gets false.
bool ThreadWorkQueue::ClaimSleeper()
{
    if (m_SleepingWorkers.load() <= m_PendingWakes.load())
        return false;
    m_PendingWakes.fetch_add(1);
    return true;
}

bool ThreadWorkQueue::RequestQueueEmpty() const
{
    // Requests pushed since the last move exist only in the intake word, so its address bits are
    // checked too.
    if (m_Intake.load() & ~INTAKE_CLOSED)
        return false;
    for (const auto& queue : m_RequestQueues) {
        if (!queue.empty())
            return false;
    }
    return true;
}

void ThreadWorkQueue::NotifyWorker()
{
    m_QueueCondition.notify_one();
}

void ThreadWorkQueue::NotifyAllWorkers()
{
    m_QueueCondition.notify_all();
}

// The kernel's id for the calling thread, for log lines.
unsigned long ThreadWorkQueue::CurrentSystemThreadId()
{
    return static_cast<unsigned long>(gettid());
}

void ThreadWorkQueue::ThreadSleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- responses ----

namespace {

// How many responses ahead of the one being delivered their memory is fetched. The
// workers wrote the responses on other cores; a batch is too long to stay in this
// core's caches, and the locks taken for every response keep the processor from
// overlapping the fetches by itself.
constexpr size_t PREFETCH_RESPONSES = 16;
constexpr size_t PREFETCH_REQUESTS = 8;

// Called with m_DeliveringLock held, before the front is popped: index 16 is the response that
// will be delivered 16 calls later, and for index 8 its request is fetched.
void PrefetchAhead(const std::deque<VeltaneWorkQueue::Response*>& batch)
{
    if (batch.size() > PREFETCH_RESPONSES)
        __builtin_prefetch(batch[PREFETCH_RESPONSES]);
    // Fetched as a response PREFETCH_RESPONSES - PREFETCH_REQUESTS steps ago.
    if (batch.size() > PREFETCH_REQUESTS)
        __builtin_prefetch(batch[PREFETCH_REQUESTS]->GetRequest());
}

} // namespace

// The argument is not used. Responses are delivered until both lists are empty, each deleted once
// its handlers have run; the handler cache lasts only this call.
void ThreadWorkQueue::ProcessResponses(uint32_t)
{
    ResponseHandlerCache handlers;
    while (Response* response = TakeNextResponse()) {
        ProcessResponse(response, &handlers);
        delete response;
    }
}

// m_Delivering is drained under its own lock alone; only when it is empty is the queue mutex taken
// to move every waiting response over at once.
VeltaneWorkQueue::Response* ThreadWorkQueue::TakeNextResponse()
{
    {
        VeltaneLockGuard delivering(m_DeliveringLock);
        if (!m_Delivering.empty()) {
            PrefetchAhead(m_Delivering);
            Response* response = m_Delivering.front();
            m_Delivering.pop_front();
            return response;
        }
    }
    // The batch is used up: take every waiting response in one go, keeping the
    // first for the caller.
    QueueGuard lock(m_QueueMutex);
    if (m_Responses.empty())
        return nullptr;
    Response* response = m_Responses.front();
    m_Responses.pop_front();
    // The same order as CleanResponses: the queue mutex first, then the delivering lock.
    VeltaneLockGuard delivering(m_DeliveringLock);
    // Another delivering thread may have refilled the batch meanwhile; an empty one is swapped,
    // which costs no copy.
    if (m_Delivering.empty())
        m_Delivering.swap(m_Responses);
    else
        m_Delivering.insert(m_Delivering.end(), m_Responses.begin(), m_Responses.end());
    m_Responses.clear();
    return response;
}

// Unlike requests, every handler on the channel gets the response; its result is only logged. The
// respondNow path passes no cache.
void ThreadWorkQueue::ProcessResponse(Response* response, ResponseHandlerCache* cache)
{
    const uint32_t id = response->GetRequest()->GetId();
    VisitHandlers(m_ResponseHandlers, response->GetRequest()->GetChannel(), cache,
                  [this, response, id](const auto& handlers) {
                      for (const auto& reference : handlers) {
                          if (reference.GetHolder()->HandleResponse(response, this))
                              VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER,
                                               "handle Response success (Request id:[%u] response) with Message :[%s]",
                                               id, response->GetMessages().c_str());
                          else
                              VELTANE_LOG_ERROR(THREAD_QUEUE_LOGGER,
                                                "handle Response fail (Request id:[%u] response) with Message :[%s]",
                                                id, response->GetMessages().c_str());
                      }
                  });
}

// ---- abort ----

size_t ThreadWorkQueue::MarkProcessingAborted(const RequestMatch& match, bool firstOnly)
{
    // Caller holds m_QueueMutex. Marked requests stay with their workers: one not yet started is
    // deleted untouched, a finished one gets no retry and an aborted response.
    size_t marked = 0;
    for (const ProcessingSlot& slot : m_Processing) {
        for (Request* request : slot.requests) {
            if (!request || !match(request))
                continue;
            request->AbortRequest();
            ++marked;
            if (firstOnly)
                return marked;
        }
    }
    return marked;
}

// Searches from priority index 0 upwards, the reverse of TakeBatch; with firstOnly it stops after
// the first priority that yields a match.
std::vector<VeltaneWorkQueue::Request*> ThreadWorkQueue::TakeQueuedMatching(const RequestMatch& match, bool firstOnly)
{
    MoveIntakeToQueues();
    std::vector<Request*> taken;
    for (int priority = 0; priority < PRIORITY_COUNT && !(firstOnly && !taken.empty()); ++priority) {
        std::vector<Request*> found = TakeMatching(m_RequestQueues[priority], match, firstOnly);
        taken.insert(taken.end(), found.begin(), found.end());
    }
    return taken;
}

std::vector<VeltaneWorkQueue::Request*>
ThreadWorkQueue::AbortInProgressAndTakeQueued(const RequestMatch& match, bool firstOnly, size_t* inProgress)
{
    QueueGuard lock(m_QueueMutex);
    *inProgress = MarkProcessingAborted(match, firstOnly);
    // With firstOnly a hit in progress ends the search, so a queued request with the same id is
    // not taken as well.
    if (firstOnly && *inProgress > 0)
        return {};
    return TakeQueuedMatching(match, firstOnly);
}

// Runs outside the queue mutex; a format, when given, logs each id before its delete.
size_t ThreadWorkQueue::DeleteRequests(const std::vector<Request*>& requests, const char* lineFormat)
{
    for (Request* request : requests) {
        if (lineFormat)
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, lineFormat, request->GetId());
        delete request;
    }
    return requests.size();
}

size_t ThreadWorkQueue::DeleteSuspended(const RequestMatch& match, bool firstOnly, const char* lineFormat)
{
    std::vector<Request*> taken;
    {
        VeltaneLockGuard guard(m_SuspendedLock);
        taken = TakeMatching(m_Suspended, match, firstOnly);
    }
    return DeleteRequests(taken, lineFormat);
}

// Matching responses are marked with AbortRequest but stay in their lists and are still delivered.
size_t ThreadWorkQueue::CleanResponses(const RequestMatch& match, bool firstOnly)
{
    // The batch being delivered is older than the list, so it is looked at first.
    QueueGuard lock(m_QueueMutex);
    VeltaneLockGuard delivering(m_DeliveringLock);
    size_t cleaned = 0;
    for (auto* list : {&m_Delivering, &m_Responses}) {
        for (Response* response : *list) {
            if (!match(response->GetRequest()))
                continue;
            response->AbortRequest();
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort Request[%u] after handle request, clean the data of Response",
                             response->GetRequest()->GetId());
            ++cleaned;
            if (firstOnly)
                return cleaned;
        }
    }
    return cleaned;
}

// Looks in progress, then queued, then suspended, then among responses, stopping at the first
// stage that finds the id.
void ThreadWorkQueue::AbortRequest(uint32_t id)
{
    const RequestMatch match = [id](const Request* request) { return request->GetId() == id; };
    size_t inProgress = 0;
    const std::vector<Request*> queued = AbortInProgressAndTakeQueued(match, true, &inProgress);
    if (inProgress > 0)
        return;
    if (DeleteRequests(queued, "Abort Request[%u] before handle request") > 0)
        return;
    if (DeleteSuspended(match, true, "Abort suspend Request[%u] before handle request") > 0)
        return;
    CleanResponses(match, true);
}

void ThreadWorkQueue::AbortAllRequest()
{
    // The counts are taken outside the log calls: those skip their arguments
    // while logging is off.
    const RequestMatch all = [](const Request*) { return true; };
    size_t inProgress = 0;
    const std::vector<Request*> queued = AbortInProgressAndTakeQueued(all, false, &inProgress);
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort [%d Request] in process queue", static_cast<int>(inProgress));
    const int deleted = static_cast<int>(DeleteRequests(queued, nullptr));
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort [%d Request] in request queue", deleted);
    const int suspended = static_cast<int>(DeleteSuspended(all, false, nullptr));
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort [%d Request] in suspend request queue", suspended);
    const int waiting = static_cast<int>(CleanResponses(all, false));
    VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Abort [%d Response] in response queue", waiting);
}

// An unknown channel changes nothing; every stage runs with no early stop.
void ThreadWorkQueue::AbortRequestByChannel(std::string channel)
{
    uint16_t number = 0;
    if (!FindChannel(channel, &number))
        return;
    const RequestMatch match = [number](const Request* request) { return request->GetChannel() == number; };
    size_t inProgress = 0;
    DeleteRequests(AbortInProgressAndTakeQueued(match, false, &inProgress),
                   "Abort Request id:[%u] before handle request");
    DeleteSuspended(match, false, "Abort suspend Request id:[%u] before handle request");
    CleanResponses(match, false);
}

// ---- suspend and resume ----

std::vector<uint32_t> ThreadWorkQueue::SuspendMatching(const RequestMatch& match, bool firstOnly)
{
    // Only queued requests are suspended; those in progress are untouched. The queue mutex is
    // taken before the suspended lock, as in ResumeMatching.
    std::vector<uint32_t> ids;
    QueueGuard lock(m_QueueMutex);
    VeltaneLockGuard guard(m_SuspendedLock);
    MoveIntakeToQueues();
    for (int priority = 0; priority < PRIORITY_COUNT; ++priority) {
        for (Request* request : TakeMatching(m_RequestQueues[priority], match, firstOnly)) {
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Suspend Request id:[%u] before handle request", request->GetId());
            request->SuspendRequest();
            m_Suspended.push_back(request);
            ids.push_back(request->GetId());
        }
        if (firstOnly && !ids.empty())
            break;
    }
    return ids;
}

bool ThreadWorkQueue::SuspendRequest(uint32_t id)
{
    // True only when a queued request with the id was found.
    return !SuspendMatching([id](const Request* request) { return request->GetId() == id; }, true).empty();
}

std::vector<uint32_t> ThreadWorkQueue::SuspendAllRequest()
{
    return SuspendMatching([](const Request*) { return true; }, false);
}

std::vector<uint32_t> ThreadWorkQueue::SuspendRequestByChannel(std::string channel)
{
    uint16_t number = 0;
    if (!FindChannel(channel, &number))
        return {};
    return SuspendMatching([number](const Request* request) { return request->GetChannel() == number; }, false);
}

// Resumed requests go to the back of their priority queue, behind requests added while they were
// suspended; the intake is moved first so those keep their place. Every worker is woken after the
// unlock.
size_t ThreadWorkQueue::ResumeMatching(const RequestMatch& match, bool firstOnly)
{
    size_t moved = 0;
    {
        QueueGuard lock(m_QueueMutex);
        VeltaneLockGuard guard(m_SuspendedLock);
        MoveIntakeToQueues();
        for (Request* request : TakeMatching(m_Suspended, match, firstOnly)) {
            m_RequestQueues[request->GetPriority()].push_back(request);
            if (firstOnly)
                VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Resume Request id:[%u]", request->GetId());
            ++moved;
        }
        if (!firstOnly)
            VELTANE_LOG_INFO(THREAD_QUEUE_LOGGER, "Resume [%id] Requests", static_cast<int>(moved));
    }
    if (moved > 0)
        NotifyAllWorkers();
    return moved;
}

void ThreadWorkQueue::ResumeRequest(uint32_t id)
{
    ResumeMatching([id](const Request* request) { return request->GetId() == id; }, true);
}

void ThreadWorkQueue::ResumeAllRequest()
{
    ResumeMatching([](const Request*) { return true; }, false);
}

// An unknown channel resumes nothing.
void ThreadWorkQueue::ResumeRequestByChannel(std::string channel)
{
    uint16_t number = 0;
    if (!FindChannel(channel, &number))
        return;
    ResumeMatching([number](const Request* request) { return request->GetChannel() == number; }, false);
}

} // namespace ns_zarn
