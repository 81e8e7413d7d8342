// VeltaneLogSystem: named loggers over log4cplus and the VELTANE_LOG_* macros libraries log through.
#pragma once

#include "Singleton.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>

namespace ns_zarn {

class VeltaneLog;

// Named loggers over log4cplus, configured once per process from
// "Log/LogConfig.json" beside the program; the program's log files go into a folder
// of the program's name beside the configuration ("Log/Lumora/..."). Without that
// file logging stays off.
//
// Library code logs through the VELTANE_LOG_* macros below, which start the log
// system on first use and do nothing while logging is off.
class VeltaneLogSystem : public Singleton<VeltaneLogSystem> {
public:
    static constexpr size_t LOG_MAX_BYTE = 65536;

    VeltaneLogSystem();
    ~VeltaneLogSystem();

    // Starts the log system once per process; cheap after the first call.
    static void LogInitialize();

    void LogTrace(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogDebug(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogInfo(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogWarning(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogError(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogFatalError(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Levels: 2 info, 3 warning, 4 error, 5 fatal error; others log nothing.
    void Log(int8_t level, const std::string& logger, const char* format, ...) __attribute__((format(printf, 4, 5)));

    // Reads a JSON configuration whose members map logger names to log files,
    // relative to logFolder (the configuration's own folder when empty); missing
    // folders of the files are made. outputType: 0 console, 1 file, 2 both, other
    // values no appender.
    void Initialize(const std::string& configPath, uint8_t outputType, bool addToAppenderList,
                    const std::string& logFolder = std::string());
    void Uninitialize();

    bool HasLogger(const std::string& logger) const;
    std::string GetLogFilePath(const std::string& logger) const;

    // The log4cplus properties the configuration gives one logger; empty for an
    // unknown output type.
    static std::string LoggerProperties(uint8_t outputType, const std::string& logger, const std::string& logFile);

private:
    enum Level { LEVEL_TRACE, LEVEL_DEBUG, LEVEL_INFO, LEVEL_WARNING, LEVEL_ERROR, LEVEL_FATAL };
    void Write(Level level, const std::string& logger, const char* format, va_list arguments);

    std::unordered_map<std::string, std::string> m_LogFileMap;
    std::unordered_map<std::string, VeltaneLog*> m_LoggerMap;
};

// Finds the configuration and starts the log system on the first log call.
class LogGuard {
public:
    LogGuard() = default;
    ~LogGuard();
    void Initialize() const;

    static std::atomic<bool> log_is_initialize;
    static std::atomic<bool> log_initialize_failed;
};

} // namespace ns_zarn

#define VELTANE_LOG_CALL(method, logger, ...)                                                                          \
    do {                                                                                                               \
        ::ns_zarn::VeltaneLogSystem::LogInitialize();                                                                  \
        if (::ns_zarn::VeltaneLogSystem* veltaneLog_ = ::ns_zarn::VeltaneLogSystem::GetSingletonPtr())                 \
            veltaneLog_->method(logger, __VA_ARGS__);                                                                  \
    } while (0)

#define VELTANE_LOG_TRACE(logger, ...)   VELTANE_LOG_CALL(LogTrace, logger, __VA_ARGS__)
#define VELTANE_LOG_DEBUG(logger, ...)   VELTANE_LOG_CALL(LogDebug, logger, __VA_ARGS__)
#define VELTANE_LOG_INFO(logger, ...)    VELTANE_LOG_CALL(LogInfo, logger, __VA_ARGS__)
#define VELTANE_LOG_WARNING(logger, ...) VELTANE_LOG_CALL(LogWarning, logger, __VA_ARGS__)
#define VELTANE_LOG_ERROR(logger, ...)   VELTANE_LOG_CALL(LogError, logger, __VA_ARGS__)
#define VELTANE_LOG_FATAL(logger, ...)   VELTANE_LOG_CALL(LogFatalError, logger, __VA_ARGS__)
