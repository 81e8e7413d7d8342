// The entity panel's logging category.
#include "entitypanellog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcEntityPanel, "lumora.entitypanel")

} // namespace ns_zarn
