// Writes the console lines of library code that has no logger to write to.
#include "ConsoleLine.h"

#include <cstdarg>
#include <cstdio>

namespace ns_zarn {

void WriteConsoleLine(ConsoleStream stream, const char* format, ...)
{
    FILE* file = stream == ConsoleStream::STANDARD_ERROR ? stderr : stdout;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fflush(file);
}

} // namespace ns_zarn
