// Concurrency tests of the thread manager and its threads.
#include "ConcurrencyGate.h"
#include "ThreadWorkQueue.h"
#include "VeltaneThreadManager.h"

#include <atomic>
#include <functional>
#include <future>
#include <iterator>
#include <gtest/gtest.h>
#include <thread>

using namespace ns_zarn;
using ns_zarn::test::Gate;
using ns_zarn::test::GENEROUS_WAIT;

namespace {

// A worker whose steps are scripted by the test: it counts its calls, can stop
// after a number of steps, and can hold a step until the test opens a gate.
class ScriptedWorker : public ThreadBaseWorker {
public:
    bool Prepare() override
    {
        prepared.Raise();
        if (holdPrepare)
            releasePrepare.WaitFor();
        return prepareResult;
    }

    bool OneLoop() override
    {
        const int step = ++steps;
        stepped.Raise();
        if (holdStep == step)
            releaseStep.WaitFor();
        return step != lastStep;
    }

    void Finish() override { ++finishes; }

    bool prepareResult = true;
    bool holdPrepare = false;
    int holdStep = 0;  // the step that waits for releaseStep
    int lastStep = -1; // the step that returns false
    std::atomic<int> steps{0};
    std::atomic<int> finishes{0};
    Gate prepared, releasePrepare, stepped, releaseStep;
};

} // namespace

TEST(VeltaneThread, LoopRunsUntilAStepReturnsFalse)
{
    ScriptedWorker worker;
    worker.lastStep = 3;
    VeltaneThread thread(&worker, "three steps");
    EXPECT_TRUE(thread.Run());
    thread.WaitExit();
    EXPECT_EQ(worker.steps, 3);
    EXPECT_EQ(worker.finishes, 1);
    EXPECT_TRUE(thread.IsReady());
    EXPECT_FALSE(thread.IsRunning());
}

