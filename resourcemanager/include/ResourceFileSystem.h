// ResourceFileSystem: the folder that receives new files of each resource type.
#pragma once

#include "VeltaneLock.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

class ResourceFileCollection;
class VeltaneFileSystem;

// The folder, per resource type name, that receives new files of that type: one
// table for permanent resources and one for temporary ones. Creates the folders
// on disk through the core file system.
class ResourceFileSystem {
public:
    enum ENUM_FILE_TYPE : uint8_t { TEMP_FILE = 0, PERMANENT_FILE = 1 };

    ResourceFileSystem() = default;
    virtual ~ResourceFileSystem() = default;
    ResourceFileSystem(const ResourceFileSystem&) = delete;
    ResourceFileSystem& operator=(const ResourceFileSystem&) = delete;

    void Initilize(const std::string& rootPath, VeltaneFileSystem* fileSystem);
    void SetResourceCollection(ResourceFileCollection* fileCollection);
    void AddResourceFolderMap(const std::string& typeName, const std::string& folderPath, ENUM_FILE_TYPE fileType);
    void RemoveResourceFolderMap(const std::string& typeName, ENUM_FILE_TYPE fileType);
    // The folder of the type in the chosen table, or an empty string.
    virtual std::string GetFolderPathByResourceType(const std::string& typeName, ENUM_FILE_TYPE fileType) const;

    static std::vector<std::string> SplitPathName(const std::string& path);

private:
    using FolderTable = std::unordered_map<std::string, std::string>;

    void CreateFolder(const std::string& folderPath);
    FolderTable& Table(ENUM_FILE_TYPE fileType) { return fileType == PERMANENT_FILE ? m_Permanent : m_Temporary; }
    const FolderTable& Table(ENUM_FILE_TYPE fileType) const
    {
        return fileType == PERMANENT_FILE ? m_Permanent : m_Temporary;
    }

    std::string m_RootPath;
    FolderTable m_Permanent;
    FolderTable m_Temporary;
    VeltaneFileSystem* m_FileSystem = nullptr;
    ResourceFileCollection* m_FileCollection = nullptr;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
