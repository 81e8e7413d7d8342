// The debug channel of the database editor.
#pragma once

#include <QLoggingCategory>

// Every trace line of the database editor goes to Qt's debug stream under this
// category ("veltane.databaseeditor"). A trace whose category is switched off costs
// nothing: its arguments are not even formatted.
Q_DECLARE_LOGGING_CATEGORY(databaseEditorLog)
