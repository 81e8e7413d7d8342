// VeltaneLog: one named log4cplus logger.
#include "VeltaneLog.h"

#include "LogFileAppender.h"

#include <log4cplus/configurator.h>
#include <log4cplus/consoleappender.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/helpers/property.h>
#include <log4cplus/layout.h>
#include <log4cplus/loglevel.h>

namespace ns_zarn {

VeltaneLog::VeltaneLog() : m_pLogger(new log4cplus::Logger(log4cplus::Logger::getInstance("format logger"))) {}

VeltaneLog::VeltaneLog(std::istream& properties, const std::string& loggerName, bool addToAppendersList)
{
    // InistializeLogger sets m_pLogger, which AddToAppendersList then reads, so the order matters.
    InistializeLogger(properties, loggerName);
    if (addToAppendersList)
        AddToAppendersList();
}

VeltaneLog::~VeltaneLog()
{
    delete m_pLogger;
}

void VeltaneLog::InistializeLogger(std::istream& properties, const std::string& loggerName)
{
    // getInstance returns the logger of that name from the default hierarchy, and makes it when it
    // is missing.
    m_pLogger = new log4cplus::Logger(log4cplus::Logger::getInstance(loggerName));
    // The properties name the log system's own file appender.
    RegisterLogFileAppender();
    // Registration must come first: configure looks up each appender's type name in the factory
    // registry. The properties apply to the whole default hierarchy, not only to this logger.
    log4cplus::helpers::Properties parsed(properties);
    log4cplus::PropertyConfigurator configurator(parsed, log4cplus::Logger::getDefaultHierarchy(), 0);
    configurator.configure();
}

void VeltaneLog::AddToAppendersList()
{
    // Records the appenders the configuration attached under their names, so RemoveAppender and
    // the layout setters can find them; an appender whose name repeats overwrites the earlier
    // entry.
    for (const log4cplus::SharedAppenderPtr& appender : m_pLogger->getAllAppenders())
        m_Appenders[appender->getName()] = appender;
}

void VeltaneLog::Forward(int level, const std::string& message)
{
    // forcedLog skips the level check, so it is made here first.
    if (m_pLogger->isEnabledFor(level))
        m_pLogger->forcedLog(level, message);
}

void VeltaneLog::LogTrace(const std::string& message)
{
    Forward(log4cplus::TRACE_LOG_LEVEL, message);
}
void VeltaneLog::LogDebug(const std::string& message)
{
    Forward(log4cplus::DEBUG_LOG_LEVEL, message);
}
void VeltaneLog::LogInfo(const std::string& message)
{
    Forward(log4cplus::INFO_LOG_LEVEL, message);
}
void VeltaneLog::LogWarning(const std::string& message)
{
    Forward(log4cplus::WARN_LOG_LEVEL, message);
}
void VeltaneLog::LogError(const std::string& message)
{
    Forward(log4cplus::ERROR_LOG_LEVEL, message);
}
void VeltaneLog::LogFatalError(const std::string& message)
{
    Forward(log4cplus::FATAL_LOG_LEVEL, message);
}

void VeltaneLog::SetLogLevel(int level)
{
    m_pLogger->setLogLevel(level);
}

void VeltaneLog::AddAppender(ENUM_APPENDER_TYPE type, const std::string& name, const std::string& filePath)
{
    log4cplus::SharedAppenderPtr appender;
    // Any type other than CONSOLE_APPENDER_TYPE makes a file appender, which log4cplus opens by
    // filePath itself.
    if (type == CONSOLE_APPENDER_TYPE)
        appender = new log4cplus::ConsoleAppender();
    else
        appender = new log4cplus::FileAppender(filePath);
    appender->setName(name);
    appender->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::SimpleLayout()));
    m_Appenders[name] = appender;
    m_pLogger->addAppender(appender);
}

void VeltaneLog::RemoveAppender(const std::string& name)
{
    auto found = m_Appenders.find(name);
    if (found == m_Appenders.end())
        return;
    // The appender is closed before it is detached and forgotten.
    found->second->close();
    m_pLogger->removeAppender(found->second);
    m_Appenders.erase(found);
}

void VeltaneLog::RemoveAllAppenders()
{
    // Only recorded appenders are closed, but removeAllAppenders detaches every one, recorded or
    // not.
    for (auto& entry : m_Appenders)
        entry.second->close();
    m_Appenders.clear();
    m_pLogger->removeAllAppenders();
}

std::vector<std::string> VeltaneLog::GetAllAppendersName() const
{
    // Names come in the map's sorted order.
    std::vector<std::string> names;
    for (const auto& entry : m_Appenders)
        names.push_back(entry.first);
    return names;
}

void VeltaneLog::SetAppenderLayout(const std::string& name, const std::string& pattern)
{
    auto found = m_Appenders.find(name);
    // An unknown name is ignored.
    if (found != m_Appenders.end())
        found->second->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::PatternLayout(pattern)));
}

void VeltaneLog::SetAllAppendersLayout(const std::string& pattern)
{
    for (auto& entry : m_Appenders)
        entry.second->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::PatternLayout(pattern)));
}

} // namespace ns_zarn
