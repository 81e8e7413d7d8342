// The open project's folder, held by a descriptor while the project is open.
#pragma once

#include <QString>

namespace ns_zarn {

// Whether the path leads to what the descriptor holds (the same device and inode).
bool pathLeadsTo(const QString& path, int descriptor);

// The folder a project was opened in, held open (for its identity, not locked) from the
// opening to the closing. It tells whether the folder's path still leads to that folder,
// and gives paths to the folder's files that lead through the descriptor instead of the
// folder's path: what is written there reaches the folder held wherever it was moved,
// fails once it is deleted, and never makes a new folder at the old path (Qt's
// settings make every missing folder on the way to a file they write). A folder that
// could not be opened is held by its path alone. Linux only (through /proc/self/fd).
class ProjectFolderHold {
public:
    explicit ProjectFolderHold(const QString& folder);
    ~ProjectFolderHold();
    ProjectFolderHold(const ProjectFolderHold&) = delete;
    ProjectFolderHold& operator=(const ProjectFolderHold&) = delete;

    const QString& path() const { return m_Path; }
    // True while the path leads to the folder held: false once it was moved, renamed or
    // deleted, also when another folder was made at its path since. A folder held by
    // its path alone is there while a folder stands at the path.
    bool isThere() const;
    // The path of the named file of the folder, through the descriptor when there is one.
    QString fileThroughHold(const QString& fileName) const;

private:
    QString m_Path;
    int m_Descriptor = -1;
};

} // namespace ns_zarn
