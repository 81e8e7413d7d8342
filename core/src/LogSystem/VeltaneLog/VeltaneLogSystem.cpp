// VeltaneLogSystem: the loggers' configuration, start-up on first use, and shut-down.
#include "VeltaneLogSystem.h"

#include "ConsoleLine.h"
#include "FileSystem/FileEntries.h"
#include "LogErrorEcho.h"
#include "LogFileOpening.h"
#include "LogLineBudget.h"
#include "ProcessPaths.h"
#include "StringHelper.h"
#include "VeltaneLock.h"
#include "VeltaneLog.h"

#include <cstdio>
#include <fstream>
#include <json/json.h>
#include <log4cplus/initializer.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Exported by log4cplus 2.0, though declared in none of its installed headers: joins
// and deletes its thread pool. Its configurations then set the size of no pool.
namespace log4cplus {
void shutdownThreadPool();
} // namespace log4cplus

namespace ns_zarn {

std::atomic<bool> LogGuard::log_is_initialize{false};
std::atomic<bool> LogGuard::log_initialize_failed{false};

namespace {

VeltaneLock g_StartUpLock;

// Log calls in progress, and whether the process has begun to tear logging down.
// A call registers itself before it looks at the flag, and the closing side sets the
// flag before it waits for the count: one of the two always sees the other.
std::atomic<int> g_CallsInFlight{0};
std::atomic<bool> g_Closed{false};

class CallInFlight {
public:
    CallInFlight() { ++g_CallsInFlight; }
    ~CallInFlight() { --g_CallsInFlight; }
};

// The warnings said on standard error so far (EchoLoggedErrorsToStandardError).
// Constructed before the guard below, so destroyed after it has closed logging.
LockedNamedOnce g_SaidWarnings(MAX_SAID_WARNINGS);

// Constructed after log4cplus's own statics (this library loads after it), so
// destroyed before them.
LogGuard g_LogGuard;

// Errors also go to standard error (EchoLoggedErrorsToStandardError).
std::atomic<bool> g_EchoErrors{false};

const char* const CONSOLE_PROPERTIES =
    "log4cplus.appender.CONSOLE_APPENDER=log4cplus::ConsoleAppender \n"
    "log4cplus.appender.CONSOLE_APPENDER.layout=log4cplus::PatternLayout \n"
    "log4cplus.appender.CONSOLE_APPENDER.layout.ConversionPattern=%D{%y-%m-%d %H:%M:%S} [%c : %p]  - %m %n \n";
// log4cplus writes into a file the log system opened (LogFileAppender.h); the name is
// there for the reader of the text.
const char* const FILE_PROPERTIES =
    "log4cplus.appender.FILE_APPENDER=ns_zarn::LogFileAppender \n"
    "log4cplus.appender.FILE_APPENDER.File=[PATH_NAME] \n"
    "log4cplus.appender.FILE_APPENDER.Descriptor=[DESCRIPTOR] \n"
    "log4cplus.appender.FILE_APPENDER.layout=log4cplus::PatternLayout \n"
    "log4cplus.appender.FILE_APPENDER.layout.ConversionPattern=%D{%y-%m-%d %H:%M:%S} [%c : %p]  - %m %n \n";

bool FileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Letters, digits and "_ . -": characters a log4cplus property text takes as they are.
bool IsPlainCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

// Logger names and file names end up inside a property text: anything that could
// start a new property or change the meaning of a line is refused.
bool IsSafeForProperties(const std::string& text, bool allowBlanks)
{
    for (char c : text) {
        if (!IsPlainCharacter(c) && c != '/' && !(allowBlanks && c == ' '))
            return false;
    }
    return true;
}

// The file name a configuration member gives, or false when the value cannot name a file.
bool LogFileName(const Json::Value& value, std::string& name)
{
    if (value.isString())
        name = value.asString();
    else if (value.isNull())
        name.clear();
    else if (value.isBool())
        name = value.asBool() ? "true" : "false";
    else
        return false;
    return true;
}

// One name of a folder or file made from any text: every character a property text
// could misread becomes "_", and a name of dots alone, which would climb, is none.
std::string PlainName(const std::string& text)
{
    std::string name = text;
    for (char& c : name) {
        if (!IsPlainCharacter(c))
            c = '_';
    }
    if (name.find_first_not_of('.') == std::string::npos)
        name = "_" + name;
    return name;
}

// Where a log system's files go: below the configuration's folder, in the program's
// folder when one is given. The folder holding the configuration's folder is the last
// one taken as the system finds it: the configuration's folder is opened from there,
// so that a link standing under its name is met, not followed.
class LogFolder {
public:
    LogFolder(const std::string& configPath, const std::string& programFolder) : m_Path(FolderPart(configPath))
    {
        m_Base = FolderPart(m_Path);
        if (!LastComponent(m_Path).empty())
            m_Folders.push_back(LastComponent(m_Path));
        if (!programFolder.empty()) {
            m_Folders.push_back(PlainName(programFolder));
            m_Path = Joined(m_Path, m_Folders.back());
        }
    }

