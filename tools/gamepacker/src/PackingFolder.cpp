// Making a pack's temporary folder under its lock, and removing those of killed packs.
#include "PackingFolder.h"

#include <cstdlib>
#include <regex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

const char* const PACKING = "packing";

// A folder opened for its lock; -1 when it cannot be opened. A packing folder is never
// opened through a link (one standing under its name is no pack's); the destination
// may be given through one.
int OpenFolder(const fs::path& folder, bool throughLink = false)
{
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (throughLink ? 0 : O_NOFOLLOW));
}

// ".<game>.packing-" and the six letters or digits that mkdtemp puts for XXXXXX.
bool IsPackingFolder(const fs::directory_entry& entry)
{
    static const std::regex name(std::string(R"(\..+\.)") + PACKING + "-[A-Za-z0-9]{6}");
    std::error_code failure;
    return entry.symlink_status(failure).type() == fs::file_type::directory &&
           std::regex_match(entry.path().filename().string(), name);
}

// Removes the packing folders whose lock can be taken: no running pack holds them. A
// folder that cannot be removed stays for a later pack to try again.
void RemoveLeftovers(const fs::path& destination)
{
    std::vector<fs::path> folders;
    std::error_code failure;
    for (fs::directory_iterator it(destination, failure), end; !failure && it != end; it.increment(failure))
        if (IsPackingFolder(*it))
            folders.push_back(it->path());
    for (const fs::path& folder : folders) {
        const int lock = OpenFolder(folder);
        if (lock < 0)
            continue;
        if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
        close(lock);
    }
}

} // namespace

fs::path MakeTemporaryFolder(const fs::path& destination, const std::string& name, const char* purpose)
{
    std::string pattern = (destination / ("." + name + "." + purpose + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

PackingFolder::~PackingFolder()
{
    if (m_Lock >= 0)
        close(m_Lock);
}

bool PackingFolder::Make(const fs::path& destination, const std::string& name)
{
    // The destination's own lock is held from the removal of leftovers until this
    // pack's folder is locked: no other pack takes the new folder, not yet locked, for
    // a leftover. Where locks cannot be taken (some network file systems), nothing is
    // removed.
    const int destinationLock = OpenFolder(destination, true);
    if (destinationLock >= 0 && flock(destinationLock, LOCK_EX) == 0)
        RemoveLeftovers(destination);
    m_Path = MakeTemporaryFolder(destination, name, PACKING);
    if (!m_Path.empty())
        m_Lock = OpenFolder(m_Path);
    // A folder whose lock cannot be taken is written all the same.
    if (m_Lock >= 0)
        flock(m_Lock, LOCK_EX | LOCK_NB);
    if (destinationLock >= 0)
        close(destinationLock);
    return !m_Path.empty();
}

} // namespace ns_zarn
