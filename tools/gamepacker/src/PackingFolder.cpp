// Making a pack's temporary folders under their locks, and clearing the leftovers of killed packs.
#include "PackingFolder.h"

#include <cerrno>
#include <cstdlib>
#include <regex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

const char* const PACKING = "packing";
const char* const REPLACED = "replaced";

// A leftover's name: ".<game>.<purpose>-" and the six letters or digits that mkdtemp
// puts for XXXXXX. Answers the game's name and whether it is an old package set aside.
bool IsLeftover(const fs::directory_entry& entry, std::string& game, bool& oldPackage)
{
    static const std::regex name(std::string(R"(\.(.+)\.()") + PACKING + "|" + REPLACED + ")-[A-Za-z0-9]{6}");
    std::error_code failure;
    std::smatch parts;
    const std::string filename = entry.path().filename().string();
    if (entry.symlink_status(failure).type() != fs::file_type::directory || !std::regex_match(filename, parts, name))
        return false;
    game = parts[1].str();
    oldPackage = parts[2].str() == REPLACED;
    return true;
}

// Clears the leftovers whose lock can be taken: no running pack holds them. An old
// package set aside goes back under its name when that is free; anything else is
// removed. A folder that cannot be removed stays for a later pack to try again.
void ClearLeftovers(const fs::path& destination)
{
    struct Leftover {
        fs::path folder;
        std::string game;
        bool oldPackage;
    };
    std::vector<Leftover> leftovers;
    std::error_code failure;
    for (fs::directory_iterator it(destination, failure), end; !failure && it != end; it.increment(failure)) {
        Leftover leftover{it->path(), std::string(), false};
        if (IsLeftover(*it, leftover.game, leftover.oldPackage))
            leftovers.push_back(leftover);
    }
    for (const Leftover& leftover : leftovers) {
        const FolderLock lock(leftover.folder);
        if (!lock.Held())
            continue;
        if (leftover.oldPackage && leftover.game != "." && leftover.game != ".." &&
            RenameWithoutReplacing(leftover.folder, destination / leftover.game) == 0)
            continue;
        std::error_code ignored;
        fs::remove_all(leftover.folder, ignored);
    }
}

} // namespace

fs::path MakeTemporaryFolder(const fs::path& destination, const std::string& name, const char* purpose)
{
    std::string pattern = (destination / ("." + name + "." + purpose + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

int RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    std::error_code failure;
    if (fs::exists(fs::symlink_status(to, failure)))
        return EEXIST;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

FolderLock::FolderLock(const fs::path& folder)
    : m_Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW))
{
    m_Held = m_Descriptor >= 0 && flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock()
{
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

bool PackingFolder::Make(const fs::path& destination, const std::string& name)
{
    // The destination's own lock is held from the clearing of leftovers until this
    // pack's folder is locked: no other pack takes the new folder, not yet locked, for
    // a leftover. The destination may be given through a link. Where locks cannot be
    // taken (some network file systems), nothing is cleared.
    const int destinationLock = open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (destinationLock >= 0 && flock(destinationLock, LOCK_EX) == 0)
        ClearLeftovers(destination);
    m_Path = MakeTemporaryFolder(destination, name, PACKING);
    if (!m_Path.empty())
        m_Lock.emplace(m_Path);
    if (destinationLock >= 0)
        close(destinationLock);
    return !m_Path.empty();
}

} // namespace ns_zarn
