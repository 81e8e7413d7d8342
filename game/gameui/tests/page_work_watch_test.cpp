// The watch of the frame loop's time in a page and of the program's memory
// meanwhile: a scope held past the limit, or in which the room in memory falls below
// the reserve, or that begins below it, is an overrun, reported once per outermost
// scope, with what the frame loop was doing; a page's start needs room of its own.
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
            m_Kinds.push_back(overrun.kind);
            m_Last = overrun;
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
    std::vector<PAGE_OVERRUN> Kinds()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Kinds;
    }
    PageWorkWatch::Overrun Last()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Last;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Added;
    int m_Count = 0;
    std::thread::id m_Thread;
    std::vector<PAGE_OVERRUN> m_Kinds;
    PageWorkWatch::Overrun m_Last;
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
    EXPECT_EQ(overruns.Kinds(), std::vector<PAGE_OVERRUN>(2, PAGE_OVERRUN::TIME));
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
    for (int timer = 0; timer < 3; ++timer) {
        room.Set(RESERVE);
        const PageWork brief(watch);
        room.Set(RESERVE - 1);
    }
    // Each is reported by the time it ends (by the watch, should it look just then,
    // or as it ends), however briefly it was held.
    ASSERT_TRUE(overruns.WaitFor(4));
    EXPECT_EQ(overruns.Count(), 4);
    EXPECT_EQ(overruns.Kinds(), std::vector<PAGE_OVERRUN>(4, PAGE_OVERRUN::MEMORY));
    EXPECT_EQ(overruns.Last().room.bytes, RESERVE - 1);
    EXPECT_STREQ(overruns.Last().room.limit, "test limit");
}

// Memory the rest of the program took while no page ran (a large document, say)
// ends the next page's work before it begins, and is not blamed on a page.
TEST(PageWorkWatchTest, AScopeThatBeginsWithTooLittleRoomIsReportedAsItBegins)
{
    Overruns overruns;
    Room room;
    PageWorkWatch watch(std::chrono::hours(1), RESERVE, room.Reader(),
                        [&](const PageWorkWatch::Overrun& o) { overruns.Add(o); });
    room.Set(RESERVE - 1);
    {
        const PageWork work(watch);
        EXPECT_EQ(overruns.Count(), 1) << "reported by the frame-loop thread, before the page's work";
        EXPECT_EQ(overruns.Thread(), std::this_thread::get_id());
        const PageWork inner(watch);
    }
    EXPECT_EQ(overruns.Count(), 1) << "once per scope: not again as it ends";
    EXPECT_EQ(overruns.Kinds(), std::vector<PAGE_OVERRUN>({PAGE_OVERRUN::MEMORY_BEFORE}));
    const std::string reason = PageOverrunReason(overruns.Last());
    EXPECT_NE(reason.find("while no page ran"), std::string::npos) << reason;
    EXPECT_NE(reason.find("test limit"), std::string::npos) << reason;
}

// A page's start takes the room its script engine needs at once: a start without it
// is refused before it begins.
TEST(PageWorkWatchTest, APagesStartNeedsRoomForItselfBesidesTheReserve)
{
    constexpr uint64_t START_ROOM = 500;
    Overruns overruns;
    Room room;
    PageWorkWatch watch(std::chrono::hours(1), RESERVE, room.Reader(),
                        [&](const PageWorkWatch::Overrun& o) { overruns.Add(o); });
    const auto start = [&](uint64_t bytes) {
        room.Set(bytes);
        watch.CheckStart(START_ROOM);
    };
    start(RESERVE + START_ROOM);
    start(uint64_t{1} << 62);
    EXPECT_EQ(overruns.Count(), 0);
    for (const uint64_t bytes : {RESERVE + START_ROOM - 1, RESERVE - 1, uint64_t{0}})
        start(bytes);
    EXPECT_EQ(overruns.Kinds(), std::vector<PAGE_OVERRUN>(3, PAGE_OVERRUN::NO_ROOM_TO_START));
    EXPECT_EQ(overruns.Thread(), std::this_thread::get_id());
}

// The reason names the innermost work the frame loop was held in: a page's script
// only when it was in one.
TEST(PageWorkWatchTest, AnOverrunNamesTheWorkTheFrameLoopWasHeldIn)
{
    struct Held {
        PAGE_WORK work;
        const char* subject;
        const char* named;
        bool script;
    };
    const Held cases[] = {
        {PAGE_WORK::WORK, "", "its own work", false},
        {PAGE_WORK::SCRIPT, "", "in a script the program runs in it", true},
        {PAGE_WORK::LOAD, "file:///game/ui/pipe", "its load of file:///game/ui/pipe", false},
    };
    for (const Held& held : cases) {
        SCOPED_TRACE(held.named);
        Overruns overruns;
        Room room;
        PageWorkWatch watch(LIMIT, RESERVE, room.Reader(), [&](const PageWorkWatch::Overrun& o) { overruns.Add(o); });
        {
            const PageWork events(watch);
            const PageWork inner(watch, held.work, held.subject);
            ASSERT_TRUE(overruns.WaitFor(1));
        }
        const std::string reason = PageOverrunReason(overruns.Last());
        EXPECT_EQ(reason.find("A page has held the frame loop for more than"), 0u) << reason;
        EXPECT_NE(reason.find(held.named), std::string::npos) << reason;
        EXPECT_EQ(reason.find("script") != std::string::npos, held.script) << reason;
    }
}

} // namespace
