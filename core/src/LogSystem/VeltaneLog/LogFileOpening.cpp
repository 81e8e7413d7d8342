// Opening a log file below a program's log folder, one name at a time, never through a link.
#include "LogFileOpening.h"

#include "StringHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Why the name could not be opened inside the folder: a link, or a pipe that has no
// reader, is named as what it is.
std::string OpeningFailure(int folder, const std::string& name, int error)
{
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(status.st_mode))
            return "\"" + name + "\" is a symbolic link, which a log never follows";
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
            return "\"" + name + "\" is not a regular file";
    }
    return "\"" + name + "\" cannot be opened: " + std::strerror(error);
}

// The folder name inside folder, made when missing; -1 with the reason.
int OpenSubfolder(int folder, const std::string& name, std::string& reason)
{
    if (::mkdirat(folder, name.c_str(), 0777) != 0 && errno != EEXIST) {
        reason = "the folder \"" + name + "\" cannot be made: " + std::strerror(errno);
        return -1;
    }
    const int opened = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        reason = OpeningFailure(folder, name, errno);
    return opened;
}

// True when the file opened under name is the log's alone: a regular file with no
// other name. Anything else under the name is said in reason; gives way says whether
// removing the name would free it for a file of the log's own.
bool IsLogsOwnFile(int file, bool& givesWay, std::string& reason)
{
    struct stat status {};
    givesWay = false;
    if (::fstat(file, &status) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    givesWay = status.st_nlink > 1;
    reason = "it is a second name of another file";
    return !givesWay;
}

// Opens the file name inside folder at its end, emptied; -1 with the reason. A link
// or a second name standing under the name is removed once, and a file made in its
// place (one put back meanwhile is refused). Pipes are opened without waiting for a
// reader, and then refused.
int OpenFileIn(int folder, const std::string& name, std::string& reason)
{
    constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool lastAttempt = attempt == 1;
        const int file = ::openat(folder, name.c_str(), FLAGS | (lastAttempt ? O_EXCL : 0), 0666);
        if (file < 0) {
            if (errno == ELOOP && !lastAttempt && ::unlinkat(folder, name.c_str(), 0) == 0)
                continue;
            reason = OpeningFailure(folder, name, errno);
            return -1;
        }
        bool givesWay = false;
        std::string kind;
        if (IsLogsOwnFile(file, givesWay, kind) && ::ftruncate(file, 0) == 0 &&
            ::fcntl(file, F_SETFL, O_WRONLY | O_APPEND) == 0)
            return file;
        const int error = errno;
        ::close(file);
        if (givesWay && !lastAttempt && ::unlinkat(folder, name.c_str(), 0) == 0)
            continue;
        reason = "\"" + name + "\" is refused: " + (kind.empty() ? std::strerror(error) : kind);
        return -1;
    }
    return -1;
}

} // namespace

bool SplitLogFileName(const std::string& name, std::vector<std::string>& parts, std::string& reason)
{
    parts.clear();
    if (!name.empty() && name[0] == '/') {
        reason = "it is a path from the root of the disk";
        return false;
    }
    for (const std::string& part : StringHelper::Split(name, "/")) {
        if (part == "..") {
            reason = "it climbs out of the log folder with \"..\"";
            return false;
        }
        if (!part.empty() && part != ".")
            parts.push_back(part);
    }
    if (parts.empty() || name.back() == '/') {
        reason = "it names no file";
        return false;
    }
    return true;
}

int OpenLogFile(const std::string& base, const std::vector<std::string>& parts, std::string& reason)
{
    int folder = ::open(base.empty() ? "." : base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        reason = "the folder \"" + base + "\" cannot be opened: " + std::strerror(errno);
        return -1;
    }
    for (size_t i = 0; i + 1 < parts.size() && folder >= 0; ++i) {
        const int next = OpenSubfolder(folder, parts[i], reason);
        ::close(folder);
        folder = next;
    }
    if (folder < 0 || parts.empty())
        return -1;
    const int file = OpenFileIn(folder, parts.back(), reason);
    ::close(folder);
    return file;
}

} // namespace ns_zarn
