// Where the editor finds its resource root and project template.
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ns_zarn {

QString ProgramFolder::s_Override;

QString ProgramFolder::path()
{
    return s_Override.isEmpty() ? QCoreApplication::applicationDirPath() : s_Override;
}

void ProgramFolder::setPath(const QString& folder)
{
    s_Override = folder;
}

QString ProgramFolder::filePath(const QString& relativePath)
{
    if (relativePath.isEmpty())
        return relativePath;
    // QDir keeps an absolute path or a resource path as it is.
    return QDir(path()).filePath(relativePath);
}

} // namespace ns_zarn
