// A watch of the frame loop for tests that show no load of a page waits on a pipe.
#pragma once

#include "gameshared/PageWorkWatch.h"

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn::test {

// Watches the frame loop while a page loads: a load that holds it longer than a
// page's own work ever takes is counted, and the pipes it may wait on are opened for
// writing (by the watch's thread), which lets the load go on and the test end.
class PageHoldWatch {
public:
    explicit PageHoldWatch(std::vector<std::string> pipes)
        : m_Pipes(std::move(pipes)),
          m_Watch(HOLD_LIMIT, 0, Unlimited, [this](const PageWorkWatch::Overrun&) { Release(); })
    {
    }
    PageWorkWatch& Watch() { return m_Watch; }
    int Holds() const { return m_Holds; }

private:
    // Longer than any of a page's loads takes, on a busy machine too.
    static constexpr std::chrono::seconds HOLD_LIMIT{10};

    // No memory limit: this watch looks at the time alone.
    static MemoryRoom Unlimited() { return MemoryRoom(); }

    void Release()
    {
        ++m_Holds;
        for (const std::string& pipe : m_Pipes) {
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    }

    const std::vector<std::string> m_Pipes;
    std::atomic<int> m_Holds{0};
    PageWorkWatch m_Watch; // last: its thread reports into the members above
};

} // namespace ns_zarn::test
