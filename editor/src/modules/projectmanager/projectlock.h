// The lock that keeps a project open in one editor at a time.
#pragma once

#include <QByteArray>
#include <QString>

namespace ns_zarn {

// An exclusive lock on a file in the project's folder, held while an editor has the
// project open: a second editor, or a second lock in the same one, does not get it.
// It is the operating system's lock on the open file (flock), which goes with the
// holder's descriptor: an editor that ends in any way, a crash included, leaves
// nothing that blocks the next one. The file is removed when the lock is released;
// one left by a crash is taken over. A link in the file's place is never followed:
// it is removed and a file of our own made instead.
class ProjectLock {
public:
    enum class Result {
        ACQUIRED,
        HELD_ELSEWHERE, // another editor (or another lock of this one) holds it
        UNAVAILABLE,    // no lock can be had there (a read-only folder, no locks on the file system...)
    };

    // The lock file of a project folder.
    static QString fileOf(const QString& projectFolder);

    explicit ProjectLock(const QString& lockFile);
    // Releases the lock.
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Takes the lock without waiting. Makes system calls only: no allocation, no
    // logging (the caller says why with error()).
    Result acquire();
    // Removes the lock file and gives the lock up; nothing when it is not held.
    void release();

    bool isHeld() const { return m_Descriptor >= 0; }
    // True when this lock holds the file at that path, whatever path reaches it.
    bool guards(const QString& lockFile) const;
    // The system's error number of the last acquire that was not ACQUIRED.
    int error() const { return m_Error; }

private:
    // Encoded once, so that acquire allocates nothing.
    QByteArray m_EncodedName;
    int m_Descriptor = -1;
    int m_Error = 0;
};

} // namespace ns_zarn
