// FileSystem: the engine's case-insensitive file system on the local disk.
#include "FileSystem.h"

#include "CoreLog.h"
#include "DataStream/PreloadedStreamRegistry.h"
#include "FileCopy.h"
#include "FileSystem/FileEntries.h"
#include "StringHelper.h"
#include "VeltaneFileStream.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

// A drive letter and a colon, or (on this platform) a leading "/".
bool IsAbsolutePath(const std::string& path)
{
    // A leading "/" counts as absolute on its own, so "/data" needs no drive part.
    if (!path.empty() && path[0] == '/')
        return true;
    // Needs at least two characters, so "C:" and "c:/x" count while "C" alone does not; the cast
    // keeps std::isalpha defined for bytes above 127.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// SearchFile and FindListedEntry answer nothing for a name holding either separator, since they
// only compare last components.
bool HasSeparator(const std::string& name)
{
    return name.find_first_of("/\\") != std::string::npos;
}

// Turns listed paths into bare names, e.g. "sub/a.txt" gives "a.txt"; used by the name lists so
// callers get names without their folder.
std::vector<std::string> LastComponents(const std::vector<std::string>& entries)
{
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const std::string& entry : entries)
        names.push_back(LastComponent(entry));
    return names;
}

// dir equals folder or lies below it, ignoring case.
bool IsSameOrInside(const std::string& dir, const std::string& folder)
{
    // The check after the prefix keeps "/a/bc" from counting as inside "/a/b", while "/a/b" and
    // "/A/B/c" both do; a folder that ends in "/" (only "/" itself once trailing separators are
    // dropped) holds everything that starts with it.
    if (dir.size() < folder.size() || !StringHelper::StartWith(dir, folder, false))
        return false;
    return dir.size() == folder.size() || dir[folder.size()] == '/' || folder.back() == '/';
}

} // namespace

// With both served and root empty, Serve adds nothing, so m_Gate confines nothing and every write
// it judges is allowed.
FileSystem::FileSystem(const std::string& root, bool readOnly, ENUM_CODE code, const std::string& served)
    : VeltaneFileSystem(root, readOnly), m_Code(code)
{
    m_Gate.Serve(served.empty() ? root : served);
}

FILE_ACCESS FileSystem::JudgeWrite(const std::string& path) const
{
    // Writes are judged by this file system's own gate, while JudgeRead below asks the game-wide
    // gate.
    return m_Gate.JudgeWrite(JoinPath(path));
}

FILE_ACCESS FileSystem::JudgeRead(const std::string& path) const
{
    // The stored spelling is judged, so "Tex.PNG" is checked as the "tex.png" the disk holds; a
    // missing file is answered without being logged, and other refusals go through FileGate's
    // refusal budget, so repeats may go unnamed.
    const std::string stored = StoredSpelling(JoinPath(path));
    const FILE_ACCESS verdict = FileGate::Game().JudgeRead(stored);
    if (verdict != FILE_ACCESS::ALLOWED && verdict != FILE_ACCESS::MISSING)
        FileGate::LogRefusedRead(stored, verdict);
    return verdict;
}

bool FileSystem::MayWrite(const std::string& joinedPath, const char* what) const
{
    // Unlike reads, every refused write is logged, with the gate's wording of the reason.
    const FILE_ACCESS verdict = m_Gate.JudgeWrite(joinedPath);
    if (verdict == FILE_ACCESS::ALLOWED)
        return true;
    VELTANE_LOG_ERROR(CORE_LOGGER, "Can not %s %s: %s", what, joinedPath.c_str(), FileGate::Describe(verdict));
    return false;
}

