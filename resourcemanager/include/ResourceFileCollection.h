// ResourceFileCollection: the resources' files as an in-memory folder tree below the resource root.
#pragma once

#include "ResourceIdTable.h"
#include "ResourcePropertyCollection.h"
#include "VeltaneLock.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// The files of the resources as an in-memory tree of folders below the resource
// root, and the file of each resource handle. Never touches the disk.
//
// Paths are compared without regard to case (each name is looked up lower-cased),
// while every file keeps the spelling it was given, which is what disk access uses.
class ResourceFileCollection : public ResourcePropertyCollection {
public:
    struct FILE;
    struct FOLDER {
        std::string name;
        std::string path; // the root path, for the root folder only
        FOLDER* parent = nullptr;
        std::unordered_map<std::string, FILE*> files;     // by lower-cased name
        std::unordered_map<std::string, FOLDER*> folders; // by lower-cased name
        std::vector<FILE*> shadowed;                      // files whose name a later file took over
    };
    struct FILE {
        std::string name;
        std::string relativePathName;
        FOLDER* folder = nullptr;
        uint32_t handle = INVALID_PROPERTY_HANDLE;
    };

    // A folder that holds files of resources: its root-relative path ("" for the root,
    // otherwise ending in "/") and the folder, whose files HoldsFile looks up. Folders
    // stay until the collection is cleared.
    struct FolderFiles {
        std::string path;
        const FOLDER* folder;
    };

    ResourceFileCollection();
    ~ResourceFileCollection() override;
    ResourceFileCollection(const ResourceFileCollection&) = delete;
    ResourceFileCollection& operator=(const ResourceFileCollection&) = delete;

    void DeleteProperty(const uint32_t& handle) override;
    void Clear() override;

    FOLDER* SetRootFolder(const std::string& rootPath);
    FOLDER* GetRootFolder() const { return m_Root; }
    // Registers the existing file of a root-relative path for the handle.
    void AddFile(const std::string& path, const uint32_t& handle);
    // Gives the handle a new file "<handle>.<folder name>" in the folder.
    void AddUnnamedFileToFolder(const std::string& folderPath, const uint32_t& handle);
    uint32_t FindResourceFromPath(const std::string& path) const;

    const FILE* GetFile(const uint32_t& handle) const;
    bool HaveFile(const uint32_t& handle) const;
    std::string GetFileName(const uint32_t& handle) const;
    std::string GetFileRelativePathName(const uint32_t& handle) const;
    std::string GetFileAbsolutePathName(const uint32_t& handle) const;
    // Every folder of the tree, the root first.
    std::vector<FolderFiles> GetFolderFiles() const;
    // Whether the folder lists a file of the name, without regard to case.
    bool HoldsFile(const FOLDER& folder, const std::string& name) const;

    static std::vector<std::string> SplitPathName(const std::string& path);

private:
    static constexpr uint32_t MAX_FILE_ID = 0xFFFFF;

    void AddFile(const std::string& fileName, const uint32_t& handle, FOLDER* folder, std::string relativePathName);
    void AddUnamedFile(const uint32_t& handle, FOLDER* folder, const std::string& relativeFolder);
    FOLDER* AddFolder(const std::string& name, FOLDER* parent);
    FOLDER* IteratorAndCreateFolder(const std::vector<std::string>& folderNames);
    // Gives the handle the file, listed in its folder under key (its lower-cased name).
    void EnterFile(FILE* file, const uint32_t& handle, std::string key);
    void DeleteFile(FILE* file);
    void DeleteFolder(FOLDER* folder);
    static void CollectFolderFiles(const FOLDER& folder, const std::string& path, std::vector<FolderFiles>& folders);
    static FOLDER* CreateFolder();
    static FILE* CreateNewFile();
    static void ReleaseFile(FILE*& file);
    static void ReleaseFolder(FOLDER*& folder);
    static std::string LookupKey(const std::string& name);

    FOLDER* m_Root;
    ResourceIdTable<FILE> m_Files;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
