// The deadline of a step of a player's start, kept by a thread of its own.
#include "StepDeadline.h"

#include "VeltaneLogSystem.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ns_zarn {

StepDeadline::StepDeadline(const char* logger) : m_Logger(logger), m_Thread([this] { Watch(); }) {}

StepDeadline::~StepDeadline()
{
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        // Set under the lock so that Watch cannot miss it between testing its predicate and
        // waiting.
        m_Quit = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void StepDeadline::Begin(std::chrono::milliseconds bound, std::string reason)
{
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        ++m_Step;
        m_Deadline = std::chrono::steady_clock::now() + bound;
        m_Reason = std::move(reason);
    }
    m_Changed.notify_all();
}

void StepDeadline::Watch()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    for (;;) {
        // No deadline runs until the first Begin raises m_Step above 0.
        m_Changed.wait(lock, [this] { return m_Quit || m_Step > 0; });
        if (m_Quit)
            return;
        const uint64_t step = m_Step;
        // True when quitting or when a new step began in time, which restarts the wait on its
        // deadline; false only once the deadline passed.
        if (m_Changed.wait_until(lock, m_Deadline, [&] { return m_Quit || m_Step != step; }))
            continue;
        VELTANE_LOG_ERROR(m_Logger, "%s", m_Reason.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit skips exit handlers and destructors, so the thread stuck in the step is never
        // waited for.
        std::_Exit(1);
    }
}

} // namespace ns_zarn
