// ResourceFileCollection: the in-memory folder tree of the resources' files.
#include "ResourceFileCollection.h"

#include "ResourceManagerLog.h"
#include "ResourcePath.h"
#include "StringHelper.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace ns_zarn {

namespace {

// Takes the text after the last '/'; only when there is none does it look for '\\'. For example
// "C:/game/assets" gives "assets", "assets" stays "assets", and "data/" gives an empty name.
std::string FolderNameOfRoot(const std::string& rootPath)
{
    size_t cut = rootPath.rfind('/');
    if (cut == std::string::npos)
        cut = rootPath.rfind('\\');
    return cut == std::string::npos ? rootPath : rootPath.substr(cut + 1);
}

// Each of the first count components is followed by '/': {"a","b"} with 2 gives "a/b/", and 0
// gives "".
std::string JoinComponents(const std::vector<std::string>& components, size_t count)
{
    std::string joined;
    for (size_t i = 0; i < count; ++i) {
        joined += components[i];
        joined += '/';
    }
    return joined;
}

} // namespace

ResourceFileCollection::ResourceFileCollection()
    : ResourcePropertyCollection(RESOURCE_PROPERTY_FILE), m_Root(CreateFolder())
{
}

ResourceFileCollection::~ResourceFileCollection()
{
    // Clear makes a fresh root, so that root must still be released afterwards.
    Clear();
    ReleaseFolder(m_Root);
}

// Keys are lowercased so lookups ignore case, while a FOLDER or FILE keeps its name as it was
// given.
std::string ResourceFileCollection::LookupKey(const std::string& name)
{
    std::string key = name;
    StringHelper::ToLowerCase(key);
    return key;
}

std::vector<std::string> ResourceFileCollection::SplitPathName(const std::string& path)
{
    return ResourcePath::SplitPathName(path);
}

ResourceFileCollection::FOLDER* ResourceFileCollection::SetRootFolder(const std::string& rootPath)
{
    VeltaneWriteGuard guard(m_Lock);
    m_Root->name = FolderNameOfRoot(rootPath);
    // This path prefixes every absolute path that GetFileAbsolutePathName builds.
    m_Root->path = rootPath;
    return m_Root;
}

ResourceFileCollection::FOLDER* ResourceFileCollection::CreateFolder()
{
    return new FOLDER();
}

ResourceFileCollection::FILE* ResourceFileCollection::CreateNewFile()
{
    return new FILE();
}

// Takes the pointer by reference and nulls it, so the map entry or m_Root it came from no longer
// points at freed memory.
void ResourceFileCollection::ReleaseFile(FILE*& file)
{
    delete file;
    file = nullptr;
}

void ResourceFileCollection::ReleaseFolder(FOLDER*& folder)
{
    delete folder;
    folder = nullptr;
}

ResourceFileCollection::FOLDER* ResourceFileCollection::AddFolder(const std::string& name, FOLDER* parent)
{
    // operator[] makes an empty entry that is filled at once. An existing folder is reused
    // whatever its case, and it keeps the spelling it was first added with.
    FOLDER*& child = parent->folders[LookupKey(name)];
    if (child == nullptr) {
        child = CreateFolder();
        child->name = name;
        child->parent = parent;
    }
    return child;
}

ResourceFileCollection::FOLDER*
ResourceFileCollection::IteratorAndCreateFolder(const std::vector<std::string>& folderNames)
{
    FOLDER* folder = m_Root;
    for (const std::string& name : folderNames)
        folder = AddFolder(name, folder);
    return folder;
}

