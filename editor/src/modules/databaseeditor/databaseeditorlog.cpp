// The debug channel of the database editor.
#include "databaseeditorlog.h"

Q_LOGGING_CATEGORY(databaseEditorLog, "veltane.databaseeditor")
