// A log system of a test's own whose loggers write to files that the test reads back.
#pragma once

#include "LogStartupScope.h"
#include "TestFolder.h"
#include "VeltaneLogSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// While it lives, the named loggers write (file output only) to files in a
// temporary folder of the test's own, and the log macros of every library reach
// them; tests that run in parallel processes never share a file.
class CapturedLog {
public:
    explicit CapturedLog(const std::vector<std::string>& loggers)
    {
        std::string config = "{";
        for (const std::string& logger : loggers)
            config += (config.size() > 1 ? ", \"" : " \"") + logger + "\" : \"" + logger + ".log\"";
        WriteWholeFile(m_Folder / "LogConfig.json", config + " }");
        m_System = std::make_unique<VeltaneLogSystem>();
        m_System->Initialize(m_Folder / "LogConfig.json", 1, false);
    }

    // Everything the logger has written so far.
    std::string Text(const std::string& logger) const { return ReadWholeFile(m_Folder / (logger + ".log")); }

private:
    // The macros would start the program's own log system on first use; with the
    // start-up counted as done they write to this one instead.
    LogStartupScope m_Startup;
    TestFolder m_Folder;
    std::unique_ptr<VeltaneLogSystem> m_System;
};

} // namespace ns_zarn::test