    // The path of a file below the folder, as the log file map records it.
    std::string PathOf(const std::vector<std::string>& parts) const
    {
        std::string path = m_Path;
        for (const std::string& part : parts)
            path = Joined(path, part);
        return path;
    }

    // Opens the file below the folder (OpenLogFile); -1 with the reason.
    int Open(const std::vector<std::string>& parts, std::string& reason) const
    {
        std::vector<std::string> below = m_Folders;
        below.insert(below.end(), parts.begin(), parts.end());
        return OpenLogFile(m_Base, below, reason);
    }

private:
    static std::string Joined(const std::string& folder, const std::string& name)
    {
        return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
    }

    // The configuration's folder, or the program's below it, as written.
    std::string m_Path;
    // Where the opening starts, and the folders below it down to m_Path.
    std::string m_Base;
    std::vector<std::string> m_Folders;
};

// The log file of a logger whose configuration names fileName: that file when it lies
// below the log folder and opens there, otherwise the logger's default file,
// "<logger>.log" in the log folder. What became of a refused name is said in one line
// on standard error: where the logger logs instead, or that it has no log file (as in a
// folder its user may not write), with each file tried and why. Answers the path and
// the descriptor (-1 for none).
int OpenLoggersFile(const LogFolder& folder, const std::string& logger, const std::string& fileName, std::string& path)
{
    const std::vector<std::string> fallback{PlainName(logger) + ".log"};
    std::vector<std::string> parts;
    std::string reason;
    if (SplitLogFileName(fileName, parts, reason)) {
        path = folder.PathOf(parts);
        const int descriptor = folder.Open(parts, reason);
        if (descriptor >= 0)
            return descriptor;
    }
    const bool fallbackTried = parts != fallback;
    std::string fallbackReason;
    int descriptor = -1;
    if (fallbackTried) {
        path = folder.PathOf(fallback);
        descriptor = folder.Open(fallback, fallbackReason);
    }
    if (descriptor >= 0)
        WriteConsoleLine(ConsoleStream::STANDARD_ERROR,
                         "log: the file \"%s\" of the logger \"%s\" is refused (%s); it logs into \"%s\"",
                         fileName.c_str(), logger.c_str(), reason.c_str(), path.c_str());
    else if (fallbackTried)
        WriteConsoleLine(
            ConsoleStream::STANDARD_ERROR,
            "log: the logger \"%s\" has no log file: the file \"%s\" is refused (%s), and so is \"%s\" (%s)",
            logger.c_str(), fileName.c_str(), reason.c_str(), path.c_str(), fallbackReason.c_str());
    else
        WriteConsoleLine(ConsoleStream::STANDARD_ERROR,
                         "log: the logger \"%s\" has no log file: the file \"%s\" is refused (%s)", logger.c_str(),
                         fileName.c_str(), reason.c_str());
    return descriptor;
}

// The printf-formatted text; false when the format fails. Most messages fit the small
// buffer; longer ones are formatted again, cut at LOG_MAX_BYTE - 1 bytes.
bool Formatted(const char* format, va_list arguments, std::string& message)
{
    char small[1024];
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (length < 0)
        return false;
    if (static_cast<size_t>(length) < sizeof(small)) {
        message.assign(small, static_cast<size_t>(length));
    } else {
        std::vector<char> large(VeltaneLogSystem::LOG_MAX_BYTE);
        std::vsnprintf(large.data(), large.size(), format, arguments);
        message.assign(large.data());
    }
    return true;
}

// A warning said on standard error for want of a log file: each wording once, within
// the bound.
void SayWarning(const std::string& logger, const std::string& message)
{
    const std::string line = logger + ": " + message;
    switch (g_SaidWarnings.Take(line)) {
    case LogLineBudget::TURN::WRITE:
        WriteConsoleLine(ConsoleStream::STANDARD_ERROR, "%s", line.c_str());
        break;
    case LogLineBudget::TURN::SAY_SILENCE:
        WriteConsoleLine(ConsoleStream::STANDARD_ERROR,
                         "log: more than %d warnings were said here; later warnings are not said", MAX_SAID_WARNINGS);
        break;
    case LogLineBudget::TURN::SILENT:
        break;
    }
}

} // namespace

VeltaneLogSystem::VeltaneLogSystem()
{
    // log4cplus stays initialised to the end of the process (never deinitialised),
    // like the loggers: other threads may log while statics are destroyed.
    static log4cplus::Initializer* library = new log4cplus::Initializer();
    (void)library;
}

void VeltaneLogSystem::EndLibraryThreads()
{
    log4cplus::shutdownThreadPool();
}

VeltaneLogSystem::~VeltaneLogSystem()
{
    Uninitialize();
}

void VeltaneLogSystem::LogInitialize()
{
    if (LogGuard::log_initialize_failed.load(std::memory_order_acquire) ||
        LogGuard::log_is_initialize.load(std::memory_order_acquire))
        return;
    VeltaneLockGuard guard(g_StartUpLock);
    if (!LogGuard::log_is_initialize.load()) {
        g_LogGuard.Initialize();
        LogGuard::log_is_initialize.store(true, std::memory_order_release);
    }
}

std::string VeltaneLogSystem::LoggerProperties(uint8_t outputType, const std::string& logger,
                                               const std::string& logFile, int descriptor)
{
    const bool toConsole = outputType == 0 || outputType == 2;
    const bool toFile = (outputType == 1 || outputType == 2) && descriptor >= 0;
    if (!toConsole && !toFile)
        return std::string();
    std::string text = "log4cplus.logger.[LOGGER_NAME] = INFO";
    text += toConsole ? ", CONSOLE_APPENDER" : "";
    text += toFile ? ", FILE_APPENDER" : "";
    text += " \n";
    text += toConsole ? CONSOLE_PROPERTIES : "";
    text += toFile ? FILE_PROPERTIES : "";
    text = StringHelper::ReplaceAll(text, "[LOGGER_NAME]", logger);
    text = StringHelper::ReplaceAll(text, "[DESCRIPTOR]", std::to_string(descriptor));
    return StringHelper::ReplaceAll(text, "[PATH_NAME]", logFile);
}

void VeltaneLogSystem::Initialize(const std::string& configPath, uint8_t outputType, bool addToAppenderList,
                                  const std::string& programFolder)
{
    Json::Value root;
    {
        std::ifstream config(configPath, std::ios::binary);
        Json::CharReaderBuilder builder;
        std::string errors;
        if (!Json::parseFromStream(builder, config, &root, &errors))
            WriteConsoleLine(ConsoleStream::STANDARD_OUTPUT, "Failed to parse input file: \n%s", errors.c_str());
    }
    if (!root.isObject())
        return;

    const LogFolder folder(configPath, programFolder);
    const bool toFile = outputType == 1 || outputType == 2;
    for (const std::string& name : root.getMemberNames()) {
        std::string fileName;
        if (!LogFileName(root[name], fileName)) {
            WriteConsoleLine(ConsoleStream::STANDARD_ERROR, "log: the logger \"%s\" has no file name; skipped",
                             name.c_str());
            continue;
        }
        if (name.empty() || !IsSafeForProperties(name, false) || !IsSafeForProperties(fileName, true)) {
            WriteConsoleLine(ConsoleStream::STANDARD_ERROR,
                             "log: the logger \"%s\" has a name or file with unsafe characters; skipped", name.c_str());
            continue;
        }
        std::string logFile;
        const int descriptor = toFile ? OpenLoggersFile(folder, name, fileName, logFile) : -1;
        if (!toFile)
            logFile = folder.PathOf({fileName});
        m_LogFileMap[name] = logFile;
        if (descriptor >= 0)
            m_FileLoggers.insert(name);
        else
            m_FileLoggers.erase(name);

        // The properties go to log4cplus through memory: no temporary file that
        // two processes in one working folder could race on.
        std::istringstream properties(LoggerProperties(outputType, name, logFile, descriptor));
        // The appender keeps a descriptor of its own.
        VeltaneLog* log = properties.str().empty() ? nullptr : new VeltaneLog(properties, name, addToAppenderList);
        if (descriptor >= 0)
            ::close(descriptor);
        auto previous = m_LoggerMap.find(name);
        if (previous != m_LoggerMap.end()) {
            delete previous->second;
            m_LoggerMap.erase(previous);
        }
        if (log != nullptr)
            m_LoggerMap[name] = log;
    }
}

void VeltaneLogSystem::Uninitialize()
{
    for (auto& entry : m_LoggerMap)
        delete entry.second;
    m_LoggerMap.clear();
    m_LogFileMap.clear();
    m_FileLoggers.clear();
}

bool VeltaneLogSystem::HasLogger(const std::string& logger) const
{
    return m_LoggerMap.count(logger) != 0;
}

std::string VeltaneLogSystem::GetLogFilePath(const std::string& logger) const
{
    auto found = m_LogFileMap.find(logger);
    return found == m_LogFileMap.end() ? std::string() : found->second;
}

bool VeltaneLogSystem::LogsIntoFile(const std::string& logger) const
{
    return m_FileLoggers.count(logger) != 0;
}

void VeltaneLogSystem::Write(Level level, const std::string& logger, const char* format, va_list arguments, ROUTE route)
{
    CallInFlight inFlight;
    if (g_Closed.load())
        return;
    auto found = m_LoggerMap.find(logger);
    bool logged = !LogGuard::log_initialize_failed.load(std::memory_order_acquire) && found != m_LoggerMap.end();
    bool echo = false;
    bool unfiledWarning = false;
    if (route == ROUTE::FILE_OR_STANDARD_ERROR) {
        logged = logged && LogsIntoFile(logger);
        echo = !logged;
    } else if (g_EchoErrors.load()) {
        unfiledWarning = level == LEVEL_WARNING && !LogsIntoFile(logger);
        echo = level >= LEVEL_ERROR;
    }
    if (!logged && !echo && !unfiledWarning)
        return;

    std::string message;
    if (!Formatted(format, arguments, message))
        return;
    if (echo)
        WriteConsoleLine(ConsoleStream::STANDARD_ERROR, "%s: %s", logger.c_str(), message.c_str());
    if (unfiledWarning)
        SayWarning(logger, message);
    if (!logged)
        return;
    VeltaneLog* log = found->second;
    switch (level) {
    case LEVEL_TRACE:
        log->LogTrace(message);
        break;
    case LEVEL_DEBUG:
        log->LogDebug(message);
        break;
    case LEVEL_INFO:
        log->LogInfo(message);
        break;
    case LEVEL_WARNING:
        log->LogWarning(message);
        break;
    case LEVEL_ERROR:
        log->LogError(message);
        break;
    case LEVEL_FATAL:
        log->LogFatalError(message);
        break;
    }
}

#define VELTANE_FORWARD_LEVEL(method, level)                                                                           \
    void VeltaneLogSystem::method(const std::string& logger, const char* format, ...)                                  \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, format);                                                                                   \
        Write(level, logger, format, arguments);                                                                       \
        va_end(arguments);                                                                                             \
    }

