// The logging category of the module messagehandler.
#include "messagehandlerlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcMessageHandler, "lumora.messagehandler")

} // namespace ns_zarn
