// Taking and giving up the lock file of a project's folder.
#include "projectlock.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

const QString LOCK_FILE_NAME = QStringLiteral(".lumora-project.lock");
// A holder that releases between our open and our lock has removed the file we
// opened; each such race costs one more try.
constexpr int LOCK_ATTEMPTS = 4;

bool isSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

QString ProjectLock::fileOf(const QString& projectFolder)
{
    return QDir(projectFolder).filePath(LOCK_FILE_NAME);
}

ProjectLock::ProjectLock(const QString& lockFile) : m_EncodedName(QFile::encodeName(lockFile)) {}

ProjectLock::~ProjectLock()
{
    release();
}

ProjectLock::Result ProjectLock::acquire()
{
    if (isHeld())
        return Result::ACQUIRED;
    for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
        const int descriptor =
            ::open(m_EncodedName.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            m_Error = errno;
            // A link in the lock file's place is none of ours: it goes, the next try makes the file.
            if (m_Error == ELOOP && ::unlink(m_EncodedName.constData()) == 0)
                continue;
            return Result::UNAVAILABLE;
        }
        struct stat opened {};
        const bool known = ::fstat(descriptor, &opened) == 0;
        if (!known || !S_ISREG(opened.st_mode)) {
            m_Error = known ? EINVAL : errno;
            ::close(descriptor);
            return Result::UNAVAILABLE;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            m_Error = errno;
            ::close(descriptor);
            return m_Error == EWOULDBLOCK ? Result::HELD_ELSEWHERE : Result::UNAVAILABLE;
        }
        // A lock on a file that has lost its name guards nothing.
        struct stat named {};
        if (::lstat(m_EncodedName.constData(), &named) == 0 && isSameFile(opened, named)) {
            m_Descriptor = descriptor;
            m_Error = 0;
            return Result::ACQUIRED;
        }
        ::close(descriptor);
    }
    // Other editors keep taking and releasing it.
    m_Error = EWOULDBLOCK;
    return Result::HELD_ELSEWHERE;
}

void ProjectLock::release()
{
    if (!isHeld())
        return;
    // Removed while still held, and only when the name is still this file, so that
    // no one locks a file about to lose its name.
    struct stat held {};
    struct stat named {};
    if (::fstat(m_Descriptor, &held) == 0 && ::lstat(m_EncodedName.constData(), &named) == 0 && isSameFile(held, named))
        ::unlink(m_EncodedName.constData());
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

bool ProjectLock::guards(const QString& lockFile) const
{
    struct stat held {};
    struct stat named {};
    return isHeld() && ::fstat(m_Descriptor, &held) == 0 &&
           ::lstat(QFile::encodeName(lockFile).constData(), &named) == 0 && isSameFile(held, named);
}

} // namespace ns_zarn
