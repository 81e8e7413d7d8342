// Which native of ours the isolate's thread is in, for the watchdog's words on a
// run held past its stop.
#pragma once

#include <atomic>

namespace ns_zarn {

// Made around each call of a native (with its name) and around each run a native
// makes (with none: the run's own code is V8's or the script's again). The name must
// last as long as the process: the watchdog's thread may read it at any time. The
// process's one isolate has one thread that makes these, so a plain load and store
// keep the marks; the watchdog's thread only reads.
class RunningNative {
public:
    explicit RunningNative(const char* name) : m_Outer(s_Name.load(std::memory_order_relaxed))
    {
        s_Name.store(name, std::memory_order_relaxed);
    }
    ~RunningNative() { s_Name.store(m_Outer, std::memory_order_relaxed); }
    RunningNative(const RunningNative&) = delete;
    RunningNative& operator=(const RunningNative&) = delete;

    // The innermost native's name; null while a script or V8's own code runs.
    static const char* Name() { return s_Name.load(std::memory_order_relaxed); }

private:
    const char* m_Outer;
    inline static std::atomic<const char*> s_Name{nullptr};
};

} // namespace ns_zarn
