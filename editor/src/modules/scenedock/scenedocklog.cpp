// The scene dock's logging category.
#include "scenedocklog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcSceneDock, "lumora.scenedock")

} // namespace ns_zarn
