// The packer's temporary folders in a destination, and the leftovers of killed packs.
#pragma once

#include "PackMark.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ns_zarn {

// A pack's temporary folders in a destination are named destination/.veltane-<purpose>-XXXXXX:
// "packing" for the package being written, "replaced" for an old package moved aside
// on a file system that cannot swap two folders in one rename. Each holds the folder
// "package" and the packer's mark (PackMark.h), written before anything else. A
// running pack holds a lock (flock) on each of its own; another pack tells them so
// from the leftovers of a killed pack, whose locks went with its process. A folder
// without the mark of its own identity, whatever its name, was not made by the
// packer: a user's folder, a copy, a package.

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
    // The open folder, -1 when it could not be opened.
    int Descriptor() const { return m_Descriptor; }

private:
    bool m_Held = false;
    int m_Descriptor = -1;
};

// One of this pack's temporary folders, locked while this object lives; it stays
// where it is when the object goes (a kill leaves it so), until Remove.
class PackFolder {
public:
    PackFolder() = default;
    PackFolder(const PackFolder&) = delete;
    PackFolder& operator=(const PackFolder&) = delete;

    // Makes, locks and marks a fresh folder for the game's pack in the destination,
    // with an empty "package" folder for its owner alone, under the destination's
    // lock. A packing folder is made once the destination is cleared of the leftovers
    // of killed packs, of any game, that no running pack holds: a "replaced" folder
    // whose package's name is free gives its package that name back (the only copy of
    // that package), every other leftover is removed. The destination's lock is taken
    // without waiting: another program holding it (an editor with its project open
    // there, another pack at this step) refuses the pack. False with error saying why
    // when the folder cannot be made.
    bool Make(const std::filesystem::path& destination, const std::string& game, PACK_FOLDER_PURPOSE purpose,
              std::string& error);
    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path Package() const { return m_Path / "package"; }
    // Removes the folder, its package first and its mark last, so that a kill on the
    // way leaves a leftover the next pack still knows. A package folder that is no
    // package of the game and not empty is not the packer's: it stays, and the folder
    // with it.
    void Remove();

private:
    std::filesystem::path m_Path;
    std::string m_Game;
    std::optional<FolderLock> m_Lock;
};

} // namespace ns_zarn
