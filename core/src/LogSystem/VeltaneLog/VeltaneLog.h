// VeltaneLog: one named log4cplus logger, configured from a property text.
#pragma once

#include <istream>
#include <log4cplus/appender.h>
#include <log4cplus/logger.h>
#include <map>
#include <string>
#include <vector>

namespace ns_zarn {

enum ENUM_APPENDER_TYPE { CONSOLE_APPENDER_TYPE = 0, FILE_APPENDER_TYPE = 1 };

// One named log4cplus logger, configured from a property text.
class VeltaneLog {
public:
    static constexpr int TRACE_LOG_LEVEL = 0;
    static constexpr int ALL_LOG_LEVEL = 0;
    static constexpr int DEBUG_LOG_LEVEL = 10000;
    static constexpr int INFO_LOG_LEVEL = 20000;
    static constexpr int WARN_LOG_LEVEL = 30000;
    static constexpr int ERROR_LOG_LEVEL = 40000;
    static constexpr int FATAL_LOG_LEVEL = 50000;
    static constexpr int OFF_LOG_LEVEL = 60000;
    static constexpr int NOT_SET_LOG_LEVEL = -1;

    // Wraps the logger named "format logger" without configuring it.
    VeltaneLog();
    // Configures the logger from log4cplus properties read from the stream.
    VeltaneLog(std::istream& properties, const std::string& loggerName, bool addToAppendersList);
    ~VeltaneLog();
    VeltaneLog(const VeltaneLog&) = delete;
    VeltaneLog& operator=(const VeltaneLog&) = delete;

    void LogTrace(const std::string& message);
    void LogDebug(const std::string& message);
    void LogInfo(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);
    void LogFatalError(const std::string& message);

    void SetLogLevel(int level);
    void AddAppender(ENUM_APPENDER_TYPE type, const std::string& name, const std::string& filePath);
    void RemoveAppender(const std::string& name);
    void RemoveAllAppenders();
    std::vector<std::string> GetAllAppendersName() const;
    void SetAppenderLayout(const std::string& name, const std::string& pattern);
    void SetAllAppendersLayout(const std::string& pattern);

private:
    void InistializeLogger(std::istream& properties, const std::string& loggerName);
    void AddToAppendersList();
    void Forward(int level, const std::string& message);

    std::map<std::string, log4cplus::SharedAppenderPtr> m_Appenders;
    log4cplus::Logger* m_pLogger = nullptr;
};

} // namespace ns_zarn
