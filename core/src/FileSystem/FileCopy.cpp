// Safe file writes: through a temporary file that replaces the destination only when complete.
#include "FileCopy.h"

#include "CoreLog.h"
#include "FileSystem/FileEntries.h"
#include "FileSystem/WriteBatchState.h"
#include "FailureLog.h"
#include "LogLineBudget.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ns_zarn {

namespace {

// The temporary file of a write is "." + the destination's name + "." + six letters
// or digits, beside the destination.
constexpr size_t TEMPORARY_SUFFIX_LENGTH = 6;

std::string TemporaryPrefix(const std::string& destination)
{
    return "." + LastComponent(destination) + ".";
}

std::string TemporaryPattern(const std::string& destination)
{
    const std::string folder = FolderPart(destination);
    return (folder.empty() ? std::string() : folder + "/") + TemporaryPrefix(destination) +
           std::string(TEMPORARY_SUFFIX_LENGTH, 'X');
}

// The name of the file whose write a temporary file of that name is, or an empty
// string when the name is not of the pattern.
std::string DestinationOfTemporary(const char* name)
{
    const size_t length = std::strlen(name);
    // "." + at least one letter of a name + "." + the suffix.
    if (length < TEMPORARY_SUFFIX_LENGTH + 3 || name[0] != '.' || name[length - TEMPORARY_SUFFIX_LENGTH - 1] != '.')
        return std::string();
    for (size_t i = length - TEMPORARY_SUFFIX_LENGTH; i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return std::string();
    return std::string(name + 1, length - TEMPORARY_SUFFIX_LENGTH - 2);
}

// A file descriptor closed when it goes out of scope unless closed (and checked)
// before.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~FileDescriptor()
    {
        if (m_Descriptor >= 0)
            ::close(m_Descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_Descriptor; }
    // Hands the descriptor over to the caller, who closes it.
    int Release()
    {
        const int descriptor = m_Descriptor;
        m_Descriptor = -1;
        return descriptor;
    }
    bool Close()
    {
        const int descriptor = m_Descriptor;
        m_Descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int m_Descriptor;
};

bool WriteAll(int descriptor, const char* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Copies everything; the failing step's name in failure otherwise. The kernel
// copies when it can, else the bytes pass through a buffer.
bool CopyAll(int from, int to, const char*& failure)
{
    for (;;) {
        const ssize_t sent = ::sendfile(to, from, nullptr, 1 << 30);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent == 0)
            return true;
        if (sent > 0)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            failure = "copy";
            return false;
        }
        break;
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            failure = "read";
            return false;
        }
        if (read == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(read))) {
            failure = "write";
            return false;
        }
    }
}

// Makes a rename inside the folder durable; a folder that cannot be synced only
// loses that guarantee.
void SyncFolder(const std::string& folder)
{
    FileDescriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0)
        ::fsync(descriptor.Get());
}

// Inside a write batch a write that creates a new file is published unsynced: the
// batch syncs it before anything names it. True when the write was handled here
// (failure says whether it worked); false when the destination exists or the file
// system cannot rename without replacing, and the write is to replace it synced.
bool PublishNewFile(FileDescriptor& out, const std::string& temporary, const std::string& destination,
                    const char*& failure)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST || errno == EINVAL || errno == ENOSYS)
            return false;
        failure = "rename";
        return true;
    }
    if (!out.Close()) {
        // The name is out already: take it back rather than leave a file that may
        // be incomplete.
        failure = "close";
        const int error = errno;
        ::unlink(destination.c_str());
        errno = error;
    }
    return true;
}

// Publishes the written temporary file under the destination's name, whatever stood
// under it (a link too). Null, or the failing step's name.
const char* Publish(FileDescriptor& out, const std::string& temporary, const std::string& destination)
{
    if (!out.Close())
        return "close";
    return ::rename(temporary.c_str(), destination.c_str()) != 0 ? "rename" : nullptr;
}

// Publishes the written temporary file under the destination's name: the bytes
// reach the disk before the rename, so after a crash the destination is either the
// old file or the whole new one. Null, or the failing step's name.
const char* PublishSynced(FileDescriptor& out, const std::string& temporary, const std::string& destination)
{
    if (::fsync(out.Get()) != 0)
        return "sync";
    if (const char* failure = Publish(out, temporary, destination))
        return failure;
    SyncFolder(FolderPart(destination));
    return nullptr;
}

