// The docking kit's diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.dockkit"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.dockkit.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcDockKit)

} // namespace ns_zarn
