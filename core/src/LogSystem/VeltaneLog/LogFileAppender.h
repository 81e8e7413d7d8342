// The log4cplus appender that writes a logger's lines to a log file the log system opened itself.
#pragma once

#include <log4cplus/appender.h>
#include <log4cplus/helpers/property.h>

namespace ns_zarn {

// Writes each formatted line to an open file, given by its descriptor in the property
// "Descriptor" (the appender keeps a duplicate of its own), so that log4cplus never
// opens a log file by its name: the log system opens it, below the program's log
// folder and through no link (LogFileOpening.h). Its type name in a property text is
// "ns_zarn::LogFileAppender"; RegisterLogFileAppender makes it known to log4cplus.
class LogFileAppender : public log4cplus::Appender {
public:
    explicit LogFileAppender(const log4cplus::helpers::Properties& properties);
    ~LogFileAppender() override;

    void close() override;

protected:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override;

private:
    int m_Descriptor = -1;
};

// Registers the appender's factory with log4cplus; once per process is enough, and
// more calls change nothing.
void RegisterLogFileAppender();

} // namespace ns_zarn
