// Tests of the timer manager.
#include "ClockShift.h"
#include "VeltaneTimerManager.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace ns_zarn;

namespace {

// One delivery, as OnTimer received it.
struct Fired {
    uint64_t interval;
    std::string name;
};

// Each call is recorded before the optional onTimer hook runs, so a hook that calls back into the
// manager finds its own delivery already in fired.
class RecordingWorker : public TimerBaseWorker {
public:
    void OnTimer(uint64_t interval, const std::string& name) override
    {
        fired.push_back({interval, name});
        if (onTimer)
            onTimer(name);
    }
    std::vector<Fired> fired;
    std::function<void(const std::string&)> onTimer;
};

class TimerManagerTest : public ::testing::Test {
protected:
    // Only Advance moves the steady clock: no real time slips in between steps.
    void SetUp() override { test::FreezeSteadyClock(); }
    // Resets the clock shifts so that no later test inherits a frozen or shifted clock.
    void TearDown() override { test::ResetClockShifts(); }

    // Moves the steady clock forward: time passes for the timers.
    static void Advance(int64_t ms) { test::AdvanceSteadyClock(ms); }

    VeltaneTimerManager manager;
    RecordingWorker worker;
};

} // namespace

// The timer is set at time t and checked at t, t+99 and t+100. It fires only once the full 100 ms
// have passed, and it is one-shot: 1000 ms later there is no second delivery.
TEST_F(TimerManagerTest, TimerFiresOnceAtTheFirstUpdateAfterItsInterval)
{
    const uint32_t workerId = manager.AddWorker(&worker);
    const uint32_t timer = manager.SetTimer(workerId, 100, "7");
    manager.UpdateTimer();
    Advance(99);
    manager.UpdateTimer();
    EXPECT_TRUE(worker.fired.empty());
    Advance(1);
    manager.UpdateTimer();
    ASSERT_EQ(worker.fired.size(), 1u);
    EXPECT_EQ(worker.fired[0].interval, 100u);
    EXPECT_EQ(worker.fired[0].name, "7");
    Advance(1000);
    manager.UpdateTimer();
    EXPECT_EQ(worker.fired.size(), 1u);
    // The id is free again and comes back for the next timer.
    EXPECT_EQ(manager.SetTimer(workerId, 5, "8"), timer);
}

TEST_F(TimerManagerTest, ZeroIntervalFiresAtTheNextUpdate)
{
    const uint32_t workerId = manager.AddWorker(&worker);
    manager.SetTimer(workerId, 0, "now");
    manager.UpdateTimer();
    ASSERT_EQ(worker.fired.size(), 1u);
    EXPECT_EQ(worker.fired[0].name, "now");
}

TEST_F(TimerManagerTest, RemovingAWorkerKillsItsTimers)
{
    RecordingWorker other;
    const uint32_t workerId = manager.AddWorker(&worker);
    const uint32_t otherId = manager.AddWorker(&other);
    // Each AddWorker call gives a new id, even for the same worker, so RemoveWorker acts on one id
    // and on the timers set under it.
    EXPECT_NE(manager.AddWorker(&worker), workerId); // added twice: two ids
    manager.SetTimer(workerId, 10, "a");
    manager.SetTimer(otherId, 10, "b");
    manager.SetTimer(workerId, 20, "c");
    manager.RemoveWorker(workerId);
    // At 50 ms, "a" (10 ms) and "c" (20 ms) would both be due if they were still there, so only
    // "b" can show.
    Advance(50);
    manager.UpdateTimer();
    EXPECT_TRUE(worker.fired.empty());
    ASSERT_EQ(other.fired.size(), 1u);
    EXPECT_EQ(other.fired[0].name, "b");
}

TEST_F(TimerManagerTest, UnregisteredWorkerIdStoresNothing)
{
    // Before any worker is added, id 0 takes no timer. Later an id one past the only worker, and
    // an id that was removed, are refused too.
    EXPECT_EQ(manager.SetTimer(0, 10, "x"), VeltaneTimerManager::INVALID_ID);
    const uint32_t workerId = manager.AddWorker(&worker);
    EXPECT_EQ(manager.SetTimer(workerId + 1, 10, "x"), VeltaneTimerManager::INVALID_ID);
    manager.RemoveWorker(workerId);
    EXPECT_EQ(manager.SetTimer(workerId, 10, "x"), VeltaneTimerManager::INVALID_ID);
    Advance(100);
    manager.UpdateTimer();
    EXPECT_TRUE(worker.fired.empty());
}

