// The world editor's logging category.
#include "worldeditorlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcWorldEditor, "lumora.worldeditor")

} // namespace ns_zarn