// Gives the path a stream should open, or empty when it must not open: reading only fixes the
// spelling, while writing is first judged by the gate.
std::string FileSystem::StreamPath(const std::string& path, uint8_t openMode, bool replacesLink) const
{
    const std::string joined = JoinPath(path);
    // A mode with neither the out nor the append bit, such as plain reading, takes no gate check
    // here.
    if ((openMode & (STREAM_MODE_OUT | STREAM_MODE_APPEND)) == 0)
        return StoredSpelling(joined);
    if (!MayWrite(joined, "write"))
        return std::string();
    // Only a writer that truncates may have a link replaced by a file of its own; appending, or a
    // caller passing false, writes through whatever stands at the name.
    if (replacesLink && (openMode & STREAM_MODE_OUT) != 0)
        return WritableStoredSpelling(joined);
    // Nothing gives way here: the stream writes where what stands under the name leads.
    const std::string stored = StoredSpelling(joined);
    // Holds resolves links, so a link under the name that leads outside the served folders is
    // refused here.
    if (m_Gate.Holds(stored))
        return stored;
    VELTANE_LOG_ERROR(CORE_LOGGER, "Can not write %s: %s", stored.c_str(), FileGate::Describe(FILE_ACCESS::OUTSIDE));
    return std::string();
}

bool FileSystem::IsCaseSensitive() const
{
    // Lookups therefore go through StoredSpelling and FindListedEntry, which fall back to a match
    // that ignores case.
    return false;
}

void FileSystem::SetCode(ENUM_CODE code)
{
    m_Code = code;
}

std::string FileSystem::JoinPath(const std::string& path) const
{
    // Backslashes become "/" before anything else; an absolute path, or any path when there is no
    // root, is returned without the root.
    const std::string slashed = StringHelper::ReplaceAll(path, "\\", "/");
    if (m_Root.empty() || IsAbsolutePath(path))
        return slashed;
    const std::string joined = m_Root + "/" + slashed;
    // A second pass is there for runs of three or more slashes, as when a root ending in "/" meets
    // a path starting with "/".
    return StringHelper::ReplaceAll(StringHelper::ReplaceAll(joined, "//", "/"), "//", "/");
}

bool FileSystem::RefusesMode(const std::string& joinedPath, uint8_t openMode)
{
    // Only the exact plain out or plain append mode is checked here; such a path is refused unless
    // IsWritableEntry holds for it, and any other mix of bits passes.
    return (openMode == STREAM_MODE_OUT || openMode == STREAM_MODE_APPEND) && !IsWritableEntry(joinedPath);
}

VeltaneDataStream* FileSystem::CreateFileStream(const std::string& path, uint8_t openMode)
{
    if (path.empty())
        return nullptr;
    // The stream is registered with AddStream and belongs to this file system until
    // DestoryFileStream removes, closes and deletes it, in that order, so it is never left
    // registered after it is freed.
    const std::string joined = StreamPath(path, openMode, true);
    if (joined.empty() || RefusesMode(joined, openMode))
        return nullptr;
    auto* stream = new VeltaneFileStream(joined, openMode);
    AddStream(stream);
    return stream;
}

void FileSystem::DestoryFileStream(VeltaneDataStream* stream)
{
    if (!stream)
        return;
    RemoveStream(stream);
    stream->Close();
    delete stream;
}

VeltaneDataStream* FileSystem::CreatePreloadedFileStream(const std::string& path, uint8_t openMode)
{
    if (path.empty())
        return nullptr;
    // The registry owns preloaded streams; passing false keeps links in place, so a write follows
    // what a link leads to within the gate.
    const std::string joined = StreamPath(path, openMode, false);
    if (joined.empty())
        return nullptr;
    if (RefusesMode(joined, openMode)) {
        VELTANE_LOG_INFO(CORE_LOGGER, "Read-only file can not create file stream!");
        return nullptr;
    }
    // Acquire may give nothing, in which case nothing is registered and the caller gets null.
    VeltanePreloadedFileStream* stream = PreloadedStreamRegistry::Instance().Acquire(joined, openMode);
    if (stream)
        AddStream(stream);
    return stream;
}

void FileSystem::DestroyPreloadedFileStream(VeltaneDataStream* stream)
{
    if (stream)
        ReleasePreloaded(PreloadedStreamRegistry::Instance().Release(stream));
}

void FileSystem::DestroyPreloadedFileStream(const std::string& path)
{
    // The key is the stored spelling of the joined path, the same one a reading acquire used.
    ReleasePreloaded(PreloadedStreamRegistry::Instance().Release(StoredSpelling(JoinPath(path))));
}

