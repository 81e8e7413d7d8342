// The watch of the frame loop's time in a page: a scope held past the limit is an
// overrun, reported on the watch's thread once per outermost scope.
#include "gameshared/PageWorkWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace ns_zarn;

namespace {

constexpr std::chrono::milliseconds LIMIT{100};
// A bound against a watch that never reports, not a measurement.
constexpr std::chrono::minutes WAIT_LIMIT{1};

// The overruns a watch reported, and the thread it reported them on.
class Overruns {
public:
    void Add()
    {
        {
            const std::lock_guard<std::mutex> lock(m_Lock);
            ++m_Count;
            m_Thread = std::this_thread::get_id();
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

private:
    std::mutex m_Lock;
    std::condition_variable m_Added;
    int m_Count = 0;
    std::thread::id m_Thread;
};

TEST(PageWorkWatchTest, AScopeHeldPastTheLimitIsReportedOnceOnTheWatchsThread)
{
    Overruns overruns;
    PageWorkWatch watch(LIMIT, [&] { overruns.Add(); });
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
}

} // namespace
