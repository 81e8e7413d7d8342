// The lock that keeps a project open in one editor at a time.
#pragma once

#include <QByteArray>
#include <QString>

namespace ns_zarn {

// An exclusive lock on a project's folder, held while an editor has the project open:
// a second editor, or a second lock in the same one, does not get it. It is the
// operating system's lock (flock) on the folder itself, opened for reading: the folder
// cannot go while the project's files are in it, and the lock needs no file of its
// own, so nothing put into the folder or removed from it undoes it, and it holds in a
// project folder the designer may not write into. It goes with the holder's
// descriptor: an editor that ends in any way, a crash included, leaves nothing that
// blocks the next one. A network share (NFS, SMB) locks its folders on the computer
// that asks only: an editor on another computer does not see the lock.
class ProjectLock {
public:
    enum class Result {
        ACQUIRED,
        ACQUIRED_HERE_ONLY, // held, on a network share: editors on other computers do not see it
        HELD_ELSEWHERE,     // another editor (or another lock of this one) holds it
        UNAVAILABLE,        // no lock can be had there (no such folder, no locks on the file system...)
    };

    explicit ProjectLock(const QString& projectFolder);
    // Releases the lock.
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Takes the lock without waiting. Makes system calls only: no allocation, no
    // logging (the caller says why with error()).
    Result acquire();
    // Gives the lock up; nothing when it is not held.
    void release();

    bool isHeld() const { return m_Descriptor >= 0; }
    // True when this lock holds the project folder, whatever path reaches it.
    bool guards(const QString& projectFolder) const;
    // The system's error number of the last acquire that took no lock.
    int error() const { return m_Error; }

private:
    // What acquire answers once the lock is held.
    Result heldResult() const;

    // Encoded once, so that acquire allocates nothing.
    QByteArray m_EncodedFolder;
    int m_Descriptor = -1;
    int m_Error = 0;
};

} // namespace ns_zarn
