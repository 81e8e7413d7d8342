// The world editor's diagnostics: one logging category, on by default, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.worldeditor"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.worldeditor.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcWorldEditor)

} // namespace ns_zarn
