// Making a pack's temporary folders under their locks and marks, and clearing the leftovers of killed packs.
#include "PackingFolder.h"

#include "FailureWords.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <regex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

const char* const PACKAGE_FOLDER = "package";

// A name a package can take in the destination.
bool IsPackageName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// A name of the packer's temporary folders (".veltane-<purpose>-" and the six letters
// or digits that mkdtemp puts for XXXXXX), with the purpose it names.
bool IsTemporaryName(const std::string& name, PACK_FOLDER_PURPOSE& purpose)
{
    static const std::regex pattern(R"(\.veltane-(packing|replaced)-[A-Za-z0-9]{6})");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern))
        return false;
    purpose = parts[1].str() == "packing" ? PACK_FOLDER_PURPOSE::PACKING : PACK_FOLDER_PURPOSE::REPLACED;
    return true;
}

// Removes a temporary folder's package, then the folder with its mark: only what the
// packer made. Its package folder goes when it is a package of the game (the new one,
// or an old one taken out of its name) or still empty; anything else found there (a
// folder another program put under the package's name as it was swapped) stays, and
// the temporary folder with it. A folder that cannot be removed stays for a later
// pack to try again.
void RemoveTemporaryFolder(const fs::path& folder, const std::string& game)
{
    const fs::path package = folder / PACKAGE_FOLDER;
    std::error_code ignored;
    if (IsPackageOf(package, game))
        fs::remove_all(package, ignored);
    else
        rmdir(package.c_str());
    if (fs::exists(fs::symlink_status(package, ignored)))
        return;
    fs::remove_all(folder, ignored);
}

// Clears the leftovers of killed packs: the temporary folders with their own mark
// whose lock can be taken, as no running pack holds them. An old package set aside
// goes back under its name when that is free; anything else is removed.
void ClearLeftovers(const fs::path& destination)
{
    struct Leftover {
        fs::path folder;
        PACK_FOLDER_PURPOSE purpose;
    };
    std::vector<Leftover> leftovers;
    std::error_code failure;
    for (fs::directory_iterator it(destination, failure), end; !failure && it != end; it.increment(failure)) {
        Leftover leftover{it->path(), PACK_FOLDER_PURPOSE::PACKING};
        std::error_code ignored;
        if (IsTemporaryName(leftover.folder.filename().string(), leftover.purpose) &&
            it->symlink_status(ignored).type() == fs::file_type::directory)
            leftovers.push_back(leftover);
    }
    for (const Leftover& leftover : leftovers) {
        const FolderLock lock(leftover.folder);
        PACK_FOLDER_PURPOSE marked = PACK_FOLDER_PURPOSE::PACKING;
        std::string game;
        if (!lock.Held() || !ReadMark(lock.Descriptor(), marked, game) || marked != leftover.purpose)
            continue;
        if (marked == PACK_FOLDER_PURPOSE::REPLACED && IsPackageName(game))
            RenameWithoutReplacing(leftover.folder / PACKAGE_FOLDER, destination / game);
        RemoveTemporaryFolder(leftover.folder, game);
    }
}

} // namespace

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

bool PackFolder::Make(const fs::path& destination, const std::string& game, PACK_FOLDER_PURPOSE purpose,
                      std::string& error)
{
    // The destination's own lock is held from the clearing of leftovers until this
    // pack's folder is locked and marked: no other pack takes the new folder, not yet
    // locked or marked, for a leftover. The destination may be given through a link.
    // Where locks cannot be taken (some network file systems), nothing is cleared.
    const int destinationLock = open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool locked = false;
    if (destinationLock >= 0) {
        locked = flock(destinationLock, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno == EWOULDBLOCK) {
            close(destinationLock);
            error = "the destination folder " + destination.string() +
                    " is locked by another program (an editor with a project open in it, or another pack into it): "
                    "close that project or choose another folder";
            return false;
        }
    }
    if (locked && purpose == PACK_FOLDER_PURPOSE::PACKING)
        ClearLeftovers(destination);
    // A short name of its own, whatever the length of the game's.
    std::string pattern = (destination / (std::string(".veltane-") + PurposeWord(purpose) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) {
        m_Path = pattern;
        m_Game = game;
        m_Lock.emplace(m_Path);
        const int folder = m_Lock->Descriptor();
        if (folder < 0 || !WriteMark(folder, purpose, game) || mkdirat(folder, PACKAGE_FOLDER, 0700) != 0) {
            error = "cannot write into the destination folder " + destination.string() + ": " + FailureWords(errno);
            std::error_code ignored;
            fs::remove_all(m_Path, ignored);
            m_Lock.reset();
            m_Path.clear();
        }
    } else {
        error = "cannot write into the destination folder " + destination.string() + ": " + FailureWords(errno);
    }
    if (destinationLock >= 0)
        close(destinationLock);
    return !m_Path.empty();
}

void PackFolder::Remove()
{
    if (m_Path.empty())
        return;
    RemoveTemporaryFolder(m_Path, m_Game);
    m_Lock.reset();
    m_Path.clear();
}

} // namespace ns_zarn
