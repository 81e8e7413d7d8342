// How the file system's names and entries map onto this platform's disk.
#include "FileSystem/FileEntries.h"

#include "StringHelper.h"

#include <filesystem>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

size_t LastSeparator(const std::string& path)
{
    return path.find_last_of("/\\");
}

} // namespace

bool IsHiddenName(const std::string& name)
{
    return !name.empty() && name[0] == '.';
}

bool EntryExists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsFolderPath(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path.empty() ? fs::path(".") : fs::path(path), ignored);
}

bool IsReadOnlyEntry(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool IsWritableEntry(const std::string& path)
{
    return EntryExists(path) && !IsReadOnlyEntry(path);
}

bool ClearReadOnly(const std::string& path)
{
    if (!IsReadOnlyEntry(path))
        return false;
    std::error_code error;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

std::string StoredSpelling(const std::string& path)
{
    const std::string name = LastComponent(path);
    if (name.empty() || EntryExists(path))
        return path;
    const size_t separator = LastSeparator(path);
    const std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string stored = it->path().filename().string();
        if (StringHelper::Compare(stored, name, false))
            return folder + stored;
    }
    return path;
}

std::string FolderPart(const std::string& path)
{
    const size_t separator = LastSeparator(path);
    if (separator == std::string::npos)
        return std::string();
    // The folder of "/name" is "/" itself.
    return path.substr(0, separator == 0 ? 1 : separator);
}

std::string LastComponent(const std::string& path)
{
    const size_t separator = LastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string WithoutTrailingSeparators(const std::string& path)
{
    size_t end = path.size();
    while (end > 1 && (path[end - 1] == '/' || path[end - 1] == '\\'))
        --end;
    return path.substr(0, end);
}

} // namespace ns_zarn