void FileSystem::ReleasePreloaded(std::unique_ptr<VeltanePreloadedFileStream> stream)
{
    // Nothing comes back when the registry held no such stream; otherwise it leaves the stream
    // list, is closed, and is freed when the pointer goes out of scope.
    if (!stream)
        return;
    RemoveStream(stream.get());
    stream->Close();
}

bool FileSystem::CreateNewFile(const std::string& path)
{
    const std::string joined = JoinPath(path);
    // The parent folder must already exist: no folder is created on the way, and an existing file
    // is emptied.
    if (!IsFolderPath(FolderPart(joined)) || !MayWrite(joined, "create"))
        return false;
    const std::string stored = StoredSpelling(joined);
    // Emptying never reaches what a link leads to.
    std::ofstream file;
    // When the link cannot give way the file is never opened, so the call fails and is logged.
    if (ReplaceLinkWithFile(stored))
        file.open(stored, std::ios::binary | std::ios::trunc);
    const bool opened = file.is_open();
    file.close();
    if (opened && !file.fail())
        return true;
    VELTANE_LOG_ERROR(CORE_LOGGER, "Can not create file %s", stored.c_str());
    return false;
}

bool FileSystem::CreateFolder(const std::string& path)
{
    if (path.empty())
        return false;
    const std::string joined = JoinPath(path);
    if (!MayWrite(joined, "create folder"))
        return false;
    std::error_code error;
    // The library's error does not decide the result: an existing folder, made now or before,
    // counts as success whatever create_directories reported.
    fs::create_directories(joined, error);
    if (IsFolderPath(joined))
        return true;
    const std::string reason = error.message();
    // The budget is keyed by the reason's text, so each distinct reason names one folder and later
    // failures for it stay silent.
    if (m_FolderFailures.Take(reason) == LogLineBudget::TURN::WRITE)
        VELTANE_LOG_ERROR(CORE_LOGGER,
                          "Can not create folder %s: %s (other folders that cannot be made for this "
                          "reason are not named)",
                          joined.c_str(), reason.c_str());
    return false;
}

bool FileSystem::DeleteExistedFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::string file;
    // An absolute path must name an existing non-folder under its stored spelling; a relative one
    // is looked up among its folder's files, an exact-case name winning over one that only matches
    // ignoring case.
    if (IsAbsolutePath(path)) {
        file = StoredSpelling(JoinPath(path));
        if (!EntryExists(file) || IsFolderPath(file))
            return false;
    } else {
        const std::string entry = FindListedEntry(LastComponent(path), FolderPart(path), EntryKind::FILE, false);
        if (entry.empty())
            return false;
        file = JoinPath(entry);
    }
    if (!MayWrite(file, "delete"))
        return false;
    // Removed from the folder the gate opened, never again by its path.
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const std::string folder = FolderPart(file);
    // The folder is opened through the gate with its identity checked, and the name is then
    // removed relative to that descriptor, so a folder swapped in after the check is not the one
    // changed; flag 0 removes only non-folders.
    const int opened = m_Gate.OpenFolder(folder.empty() ? "." : folder, verdict);
    const bool removed = opened >= 0 && ::unlinkat(opened, LastComponent(file).c_str(), 0) == 0;
    if (opened >= 0)
        ::close(opened);
    if (removed)
        return true;
    VELTANE_LOG_ERROR(CORE_LOGGER, "Can not delete file %s", file.c_str());
    return false;
}

bool FileSystem::DeleteFolder(const std::string& path, bool onlyWhenEmpty)
{
    if (path.empty())
        return false;
    // Without trailing separators, so that a symbolic link is never resolved.
    const std::string folder = StoredSpelling(WithoutTrailingSeparators(JoinPath(path)));
    // The root "/" is never removed.
    if (folder == "/" || !MayWrite(folder, "delete"))
        return false;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    // A link is removed itself, never what it leads to; a real folder is first tried with rmdir,
    // which succeeds only when it is empty, and only then emptied recursively when allowed.
    if (fs::is_symlink(status)) {
        fs::remove(folder, error);
    } else if (fs::is_directory(status) && ::rmdir(folder.c_str()) != 0 && !onlyWhenEmpty) {
        fs::remove_all(folder, error);
    }
    // Success is judged by what is left: a path that was already missing gives true, and a regular
    // file there is left alone and gives false.
    return !EntryExists(folder);
}

