// Gives one test the log system's process-wide start-up state and puts it back after.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn::test {

// While it lives, the start-up from "Log/LogConfig.json" counts as done and not
// failed, so a log system the test makes itself writes even when an earlier test of
// the same process found no configuration and turned logging off.
class LogStartupScope {
public:
    LogStartupScope()
        : m_WasInitialized(LogGuard::log_is_initialize.load()), m_HadFailed(LogGuard::log_initialize_failed.load())
    {
        LogGuard::log_is_initialize.store(true);
        LogGuard::log_initialize_failed.store(false);
    }
    ~LogStartupScope()
    {
        LogGuard::log_is_initialize.store(m_WasInitialized);
        LogGuard::log_initialize_failed.store(m_HadFailed);
    }
    LogStartupScope(const LogStartupScope&) = delete;
    LogStartupScope& operator=(const LogStartupScope&) = delete;

private:
    bool m_WasInitialized;
    bool m_HadFailed;
};

} // namespace ns_zarn::test
