// The editor utilities' diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.utilsmodule"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.utilsmodule.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcUtilsModule)

} // namespace ns_zarn
