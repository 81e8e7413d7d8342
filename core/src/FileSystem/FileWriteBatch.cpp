// The thread's write batch: deferred syncs of new files and the folder listings it keeps.
#include "FileWriteBatch.h"

#include "CoreLog.h"
#include "FileSystem/FileEntries.h"
#include "FileSystem/WriteBatchState.h"
#include "StringHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

// At most this many files are held open at once while the batch's end syncs them.
constexpr size_t SYNC_CHUNK = 128;

struct WriteBatchState {
    int depth = 0;
    std::vector<std::string> files;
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

// Starts the write-back of every file first, so that the syncs after it find most
// of the work done together; a file removed since it was written has nothing to sync.
bool SyncFiles(const std::vector<std::string>& files)
{
    bool synced = true;
    for (size_t first = 0; first < files.size(); first += SYNC_CHUNK) {
        std::vector<std::pair<int, const std::string*>> open;
        for (size_t i = first; i < files.size() && i < first + SYNC_CHUNK; ++i) {
            const int descriptor = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor >= 0) {
                ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
                open.emplace_back(descriptor, &files[i]);
            } else if (errno != ENOENT) {
                VELTANE_LOG_ERROR(CORE_LOGGER, "Write batch: can not open %s to sync it: %s", files[i].c_str(),
                                  std::strerror(errno));
                synced = false;
            }
        }
        for (const auto& [descriptor, path] : open) {
            if (::fsync(descriptor) != 0) {
                VELTANE_LOG_ERROR(CORE_LOGGER, "Write batch: sync of %s failed: %s", path->c_str(),
                                  std::strerror(errno));
                synced = false;
            }
            ::close(descriptor);
        }
    }
    return synced;
}

bool SyncFolders(const std::set<std::string>& folders)
{
    bool synced = true;
    for (const std::string& folder : folders) {
        const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0 || ::fsync(descriptor) != 0) {
            VELTANE_LOG_ERROR(CORE_LOGGER, "Write batch: sync of the folder %s failed: %s", folder.c_str(),
                              std::strerror(errno));
            synced = false;
        }
        if (descriptor >= 0)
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
    t_Batch.files.push_back(path);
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
    // The files' bytes first, then the folders that name them.
    m_Synced = SyncFiles(finished.files);
    m_Synced = SyncFolders(finished.folders) && m_Synced;
    return m_Synced;
}

} // namespace ns_zarn
