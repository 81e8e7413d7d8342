// Repeated failures logged once per wording, within a bound.
#include "FailureLog.h"

#include "VeltaneLogSystem.h"

namespace ns_zarn {

namespace {

template <typename Names>
void LogOnce(Names& names, int bound, const char* logger, const char* failing, const std::string& line)
{
    // The line's turn picks one of three outcomes: the line in full, a single note that names the
    // failing subject and the bound, or nothing.
    switch (names.Take(line)) {
    case LogLineBudget::TURN::WRITE:
        VELTANE_LOG_ERROR(logger, "%s", line.c_str());
        break;
    case LogLineBudget::TURN::SAY_SILENCE:
        VELTANE_LOG_ERROR(logger, "%s failed in more than %d ways: later failures are not logged", failing, bound);
        break;
    case LogLineBudget::TURN::SILENT:
        break;
    }
}

} // namespace

// Both overloads share LogOnce, which needs only Take, so the locked and unlocked name sets behave
// alike.
void LogFailureOnce(NamedOnce& names, int bound, const char* logger, const char* failing, const std::string& line)
{
    LogOnce(names, bound, logger, failing, line);
}

void LogFailureOnce(LockedNamedOnce& names, int bound, const char* logger, const char* failing, const std::string& line)
{
    LogOnce(names, bound, logger, failing, line);
}

} // namespace ns_zarn
