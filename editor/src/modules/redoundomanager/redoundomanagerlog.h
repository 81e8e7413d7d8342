// The undo spheres' and sequence records' diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.redoundomanager"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.redoundomanager.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcRedoUndoManager)

} // namespace ns_zarn
