// VeltaneLogSystem: named loggers over log4cplus and the VELTANE_LOG_* macros libraries log through.
#pragma once

#include "Singleton.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ns_zarn {

class VeltaneLog;

// Named loggers over log4cplus, configured once per process from
// "Log/LogConfig.json" beside the program; the program's log files go into a folder
// of the program's name beside the configuration ("Log/Lumora/..."), and nowhere
// else: a configuration comes with a game's folder, so its file names are not
// trusted (see Initialize). Without that file logging stays off.
//
// Library code logs through the VELTANE_LOG_* macros below, which start the log
// system on first use and do nothing while logging is off.
class VeltaneLogSystem : public Singleton<VeltaneLogSystem> {
public:
    static constexpr size_t LOG_MAX_BYTE = 65536;
    // The levels Log and LogOrSay take.
    static constexpr int8_t INFO_LEVEL = 2;
    static constexpr int8_t WARNING_LEVEL = 3;
    static constexpr int8_t ERROR_LEVEL = 4;
    static constexpr int8_t FATAL_LEVEL = 5;

    VeltaneLogSystem();
    ~VeltaneLogSystem();

    // Starts the log system once per process; cheap after the first call.
    static void LogInitialize();
    // Ends the threads log4cplus starts when it loads, before main: a pool that serves
    // only asynchronous appenders, which no configuration here makes (a logger's
    // properties are the log system's own text, LoggerProperties), so every logger
    // writes on the thread that logs. For a player about to confine itself, whose rules
    // cannot reach threads that block every signal, as these do. For the rest of the
    // process: a configuration read later starts none again.
    static void EndLibraryThreads();

    void LogTrace(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogDebug(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogInfo(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogWarning(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogError(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void LogFatalError(const std::string& logger, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Levels: INFO_LEVEL to FATAL_LEVEL (2 info, 3 warning, 4 error, 5 fatal error);
    // others log nothing.
    void Log(int8_t level, const std::string& logger, const char* format, ...) __attribute__((format(printf, 4, 5)));

    // Reads a JSON configuration whose members map logger names to log files below
    // the log folder: the configuration's own folder, or its sub-folder programFolder
    // (one folder name) when given; missing folders of the files are made.
    // outputType: 0 console, 1 file, 2 both, other values no appender.
    //
    // A log file lies below the log folder and is reached through no link: the
    // folder holding the configuration's folder is the last one taken as the system
    // finds it. A file name that leads out of the log folder (from the root, or up
    // through ".."), or whose file cannot be opened there (a folder on the way is a
    // link, it is no regular file), is refused with a line on standard error, and the
    // logger writes into its default file "<logger>.log" in the log folder instead
    // (with a second line and no log file when that fails too). A link or a second
    // hard link under a log file's own name gives way to a file of the log's own; what
    // it led to stays as it was. Each log file begins empty.
    void Initialize(const std::string& configPath, uint8_t outputType, bool addToAppenderList,
                    const std::string& programFolder = std::string());
    void Uninitialize();

    bool HasLogger(const std::string& logger) const;
    std::string GetLogFilePath(const std::string& logger) const;
    // Whether the logger writes into a log file of its own (its configuration named
    // one, and a file opened for it).
    bool LogsIntoFile(const std::string& logger) const;

    // Logs a line that must be read whatever a log configuration says, such as a
    // refused file of a game (whose own configuration may name no logger) or how a
    // player is confined, at the level given as Log takes it: into the logger's log
    // file (and its console, as configured) when it has one (LogsIntoFile), otherwise
    // as one line "<logger>: <message>" on standard error; never both, and never
    // echoed again. Its callers bound how often they say a thing.
    static void LogOrSay(int8_t level, const std::string& logger, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // The same with the arguments of a caller's own variadic function.
    static void LogOrSayV(int8_t level, const std::string& logger, const char* format, va_list arguments)
        __attribute__((format(printf, 3, 0)));
    // LogOrSay of an error.
    static void LogErrorOrSay(const std::string& logger, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void LogErrorOrSayV(const std::string& logger, const char* format, va_list arguments)
        __attribute__((format(printf, 2, 0)));

    // The log4cplus properties the configuration gives one logger, whose log file
    // logFile is open as descriptor (-1 for none: the logger then writes only to the
    // console, if at all); empty when the logger has no appender.
    static std::string LoggerProperties(uint8_t outputType, const std::string& logger, const std::string& logFile,
                                        int descriptor);

private:
    enum Level { LEVEL_TRACE, LEVEL_DEBUG, LEVEL_INFO, LEVEL_WARNING, LEVEL_ERROR, LEVEL_FATAL };
    // Where a line goes: to the logger as configured (while the echo is on, errors
    // also to standard error, and warnings there when the logger has no log file), or
    // to the logger's file when it has one and to standard error otherwise.
    enum class ROUTE { CONFIGURED, FILE_OR_STANDARD_ERROR };
    void Write(Level level, const std::string& logger, const char* format, va_list arguments,
               ROUTE route = ROUTE::CONFIGURED);
    // The level of a number Log takes; false for one it does not.
    static bool LevelOf(int8_t level, Level& mapped);

    std::unordered_map<std::string, std::string> m_LogFileMap;
    std::unordered_set<std::string> m_FileLoggers; // the loggers with a log file open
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
