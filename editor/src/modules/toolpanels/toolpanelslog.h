// The tool panels' diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.toolpanels"; its debug lines can be switched off with the Qt logging rules
// (QT_LOGGING_RULES="lumora.toolpanels.debug=false"), which also spares their formatting.
Q_DECLARE_LOGGING_CATEGORY(lcToolPanels)

} // namespace ns_zarn
