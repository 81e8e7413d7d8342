// The logging category of the database editor.
#include "databaseeditorlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcDatabaseEditor, "lumora.databaseeditor")

} // namespace ns_zarn
