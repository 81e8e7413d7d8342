// Reading and writing the project creation switch.
#include "projectcreationswitch.h"

#include "FileCopy.h"
#include "applog.h"
#include "projectmanager/settingsfilecheck.h"
#include "utilsmodule/ownfolder.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>
#include <QSettings>

namespace ns_zarn {

namespace {

const char* const FOLDER = "projectcreateconfig";
const char* const FILE_NAME = "projectcreateconfig/createstate.config";
const char* const KEY = "Project/CreateState";

bool isSettingsFile()
{
    const SettingsFileCheck::Result check = SettingsFileCheck::judge(QString::fromLatin1(FILE_NAME));
    QString what;
    switch (check.verdict) {
    case SettingsFileCheck::Verdict::USABLE:
        return true;
    case SettingsFileCheck::Verdict::NOT_A_FILE:
        what = QStringLiteral("the project creation switch %1 is no regular file").arg(check.file);
        break;
    case SettingsFileCheck::Verdict::LOCK_NOT_A_FILE:
        what = QStringLiteral("the project creation switch's lock file %1 is no regular file").arg(check.file);
        break;
    case SettingsFileCheck::Verdict::TOO_LARGE:
        what = QStringLiteral("the project creation switch %1 is not read (%2)").arg(check.file, check.why);
        break;
    }
    qCWarning(lcApp).noquote() << what << ": it is left as it is, and New Project stays offered";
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
    if (!isSettingsFile())
        return;
    // The switch's folder is made inside the working folder, never where a link there leads.
    QString why;
    if (OwnFolder::prepare(QDir::currentPath(), QString::fromLatin1(FOLDER), why).isEmpty()) {
        const QString text = tr("Lumora could not note that a project was made (%1): New Project stays offered when "
                                "no project is open.")
                                 .arg(why);
        qCWarning(lcApp) << text;
        UserDialogs::current().warning(nullptr, tr("Warning"), text);
        return;
    }
    // Qt's settings write through a link to what it leads to: a link under the name
    // gives way to a file of its own first, and one that stays is not written.
    if (!ReplaceLinkWithFile(FILE_NAME))
        return;
    QSettings(QString::fromLatin1(FILE_NAME), QSettings::IniFormat).setValue(QLatin1String(KEY), false);
}

} // namespace ns_zarn
