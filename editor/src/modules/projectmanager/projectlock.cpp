// Taking and giving up the lock on a project's folder.
#include "projectlock.h"

#include "projectfolderhold.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// The client of a network share keeps an flock on one of its folders to itself: the
// share's other computers never hear of it.
bool isOnANetworkShare(int folder)
{
    struct statfs fileSystem {};
    if (::fstatfs(folder, &fileSystem) != 0)
        return false;
    switch (fileSystem.f_type) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

ProjectLock::ProjectLock(const QString& projectFolder) : m_EncodedFolder(QFile::encodeName(projectFolder)) {}

ProjectLock::~ProjectLock()
{
    release();
}

ProjectLock::Result ProjectLock::acquire()
{
    if (isHeld())
        return heldResult();
    // A link to the folder is followed: the lock is on the folder the project is in.
    const int descriptor = ::open(m_EncodedFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        m_Error = errno;
        return Result::UNAVAILABLE;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        m_Error = errno;
        ::close(descriptor);
        return m_Error == EWOULDBLOCK ? Result::HELD_ELSEWHERE : Result::UNAVAILABLE;
    }
    m_Descriptor = descriptor;
    m_Error = 0;
    return heldResult();
}

ProjectLock::Result ProjectLock::heldResult() const
{
    return isOnANetworkShare(m_Descriptor) ? Result::ACQUIRED_HERE_ONLY : Result::ACQUIRED;
}

void ProjectLock::release()
{
    if (!isHeld())
        return;
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

bool ProjectLock::guards(const QString& projectFolder) const
{
    return isHeld() && pathLeadsTo(projectFolder, m_Descriptor);
}

} // namespace ns_zarn
