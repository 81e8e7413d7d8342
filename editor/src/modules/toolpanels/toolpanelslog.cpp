// The tool panels' logging category.
#include "toolpanelslog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcToolPanels, "lumora.toolpanels")

} // namespace ns_zarn
