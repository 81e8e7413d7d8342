// The one way library code writes a line to the console, for the few lines that cannot go to a logger.
#pragma once

namespace ns_zarn {

enum class ConsoleStream { STANDARD_OUTPUT, STANDARD_ERROR };

// Writes one printf-formatted line (a newline is added) to the stream. Libraries
// log through their loggers; a line comes here only when its caller has no logger
// to write to. Its one caller is VeltaneLogSystem: a configuration it cannot read
// (standard output, where the log tests read it) or a logger it skips (standard
// error) is reported before any logger exists, and logged errors are echoed to
// standard error while EchoLoggedErrorsToStandardError is on.
void WriteConsoleLine(ConsoleStream stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace ns_zarn
