// A bound on a step of a player's start that could otherwise wait for good.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace ns_zarn {

// Ends the process with exit code 1 and a reason when a step has not ended by its
// deadline. Xlib and xcb wait for an X server's answer without bound, and a thread that
// waits there cannot be woken: the deadline's own thread logs the reason (an error, on
// the logger given) and ends the process without its shut-down while the step waits.
// Steps follow one another on one thread: a step ends as the next begins, the last as
// the deadline goes.
class StepDeadline {
public:
    explicit StepDeadline(const char* logger);
    // Ends the last step, joining the deadline's thread.
    ~StepDeadline();
    StepDeadline(const StepDeadline&) = delete;
    StepDeadline& operator=(const StepDeadline&) = delete;

    // A step begins: unless it ends within the bound, the process ends with the reason.
    void Begin(std::chrono::milliseconds bound, std::string reason);

private:
    void Watch();

    const char* const m_Logger;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    // Under m_Lock:
    bool m_Quit = false;
    uint64_t m_Step = 0; // counts the steps begun
    std::chrono::steady_clock::time_point m_Deadline;
    std::string m_Reason;
    std::thread m_Thread; // last: it starts once the members above stand
};

} // namespace ns_zarn
