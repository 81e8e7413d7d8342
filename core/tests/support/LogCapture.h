// Sends loggers to files of a test folder while the object lives, so that a test can
// read back what was logged.
#pragma once

#include "LogStartupScope.h"
#include "TestFolder.h"
#include "VeltaneLogSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// The named loggers write (file output only) to files of a folder of the test's
// own, so tests that run in parallel processes never share a file; the log macros
// of every library reach them.
class LogCapture {
public:
    explicit LogCapture(const std::string& logger) : LogCapture(std::vector<std::string>{logger}) {}
    explicit LogCapture(const std::vector<std::string>& loggers) : m_Loggers(loggers)
    {
        std::string config = "{";
        for (const std::string& name : loggers)
            config += (config.size() > 1 ? ", \"" : " \"") + name + "\" : \"" + name + ".log\"";
        WriteWholeFile(m_Folder / "LogConfig.json", config + " }");
        m_System = std::make_unique<VeltaneLogSystem>();
        m_System->Initialize(m_Folder / "LogConfig.json", 1, false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What the (first) logger has written so far.
    std::string Text() const { return Text(m_Loggers.front()); }
    std::string Text(const std::string& logger) const { return ReadWholeFile(m_Folder / (logger + ".log")); }
    bool Contains(const std::string& part) const { return Text().find(part) != std::string::npos; }

private:
    // The process-wide start-up counts as done, so that it does not look for a
    // configuration of its own while this one is in place; put back last.
    LogStartupScope m_Startup;
    TestFolder m_Folder;
    std::vector<std::string> m_Loggers;
    std::unique_ptr<VeltaneLogSystem> m_System;
};

} // namespace ns_zarn::test
