// The resource browser's and texture library's logging category.
#include "resourcemanagerlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcResourceManager, "lumora.resourcemanager")

} // namespace ns_zarn
