// Damaged files moved out of the way under names that keep every earlier copy.
#include "FileSetAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace ns_zarn {

namespace {

// Renames unless destination exists; false with errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& source, const std::string& destination)
{
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse in the rename itself: look first.
    struct stat status {};
    if (::lstat(destination.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.c_str(), destination.c_str()) == 0;
}

} // namespace

std::string SetFileAside(const std::string& path, const std::string& suffix)
{
    const std::string first = path + suffix;
    std::string candidate = first;
    for (unsigned number = 1;; ++number) {
        if (RenameWithoutReplacing(path, candidate))
            return candidate;
        if (errno != EEXIST)
            return std::string();
        candidate = first + "." + std::to_string(number);
    }
}

} // namespace ns_zarn
