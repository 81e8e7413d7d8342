// How the file system's names and entries map onto this platform's disk.
#include "FileSystem/FileEntries.h"

#include "FileCopy.h"
#include "FileSystem/WriteBatchState.h"

#include "StringHelper.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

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

namespace {

// Up to this many spellings of a name are looked up one by one; a name with more is
// looked for by reading its folder.
constexpr size_t MAX_PROBED_SPELLINGS = 32;

// Every spelling that equals the name ignoring case, as the file system compares
// names (StringHelper::Compare); false when there are more than MAX_PROBED_SPELLINGS.
bool CaseSpellings(const std::string& name, std::vector<std::string>& spellings)
{
    std::array<unsigned char, 256> lowered{};
    for (size_t c = 0; c < lowered.size(); ++c)
        lowered[c] = static_cast<unsigned char>(std::tolower(static_cast<int>(c)));
    spellings.assign(1, std::string());
    std::vector<std::string> longer;
    for (const char letter : name) {
        longer.clear();
        const unsigned char wanted = lowered[static_cast<unsigned char>(letter)];
        for (size_t c = 0; c < lowered.size(); ++c) {
            if (lowered[c] != wanted)
                continue;
            for (const std::string& head : spellings) {
                if (longer.size() == MAX_PROBED_SPELLINGS)
                    return false;
                longer.push_back(head + static_cast<char>(c));
            }
        }
        spellings.swap(longer);
    }
    return true;
}

} // namespace

std::string StoredSpelling(const std::string& path)
{
    const std::string name = LastComponent(path);
    if (name.empty() || EntryExists(path))
        return path;
    const size_t separator = LastSeparator(path);
    const std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    // A write batch answers from its listing of the folder; a name listed there but
    // gone since is looked for again below.
    std::string listed;
    switch (FindListedSpelling(folder, name, listed)) {
    case ListedSpelling::MISSING:
        return path;
    case ListedSpelling::FOUND:
        if (EntryExists(folder + listed))
            return folder + listed;
        break;
    case ListedSpelling::NOT_LISTED:
        break;
    }
    // A name with few letters ("1042.audio", a resource's file) is looked up under each
    // of its spellings: reading a folder of thousands of files for it would cost more.
    std::vector<std::string> spellings;
    if (CaseSpellings(name, spellings)) {
        for (const std::string& spelling : spellings)
            if (EntryExists(folder + spelling))
                return folder + spelling;
        return path;
    }
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string stored = it->path().filename().string();
        if (StringHelper::Compare(stored, name, false))
            return folder + stored;
    }
    return path;
}

std::string WritableStoredSpelling(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!error && fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) != fs::perms::none)
        return path;
    const std::string stored = StoredSpelling(path);
    // A write never reaches what a link leads to: the link gives way to a file of its
    // own first.
    if (!ReplaceLinkWithFile(stored))
        return std::string();
    ClearReadOnly(stored);
    return stored;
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