void ResourceFileCollection::AddFile(const std::string& path, const uint32_t& handle)
{
    if (path.empty()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Add file with an empty path for resource [%u]", handle);
        return;
    }
    // The names SplitPathName gives, read in place: a separator at the very end adds
    // no name, the last name is the file's, and the others are its folders.
    const char separator = ResourcePath::SeparatorOf(path);
    std::string_view names(path);
    // A trailing separator is dropped: "a/b/" is read as folder "a" and file "b".
    if (names.back() == separator)
        names.remove_suffix(1);
    const size_t lastSeparator = names.rfind(separator);
    std::string relativePathName(names);
    if (separator != '/')
        std::replace(relativePathName.begin(), relativePathName.end(), separator, '/');
    // The lock is taken only after the string work is done.
    VeltaneWriteGuard guard(m_Lock);
    FOLDER* folder = m_Root;
    // For "Textures/Hero/12.png", lastSeparator is 13. The loop adds "Textures" (end 8), then
    // "Hero" (end 13), stops, and leaves "12.png" as the file in Hero. A path with no separator
    // skips the loop and puts the file in the root.
    for (size_t start = 0; lastSeparator != std::string_view::npos;) {
        const size_t end = names.find(separator, start);
        folder = AddFolder(std::string(names.substr(start, end - start)), folder);
        if (end == lastSeparator)
            break;
        start = end + 1;
    }
    const std::string fileName(lastSeparator == std::string_view::npos ? names : names.substr(lastSeparator + 1));
    AddFile(fileName, handle, folder, std::move(relativePathName));
}

void ResourceFileCollection::AddFile(const std::string& fileName, const uint32_t& handle, FOLDER* folder,
                                     std::string relativePathName)
{
    std::string key = LookupKey(fileName);
#ifndef VELTANE_RUNTIME_BUILD
    // Only builds other than the runtime build refuse a second file of the same name in a folder;
    // in the runtime build EnterFile shadows the older one.
    if (folder->files.count(key) != 0) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "%s:is already existed in add file", fileName.c_str());
        return;
    }
#endif
    // The file's id is the number its name begins with, as far as digits go.
    const long long fileId = std::strtoll(fileName.c_str(), nullptr, 10);
    if (fileId < 0 || fileId > static_cast<long long>(MAX_FILE_ID)) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "file id is smaller than 0 or big than 1024 * 1024");
        return;
    }
    FILE* file = CreateNewFile();
    file->name = fileName;
    file->folder = folder;
    file->handle = handle;
    file->relativePathName = std::move(relativePathName);
    EnterFile(file, handle, std::move(key));
}

void ResourceFileCollection::AddUnnamedFileToFolder(const std::string& folderPath, const uint32_t& handle)
{
    const std::vector<std::string> components = SplitPathName(folderPath);
    VeltaneWriteGuard guard(m_Lock);
    FOLDER* folder = IteratorAndCreateFolder(components);
    // The name is "<handle>.<folder name>": handle 42 in "Audio/Sounds" becomes "42.Sounds", with
    // the relative path "Audio/Sounds/42.Sounds".
    AddUnamedFile(handle, folder, JoinComponents(components, components.size()));
}

void ResourceFileCollection::AddUnamedFile(const uint32_t& handle, FOLDER* folder, const std::string& relativeFolder)
{
    FILE* file = CreateNewFile();
    file->name = std::to_string(handle) + "." + folder->name;
    file->folder = folder;
    file->handle = handle;
    file->relativePathName = relativeFolder + file->name;
    EnterFile(file, handle, LookupKey(file->name));
}

void ResourceFileCollection::EnterFile(FILE* file, const uint32_t& handle, std::string key)
{
    // The handle table is filled first, so a file refused because its handle already has one is
    // freed before it touches any folder.
    if (!m_Files.InsertAt(handle, file)) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource [%u] already has a file, %s is not added", handle,
                          file->relativePathName.c_str());
        ReleaseFile(file);
        return;
    }
    FILE*& entry = file->folder->files[std::move(key)];
    // A file already under this key in the folder is kept in shadowed, which still owns it, and
    // the new file answers lookups from now on.
    if (entry != nullptr)
        file->folder->shadowed.push_back(entry);
    entry = file;
}

uint32_t ResourceFileCollection::FindResourceFromPath(const std::string& path) const
{
    // Only walks the tree and never creates folders; any missing folder or file gives
    // INVALID_PROPERTY_HANDLE.
    const std::vector<std::string> components = SplitPathName(path);
    if (components.empty())
        return INVALID_PROPERTY_HANDLE;
    VeltaneReadGuard guard(m_Lock);
    const FOLDER* folder = m_Root;
    for (size_t i = 0; i + 1 < components.size(); ++i) {
        auto child = folder->folders.find(LookupKey(components[i]));
        if (child == folder->folders.end())
            return INVALID_PROPERTY_HANDLE;
        folder = child->second;
    }
    auto file = folder->files.find(LookupKey(components.back()));
    return file == folder->files.end() ? INVALID_PROPERTY_HANDLE : file->second->handle;
}

