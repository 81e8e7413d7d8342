// Test helper: a gate that holds threads until the test opens it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ns_zarn {
namespace test {

// How long a test waits for an event before it calls the wait a failure.
constexpr auto GENEROUS_WAIT = std::chrono::seconds(30);

// A counter that threads raise and tests wait on: the event itself, no sleeps.
class Gate {
public:
    void Raise(int by = 1)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Count += by;
        m_Condition.notify_all();
    }

    // True once the count has reached `count`; false after a generous time.
    bool WaitFor(int count = 1)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Condition.wait_for(lock, GENEROUS_WAIT, [&] { return m_Count >= count; });
    }

    int Count()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Count;
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    int m_Count = 0;
};

} // namespace test
} // namespace ns_zarn
