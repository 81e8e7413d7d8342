// Keeping the user settings to regular files.
#include "usersettingsfiles.h"

#include "VeltaneFileSystem.h"
#include "applog.h"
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
    const QString organisation = userFolder() + QLatin1Char('/') + QCoreApplication::organizationName();
    return {organisation + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf"),
            organisation + QStringLiteral(".conf")};
}

UserSettingsFiles::UserSettingsFiles()
{
    QStringList refused;
    for (const QString& file : files())
        if (!VeltaneFileSystem::IsRegularFileOrAbsent(QFile::encodeName(file).toStdString()))
            refused << QDir::toNativeSeparators(file);
    if (refused.isEmpty())
        return;
    m_SessionFolder = std::make_unique<QTemporaryDir>();
    if (m_SessionFolder->isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_SessionFolder->path());
    else
        qCWarning(lcApp) << "no folder for this session's user settings:" << m_SessionFolder->errorString();
    const QString text = tr("The user settings file %1 is no regular file (it is a pipe, a device or a folder) and "
                            "is left as it is. This session keeps its settings (the interface language, the folders "
                            "last used) apart and forgets them when Lumora closes.")
                             .arg(refused.join(QStringLiteral(", ")));
    qCWarning(lcApp) << text;
    UserDialogs::current().warning(nullptr, tr("Warning"), text);
}

UserSettingsFiles::~UserSettingsFiles()
{
    if (keptApart())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder());
}

} // namespace ns_zarn
