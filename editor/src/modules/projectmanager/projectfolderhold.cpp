// Holding the open project's folder by a descriptor, and telling whether its path still leads to it.
#include "projectfolderhold.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

// A path leads to the held folder only when device and inode both match; a failing stat on either
// side, such as a path that now names nothing, gives false.
bool pathLeadsTo(const QString& path, int descriptor)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// O_PATH needs no read permission on the folder; a failed open leaves -1, and the hold then works
// by its path alone.
ProjectFolderHold::ProjectFolderHold(const QString& folder)
    : m_Path(folder), m_Descriptor(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

ProjectFolderHold::~ProjectFolderHold()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

bool ProjectFolderHold::isThere() const
{
    return m_Descriptor >= 0 ? pathLeadsTo(m_Path, m_Descriptor) : QFileInfo(m_Path).isDir();
}

QString ProjectFolderHold::fileThroughHold(const QString& fileName) const
{
    if (m_Descriptor < 0)
        return m_Path + QLatin1Char('/') + fileName;
    // With descriptor 7, "a.ini" becomes "/proc/self/fd/7/a.ini", which the kernel resolves
    // through the held folder.
    return QStringLiteral("/proc/self/fd/%1/%2").arg(m_Descriptor).arg(fileName);
}

} // namespace ns_zarn