TEST(VeltaneThread, FailedPrepareSkipsTheLoopAndNeverBecomesReady)
{
    ScriptedWorker worker;
    worker.prepareResult = false;
    VeltaneThread thread(&worker, "unprepared");
    thread.Run();
    thread.WaitReady(0); // returns: the thread ended without becoming ready
    thread.WaitExit();
    EXPECT_FALSE(thread.IsReady());
    EXPECT_EQ(worker.steps, 0);
    EXPECT_EQ(worker.finishes, 1);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(VeltaneThread, RunOnARunningThreadStartsNothing)
{
    ScriptedWorker worker;
    worker.holdStep = 1;
    worker.lastStep = 1;
    VeltaneThread thread(&worker, "held");
    thread.Run();
    ASSERT_TRUE(worker.stepped.WaitFor());
    EXPECT_TRUE(thread.Run());
    worker.releaseStep.Raise();
    thread.WaitExit();
    EXPECT_EQ(worker.prepared.Count(), 1);
    EXPECT_EQ(worker.finishes, 1);
    // Ended by itself: it can be run again.
    worker.holdStep = 0;
    worker.steps = 0;
    thread.Run();
    thread.WaitExit();
    EXPECT_EQ(worker.prepared.Count(), 2);
}

TEST(VeltaneThread, StopBeforeTheLoopStillFinishes)
{
    ScriptedWorker worker;
    worker.holdPrepare = true;
    VeltaneThread thread(&worker, "stopped early");
    thread.Run();
    ASSERT_TRUE(worker.prepared.WaitFor());
    thread.Stop();
    worker.releasePrepare.Raise();
    thread.WaitExit();
    EXPECT_TRUE(thread.IsReady());
    EXPECT_EQ(worker.steps, 0);
    EXPECT_EQ(worker.finishes, 1);
}

TEST(VeltaneThread, PauseWaitsForTheStepInProgressAndResumeContinues)
{
    ScriptedWorker worker;
    worker.holdStep = 2;
    VeltaneThread thread(&worker, "paused");
    thread.Run();
    ASSERT_TRUE(worker.stepped.WaitFor(2));
    thread.Pause();
    EXPECT_FALSE(thread.IsPaused()); // still inside step 2
    worker.releaseStep.Raise();
    thread.WaitPaused(0);
    EXPECT_TRUE(thread.IsPaused());
    EXPECT_EQ(worker.steps, 2);
    thread.Resume();
    ASSERT_TRUE(worker.stepped.WaitFor(4));
    thread.Stop();
    thread.WaitExit();
    EXPECT_EQ(worker.finishes, 1);
}

TEST(VeltaneThread, DestroyingAPausedThreadStopsIt)
{
    ScriptedWorker worker;
    auto* thread = new VeltaneThread(&worker, "paused at the end");
    thread->Pause();
    thread->Run();
    thread->WaitPaused(0);
    delete thread; // would wait forever if the pause were not lifted
    EXPECT_EQ(worker.steps, 0);
    EXPECT_EQ(worker.finishes, 1);
}

namespace {

class ThreadManagerTest : public ::testing::Test {
protected:
    VeltaneThreadManager manager;
};

// Asks for its own number while it prepares, and on every step.
class NumberAskingWorker : public ScriptedWorker {
public:
    bool Prepare() override
    {
        numberInPrepare = VeltaneThreadManager::GetSingleton().GetCurrentThreadId();
        return ScriptedWorker::Prepare();
    }
    bool OneLoop() override
    {
        numberInLoop = VeltaneThreadManager::GetSingleton().GetCurrentThreadId();
        return ScriptedWorker::OneLoop();
    }
    std::atomic<uint32_t> numberInPrepare{0xFFFFFFFF};
    std::atomic<uint32_t> numberInLoop{0xFFFFFFFF};
};

} // namespace

TEST_F(ThreadManagerTest, WorkerMayAskForItsNumberWhileTheOwnerWaits)
{
    NumberAskingWorker worker;
    worker.holdStep = 1;
    const uint32_t id = manager.RegisterWorkerThread(&worker, "asks", false);
    EXPECT_EQ(manager.GetThread(id)->GetThreadId(), id);
    ASSERT_TRUE(manager.Run(id));
    auto ready = std::async(std::launch::async, [&] { manager.WaitReady(id); });
    ASSERT_EQ(ready.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_EQ(worker.numberInPrepare, id);

    // Unregistering joins outside the manager's lock: the step in progress may
    // still ask for its number.
    ASSERT_TRUE(worker.stepped.WaitFor());
    auto unregistered = std::async(std::launch::async, [&] { return manager.UnregisterWorkerThread(id); });
    worker.releaseStep.Raise();
    ASSERT_EQ(unregistered.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_EQ(unregistered.get(), &worker);
    EXPECT_EQ(worker.numberInLoop, id);
    EXPECT_EQ(worker.finishes, 1);
    EXPECT_EQ(manager.GetThread(id), nullptr);
}

TEST_F(ThreadManagerTest, WaitExitDoesNotBlockAWorkerAskingForItsNumber)
{
    NumberAskingWorker worker;
    worker.lastStep = 1;
    worker.holdStep = 1;
    const uint32_t id = manager.RegisterWorkerThread(&worker, "exits", false);
    manager.Run(id);
    ASSERT_TRUE(worker.stepped.WaitFor());
    auto exited = std::async(std::launch::async, [&] { manager.WaitExit(id); });
    worker.releaseStep.Raise();
    ASSERT_EQ(exited.wait_for(GENEROUS_WAIT), std::future_status::ready);
    EXPECT_EQ(worker.finishes, 1);
    manager.UnregisterWorkerThread(id);
}

// A wait on a thread races the unregistering of the same id: the waiter keeps
// the thread object alive until its wait is over, and the two joins do not meet.
TEST_F(ThreadManagerTest, WaitsRacingAnUnregisterOfTheSameIdEndSafely)
{
    const std::function<void(VeltaneThreadManager&, uint32_t)> waits[] = {
        [](VeltaneThreadManager& m, uint32_t id) { m.WaitReady(id); },
        [](VeltaneThreadManager& m, uint32_t id) { m.WaitPaused(id, 10); },
        [](VeltaneThreadManager& m, uint32_t id) { m.WaitExit(id); },
    };
    for (size_t kind = 0; kind < std::size(waits); ++kind) {
        SCOPED_TRACE(kind);
        ScriptedWorker worker;
        worker.holdPrepare = true; // neither ready nor paused nor ended until released
        const uint32_t id = manager.RegisterWorkerThread(&worker, "raced", false);
        manager.Run(id);
        ASSERT_TRUE(worker.prepared.WaitFor());

        Gate waiting;
        auto waiter = std::async(std::launch::async, [&] {
            waiting.Raise();
            waits[kind](manager, id);
        });
        ASSERT_TRUE(waiting.WaitFor());
        // Unregistering stops the thread and joins it, which waits for Prepare.
        auto unregistered = std::async(std::launch::async, [&] { return manager.UnregisterWorkerThread(id); });
        worker.releasePrepare.Raise();
        ASSERT_EQ(unregistered.wait_for(GENEROUS_WAIT), std::future_status::ready);
        EXPECT_EQ(unregistered.get(), &worker);
        ASSERT_EQ(waiter.wait_for(GENEROUS_WAIT), std::future_status::ready);
        EXPECT_EQ(worker.finishes, 1);
        EXPECT_EQ(manager.GetThread(id), nullptr);
    }
}

TEST_F(ThreadManagerTest, UnregisteredThreadsKeepTheirOwnNumber)
{
    const uint32_t mine = manager.GetCurrentThreadId();
    EXPECT_EQ(manager.GetCurrentThreadId(), mine);
    uint32_t other = 0;
    uint32_t otherAgain = 0;
    std::thread([&] {
        other = manager.GetCurrentThreadId();
        otherAgain = manager.GetCurrentThreadId();
    }).join();
    EXPECT_NE(other, mine);
    EXPECT_EQ(other, otherAgain);
    // A registered thread's number is its registration id; numbers and ids come
    // from one table, so they never collide.
    ScriptedWorker worker;
    worker.lastStep = 1;
    const uint32_t id = manager.RegisterWorkerThread(&worker, "registered", false);
    EXPECT_NE(id, mine);
    EXPECT_NE(id, other);
    manager.UnregisterWorkerThread(id);
}

TEST_F(ThreadManagerTest, PauseResumeAndStopById)
{
    ScriptedWorker worker;
    const uint32_t id = manager.RegisterWorkerThread(&worker, "controlled", false);
    manager.Pause(id);
    manager.Run(id);
    manager.WaitReady(id);
    manager.WaitPaused(id, 1);
    EXPECT_EQ(worker.steps, 0);
    manager.Resume(id);
    ASSERT_TRUE(worker.stepped.WaitFor(3));
    manager.Stop(id);
    manager.WaitExit(id);
    EXPECT_FALSE(manager.GetThread(id)->IsRunning());
    EXPECT_EQ(manager.UnregisterWorkerThread(id), &worker);
}

TEST_F(ThreadManagerTest, OwnsOneWorkQueueAtATime)
{
    EXPECT_EQ(manager.GetThreadWorkQueue(), nullptr);
    VeltaneWorkQueue* queue = manager.CreateThreadWorkQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(manager.CreateThreadWorkQueue(), queue);
    EXPECT_EQ(queue->GetWorkerThreadCount(), 2u);
    EXPECT_TRUE(queue->IsShuttingDown()); // not started by the manager
    queue->Startup();
    manager.ThreadQueueProcessResponses(0);
    manager.DestoryThreadWorkQueue();
    EXPECT_EQ(manager.GetThreadWorkQueue(), nullptr);
    VeltaneWorkQueue* next = manager.CreateThreadWorkQueue();
    EXPECT_NE(next, nullptr);
    manager.DestoryThreadWorkQueue();
}
