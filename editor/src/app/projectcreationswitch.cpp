// Reading and writing the project creation switch.
#include "projectcreationswitch.h"

#include "FileCopy.h"
#include "VeltaneFileSystem.h"
#include "applog.h"

#include <QSettings>

namespace ns_zarn {

namespace {

const char* const FILE_NAME = "projectcreateconfig/createstate.config";
const char* const KEY = "Project/CreateState";

bool isSettingsFile()
{
    if (VeltaneFileSystem::IsRegularFileOrAbsent(FILE_NAME))
        return true;
    qCWarning(lcApp) << "the project creation switch" << FILE_NAME
                     << "is no regular file: it is left as it is, and New Project stays offered";
    return false;
}

} // namespace

bool ProjectCreationSwitch::canCreate()
{
    return !isSettingsFile() ||
           QSettings(QString::fromLatin1(FILE_NAME), QSettings::IniFormat).value(QLatin1String(KEY), true).toBool();
}

void ProjectCreationSwitch::recordCreated()
{
    // Qt's settings write through a link to what it leads to: a link under the name
    // gives way to a file of its own first, and one that stays is not written.
    if (!isSettingsFile() || !ReplaceLinkWithFile(FILE_NAME))
        return;
    QSettings(QString::fromLatin1(FILE_NAME), QSettings::IniFormat).setValue(QLatin1String(KEY), false);
}

} // namespace ns_zarn
