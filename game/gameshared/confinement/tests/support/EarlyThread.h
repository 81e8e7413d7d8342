// A thread that runs before a test's confinement, as a library's thread started when
// it loads: it does what it is asked to after the confinement, on its own thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace ns_zarn::test {

class EarlyThread {
public:
    // Named as given (its "comm" in /proc); blocking every signal, as log4cplus's pool
    // does, when asked.
    EarlyThread(const char* name, bool blocksSignals);
    // Ends it.
    ~EarlyThread();
    EarlyThread(const EarlyThread&) = delete;
    EarlyThread& operator=(const EarlyThread&) = delete;

    // Runs the work on the thread, and returns once it is done.
    void Run(const std::function<void()>& work);

private:
    void Serve(const std::string& name, bool blocksSignals);

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Started = false;
    bool m_Ending = false;
    std::function<void()> m_Work; // the work asked for, until done
    std::thread m_Thread;         // last: it uses the members above
};

} // namespace ns_zarn::test
