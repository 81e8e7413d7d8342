// ResourceManager: the one object through which hosts use the resource system.
#pragma once

#include "ResourceGroupManager.h"
#include "Singleton.h"
#include "VeltaneLock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

class Resource;
class ResourceCollection;
class ResourceDataManager;
class ResourceEntity;
class ResourceEntityPool;
class FileSystem;
class ResourceFileSystem;
class ResourcePlugin;
class ResourceScriptSerializer;
class ResourceSerializer;
class VeltaneDataStream;
class VeltaneFileSystem;
class VeltaneResourceBuilder;
class VeltaneWorkQueue;
struct ResourceSerializeManager;

// What the last Initilize did with a resource script it could not read.
struct ResourceScriptRecovery {
    // The script was there and could not be read (not JSON, not an object, refused
    // by the game's file gate or by its size).
    bool unreadable = false;
    // Why it was refused before it was read: by the game's file gate
    // (FileGate::Describe: a link out of the game's folders, no regular file, ...) or
    // past the bound of a JSON document (FileSizeRefusal); empty when it was read. A
    // refused script is neither set aside nor saved over.
    std::string refusal;
    // Where it was set aside; empty when it was refused or could not be moved, and
    // then it is never saved over.
    std::string setAsidePath;
    // The backup the resources were rebuilt from; empty when the manager started
    // without any.
    std::string restoredFrom;
};

// The one object through which hosts use the resource system. The host creates
// it, hands it plug-ins, initialises it on a resource root whose
// "ResourceScript.script" declares types, resources, groups and folders, and
// deletes it at the end.
class ResourceManager : public Singleton<ResourceManager> {
public:
    static const std::string MESH_TYPE;
    static const std::string SKELETON_TYPE;
    static const std::string MATERIAL_TYPE;
    static constexpr uint32_t TEMPORARY_GROUP_ID = 1;

    ResourceManager();
    explicit ResourceManager(VeltaneWorkQueue* queue);
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Start-up and shut-down.
    void SetThreadQueue(VeltaneWorkQueue* queue) { m_WorkQueue = queue; }
    void Initilize(const std::string& rootFolder);
    void Uninitilize(bool unloadAll);
    bool IsInitilized() const { return m_Initialized; }
    std::string GetRootFolder() const { return m_RootFolder; }
    VeltaneFileSystem* GetFileSystem() const;
    // Writes the file below the root through write's stream, as a new file that takes
    // the file's place only once written whole (FileSystem::ReplaceFileThroughStream):
    // whatever fails, the file keeps its old content. Every resource file is written so.
    bool ReplaceResourceFile(const std::string& relativePath, const std::function<bool(VeltaneDataStream&)>& write);
    ResourceDataManager* GetResourceDataManager() const { return m_DataManager.get(); }
    ResourceSerializeManager* GetResourceSerializeManager() const { return m_SerializeManager.get(); }
    ResourceCollection* GetResourceCollection() const { return m_Collection.get(); }
    ResourceGroupManager* GetResourceGroupManager() const { return m_GroupManager; }
    ResourceFileSystem* GetResourceFileSystem() const { return m_ResourceFileSystem.get(); }
    uint32_t GetResourceScriptId() const { return 0; }
    uint32_t InvalidResourceId() const { return 0xFFFFFFFF; }
    uint32_t InvalidGroupId() const { return 0xFFFFFFFF; }
    void AddResourceSerializer(ResourceSerializer* serializer);
    void RemoveResourceSerializer(ResourceSerializer* serializer);
    void LoadPlugin(ResourcePlugin* plugin);
    void UnloadPlugin(ResourcePlugin* plugin);
    // Copies "ResourceScript.backup" (or the given file, relative to the root) over
    // the script and rebuilds from it; true when the copy succeeded.
    bool RestoreSetting();
    bool RestoreSetting(const std::string& path);
    // A script that is read and does not parse is set aside (ResourceScript.script.corrupt,
    // then .corrupt.1, ...) and the resources are rebuilt from a backup that reads, or
    // start empty; one the game's file gate refuses, or one past the bound of a JSON
    // document, stays as it is and the resources start empty. This tells the host what
    // happened, so that it can tell its user.
    const ResourceScriptRecovery& GetScriptRecovery() const { return m_ScriptRecovery; }
    static std::vector<std::string> SplitPathName(const std::string& path);

    // Loading and saving.
    bool LoadResource(uint32_t handle, bool async, uint8_t priority);
    void LoadResourceByGroup(uint32_t group, bool recursive, bool async, uint8_t priority);
    void UnloadResource(uint32_t handle);
    void UnloadResourceByGroup(uint32_t group, bool recursive);
    bool DumpResource(uint32_t handle, bool async, uint8_t priority);
    void DumpResourceByGroup(uint32_t group, bool storeGroup, bool recursive, bool async, uint8_t priority);
    // Saves the resource manager script; false when it could not be written (the
    // script on disk then keeps its previous content).
    [[nodiscard]] bool Save();
    void StoreGroup(uint32_t group);

    // Entities.
    ResourceEntity* GetResourceEntity(uint32_t handle);
    bool IsLoaded(uint32_t handle);
    // Takes the entity over (freed with the resource's unloading, or at once when no
    // resource has the handle) and returns the former one, which is the caller's.
    ResourceEntity* SetResourceEntity(uint32_t handle, ResourceEntity* entity);
    // Hands the entity back to the caller, who frees it.
    ResourceEntity* RemoveResourceEntity(uint32_t handle);

