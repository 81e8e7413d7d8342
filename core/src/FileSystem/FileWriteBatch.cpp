// The thread's write batch: deferred syncs of new files and the folder listings it keeps.
#include "FileWriteBatch.h"

#include "CoreLog.h"
#include "FileSystem/FileEntries.h"
#include "FileSystem/WriteBatchState.h"
#include "StringHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <set>
#include <unistd.h>
#include <unordered_map>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

struct WriteBatchState {
    int depth = 0;
    std::set<std::string> folders;
    // Per folder (as FindListedSpelling names it): lowered name -> stored name.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> listings;
};

thread_local WriteBatchState t_Batch;

// The key a name is listed under: names that differ only in case share it.
std::string LowerCaseKey(std::string text)
{
    StringHelper::ToLowerCase(text);
    return text;
}

// One sync of each file system the batch wrote to: it writes every file's bytes and
// then commits the folder entries that name them, in one go instead of one file at a
// time (each such sync waits for the disk). A folder removed since has nothing to sync.
bool SyncFileSystems(const std::set<std::string>& folders)
{
    bool synced = true;
    std::set<dev_t> done;
    for (const std::string& folder : folders) {
        const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            // Kept before the log call, whose start-up may set errno.
            const int error = errno;
            if (error != ENOENT) {
                VELTANE_LOG_ERROR(CORE_LOGGER, "Write batch: can not open the folder %s to sync it: %s", folder.c_str(),
                                  std::strerror(error));
                synced = false;
            }
            continue;
        }
        struct stat status {};
        const bool known = ::fstat(descriptor, &status) == 0;
        if ((!known || done.insert(status.st_dev).second) && ::syncfs(descriptor) != 0) {
            const int error = errno;
            VELTANE_LOG_ERROR(CORE_LOGGER, "Write batch: sync of the files below %s failed: %s", folder.c_str(),
                              std::strerror(error));
            synced = false;
        }
        ::close(descriptor);
    }
    return synced;
}

} // namespace

bool WriteBatchOpen()
{
    return t_Batch.depth > 0;
}

void DeferFileSync(const std::string& path)
{
    t_Batch.folders.insert(FolderPart(path));
    const std::string name = LastComponent(path);
    const auto listing = t_Batch.listings.find(path.substr(0, path.size() - name.size()));
    if (listing != t_Batch.listings.end())
        listing->second.emplace(LowerCaseKey(name), name);
}

ListedSpelling FindListedSpelling(const std::string& folder, const std::string& name, std::string& stored)
{
    if (!WriteBatchOpen())
        return ListedSpelling::NOT_LISTED;
    auto listing = t_Batch.listings.find(folder);
    if (listing == t_Batch.listings.end()) {
        std::unordered_map<std::string, std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
             !error && it != end; it.increment(error)) {
            std::string entry = it->path().filename().string();
            names.emplace(LowerCaseKey(entry), std::move(entry));
        }
        if (error)
            return ListedSpelling::NOT_LISTED;
        listing = t_Batch.listings.emplace(folder, std::move(names)).first;
    }
    const auto found = listing->second.find(LowerCaseKey(name));
    if (found == listing->second.end())
        return ListedSpelling::MISSING;
    stored = found->second;
    return ListedSpelling::FOUND;
}

FileWriteBatch::FileWriteBatch()
{
    ++t_Batch.depth;
}

FileWriteBatch::~FileWriteBatch()
{
    Finish();
}

bool FileWriteBatch::Finish()
{
    if (m_Finished)
        return m_Synced;
    m_Finished = true;
    if (--t_Batch.depth > 0)
        return m_Synced;
    WriteBatchState finished;
    std::swap(finished, t_Batch);
    m_Synced = SyncFileSystems(finished.folders);
    return m_Synced;
}

} // namespace ns_zarn
