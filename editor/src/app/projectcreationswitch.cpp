// Reading and writing the project creation switch.
#include "projectcreationswitch.h"

#include "FileCopy.h"

#include <QSettings>

namespace ns_zarn {

namespace {

const char* const FILE_NAME = "projectcreateconfig/createstate.config";
const char* const KEY = "Project/CreateState";

} // namespace

bool ProjectCreationSwitch::canCreate()
{
    return QSettings(QString::fromLatin1(FILE_NAME), QSettings::IniFormat).value(QLatin1String(KEY), true).toBool();
}

void ProjectCreationSwitch::recordCreated()
{
    // Qt's settings write through a link to what it leads to: a link under the name
    // gives way to a file of its own first, and one that stays is not written.
    if (!ReplaceLinkWithFile(FILE_NAME))
        return;
    QSettings(QString::fromLatin1(FILE_NAME), QSettings::IniFormat).setValue(QLatin1String(KEY), false);
}

} // namespace ns_zarn