// A fresh name of the temporary files' pattern beside the destination.
std::string TemporaryName(const std::string& destination)
{
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, sizeof(LETTERS) - 2);
    std::string name = TemporaryPattern(destination);
    for (size_t i = name.size() - TEMPORARY_SUFFIX_LENGTH; i < name.size(); ++i)
        name[i] = LETTERS[letter(random)];
    return name;
}

// Locks the temporary file just created under name, so that RemoveStaleCopyTemporaries
// leaves it alone. A clean-up may have come between the creation and the lock: it
// holds the lock, or has taken the name away; then the file is no longer ours to
// write. A file system without locks writes all the same.
bool LockedUnderItsName(int descriptor, const std::string& name)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Creates the temporary file under a name nobody holds, locked; nothing that stands
// under a name is opened. It gets the bits of any new file (the process's mask
// applies), which mkostemp's would not.
int CreateTemporary(const std::string& destination, std::string& temporary)
{
    constexpr int TRIES = 100;
    for (int tries = 0; tries < TRIES; ++tries) {
        temporary = TemporaryName(destination);
        FileDescriptor created(::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (created.Get() < 0 && errno != EEXIST)
            return -1;
        if (created.Get() >= 0 && LockedUnderItsName(created.Get(), temporary))
            return created.Release();
    }
    errno = EEXIST;
    return -1;
}

// Gives the temporary file (open as descriptor, named temporary) its bytes and bits:
// null, or the failing step's name.
using FillTemporary = std::function<const char*(int descriptor, const std::string& temporary)>;

// The failed writes logged, each once: a game that saves in every frame into a folder
// it may not write would otherwise log every attempt.
constexpr int MAX_LOGGED_WRITE_FAILURES = 100;
LockedNamedOnce g_WriteFailures(MAX_LOGGED_WRITE_FAILURES);

void LogWriteFailure(const std::string& line)
{
    LogFailureOnce(g_WriteFailures, MAX_LOGGED_WRITE_FAILURES, CORE_LOGGER, "Writes", line);
}

// Writes destination through a temporary file that fill fills (source names what a
// copy reads, for the log; null for other writes), synced or not.
bool ReplaceThroughTemporary(const std::string& destination, const char* source, bool synced, const FillTemporary& fill)
{
    std::string temporary;
    FileDescriptor out(CreateTemporary(destination, temporary));
    if (out.Get() < 0) {
        const int error = errno;
        LogWriteFailure("Can not write beside " + destination + ": " + std::strerror(error));
        errno = error;
        return false;
    }
    // The lock is held until the file has its name: a second descriptor keeps it past
    // the close before the rename.
    const FileDescriptor lockHolder(::dup(out.Get()));
    const char* failure = fill(out.Get(), temporary);
    if (!failure) {
        if (!synced)
            failure = Publish(out, temporary, destination);
        else if (!WriteBatchOpen() || !PublishNewFile(out, temporary, destination, failure))
            failure = PublishSynced(out, temporary, destination);
        else if (!failure)
            DeferFileSync(destination);
    }
    if (!failure)
        return true;
    const int error = errno;
    ::unlink(temporary.c_str());
    if (source != nullptr)
        LogWriteFailure(std::string("Copy of ") + source + " to " + destination + " failed at " + failure + ": " +
                        std::strerror(error));
    else
        LogWriteFailure("Writing " + destination + " failed at " + failure + ": " + std::strerror(error));
    errno = error;
    return false;
}

// Writes destination through a temporary file that fill fills, as a file of the
// writer's own: one that replaces a file keeps that file's permission bits, with the
// owner allowed to write.
bool ReplaceKeepingBits(const std::string& destination, bool synced, const FillTemporary& fill)
{
    struct stat replaced {};
    const bool replacesFile = ::lstat(destination.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    return ReplaceThroughTemporary(destination, nullptr, synced,
                                   [&](int out, const std::string& temporary) -> const char* {
                                       if (const char* failure = fill(out, temporary))
                                           return failure;
                                       if (replacesFile && ::fchmod(out, (replaced.st_mode & 0777) | S_IWUSR) != 0)
                                           return "chmod";
                                       return nullptr;
                                   });
}

// Opens path for reading through the game's gate (OpenRegularFile), with the gate's
// verdict; errno tells why a refused file is refused.
int OpenGameFile(const std::string& path, struct stat& status, FILE_ACCESS& verdict)
{
    errno = 0;
    const int descriptor = FileGate::Game().OpenForReading(path, verdict, &status);
    if (descriptor >= 0)
        return descriptor;
    const int error = errno;
    struct stat looked {};
    switch (verdict) {
    case FILE_ACCESS::MISSING:
        errno = ENOENT;
        break;
    case FILE_ACCESS::NOT_A_FILE:
        errno = ::stat(path.c_str(), &looked) == 0 && S_ISDIR(looked.st_mode) ? EISDIR : EINVAL;
        break;
    case FILE_ACCESS::UNREADABLE:
        errno = error != 0 ? error : EACCES;
        break;
    default:
        errno = EACCES;
        break;
    }
    return -1;
}

} // namespace

int OpenRegularFile(const std::string& path, struct stat& status)
{
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    return OpenGameFile(path, status, verdict);
}

bool CopyFileContents(const std::string& source, const std::string& destination)
{
    struct stat sourceStatus {};
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    FileDescriptor in(OpenGameFile(source, sourceStatus, verdict));
    if (in.Get() < 0) {
        const int error = errno;
        VELTANE_LOG_ERROR(CORE_LOGGER, "Copy: can not read %s: %s", source.c_str(),
                          verdict == FILE_ACCESS::UNREADABLE ? std::strerror(error) : FileGate::Describe(verdict));
        errno = error;
        return false;
    }
    return ReplaceThroughTemporary(destination, source.c_str(), true, [&](int out, const std::string&) -> const char* {
        const char* failure = nullptr;
        if (!CopyAll(in.Get(), out, failure))
            return failure;
        return ::fchmod(out, sourceStatus.st_mode & 0777) != 0 ? "chmod" : nullptr;
    });
}

bool WriteFileContents(const std::string& destination, const std::string& bytes, bool synced)
{
    return ReplaceKeepingBits(destination, synced, [&](int out, const std::string&) -> const char* {
        return WriteAll(out, bytes.data(), bytes.size()) ? nullptr : "write";
    });
}

bool WriteFileThrough(const std::string& destination, const std::function<bool(const std::string& temporary)>& write,
                      bool synced)
{
    return ReplaceKeepingBits(destination, synced, [&](int, const std::string& temporary) -> const char* {
        return write(temporary) ? nullptr : "write";
    });
}

bool ReplaceLinkWithFile(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISLNK(status.st_mode))
        return true;
    // What the link shows is read only when it is a regular file the game may read.
    const FileDescriptor shown(OpenRegularFile(path, status));
    const bool regular = shown.Get() >= 0;
    const bool replaced = ReplaceThroughTemporary(path, nullptr, true, [&](int out, const std::string&) -> const char* {
        const char* failure = nullptr;
        return regular && !CopyAll(shown.Get(), out, failure) ? failure : nullptr;
    });
    if (replaced)
        VELTANE_LOG_INFO(CORE_LOGGER, "The link %s gave way to a file holding what it showed", path.c_str());
    return replaced;
}

