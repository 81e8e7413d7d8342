// A thread started before a test's confinement, doing its work when asked.
#include "EarlyThread.h"

#include <csignal>

#include <pthread.h>

namespace ns_zarn::test {

EarlyThread::EarlyThread(const char* name, bool blocksSignals)
    : m_Thread(&EarlyThread::Serve, this, std::string(name), blocksSignals)
{
    std::unique_lock<std::mutex> lock(m_Lock);
    // Waits until Serve has named the thread and blocked its signals, so both are done before the
    // test confines the process.
    m_Changed.wait(lock, [this] { return m_Started; });
}

EarlyThread::~EarlyThread()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Ending = true;
    }
    m_Changed.notify_all();
    // Serve checks m_Ending before m_Work, so it returns at its next wake-up even with work
    // pending; join waits for that.
    m_Thread.join();
}

void EarlyThread::Run(const std::function<void()>& work)
{
    std::unique_lock<std::mutex> lock(m_Lock);
    m_Work = work;
    m_Changed.notify_all();
    // Serve runs the work holding m_Lock and clears m_Work afterwards; waiting releases the lock,
    // so the caller blocks until the work is done.
    m_Changed.wait(lock, [this] { return !m_Work; });
}

void EarlyThread::Serve(const std::string& name, bool blocksSignals)
{
    ::pthread_setname_np(::pthread_self(), name.c_str());
    if (blocksSignals) {
        sigset_t every;
        sigfillset(&every);
        ::pthread_sigmask(SIG_BLOCK, &every, nullptr);
    }
    std::unique_lock<std::mutex> lock(m_Lock);
    m_Started = true;
    m_Changed.notify_all();
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Ending || m_Work; });
        if (m_Ending)
            return;
        m_Work();
        m_Work = nullptr;
        m_Changed.notify_all();
    }
}

} // namespace ns_zarn::test