VELTANE_FORWARD_LEVEL(LogTrace, LEVEL_TRACE)
VELTANE_FORWARD_LEVEL(LogDebug, LEVEL_DEBUG)
VELTANE_FORWARD_LEVEL(LogInfo, LEVEL_INFO)
VELTANE_FORWARD_LEVEL(LogWarning, LEVEL_WARNING)
VELTANE_FORWARD_LEVEL(LogError, LEVEL_ERROR)
VELTANE_FORWARD_LEVEL(LogFatalError, LEVEL_FATAL)
#undef VELTANE_FORWARD_LEVEL

bool VeltaneLogSystem::LevelOf(int8_t level, Level& mapped)
{
    switch (level) {
    case INFO_LEVEL:
        mapped = LEVEL_INFO;
        return true;
    case WARNING_LEVEL:
        mapped = LEVEL_WARNING;
        return true;
    case ERROR_LEVEL:
        mapped = LEVEL_ERROR;
        return true;
    case FATAL_LEVEL:
        mapped = LEVEL_FATAL;
        return true;
    default:
        return false;
    }
}

void VeltaneLogSystem::Log(int8_t level, const std::string& logger, const char* format, ...)
{
    Level mapped;
    if (!LevelOf(level, mapped))
        return;
    va_list arguments;
    va_start(arguments, format);
    Write(mapped, logger, format, arguments);
    va_end(arguments);
}

