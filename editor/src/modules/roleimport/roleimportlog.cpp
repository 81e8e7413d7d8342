// The character import editor's logging category.
#include "roleimportlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcRoleImport, "lumora.roleimport")

} // namespace ns_zarn
