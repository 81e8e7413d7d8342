// Concurrency tests of the thread work queue.
#include "ConcurrencyGate.h"
#include "ThreadWorkQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::Gate;
using ns_zarn::test::GENEROUS_WAIT;
using Request = VeltaneWorkQueue::Request;
using Response = VeltaneWorkQueue::Response;

namespace {

// Payloads that count their live copies, so a test sees every request and
// response freed.
struct Tracked {
    static std::atomic<int> live;
    int value;
    explicit Tracked(int v = 0) : value(v) { ++live; }
    Tracked(const Tracked& other) : value(other.value) { ++live; }
    ~Tracked() { --live; }
};
std::atomic<int> Tracked::live{0};

// Request types the handler understands: it records the payload value, then
// (flags) waits until the test opens `release`, and answers with a failure.
enum : uint16_t {
    TYPE_RECORD = 0,
    TYPE_BLOCK = 1,
    TYPE_FAIL = 2,
};

// Serves named channels and records, in order, the payload values it handled.
class RecordingHandler : public VeltaneWorkQueue::RequestHandler {
public:
    explicit RecordingHandler(std::vector<std::string> channels) : m_Channels(std::move(channels)) {}

    Response* HandleRequest(const Request* request, const VeltaneWorkQueue*) override
    {
        const int value = request->GetData().Get<Tracked>().value;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Handled.push_back(value);
            m_Ids.push_back(request->GetId());
        }
        entered.Raise();
        if (request->GetType() & TYPE_BLOCK)
            release.WaitFor(++m_BlockedCalls);
        if (refuse)
            return nullptr;
        return new Response(request, !(request->GetType() & TYPE_FAIL), Any(Tracked(value)), "message");
    }

    std::vector<std::string> GetRequestChannels() override { return m_Channels; }

    std::vector<int> Handled()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Handled;
    }
    std::vector<uint32_t> Ids()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Ids;
    }

    Gate entered, release;
    std::atomic<bool> refuse{false};

private:
    std::vector<std::string> m_Channels;
    std::mutex m_Mutex;
    std::vector<int> m_Handled;
    std::vector<uint32_t> m_Ids;
    std::atomic<int> m_BlockedCalls{0};
};

// Records the responses delivered to it (payload value, or -1 when empty).
class RecordingResponseHandler : public VeltaneWorkQueue::ResponseHandler {
public:
    explicit RecordingResponseHandler(std::vector<std::string> channels) : m_Channels(std::move(channels)) {}

    void HandleResponse(const Response* response, const VeltaneWorkQueue*) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Values.push_back(response->GetData().IsEmpty() ? -1 : response->GetData().Get<Tracked>().value);
        m_Succeeded.push_back(response->Succeeded());
    }
    std::vector<std::string> GetResponseChannels() override { return m_Channels; }

    std::vector<int> Values()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Values;
    }
    std::vector<bool> Succeeded()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Succeeded;
    }

private:
    std::vector<std::string> m_Channels;
    std::mutex m_Mutex;
    std::vector<int> m_Values;
    std::vector<bool> m_Succeeded;
};

class WorkQueueTest : public ::testing::Test {
protected:
    void Start(uint8_t workers)
    {
        queue = new ThreadWorkQueue(workers);
        queue->AddRequestHandler(&handler);
        queue->AddResponseHandler(&responses);
        queue->Startup();
    }

    void TearDown() override
    {
        handler.release.Raise(1000); // never leave a worker blocked
        delete queue;
        EXPECT_EQ(Tracked::live, 0);
    }

    uint32_t Add(int value, uint16_t type = TYPE_RECORD, ENUM_WORK_PRIORITY priority = WORK_PRIORITY_NORMAL,
                 const std::string& channel = "work", uint8_t retries = 0, bool synchronous = false)
    {
        return queue->AddRequest(channel, type, Any(Tracked(value)), retries, priority, synchronous);
    }

