// The watch of the frame loop's time in a page and of the program's memory
// meanwhile: a scope held past the limit, or in which the room in memory falls below
// the reserve, is an overrun, reported once per outermost scope.
#include "gameshared/PageWorkWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace ns_zarn;

namespace {

constexpr std::chrono::milliseconds LIMIT{100};
constexpr uint64_t RESERVE = 1000;
// A bound against a watch that never reports, not a measurement.
constexpr std::chrono::minutes WAIT_LIMIT{1};

// The overruns a watch reported, and the thread it reported them on.
class Overruns {
public:
    void Add(const PageWorkWatch::Overrun& overrun)
    {
        {
            const std::lock_guard<std::mutex> lock(m_Lock);
            ++m_Count;
            m_Thread = std::this_thread::get_id();
            m_Memory.push_back(overrun.memory);
            m_Room = overrun.room;
        }
        m_Added.notify_all();
    }
    // Whether the count reached the one given within the bound.
    bool WaitFor(int count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Added.wait_for(lock, WAIT_LIMIT, [&] { return m_Count >= count; });
    }
    int Count()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Count;
    }
    std::thread::id Thread()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Thread;
    }
    // For each overrun, whether it was one of memory.
    std::vector<bool> Memory()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Memory;
    }
    MemoryRoom Room()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Room;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Added;
    int m_Count = 0;
    std::thread::id m_Thread;
    std::vector<bool> m_Memory;
    MemoryRoom m_Room;
};

// A room in memory the test sets.
class Room {
public:
    void Set(uint64_t bytes) { m_Bytes = bytes; }
    PageWorkWatch::RoomReader Reader()
    {
        return [this] { return MemoryRoom{m_Bytes.load(), "test limit"}; };
    }

private:
    std::atomic<uint64_t> m_Bytes{RESERVE * 10};
};

TEST(PageWorkWatchTest, AScopeHeldPastTheLimitIsReportedOnceOnTheWatchsThread)
{
    Overruns overruns;
    Room room;
    PageWorkWatch watch(LIMIT, RESERVE, room.Reader(), [&](const PageWorkWatch::Overrun& o) { overruns.Add(o); });
    {
        const PageWork held(watch);
        // Scopes inside it, as a page's script calls back into the page, end
        // without ending it.
        for (int inner = 0; inner < 3; ++inner)
            const PageWork call(watch);
        ASSERT_TRUE(overruns.WaitFor(1));
        EXPECT_NE(overruns.Thread(), std::this_thread::get_id());
    }
    {
        const PageWork next(watch);
        ASSERT_TRUE(overruns.WaitFor(2)) << "a new scope held past the limit is a new overrun";
    }
    EXPECT_EQ(overruns.Count(), 2);
    EXPECT_EQ(overruns.Memory(), std::vector<bool>({false, false}));
}

// A page that takes memory in one long script is stopped while it runs; one that
// takes it a little in each of its timers, in short scopes, as its scope ends.
TEST(PageWorkWatchTest, AScopeInWhichTheRoomInMemoryFallsBelowTheReserveIsReportedOnce)
{
    Overruns overruns;
    Room room;
    PageWorkWatch watch(std::chrono::hours(1), RESERVE, room.Reader(),
                        [&](const PageWorkWatch::Overrun& o) { overruns.Add(o); });
    {
        const PageWork held(watch);
        room.Set(RESERVE - 1);
        ASSERT_TRUE(overruns.WaitFor(1)) << "the watch looks while the scope is held";
        EXPECT_NE(overruns.Thread(), std::this_thread::get_id());
    }
    EXPECT_EQ(overruns.Count(), 1) << "once per scope: not again as it ends";

    room.Set(RESERVE);
    {
        const PageWork enough(watch);
    }
    room.Set(0);
    for (int timer = 0; timer < 3; ++timer)
        const PageWork brief(watch);
    // Each is reported by the time it ends (by the watch, should it look just then,
    // or as it ends), however briefly it was held.
    ASSERT_TRUE(overruns.WaitFor(4));
    EXPECT_EQ(overruns.Count(), 4);
    EXPECT_EQ(overruns.Memory(), std::vector<bool>({true, true, true, true}));
    EXPECT_EQ(overruns.Room().bytes, 0u);
    EXPECT_STREQ(overruns.Room().limit, "test limit");
}

} // namespace
