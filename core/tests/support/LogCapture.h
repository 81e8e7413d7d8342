// Sends one logger to a file of a test folder while the object lives, so that a
// test can read back what was logged.
#pragma once

#include "TestFolder.h"
#include "VeltaneLogSystem.h"

#include <memory>
#include <string>

namespace ns_zarn::test {

class LogCapture {
public:
    explicit LogCapture(const std::string& logger)
        : m_WasInitialized(LogGuard::log_is_initialize.load()), m_HadFailed(LogGuard::log_initialize_failed.load())
    {
        WriteWholeFile(m_Folder / "LogConfig.json", "{ \"" + logger + "\" : \"captured.log\" }");
        // The process-wide start-up is marked done, so that it does not look
        // for a configuration of its own while this one is in place.
        LogGuard::log_initialize_failed.store(false);
        LogGuard::log_is_initialize.store(true);
        m_System = std::make_unique<VeltaneLogSystem>();
        m_System->Initialize(m_Folder / "LogConfig.json", 1, false);
    }
    ~LogCapture()
    {
        m_System.reset();
        LogGuard::log_is_initialize.store(m_WasInitialized);
        LogGuard::log_initialize_failed.store(m_HadFailed);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return ReadWholeFile(m_Folder / "captured.log"); }
    bool Contains(const std::string& part) const { return Text().find(part) != std::string::npos; }

private:
    TestFolder m_Folder;
    bool m_WasInitialized;
    bool m_HadFailed;
    std::unique_ptr<VeltaneLogSystem> m_System;
};

} // namespace ns_zarn::test
