// The logging category of the module projectmanager.
#include "projectmanagerlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcProjectManager, "lumora.projectmanager")

} // namespace ns_zarn