    // Occupies every worker with a blocking request, so later requests stay queued.
    void BlockWorkers(int count)
    {
        const int before = handler.entered.Count();
        for (int i = 0; i < count; ++i)
            Add(-1, TYPE_BLOCK, WORK_PRIORITY_HIGH);
        ASSERT_TRUE(handler.entered.WaitFor(before + count));
    }

    // Pumps responses on this thread until done() holds; false after a generous time.
    template <typename Done>
    bool PumpUntil(const Done& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + GENEROUS_WAIT;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            queue->ProcessResponses(0);
            std::this_thread::yield();
        }
        return true;
    }

    // Pumps responses on this thread until `count` were delivered.
    bool DeliverResponses(size_t count)
    {
        return PumpUntil([&] { return responses.Values().size() >= count; });
    }

    RecordingHandler handler{{"work", "other"}};
    RecordingResponseHandler responses{{"work", "other"}};
    ThreadWorkQueue* queue = nullptr;
};

} // namespace

TEST_F(WorkQueueTest, RefusesWorkUntilStartedAndNumbersRequestsFromOne)
{
    queue = new ThreadWorkQueue(1);
    EXPECT_EQ(Add(1), 0u);
    queue->Startup();
    EXPECT_EQ(Add(1), 1u);
    EXPECT_EQ(Add(2), 2u);
    queue->ShutDown();
    EXPECT_EQ(Add(3), 0u);
}

TEST_F(WorkQueueTest, EachRequestAddedAsTheWorkersFallAsleepIsServed)
{
    // Each request is added a little later after the worker took up the one before,
    // from none to a few microseconds, so that the adds sweep the moment the worker
    // goes back to sleep: a wake-up lost in that moment leaves the request waiting
    // for good.
    Start(1);
    constexpr int ROUNDS = 3000;
    for (int i = 0; i < ROUNDS; ++i) {
        Add(i);
        const auto deadline = std::chrono::steady_clock::now() + GENEROUS_WAIT;
        while (handler.entered.Count() <= i)
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "request " << i << " was never served";
        for (volatile int pause = (i % 100) * 20; pause > 0; pause = pause - 1) {}
    }
    ASSERT_TRUE(DeliverResponses(ROUNDS));
}

TEST_F(WorkQueueTest, RequestsFromManyAddingThreadsAreAllServedEachThreadsInItsOrder)
{
    // One worker serves what four threads add at once: nothing is lost or served
    // twice, and each thread's requests are served in the order it added them.
    Start(1);
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 3000;
    std::vector<std::thread> adders;
    for (int t = 0; t < THREADS; ++t) {
        adders.emplace_back([this, t] {
            for (int i = 0; i < PER_THREAD; ++i)
                Add(t * PER_THREAD + i);
        });
    }
    const bool delivered = DeliverResponses(THREADS * PER_THREAD);
    for (std::thread& adder : adders)
        adder.join();
    ASSERT_TRUE(delivered);
    std::vector<int> next(THREADS);
    for (int t = 0; t < THREADS; ++t)
        next[t] = t * PER_THREAD;
    for (int value : handler.Handled()) {
        const int t = value / PER_THREAD;
        ASSERT_EQ(value, next[t]) << "thread " << t << " out of order";
        ++next[t];
    }
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(next[t], (t + 1) * PER_THREAD);
}

TEST_F(WorkQueueTest, HigherPriorityIsServedFirst)
{
    Start(1);
    BlockWorkers(1);
    Add(10, TYPE_RECORD, WORK_PRIORITY_LOW);
    Add(11, TYPE_RECORD, WORK_PRIORITY_NORMAL);
    Add(12, TYPE_RECORD, WORK_PRIORITY_HIGH);
    Add(13, TYPE_RECORD, WORK_PRIORITY_LOW);
    handler.release.Raise();
    ASSERT_TRUE(DeliverResponses(5));
    EXPECT_EQ(handler.Handled(), (std::vector<int>{-1, 12, 11, 10, 13}));
    EXPECT_EQ(responses.Values(), (std::vector<int>{-1, 12, 11, 10, 13}));
}

