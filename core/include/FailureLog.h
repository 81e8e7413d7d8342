// FailureLog: a failure that may repeat without end, logged once per wording within a bound.
#pragma once

#include "LogLineBudget.h"

#include <string>

namespace ns_zarn {

// Logs line as an error of logger the first time names takes it. A game that saves in
// every frame into a folder it may not write, or a script that fails in every frame,
// repeats the same few failures: past bound different lines, one line says "<failing>
// failed in more than <bound> ways: later failures are not logged", and then nothing.
void LogFailureOnce(NamedOnce& names, int bound, const char* logger, const char* failing, const std::string& line);
void LogFailureOnce(LockedNamedOnce& names, int bound, const char* logger, const char* failing,
                    const std::string& line);

} // namespace ns_zarn