void VeltaneLogSystem::LogOrSay(int8_t level, const std::string& logger, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    LogOrSayV(level, logger, format, arguments);
    va_end(arguments);
}

void VeltaneLogSystem::LogErrorOrSay(const std::string& logger, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    LogOrSayV(ERROR_LEVEL, logger, format, arguments);
    va_end(arguments);
}

void VeltaneLogSystem::LogErrorOrSayV(const std::string& logger, const char* format, va_list arguments)
{
    LogOrSayV(ERROR_LEVEL, logger, format, arguments);
}

void VeltaneLogSystem::LogOrSayV(int8_t level, const std::string& logger, const char* format, va_list arguments)
{
    Level mapped;
    if (!LevelOf(level, mapped))
        return;
    LogInitialize();
    if (VeltaneLogSystem* system = GetSingletonPtr()) {
        system->Write(mapped, logger, format, arguments, ROUTE::FILE_OR_STANDARD_ERROR);
    } else {
        // Without a configuration there is no log system: the line is said all the same.
        std::string message;
        if (Formatted(format, arguments, message))
            WriteConsoleLine(ConsoleStream::STANDARD_ERROR, "%s: %s", logger.c_str(), message.c_str());
    }
}

void EchoLoggedErrorsToStandardError(bool on)
{
    g_EchoErrors.store(on);
    if (!on)
        return;
    // Without a configuration there are no loggers, but errors still need the log
    // system to reach the echo.
    VeltaneLogSystem::LogInitialize();
    VeltaneLockGuard guard(g_StartUpLock);
    if (VeltaneLogSystem::GetSingletonPtr() == nullptr)
        new VeltaneLogSystem();
}

void LogGuard::Initialize() const
{
    std::string programFolder = ExecutableFolder();
    std::string configPath = programFolder + "/Log/LogConfig.json";
    if (!FileExists(configPath)) {
        configPath = programFolder + "/../../../../../Win/Log/LogConfig.json";
        if (!FileExists(configPath)) {
            log_initialize_failed.store(true, std::memory_order_release);
            return;
        }
    }
    // Programs started from one folder share its configuration, not their log files:
    // each writes below a folder of its own name, so that none truncates another's.
    VeltaneLogSystem* system = new VeltaneLogSystem();
    system->Initialize(configPath, 2, false, ExecutableName());
}

// At process exit the loggers stay alive but are closed: later calls return at once,
// and calls already inside log4cplus finish before log4cplus's own statics go.
// Deleting the loggers here would let another thread that still logs use freed memory.
LogGuard::~LogGuard()
{
    g_Closed.store(true);
    while (g_CallsInFlight.load() != 0)
        std::this_thread::yield();
}

} // namespace ns_zarn
