// Requests the library refuses each time they come, logged once each.
#include "RequestRefusals.h"

#include "FailureLog.h"
#include "GraphicsLog.h"
#include "LogLineBudget.h"

namespace ns_zarn {

void LogRequestRefusal(const std::string& line)
{
    static LockedNamedOnce said(MAX_LOGGED_REQUEST_REFUSALS);
    LogFailureOnce(said, MAX_LOGGED_REQUEST_REFUSALS, GRAPHICS_LOGGER, "Requests of the graphics library", line);
}

} // namespace ns_zarn