TEST_F(WorkQueueTest, FailedRequestRunsRetriesPlusOneTimesUnderOneId)
{
    Start(2);
    const uint32_t id = Add(5, TYPE_FAIL, WORK_PRIORITY_NORMAL, "work", 2);
    ASSERT_TRUE(DeliverResponses(1));
    EXPECT_EQ(handler.Ids(), (std::vector<uint32_t>{id, id, id}));
    EXPECT_EQ(responses.Succeeded(), std::vector<bool>{false});
    // Retries took uids from the counter: the next id skips them.
    EXPECT_EQ(Add(6), id + 3);
}

TEST_F(WorkQueueTest, SynchronousRequestIsDeliveredBeforeAddReturns)
{
    Start(2);
    Add(7, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work", 0, true);
    EXPECT_EQ(responses.Values(), std::vector<int>{7});
}

TEST_F(WorkQueueTest, UnregisteredChannelGetsNoHandler)
{
    Start(2);
    // "nobody" is not served: its request fails instead of reaching channel 0.
    Add(8, TYPE_RECORD, WORK_PRIORITY_NORMAL, "nobody", 0, true);
    EXPECT_TRUE(handler.Handled().empty());
    EXPECT_TRUE(responses.Values().empty());
    // A handler that registers the name later serves it.
    RecordingHandler late({"nobody"});
    queue->AddRequestHandler(&late);
    Add(9, TYPE_RECORD, WORK_PRIORITY_NORMAL, "nobody", 0, true);
    EXPECT_EQ(late.Handled(), std::vector<int>{9});
    EXPECT_TRUE(handler.Handled().empty());
    queue->RemoveRequestHandler(&late);
}

TEST_F(WorkQueueTest, RequestHandlersAreAskedInAddressOrderUntilOneAnswers)
{
    RecordingHandler one({"shared"});
    RecordingHandler two({"shared"});
    const bool oneIsLower = std::less<const void*>()(&one, &two);
    RecordingHandler& lower = oneIsLower ? one : two;
    RecordingHandler& higher = oneIsLower ? two : one;
    RecordingResponseHandler sharedResponses({"shared"});
    Start(2);
    queue->AddResponseHandler(&sharedResponses);
    queue->AddRequestHandler(&higher);
    queue->AddRequestHandler(&lower);
    queue->AddRequestHandler(&lower); // stays registered once
    Add(1, TYPE_RECORD, WORK_PRIORITY_NORMAL, "shared", 0, true);
    EXPECT_EQ(lower.Handled(), std::vector<int>{1});
    EXPECT_TRUE(higher.Handled().empty());

    lower.refuse = true;
    Add(2, TYPE_RECORD, WORK_PRIORITY_NORMAL, "shared", 0, true);
    EXPECT_EQ(lower.Handled(), (std::vector<int>{1, 2}));
    EXPECT_EQ(higher.Handled(), std::vector<int>{2});

    // Neither answers: no response is delivered.
    higher.refuse = true;
    Add(3, TYPE_RECORD, WORK_PRIORITY_NORMAL, "shared", 0, true);
    EXPECT_EQ(higher.Handled(), (std::vector<int>{2, 3}));
    EXPECT_EQ(sharedResponses.Values(), (std::vector<int>{1, 2}));
    queue->RemoveRequestHandler(&lower);
    queue->RemoveRequestHandler(&higher);
    queue->RemoveResponseHandler(&sharedResponses);
}

TEST_F(WorkQueueTest, EveryResponseHandlerOfTheChannelReceivesTheResponse)
{
    RecordingResponseHandler second({"work"});
    Start(2);
    queue->AddResponseHandler(&second);
    Add(4, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work", 0, true);
    EXPECT_EQ(responses.Values(), std::vector<int>{4});
    EXPECT_EQ(second.Values(), std::vector<int>{4});
    queue->RemoveResponseHandler(&second);
    Add(5, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work", 0, true);
    EXPECT_EQ(second.Values(), std::vector<int>{4});
}

TEST_F(WorkQueueTest, SuspendAllAndResumeAllKeepTheOrder)
{
    Start(1);
    BlockWorkers(1);
    std::vector<uint32_t> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(Add(20 + i));
    EXPECT_EQ(queue->SuspendAllRequest(), ids);
    EXPECT_TRUE(queue->SuspendAllRequest().empty()); // the queues are empty
    queue->ResumeAllRequest();
    handler.release.Raise();
    ASSERT_TRUE(DeliverResponses(6));
    EXPECT_EQ(handler.Handled(), (std::vector<int>{-1, 20, 21, 22, 23, 24}));
}

TEST_F(WorkQueueTest, SuspendResumeAndAbortByIdWhileWorkersRun)
{
    Start(2);
    BlockWorkers(2);
    Add(30);
    const uint32_t suspended = Add(31);
    const uint32_t abortedQueued = Add(32);
    const uint32_t abortedSuspended = Add(33);
    EXPECT_TRUE(queue->SuspendRequest(suspended));
    EXPECT_TRUE(queue->SuspendRequest(abortedSuspended));
    EXPECT_FALSE(queue->SuspendRequest(suspended)); // no longer queued
    queue->AbortRequest(abortedQueued);
    queue->AbortRequest(abortedSuspended);
    queue->AbortRequest(9999); // nowhere: nothing changes
    handler.release.Raise(2);
    ASSERT_TRUE(DeliverResponses(3));
    queue->ResumeRequest(suspended);
    ASSERT_TRUE(DeliverResponses(4));
    std::vector<int> handled = handler.Handled();
    std::sort(handled.begin(), handled.end());
    EXPECT_EQ(handled, (std::vector<int>{-1, -1, 30, 31}));
}

TEST_F(WorkQueueTest, ChannelOperationsTouchOnlyTheirChannel)
{
    Start(1);
    BlockWorkers(1);
    Add(40, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work");
    Add(41, TYPE_RECORD, WORK_PRIORITY_NORMAL, "other");
    Add(42, TYPE_RECORD, WORK_PRIORITY_LOW, "work");
    Add(43, TYPE_RECORD, WORK_PRIORITY_NORMAL, "other");
    EXPECT_EQ(queue->SuspendRequestByChannel("other").size(), 2u);
    EXPECT_EQ(queue->SuspendRequestByChannel("work").size(), 2u);
    EXPECT_TRUE(queue->SuspendRequestByChannel("unknown").empty());
    queue->ResumeRequestByChannel("work"); // "other" stays suspended
    queue->AbortRequestByChannel("other"); // deletes both suspended "other" requests
    handler.release.Raise();
    ASSERT_TRUE(DeliverResponses(3));
    EXPECT_EQ(handler.Handled(), (std::vector<int>{-1, 40, 42}));
    queue->ResumeAllRequest();
    EXPECT_EQ(responses.Values().size(), 3u);
}

TEST_F(WorkQueueTest, AbortInProgressCleansTheResponse)
{
    Start(1);
    const uint32_t id = Add(50, TYPE_BLOCK);
    ASSERT_TRUE(handler.entered.WaitFor());
    queue->AbortRequest(id);
    handler.release.Raise();
    // The aborted request's response is kept but empty; the default
    // CanHandleResponse refuses it, so nothing is delivered.
    Add(51);
    ASSERT_TRUE(DeliverResponses(1));
    EXPECT_EQ(responses.Values(), std::vector<int>{51});
}

TEST_F(WorkQueueTest, AbortAllClearsQueuedSuspendedAndWaitingWork)
{
    Start(1);
    Add(60, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work", 0, false);
    ASSERT_TRUE(handler.entered.WaitFor());
    BlockWorkers(1);
    Add(61);
    queue->SuspendRequest(Add(62));
    queue->AbortAllRequest();
    handler.release.Raise();
    Add(63, TYPE_RECORD, WORK_PRIORITY_NORMAL, "work", 0, true);
    queue->ProcessResponses(0);
    // 60 waited as a response and was cleaned; 61 and 62 never ran.
    std::vector<int> handled = handler.Handled();
    EXPECT_EQ(std::count(handled.begin(), handled.end(), 61), 0);
    EXPECT_EQ(std::count(handled.begin(), handled.end(), 62), 0);
    EXPECT_EQ(responses.Values(), std::vector<int>{63});
}

TEST_F(WorkQueueTest, RemovingAHandlerWaitsForItsCallInProgress)
{
    RecordingHandler removable({"removable"});
    Start(2);
    queue->AddRequestHandler(&removable);
    queue->AddRequest("removable", TYPE_BLOCK, Any(Tracked(70)), 0, WORK_PRIORITY_NORMAL, false);
    ASSERT_TRUE(removable.entered.WaitFor());

    std::atomic<bool> removed{false};
    auto removal = std::async(std::launch::async, [&] {
        queue->RemoveRequestHandler(&removable);
        removed = true;
    });
    // The call in progress is still running: the removal has not returned.
    EXPECT_FALSE(removed.load());
    removable.release.Raise();
    ASSERT_EQ(removal.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_TRUE(removed.load());

    queue->AddRequest("removable", TYPE_RECORD, Any(Tracked(71)), 0, WORK_PRIORITY_NORMAL, true);
    EXPECT_EQ(removable.Handled(), std::vector<int>{70});
}

TEST_F(WorkQueueTest, ShutDownWithWorkEverywhereJoinsWorkersAndLeaksNothing)
{
    Start(2);
    Add(80);
    ASSERT_TRUE(handler.entered.WaitFor());
    BlockWorkers(2);
    Add(81);
    queue->SuspendRequest(Add(82));
    auto shutDown = std::async(std::launch::async, [&] { queue->ShutDown(); });
    // Free the blocked workers once shut-down has begun: they must not take 81.
    while (!queue->IsShuttingDown())
        std::this_thread::yield();
    handler.release.Raise(2);
    ASSERT_EQ(shutDown.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_TRUE(queue->IsShuttingDown());
    EXPECT_EQ(Add(83), 0u);
    // The waiting and the in-flight responses were cleaned and are refused.
    queue->ProcessResponses(0);
    EXPECT_TRUE(responses.Values().empty());
    EXPECT_EQ(Tracked::live, 0);
    const std::vector<int> handled = handler.Handled();
    EXPECT_EQ(std::count(handled.begin(), handled.end(), 81), 0);
    EXPECT_EQ(std::count(handled.begin(), handled.end(), 82), 0);
    // TearDown checks that every payload was freed.
}

TEST_F(WorkQueueTest, AnAddMeetingTheShutDownIsEitherRefusedAndNeverRunOrAcceptedWithItsId)
{
    // One worker is busy with a blocking request when a second is added; shut-down
    // begins while the add is at `step`. With Pushed the worker is first let through
    // to the new request, which is running when shut-down begins.
    using Step = ThreadWorkQueue::IntakeStep;
    const struct {
        Step step;
        bool accepted;
    } cases[] = {{Step::Checked, false}, {Step::Pushed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step == Step::Checked ? "shut-down before the push" : "shut-down after the push");
        RecordingHandler blocking{{"work"}};
        queue = new ThreadWorkQueue(1);
        queue->AddRequestHandler(&blocking);
        queue->Startup();
        ASSERT_NE(queue->AddRequest("work", TYPE_BLOCK, Any(Tracked(1)), 0, WORK_PRIORITY_NORMAL, false), 0u);
        ASSERT_TRUE(blocking.entered.WaitFor(1));
        std::future<void> shutDown;
        queue->SetIntakeHook([&](Step step) {
            if (step != c.step || shutDown.valid())
                return;
            blocking.release.Raise(); // the first request ends
            if (step == Step::Pushed) {
                ASSERT_TRUE(blocking.entered.WaitFor(2)); // and the worker took the new one
            }
            shutDown = std::async(std::launch::async, [&] { queue->ShutDown(); });
            while (!queue->IsShuttingDown())
                std::this_thread::yield();
        });
        const uint32_t id = queue->AddRequest("work", TYPE_BLOCK, Any(Tracked(2)), 0, WORK_PRIORITY_NORMAL, false);
        blocking.release.Raise();
        ASSERT_TRUE(shutDown.valid());
        ASSERT_EQ(shutDown.wait_for(GENEROUS_WAIT), std::future_status::ready);
        const std::vector<int> handled = blocking.Handled();
        const bool ran = std::count(handled.begin(), handled.end(), 2) == 1;
        EXPECT_EQ(ran, c.accepted);
        EXPECT_EQ(id != 0, c.accepted);
        delete queue;
        queue = nullptr;
        EXPECT_EQ(Tracked::live, 0); // a refused request is freed
    }
}

TEST_F(WorkQueueTest, RetryIsNotQueuedOnceShutDownHasBegun)
{
    Start(2);
    // A synchronous failing request with retries left, still running while the
    // queue shuts down: its failure is delivered, nothing is queued again.
    auto request = std::async(std::launch::async,
                              [&] { return Add(90, TYPE_BLOCK | TYPE_FAIL, WORK_PRIORITY_NORMAL, "work", 3, true); });
    ASSERT_TRUE(handler.entered.WaitFor());
    queue->ShutDown();
    handler.release.Raise();
    ASSERT_EQ(request.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_EQ(handler.Handled(), std::vector<int>{90});
    EXPECT_EQ(responses.Values(), std::vector<int>{90});
    EXPECT_EQ(Tracked::live, 0); // no retry copy waits in a queue
}

TEST_F(WorkQueueTest, AResponseHandlerMayAbortALaterWaitingResponse)
{
    // Aborts request `target` when the response of value 70 is delivered.
    struct AbortingHandler : VeltaneWorkQueue::ResponseHandler {
        void HandleResponse(const Response* response, const VeltaneWorkQueue*) override
        {
            if (response->GetData().Get<Tracked>().value == 70)
                queue->AbortRequest(target);
        }
        std::vector<std::string> GetResponseChannels() override { return {"work"}; }
        VeltaneWorkQueue* queue = nullptr;
        uint32_t target = 0;
    } aborting;

    Start(1);
    aborting.queue = queue;
    queue->AddResponseHandler(&aborting);
    Add(70);
    aborting.target = Add(71);
    // With one worker, 70 and 71 wait as responses once the worker has entered 72.
    Add(72, TYPE_BLOCK);
    ASSERT_TRUE(handler.entered.WaitFor(3));
    queue->ProcessResponses(0);
    EXPECT_EQ(responses.Values(), std::vector<int>{70}); // 71 was aborted while waiting
    handler.release.Raise();
    ASSERT_TRUE(DeliverResponses(2));
    EXPECT_EQ(responses.Values(), (std::vector<int>{70, 72}));
    queue->RemoveResponseHandler(&aborting);
}

namespace {

// Counts its calls and the calls in progress; each call lasts a little while, so
// that a removal meets calls in progress. A call after `removed` is set is a
// withdrawal the queue let through.
class CountingHandler : public VeltaneWorkQueue::RequestHandler {
public:
    Response* HandleRequest(const Request* request, const VeltaneWorkQueue*) override
    {
        ++inside;
        if (removed.load())
            ++callsAfterRemoval;
        for (int i = 0; i < 2000; ++i)
            work.fetch_add(1, std::memory_order_relaxed);
        ++calls;
        --inside;
        return new Response(request, true, Any(Tracked(request->GetData().Get<Tracked>().value)));
    }
    std::vector<std::string> GetRequestChannels() override { return {"work"}; }

    std::atomic<bool> removed{false};
    std::atomic<int> inside{0};
    std::atomic<int> calls{0};
    std::atomic<int> callsAfterRemoval{0};
    std::atomic<int> work{0};
};

} // namespace

TEST_F(WorkQueueTest, AHandlerWithdrawnWhileWorkersCallItIsNeverCalledAfterTheRemovalReturns)
{
    Start(4);
    queue->RemoveRequestHandler(&handler);
    CountingHandler counting;
    queue->AddRequestHandler(&counting);
    std::atomic<bool> adding{true};
    std::thread adder([&] {
        for (int i = 0; adding.load(); ++i)
            Add(i);
    });
    // Four workers call the handler through its holder while it is withdrawn.
    ASSERT_TRUE(PumpUntil([&] { return counting.calls.load() >= 200; }));
    queue->RemoveRequestHandler(&counting);
    EXPECT_EQ(counting.inside.load(), 0); // the calls in progress have returned
    counting.removed = true;
    const int callsAtRemoval = counting.calls.load();
    adding = false;
    adder.join();
    queue->ProcessResponses(0);
    EXPECT_EQ(counting.callsAfterRemoval.load(), 0);
    EXPECT_EQ(counting.calls.load(), callsAtRemoval);
}

TEST_F(WorkQueueTest, ShutDownRacingAddsAndAbortsLeavesNoRequestBehind)
{
    // Adders and an aborting thread run while the queue shuts down: every request is
    // handled, aborted or refused, none is leaked or freed twice (the payloads count
    // themselves), and workers holding their next request end cleanly.
    Start(2);
    std::atomic<bool> go{true};
    std::atomic<uint32_t> lastId{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; go.load(); ++i) {
                const uint32_t id = Add(i, TYPE_RECORD, static_cast<ENUM_WORK_PRIORITY>((i + t) % 3));
                if (id)
                    lastId = id;
            }
        });
    }
    threads.emplace_back([&] {
        while (go.load()) {
            queue->AbortRequest(lastId.load());
            queue->AbortRequestByChannel("work");
        }
    });
    const bool handled = PumpUntil([&] { return handler.Handled().size() >= 300; });
    queue->ShutDown();
    go = false;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(handled);
    EXPECT_EQ(Add(1), 0u);
    queue->ProcessResponses(0);
    // TearDown checks that every payload was freed.
}

TEST_F(WorkQueueTest, AbortsRacingWorkersNeitherLoseNorDoubleDeliverAResponse)
{
    // Every request is either delivered once or aborted (then its response, if any,
    // is refused): delivered + never delivered = added, no response twice.
    Start(2);
    constexpr int COUNT = 2000;
    std::vector<uint32_t> ids;
    std::thread aborter;
    std::atomic<bool> done{false};
    std::atomic<uint32_t> target{0};
    aborter = std::thread([&] {
        while (!done.load()) {
            const uint32_t id = target.load();
            if (id % 3 == 0)
                queue->AbortRequest(id);
        }
    });
    for (int i = 0; i < COUNT; ++i) {
        ids.push_back(Add(i));
        target = ids.back();
    }
    // Whatever remains queued is aborted too, so the count below is final.
    done = true;
    aborter.join();
    queue->AbortAllRequest();
    queue->ShutDown();
    queue->ProcessResponses(0);
    std::vector<int> values = responses.Values();
    std::sort(values.begin(), values.end());
    EXPECT_TRUE(std::adjacent_find(values.begin(), values.end()) == values.end());
    EXPECT_LE(values.size(), static_cast<size_t>(COUNT));
    // TearDown checks that every payload was freed.
}