void ResourceFileCollection::DeleteFile(FILE* file)
{
    FOLDER* folder = file->folder;
    auto entry = folder->files.find(LookupKey(file->name));
    // The file is either the folder's visible entry or one of its shadowed files, and it is
    // removed from whichever holds it.
    if (entry != folder->files.end() && entry->second == file)
        folder->files.erase(entry);
    else
        folder->shadowed.erase(std::remove(folder->shadowed.begin(), folder->shadowed.end(), file),
                               folder->shadowed.end());
    ReleaseFile(file);
}

void ResourceFileCollection::DeleteProperty(const uint32_t& handle)
{
    VeltaneWriteGuard guard(m_Lock);
    FILE* file = m_Files.Release(handle);
    if (file != nullptr)
        DeleteFile(file);
}

// Frees everything under the folder, recursively, but not the folder itself: the caller releases
// it.
void ResourceFileCollection::DeleteFolder(FOLDER* folder)
{
    for (auto& entry : folder->files)
        ReleaseFile(entry.second);
    for (FILE*& file : folder->shadowed)
        ReleaseFile(file);
    for (auto& entry : folder->folders) {
        DeleteFolder(entry.second);
        ReleaseFolder(entry.second);
    }
    // The containers are emptied after the loops because their pointers were already nulled by the
    // Release calls.
    folder->files.clear();
    folder->shadowed.clear();
    folder->folders.clear();
}

void ResourceFileCollection::Clear()
{
    VeltaneWriteGuard guard(m_Lock);
    // The root's name and path survive a Clear, so SetRootFolder need not be called again.
    const std::string name = m_Root->name;
    const std::string path = m_Root->path;
    DeleteFolder(m_Root);
    ReleaseFolder(m_Root);
    m_Files.Clear();
    m_Root = CreateFolder();
    m_Root->name = name;
    m_Root->path = path;
}

const ResourceFileCollection::FILE* ResourceFileCollection::GetFile(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Files.Get(handle);
}

bool ResourceFileCollection::HaveFile(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Files.IsUsed(handle);
}

std::string ResourceFileCollection::GetFileName(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    const FILE* file = m_Files.Get(handle);
    return file != nullptr ? file->name : std::string();
}

std::string ResourceFileCollection::GetFileRelativePathName(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    const FILE* file = m_Files.Get(handle);
    return file != nullptr ? file->relativePathName : std::string();
}

std::string ResourceFileCollection::GetFileAbsolutePathName(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    const FILE* file = m_Files.Get(handle);
    // For example, a root path of "/data/game" and a relative path of "Textures/Hero/12.png" give
    // "/data/game/Textures/Hero/12.png".
    return file != nullptr ? m_Root->path + "/" + file->relativePathName : std::string();
}

// Lists every folder in pre-order, each with its path from the root ending in '/' and "" for the
// root. The FOLDER pointers point into the tree, which Clear and the destructor free.
std::vector<ResourceFileCollection::FolderFiles> ResourceFileCollection::GetFolderFiles() const
{
    std::vector<FolderFiles> folders;
    VeltaneReadGuard guard(m_Lock);
    CollectFolderFiles(*m_Root, std::string(), folders);
    return folders;
}

bool ResourceFileCollection::HoldsFile(const FOLDER& folder, const std::string& name) const
{
    VeltaneReadGuard guard(m_Lock);
    return folder.files.count(LookupKey(name)) != 0;
}

// Takes no lock, because GetFolderFiles holds the read lock around the whole walk. Paths use each
// folder's stored name, not its lowercased key.
void ResourceFileCollection::CollectFolderFiles(const FOLDER& folder, const std::string& path,
                                                std::vector<FolderFiles>& folders)
{
    folders.push_back({path, &folder});
    for (const auto& child : folder.folders)
        CollectFolderFiles(*child.second, path + child.second->name + "/", folders);
}

} // namespace ns_zarn
