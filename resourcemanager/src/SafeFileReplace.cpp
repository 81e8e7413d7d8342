// Replaces a file with a copy of another so that the target is never left half written.
#include "SafeFileReplace.h"

#include "ResourceManagerLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace ns_zarn {

namespace {

// Reads the whole file into memory in 64 KiB chunks and retries reads broken by EINTR; false on a
// failed open, read or close, with errno left as the failing call set it.
bool ReadAll(const std::string& path, std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t count = 0;
    // A read returning 0 means end of file and ends the loop; an empty file yields an empty vector
    // and true.
    while ((count = ::read(fd, buffer, sizeof(buffer))) != 0) {
        if (count < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    return ::close(fd) == 0;
}

// Loops because write may store fewer bytes than asked, then fsyncs so the bytes are on disk
// before the rename that publishes them.
bool WriteAllAndSync(int fd, const std::vector<char>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return ::fsync(fd) == 0;
}

void SyncFolderOf(const std::string& path)
{
    const size_t cut = path.rfind('/');
    // The folder is the part before the last '/': "a/b.json" gives "a", "/b.json" gives "/", and
    // "b.json" gives ".".
    const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder makes the rename itself durable; a folder that cannot be opened is
    // skipped silently.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool ReplaceFileAtomically(const std::string& sourcePath, const std::string& targetPath)
{
    std::vector<char> bytes;
    if (!ReadAll(sourcePath, bytes)) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Cannot read [%s] to copy it over [%s]: %s", sourcePath.c_str(),
                          targetPath.c_str(), std::strerror(errno));
        return false;
    }
    // The temporary sits beside the target so the rename stays within one file system; a leftover
    // temporary is truncated.
    const std::string temporary = targetPath + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Cannot create [%s]: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = WriteAllAndSync(fd, bytes);
    // errno is saved before close, which may overwrite it; the message uses the write error when
    // writing failed, otherwise the error of close or rename.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), targetPath.c_str()) != 0) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Cannot replace [%s] with [%s]: %s", targetPath.c_str(),
                          sourcePath.c_str(), std::strerror(written ? errno : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    // Only reached after a successful rename, so the folder is synced only when the target really
    // changed.
    SyncFolderOf(targetPath);
    return true;
}

} // namespace ns_zarn
