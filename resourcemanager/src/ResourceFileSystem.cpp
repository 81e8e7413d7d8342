// ResourceFileSystem: the folders that receive new files, by resource type.
#include "ResourceFileSystem.h"

#include "ResourcePath.h"
#include "VeltaneFileSystem.h"

namespace ns_zarn {

void ResourceFileSystem::Initilize(const std::string& rootPath, VeltaneFileSystem* fileSystem)
{
    m_RootPath = rootPath;
    m_FileSystem = fileSystem;
}

void ResourceFileSystem::SetResourceCollection(ResourceFileCollection* fileCollection)
{
    m_FileCollection = fileCollection;
}

std::vector<std::string> ResourceFileSystem::SplitPathName(const std::string& path)
{
    return ResourcePath::SplitPathName(path);
}

void ResourceFileSystem::AddResourceFolderMap(const std::string& typeName, const std::string& folderPath,
                                              ENUM_FILE_TYPE fileType)
{
    VeltaneWriteGuard guard(m_Lock);
    // Mapping a type name again replaces its folder. The folder is created on every add, even when
    // the entry already existed, and the creation runs while the write lock is still held.
    Table(fileType)[typeName] = folderPath;
    CreateFolder(folderPath);
}

void ResourceFileSystem::RemoveResourceFolderMap(const std::string& typeName, ENUM_FILE_TYPE fileType)
{
    VeltaneWriteGuard guard(m_Lock);
    Table(fileType).erase(typeName);
}

std::string ResourceFileSystem::GetFolderPathByResourceType(const std::string& typeName, ENUM_FILE_TYPE fileType) const
{
    VeltaneReadGuard guard(m_Lock);
    const FolderTable& table = Table(fileType);
    auto entry = table.find(typeName);
    // An unknown type name gives an empty string, so callers cannot tell it apart from a type that
    // is mapped to an empty folder path.
    return entry != table.end() ? entry->second : std::string();
}

void ResourceFileSystem::CreateFolder(const std::string& folderPath)
{
    // Without a file system, nothing is created and the mapping stays purely in memory.
    if (m_FileSystem == nullptr)
        return;
    std::string relative;
    std::string parent = m_RootPath;
    // Each level is made in turn. For "a/b", it checks "a" under the root and creates "a", then
    // checks "b" under root/a and creates "a/b". The existence check takes the component and its
    // absolute parent, while CreateFolder takes the accumulated relative path.
    for (const std::string& component : SplitPathName(folderPath)) {
        relative += relative.empty() ? component : "/" + component;
        if (!m_FileSystem->IsFolderExisted(component, parent, false))
            m_FileSystem->CreateFolder(relative);
        parent += "/" + component;
    }
}

} // namespace ns_zarn