std::vector<std::string> FileSystem::ListEntries(const std::string& folder, EntryKind kind, bool recursive,
                                                 bool relative) const
{
    std::vector<std::string> entries;
    if (!IsFolderPath(JoinPath(folder)))
        return entries;
    // A folder not already ending in a character IsGap accepts gets a "/", so names are simply
    // appended: "maps" gives "maps/a.txt".
    const std::string prefix = folder.empty() || IsGap(folder.back()) ? folder : folder + "/";
    CollectEntries(prefix, kind, recursive, relative, entries);
    return entries;
}

void FileSystem::CollectEntries(const std::string& prefix, EntryKind kind, bool recursive, bool relative,
                                std::vector<std::string>& entries) const
{
    const std::string directory = JoinPath(prefix);
    std::vector<std::string> subFolders;
    std::error_code error;
    // An error ends the walk silently, keeping what was gathered; an unreadable folder just adds
    // nothing.
    for (fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (m_IgnoreHidden && IsHiddenName(name))
            continue;
        std::error_code statusError;
        // is_directory follows links and gives false on error, so a link to a folder lists as a
        // folder, and anything else, pipes included, lists as a file.
        const bool isFolder = it->is_directory(statusError);
        if (isFolder == (kind == EntryKind::FOLDER))
            entries.push_back(relative ? prefix + name : JoinPath(prefix + name));
        // Links to folders are listed but never descended, so a link back up cannot loop;
        // subfolders are walked after the loop, so "a/x" comes before "a/b/y".
        if (recursive && isFolder && !it->is_symlink(statusError))
            subFolders.push_back(name);
    }
    for (const std::string& subFolder : subFolders)
        CollectEntries(prefix + subFolder + "/", kind, recursive, relative, entries);
}

std::vector<std::string> FileSystem::GetFileList(const std::string& folder, bool recursive, bool relative)
{
    return ListEntries(folder, EntryKind::FILE, recursive, relative);
}

std::vector<std::string> FileSystem::GetFolderPathList(const std::string& folder, bool recursive, bool relative)
{
    return ListEntries(folder, EntryKind::FOLDER, recursive, relative);
}

std::vector<std::string> FileSystem::GetFileNameList(const std::string& folder)
{
    // Always one level and relative, then reduced to bare names.
    return LastComponents(ListEntries(folder, EntryKind::FILE, false, true));
}

std::vector<std::string> FileSystem::GetFolderNameList(const std::string& folder)
{
    return LastComponents(ListEntries(folder, EntryKind::FOLDER, false, true));
}

std::vector<std::string> FileSystem::SearchFile(const std::string& name, const std::string& folder, bool recursive,
                                                bool relative)
{
    std::vector<std::string> found;
    if (name.empty() || HasSeparator(name))
        return found;
    // Files come before folders; names match ignoring case, and an empty name or one with a
    // separator finds nothing.
    for (EntryKind kind : {EntryKind::FILE, EntryKind::FOLDER})
        for (std::string& entry : ListEntries(folder, kind, recursive, relative))
            if (StringHelper::Compare(LastComponent(entry), name, false))
                found.push_back(std::move(entry));
    return found;
}

std::string FileSystem::FindListedEntry(const std::string& name, const std::string& folder, EntryKind kind,
                                        bool recursive) const
{
    if (name.empty() || HasSeparator(name))
        return std::string();
    // The exact spelling wins: with "Foo" and "foo" both present, asking for "foo" gives "foo"
    // even when "Foo" is listed first.
    const std::vector<std::string> entries = ListEntries(folder, kind, recursive, true);
    for (const std::string& entry : entries)
        if (LastComponent(entry) == name)
            return entry;
    for (const std::string& entry : entries)
        if (StringHelper::Compare(LastComponent(entry), name, false))
            return entry;
    return std::string();
}

bool FileSystem::IsFileExisted(const std::string& path)
{
    // An absolute path counts any entry, a folder or a dangling link too; a relative one is sought
    // as a file in its folder only.
    if (IsAbsolutePath(path))
        return EntryExists(StoredSpelling(path));
    return IsFileExisted(LastComponent(path), FolderPart(path), false);
}