size_t RemoveStaleCopyTemporaries(const FileGate& gate, const std::string& destination)
{
    const std::string name = LastComponent(destination);
    return RemoveStaleCopyTemporariesIn(gate, FolderPart(destination),
                                        [&name](const std::string& written) { return written == name; });
}

size_t RemoveStaleCopyTemporariesIn(const FileGate& gate, const std::string& folder,
                                    const std::function<bool(const std::string&)>& written)
{
    const std::string shown = folder.empty() ? "." : folder;
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const int opened = gate.OpenFolder(shown, verdict);
    if (opened < 0) {
        if (verdict != FILE_ACCESS::MISSING)
            VELTANE_LOG_ERROR(CORE_LOGGER, "What killed copies left in %s is not removed: %s", shown.c_str(),
                              FileGate::Describe(verdict));
        return 0;
    }
    DIR* listing = ::fdopendir(opened);
    if (listing == nullptr) {
        ::close(opened);
        return 0;
    }
    size_t removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string destination = DestinationOfTemporary(entry->d_name);
        if (destination.empty() || !written(destination))
            continue;
        FileDescriptor file(::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        // A copy that still runs holds its lock; a killed one's lock went with it.
        if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0) {
            ++removed;
            VELTANE_LOG_INFO(CORE_LOGGER, "Removed %s/%s, left by a copy that did not finish", shown.c_str(),
                             entry->d_name);
        }
    }
    ::closedir(listing);
    return removed;
}

} // namespace ns_zarn
