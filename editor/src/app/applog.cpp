// The logging category of the module app.
#include "applog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcApp, "lumora.app")

} // namespace ns_zarn