// All four timers are due at one update. The hook for "first" kills "second", so "second" is never
// delivered. Killing "first" does not undo the delivery already under way. The new timer waits for
// the next update, and the timer of the removed worker is dropped. The result is "first" then
// "third".
TEST_F(TimerManagerTest, CallbackMayKillSetAndRemoveWhileTimersAreDelivered)
{
    RecordingWorker removed;
    const uint32_t workerId = manager.AddWorker(&worker);
    const uint32_t removedId = manager.AddWorker(&removed);
    const uint32_t first = manager.SetTimer(workerId, 0, "first");
    const uint32_t second = manager.SetTimer(workerId, 0, "second");
    manager.SetTimer(workerId, 0, "third");
    manager.SetTimer(removedId, 0, "due, but its worker goes first");
    worker.onTimer = [&](const std::string& name) {
        if (name != "first")
            return;
        manager.KillTimer(second);
        manager.KillTimer(first);                    // the one being delivered
        manager.SetTimer(workerId, 0, "set inside"); // may reuse a freed id
        manager.RemoveWorker(removedId);             // its timer is still pending in this update
    };
    manager.UpdateTimer();
    ASSERT_EQ(worker.fired.size(), 2u);
    EXPECT_EQ(worker.fired[0].name, "first");
    EXPECT_EQ(worker.fired[1].name, "third");
    EXPECT_TRUE(removed.fired.empty());
    EXPECT_EQ(manager.SetTimer(removedId, 0, "after removal"), VeltaneTimerManager::INVALID_ID);
    // A timer set during delivery waits for the next update.
    manager.UpdateTimer();
    ASSERT_EQ(worker.fired.size(), 3u);
    EXPECT_EQ(worker.fired[2].name, "set inside");
    manager.KillTimer(first); // no longer pending: ignored
}

// AdvanceWallClock moves only the wall clock by an hour. Timers follow the steady clock, so
// nothing fires until the steady clock itself advances by 60000 ms.
TEST_F(TimerManagerTest, WallClockJumpDoesNotFireTimers)
{
    const uint32_t workerId = manager.AddWorker(&worker);
    manager.SetTimer(workerId, 60000, "one minute");
    const int64_t before = VeltaneTimerManager::GetCurrentSystemTime(TIME_TYPE_SECOND);
    test::AdvanceWallClock(3600);
    EXPECT_GE(VeltaneTimerManager::GetCurrentSystemTime(TIME_TYPE_SECOND), before + 3600);
    manager.UpdateTimer();
    EXPECT_TRUE(worker.fired.empty());
    Advance(60000);
    manager.UpdateTimer();
    EXPECT_EQ(worker.fired.size(), 1u);
}

// The clock is frozen, so each ClockEnd call measures 1500 ms from the same ClockBegan. Seconds
// are truncated to 1, and the unknown type 7 gives 0.
TEST_F(TimerManagerTest, StopwatchInEveryUnit)
{
    manager.ClockBegan();
    Advance(1500);
    struct Case {
        int type;
        int64_t low, high;
    };
    const Case cases[] = {
        {TIME_TYPE_NANOSECOND, 1500000000, 1600000000},
        {TIME_TYPE_MICROSECOND, 1500000, 1600000},
        {TIME_TYPE_MILLISECOND, 1500, 1600},
        {TIME_TYPE_SECOND, 1, 1},
        {7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int64_t value = manager.ClockEnd(static_cast<ENUM_TIME_TYPE>(c.type));
        EXPECT_GE(value, c.low);
        EXPECT_LE(value, c.high);
    }
}

// This test has no fixture, so it runs on the real wall clock. It compares against time(nullptr)
// within 2 seconds, and the unknown type 9 gives 0.
TEST(TimerManagerClock, SystemTimeCountsFrom1970)
{
    const int64_t seconds = VeltaneTimerManager::GetCurrentSystemTime(TIME_TYPE_SECOND);
    const int64_t real = static_cast<int64_t>(time(nullptr));
    EXPECT_LE(std::llabs(seconds - real), 2);
    const int64_t ms = VeltaneTimerManager::GetCurrentSystemTime(TIME_TYPE_MILLISECOND);
    EXPECT_LE(std::llabs(ms / 1000 - real), 2);
    EXPECT_EQ(VeltaneTimerManager::GetCurrentSystemTime(static_cast<ENUM_TIME_TYPE>(9)), 0);
}
