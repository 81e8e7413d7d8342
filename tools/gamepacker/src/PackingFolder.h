// The packer's temporary folders in a destination, and the leftovers of killed packs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ns_zarn {

// A pack's temporary folders in a destination are named destination/.<name>.<purpose>-XXXXXX:
// "packing" for the package being written, "replaced" for an old package moved aside
// on a file system that cannot swap two folders in one rename. A running pack holds a
// lock (flock) on each of its own; another pack tells them so from the leftovers of a
// killed pack, whose locks went with its process.

// A fresh, empty folder destination/.<name>.<purpose>-XXXXXX, for its owner alone;
// empty when it cannot be made.
std::filesystem::path MakeTemporaryFolder(const std::filesystem::path& destination, const std::string& name,
                                          const char* purpose);

// Renames from to to unless an entry stands under to, in one rename where the file
// system can refuse that itself (a file system that cannot is looked at just before).
// 0, or the error number (EEXIST when the name is taken).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// A folder, never reached through a link, held under an exclusive lock for as long as
// this object lives. Where it cannot be opened or locked (a link stands under the name,
// a file system without locks), nothing is held and the work goes on all the same.
class FolderLock {
public:
    FolderLock() = default;
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the lock was taken: false also when another process holds it.
    bool Held() const { return m_Held; }

private:
    bool m_Held = false;
    int m_Descriptor = -1;
};

// The folder destination/.<name>.packing-XXXXXX that a pack fills before it takes the
// package's name, locked while this object lives, across the rename.
class PackingFolder {
public:
    PackingFolder() = default;
    PackingFolder(const PackingFolder&) = delete;
    PackingFolder& operator=(const PackingFolder&) = delete;

    // Clears the destination of the leftovers of killed packs, of any game, that no
    // running pack holds: a "replaced" folder whose package's name is free takes that
    // name back (it is the only copy of that package), every other leftover is
    // removed. Then makes and locks this pack's own folder. False when it cannot be
    // made.
    bool Make(const std::filesystem::path& destination, const std::string& name);
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    std::optional<FolderLock> m_Lock;
};

} // namespace ns_zarn
