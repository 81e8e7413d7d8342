// The resource browser's and texture library's diagnostics: one logging category, written to Qt's debug stream.
#pragma once

#include <QLoggingCategory>

namespace ns_zarn {

// "lumora.resourcemanager"; switched off with QT_LOGGING_RULES="lumora.resourcemanager.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcResourceManager)

} // namespace ns_zarn