bool FileSystem::IsFileExisted(const std::string& name, const std::string& folder, bool recursive)
{
    // As for files, an absolute name counts any entry; only a relative one is sought as a file.
    if (IsAbsolutePath(name))
        return EntryExists(StoredSpelling(JoinPath(name)));
    return !FindListedEntry(name, folder, EntryKind::FILE, recursive).empty();
}

bool FileSystem::IsFolderExisted(const std::string& name, const std::string& folder, bool recursive)
{
    // An absolute name counts any entry; only a relative one is sought as a folder.
    if (IsAbsolutePath(name))
        return EntryExists(StoredSpelling(JoinPath(name)));
    return !FindListedEntry(name, folder, EntryKind::FOLDER, recursive).empty();
}

std::string FileSystem::GetFileStreamAbsolutePathName(const VeltaneDataStream& stream)
{
    return stream.GetFileName();
}

std::string FileSystem::GetFileStreamRelativePathName(const VeltaneDataStream& stream)
{
    const std::string& name = stream.GetFileName();
    // The root is cut off as text, so root "/r" and "/r/a.txt" give "/a.txt", keeping its leading
    // "/"; a name outside the root comes back whole.
    return StringHelper::StartWith(name, m_Root) ? name.substr(m_Root.size()) : name;
}

std::string FileSystem::GetFileStreamFileName(const VeltaneDataStream& stream)
{
    return LastComponent(stream.GetFileName());
}

std::string FileSystem::GetFileStreamAbsoluteDirectoryPath(const VeltaneDataStream& stream)
{
    return FolderPart(stream.GetFileName());
}

std::string FileSystem::GetFileStreamRelativeDirectoryPath(const VeltaneDataStream& stream)
{
    // With the example above, "/a.txt" gives "/", as FolderPart keeps "/" for a name directly
    // under it.
    return FolderPart(GetFileStreamRelativePathName(stream));
}

bool FileSystem::VeltaneCopyFile(const std::string& from, const std::string& to, bool overwrite)
{
    if (from.empty())
        return false;
    // One status of each end answers every question asked of it: a copy is one of
    // many in an import, and each look at the disk counts.
    const std::string source = StoredSpelling(JoinPath(from));
    struct stat sourceStatus {};
    // stat follows links, so the source must be, or lead to, something that is not a folder.
    if (::stat(source.c_str(), &sourceStatus) != 0 || S_ISDIR(sourceStatus.st_mode))
        return false;
    std::string destination = StoredSpelling(WithoutTrailingSeparators(JoinPath(to)));
    if (!IsFolderPath(FolderPart(destination)))
        return false;
    // Without overwrite any entry at the destination stops the copy, a dangling link too.
    if (!overwrite && EntryExists(destination))
        return false;
    struct stat target {};
    bool targetExists = ::stat(destination.c_str(), &target) == 0;
    // Copying onto a folder copies into it under the source's name, like "cp a.txt dir"; the new
    // destination is looked at again.
    if (targetExists && S_ISDIR(target.st_mode)) {
        destination = StoredSpelling(destination + "/" + LastComponent(source));
        targetExists = ::stat(destination.c_str(), &target) == 0;
    }
    // Device and inode catch the same file reached by a hard link or through a link; the spelling
    // check catches "A.txt" onto "a.txt".
    const bool sameFile = targetExists && target.st_dev == sourceStatus.st_dev && target.st_ino == sourceStatus.st_ino;
    if (StringHelper::Compare(source, destination, false) || sameFile)
        return false;
    if (targetExists && (target.st_mode & S_IWUSR) == 0) {
        VELTANE_LOG_ERROR(CORE_LOGGER, "Copy: %s is read-only", destination.c_str());
        return false;
    }
    // The gate is asked last, once every cheaper check has passed.
    return MayWrite(destination, "copy to") && CopyFileContents(source, destination);
}

std::string FileSystem::ReplacedPath(const std::string& path) const
{
    return StoredSpelling(WithoutTrailingSeparators(JoinPath(path)));
}

