// Keeping the user settings to files Qt's settings can use without waiting.
#include "usersettingsfiles.h"

#include "applog.h"
#include "projectmanager/settingsfilecheck.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace ns_zarn {

namespace {

// The folder Qt's settings take the user's files from.
QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

QStringList UserSettingsFiles::files()
{
    // The application's file lies in a folder named after the organisation, and the organisation's
    // file lies beside that folder. With organisation A and application B this gives A/B.conf and
    // then A.conf. Both names are read from QCoreApplication, so they must be set before this
    // runs.
    const QString organisation = userFolder() + QLatin1Char('/') + QCoreApplication::organizationName();
    return {organisation + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf"),
            organisation + QStringLiteral(".conf")};
}

UserSettingsFiles::UserSettingsFiles()
{
    // Each file that is not usable adds one sentence here, so the designer hears about every
    // refused file, not just the first.
    QStringList refused;
    for (const QString& file : files()) {
        const SettingsFileCheck::Result check = SettingsFileCheck::judge(file);
        // The path shown is the one the check reports (check.file), which for a lock-file verdict
        // is the lock file rather than the settings file.
        const QString shown = QDir::toNativeSeparators(check.file);
        switch (check.verdict) {
        case SettingsFileCheck::Verdict::USABLE:
            break;
        case SettingsFileCheck::Verdict::NOT_A_FILE:
            refused << tr("The user settings file %1 is no regular file (it is a pipe, a device or a folder) and is "
                          "left as it is.")
                           .arg(shown);
            break;
        case SettingsFileCheck::Verdict::LOCK_NOT_A_FILE:
            refused << tr("The lock file %1 beside the user settings is no regular file (it is a pipe, a device, a "
                          "folder or a link that leads nowhere), which the settings would wait on for good; it is left "
                          "as it is.")
                           .arg(shown);
            break;
        case SettingsFileCheck::Verdict::TOO_LARGE:
            refused << tr("The user settings file %1 is not read: %2. It is left as it is.").arg(shown, check.why);
            break;
        }
    }
    // When both files are usable, nothing is redirected and keptApart stays false.
    if (refused.isEmpty())
        return;
    // The temporary folder and every setting written into it are removed when this object goes,
    // which is how the session's settings are forgotten.
    m_SessionFolder = std::make_unique<QTemporaryDir>();
    if (m_SessionFolder->isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_SessionFolder->path());
    else
        qCWarning(lcApp) << "no folder for this session's user settings:" << m_SessionFolder->errorString();
    const QString text = refused.join(QLatin1Char(' ')) + QLatin1Char(' ') +
                         tr("This session keeps its settings (the interface language, the folders last used) apart "
                            "and forgets them when Lumora closes.");
    qCWarning(lcApp) << text;
    UserDialogs::current().warning(nullptr, tr("Warning"), text);
}

UserSettingsFiles::~UserSettingsFiles()
{
    // This runs before the member's own destruction deletes the session folder, so the user scope
    // is pointed back at the user's folder before its files vanish.
    if (keptApart())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder());
}

} // namespace ns_zarn