    // Creation and destruction.
    uint32_t CreateResource(const std::string& typeName, const std::string& name, bool temp);
    uint32_t CreateResourceByCopyFile(const std::string& sourcePath, const std::string& typeName,
                                      const std::string& name, bool temp);
    // A new resource of the type whose file (named by its handle) holds the bytes,
    // written once where it belongs; the invalid id when it cannot be made or written.
    uint32_t CreateResourceByBytes(const std::vector<uint8_t>& bytes, const std::string& typeName,
                                   const std::string& name, bool temp);
    void DestoryResource(uint32_t handle);
    bool CreateGroup(uint32_t group, ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name);
    uint32_t CreateGroup(ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name);
    void DestoryGroup(uint32_t group);
    void DestoryResourceByGroup(uint32_t group, bool recursive);
    void AddGroupToGroup(uint32_t parent, uint32_t child);
    void RemoveGroupFromGroup(uint32_t parent, uint32_t child);

    // Streams on resource files.
    VeltaneDataStream* CreateResourceStream(uint32_t handle);
    void DestroyResourceStream(VeltaneDataStream* stream);
    VeltaneDataStream* LoadDataStream(uint32_t handle);
    void UnloadDataStream(uint32_t handle);

    // Queries.
    Resource* GetResource(uint32_t handle);
    bool HaveResource(uint32_t handle);
    uint16_t GetResourceType(uint32_t handle);
    uint16_t GetResourceTypeId(const std::string& typeName);
    std::string GetResourceTypeName(uint16_t typeId);
    void GetAllResourceType(std::vector<std::string>& typeNames);
    std::string GetFolderPathByResourceType(const std::string& typeName, bool temp);
    uint32_t GetResourceByFilePath(const std::string& relativePath);
    uint32_t GetResourceByEntity(ResourceEntity* entity);
    Resource* GetResourcePtrByEntity(ResourceEntity* entity);
    std::vector<uint32_t> GetResourceByName(const std::string& name);
    void GetResourcesOfGroup(uint32_t group, bool recursive, std::vector<uint32_t>& resources);
    void GetChildGroupOfGroup(uint32_t group, bool recursive, std::vector<uint32_t>& groups);
    std::string GetGroupName(uint32_t group);
    ENUM_RESOURCE_GROUP_TYPE GetGroupType(uint32_t group);
    std::vector<uint32_t> GetGroupByName(const std::string& name);
    std::vector<uint32_t> GetGroupByType(ENUM_RESOURCE_GROUP_TYPE groupType);
    uint32_t GetWorldEditRootGroupId();
    uint32_t GetUnclassifedGroupId();
    uint32_t GetPhoto(uint32_t group);
    uint32_t GetModelGroupOfPhotoGroup(uint32_t group);
    uint32_t GetMeshFromModelGroup(uint32_t group);
    uint32_t GetSkeletonFromModelGroup(uint32_t group);
    uint32_t GetMaterialFromModelGroup(uint32_t group);

private:
    void BuildResource();
    // Removes what writes killed before the end left beside the script and the files of
    // the resources (their temporary files), each folder listed once; a write that
    // still runs (another program's on the same root) keeps its own.
    void RemoveStaleWrites();
    bool LoadScript();
    void RecoverUnreadableScript();
    bool RestoreScriptFromBackup(const std::string& script);
    void StartWithEmptyScript();
    void InitilizeBuilderEnvironment();
    void UninitilizeBuilderEnvironment();
    void InitilizeResourceBuilder();
    void UninitilizeResourceBuilder();
    void BindListeners();
    void UnbindListeners();
    void InstallPlugins();
    void InitilizePlugins();
    void UninitilizePlugins();
    void UninstallPlugins();
    std::string ResolveRootFolder(const std::string& requestedRoot) const;
    std::string AbsolutePath(const std::string& path) const;
    void StoreResourceInfo(uint32_t handle);
    bool CopyResourceFile(const std::string& from, const std::string& to);
    // A new resource with a file named by its handle, which fill writes (given its
    // path below the root); the resource goes again when fill fails.
    uint32_t CreateResourceWithFile(const std::string& typeName, const std::string& name, bool temp,
                                    const std::function<bool(const std::string& relativePath)>& fill);
    bool IsRegisteredType(const std::string& typeName);
    void RemoveGroupWithScript(uint32_t group);
    uint32_t FirstOf(const std::vector<uint32_t>& ids) const;
    uint32_t FindMemberOfType(uint32_t group, const std::string& typeName);

    // Borrowed: the plug-ins belong to the host that loads them.
    std::unordered_set<ResourcePlugin*> m_Plugins;
    std::unique_ptr<ResourceDataManager> m_DataManager;
    std::unique_ptr<ResourceCollection> m_Collection;
    std::unique_ptr<ResourceSerializeManager> m_SerializeManager;
    // Borrowed: the builder is a resource of m_Collection, the group manager a
    // table of m_DataManager.
    VeltaneResourceBuilder* m_Builder = nullptr;
    ResourceGroupManager* m_GroupManager = nullptr;
    std::string m_RootFolder;
    std::string m_RequestedRoot;
    std::unique_ptr<FileSystem> m_FileSystem;
    std::unique_ptr<ResourceFileSystem> m_ResourceFileSystem;
    std::unique_ptr<ResourceScriptSerializer> m_ScriptSerializer;
    VeltaneRWLock m_PluginLock;
    std::unique_ptr<ResourceEntityPool> m_EntityPool;
    // Borrowed: the host's work queue, when loads and saves may be queued.
    VeltaneWorkQueue* m_WorkQueue = nullptr;
    bool m_Initialized = false;
    ResourceScriptRecovery m_ScriptRecovery;
};

} // namespace ns_zarn
