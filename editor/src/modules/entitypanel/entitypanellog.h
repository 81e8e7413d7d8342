// The entity panel's diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.entitypanel"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.entitypanel.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcEntityPanel)

} // namespace ns_zarn
