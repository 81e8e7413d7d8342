// The resource panel's logging category.
#include "resourcepanellog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcResourcePanel, "lumora.resourcepanel")

} // namespace ns_zarn
