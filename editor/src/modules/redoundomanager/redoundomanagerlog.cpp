// The logging category of the module redoundomanager.
#include "redoundomanagerlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcRedoUndoManager, "lumora.redoundomanager")

} // namespace ns_zarn
