// The editor shell's diagnostics (start-up, main window, engine bootstrap): one logging category, written to Qt's debug
// stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.app"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.app.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

} // namespace ns_zarn
