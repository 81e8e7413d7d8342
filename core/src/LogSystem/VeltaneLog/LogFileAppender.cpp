// Writing a logger's formatted lines to the log file the log system opened.
#include "LogFileAppender.h"

#include <log4cplus/spi/factory.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// The factory is registered under this name, and property texts select the appender by it.
const char* const TYPE_NAME = "ns_zarn::LogFileAppender";

} // namespace

LogFileAppender::LogFileAppender(const log4cplus::helpers::Properties& properties) : log4cplus::Appender(properties)
{
    int descriptor = -1;
    // The given descriptor is duplicated close-on-exec, so the caller may close its own copy. A
    // missing or negative property leaves m_Descriptor at -1.
    if (properties.getInt(descriptor, "Descriptor") && descriptor >= 0)
        m_Descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    // The appender is still built; with no descriptor, append writes nothing.
    if (m_Descriptor < 0)
        errorHandler->error("LogFileAppender " + name + ": no open log file was given");
}

LogFileAppender::~LogFileAppender()
{
    destructorImpl();
}

void LogFileAppender::close()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    // Resetting to -1 keeps a second close from closing the descriptor again.
    m_Descriptor = -1;
    closed = true;
}

void LogFileAppender::append(const log4cplus::spi::InternalLoggingEvent& event)
{
    if (m_Descriptor < 0)
        return;
    const log4cplus::tstring& line = formatEvent(event);
    const char* bytes = line.data();
    size_t left = line.size();
    // write may take only part of the line, so the loop goes on from where it stopped. EINTR is
    // retried; any other failure, or a write of zero bytes, drops the rest of the line.
    while (left > 0) {
        const ssize_t written = ::write(m_Descriptor, bytes, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            errorHandler->error("LogFileAppender " + name + ": a line could not be written");
            return;
        }
        bytes += written;
        left -= static_cast<size_t>(written);
    }
}

void RegisterLogFileAppender()
{
    log4cplus::spi::AppenderFactoryRegistry& factories = log4cplus::spi::getAppenderFactoryRegistry();
    // The existence check makes repeated calls leave the registry unchanged.
    if (factories.get(TYPE_NAME) == nullptr)
        factories.put(std::unique_ptr<log4cplus::spi::AppenderFactory>(
            new log4cplus::spi::FactoryTempl<LogFileAppender, log4cplus::spi::AppenderFactory>(TYPE_NAME)));
}

} // namespace ns_zarn