bool FileSystem::ReplaceFileContents(const std::string& path, const std::string& content, bool synced)
{
    if (path.empty()) {
        // errno is set as a system call would set it: ENOENT for an empty path, EACCES when the
        // gate refuses.
        errno = ENOENT;
        return false;
    }
    const std::string replaced = ReplacedPath(path);
    if (!MayWrite(replaced, "write")) {
        errno = EACCES;
        return false;
    }
    return WriteFileContents(replaced, content, synced);
}

bool FileSystem::ReplaceFileThroughStream(const std::string& path, const std::function<bool(VeltaneDataStream&)>& write,
                                          bool synced)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    const std::string replaced = ReplacedPath(path);
    if (!MayWrite(replaced, "write")) {
        errno = EACCES;
        return false;
    }
    // The stream writes to a temporary path that WriteFileThrough hands in; success needs both the
    // callback and Close, and Close is called first, so the stream is closed even when the
    // callback failed.
    return WriteFileThrough(
        replaced,
        [&write](const std::string& temporary) {
            VeltaneFileStream stream(temporary, STREAM_MODE_OUT | STREAM_MODE_BINARY);
            const bool written = write(stream);
            return stream.Close() && written;
        },
        synced);
}

bool FileSystem::IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    // lstat does not follow links, so only a regular file whose owner lacks write permission
    // counts; a link to such a file does not.
    return !path.empty() && ::lstat(StoredSpelling(JoinPath(path)).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & S_IWUSR) == 0;
}

size_t FileSystem::RemoveStaleCopies(const std::string& path)
{
    if (path.empty())
        return 0;
    // An empty path removes nothing; otherwise the stored spelling is passed along with this file
    // system's gate.
    return RemoveStaleCopyTemporaries(m_Gate, ReplacedPath(path));
}

size_t FileSystem::RemoveStaleCopiesIn(const std::string& folder,
                                       const std::function<bool(const std::string&)>& written)
{
    return RemoveStaleCopyTemporariesIn(m_Gate, ReplacedPath(folder), written);
}

void FileSystem::VeltaneCopyFolder(const std::string& from, const std::string& to)
{
    const std::string source = WithoutTrailingSeparators(JoinPath(from));
    const std::string destination = WithoutTrailingSeparators(JoinPath(to));
    // Copying a folder into itself or below it would keep finding the new copy; "/a" into "/A/b"
    // is refused too, as the check ignores case.
    if (IsSameOrInside(destination, source)) {
        VELTANE_LOG_ERROR(CORE_LOGGER, "Can not copy folder %s into itself (%s)", source.c_str(), destination.c_str());
        return;
    }
    // Files are copied with overwrite and a failed file does not stop the others; each subfolder
    // is then copied the same way.
    if (!CreateFolder(destination))
        return;
    for (const std::string& name : GetFileNameList(source))
        VeltaneCopyFile(source + "/" + name, destination + "/" + name, true);
    for (const std::string& name : GetFolderNameList(source))
        VeltaneCopyFolder(source + "/" + name, destination + "/" + name);
}

uint64_t FileSystem::GetFileSize(const std::string& path)
{
    // The largest uint64_t stands for failure: a refused read returns it at once, and a missing
    // file reaches file_size, fails and is logged.
    const FILE_ACCESS verdict = JudgeRead(path);
    if (verdict != FILE_ACCESS::ALLOWED && verdict != FILE_ACCESS::MISSING)
        return std::numeric_limits<uint64_t>::max();
    std::error_code error;
    const uint64_t size = fs::file_size(StoredSpelling(JoinPath(path)), error);
    if (!error)
        return size;
    VELTANE_LOG_ERROR(CORE_LOGGER, "file is unexisted!");
    return std::numeric_limits<uint64_t>::max();
}

uint64_t FileSystem::GetFolderSize(const std::string& folder, bool recursive)
{
    uint64_t total = 0;
    for (const std::string& file : ListEntries(folder, EntryKind::FILE, recursive, true)) {
        // Files that fail to measure add nothing, so the total covers only the files that could be
        // read.
        const uint64_t size = GetFileSize(file);
        if (size != std::numeric_limits<uint64_t>::max())
            total += size;
    }
    return total;
}

} // namespace ns_zarn
