// Making the editor's own folders without following a link out of them.
#include "ownfolder.h"

#include "VeltaneFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ns_zarn {

QString OwnFolder::prepare(const QString& root, const QString& relative, QString& why)
{
    const std::string rootName = QFile::encodeName(root).toStdString();
    QString folder = QDir::cleanPath(root);
    for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder += QLatin1Char('/') + name;
        const QFileInfo entry(folder);
        // Each existing step is judged before anything is made below it, so that no
        // folder is made where a link leads.
        if (entry.isSymLink() || entry.exists()) {
            if (VeltaneFileSystem::LeadsOutOf(rootName, QFile::encodeName(folder).toStdString())) {
                why = tr("the folder %1 leads out of %2 through a link, and nothing is written there")
                          .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(root));
                return QString();
            }
            if (entry.isDir())
                continue;
        }
        if (!QDir().mkdir(folder)) {
            why = tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder));
            return QString();
        }
    }
    return folder;
}

} // namespace ns_zarn
