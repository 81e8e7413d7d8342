// The docking kit's logging category.
#include "dockkitlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcDockKit, "lumora.dockkit")

} // namespace ns_zarn
