// ResourceManager: start-up on a resource root, the plug-ins, the serializers and shut-down.
#include "ResourceManager.h"

#include "FileCopy.h"
#include "FileSystem.h"
#include "ProcessPaths.h"
#include "ResourceBuilder.h"
#include "ResourceCollection.h"
#include "ResourceDataManager.h"
#include "ResourceEntityPool.h"
#include "ResourceFileCollection.h"
#include "ResourceFileSystem.h"
#include "ResourceManagerLog.h"
#include "ResourceManagerNames.h"
#include "ResourcePath.h"
#include "ResourcePlugin.h"
#include "ResourceScript.h"
#include "ResourceSerializeManager.h"
#include "StringHelper.h"

#include <algorithm>

namespace ns_zarn {

const std::string ResourceManager::MESH_TYPE = "mesh";
const std::string ResourceManager::SKELETON_TYPE = "skeleton";
const std::string ResourceManager::MATERIAL_TYPE = "material";

ResourceManager::ResourceManager() = default;

ResourceManager::ResourceManager(VeltaneWorkQueue* queue) : m_WorkQueue(queue) {}

ResourceManager::~ResourceManager()
{
    // Everything, including the entity pool's contents, is unloaded. Clearing m_Plugins afterwards
    // only drops the pointers to the plugins.
    Uninitilize(true);
    m_Plugins.clear();
}

VeltaneFileSystem* ResourceManager::GetFileSystem() const
{
    return m_FileSystem.get();
}

bool ResourceManager::ReplaceResourceFile(const std::string& relativePath,
                                          const std::function<bool(VeltaneDataStream&)>& write)
{
    // This is false before Initilize or after Uninitilize, when no file system exists.
    return m_FileSystem != nullptr && m_FileSystem->ReplaceFileThroughStream(relativePath, write);
}

std::vector<std::string> ResourceManager::SplitPathName(const std::string& path)
{
    return ResourcePath::SplitPathName(path);
}

std::string ResourceManager::ResolveRootFolder(const std::string& requestedRoot) const
{
#ifdef VELTANE_RUNTIME_BUILD
    std::string executableFolder = ExecutableFolder();
    // If the executable's folder cannot be found, the current directory stands in for it. The
    // requested root is then joined to that folder and normalized.
    if (executableFolder.empty())
        executableFolder = ".";
    std::string folder;
    VeltaneFileSystem::NormalizeFilePath(executableFolder.c_str(), folder);
    std::string root;
    VeltaneFileSystem::NormalizeFilePath((folder + "/" + requestedRoot).c_str(), root);
    // Paths are UTF-8 on this platform: the code page conversion is the identity.
    VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER, "Resource root [%s] beside the program in [%s]", root.c_str(),
                     executableFolder.c_str());
    return root;
#else
    VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER, "Resource root [%s]", requestedRoot.c_str());
    // Outside the runtime build, the requested root is used exactly as given.
    return requestedRoot;
#endif
}

std::string ResourceManager::AbsolutePath(const std::string& path) const
{
    // Only a leading slash or backslash counts as absolute. Anything else is joined to the root,
    // so "a.txt" becomes root + "/a.txt".
    if (!path.empty() && (path[0] == '/' || path[0] == '\\'))
        return path;
    return m_RootFolder + "/" + path;
}

void ResourceManager::Initilize(const std::string& rootFolder)
{
    // Re-rooting a running manager starts it afresh.
    Uninitilize(true);
    // The requested root is kept apart from the resolved one, so RestoreSetting can run Initilize
    // again with the path as first given.
    m_RequestedRoot = rootFolder;
    m_RootFolder = ResolveRootFolder(rootFolder);

    m_DataManager = std::make_unique<ResourceDataManager>();
    m_ScriptSerializer = std::make_unique<ResourceScriptSerializer>();
    // The group manager belongs to the data manager and is only borrowed here.
    m_GroupManager = m_DataManager->GetResourceGroupManager();
    m_SerializeManager = std::make_unique<ResourceManualSerializeManager>(m_WorkQueue);
    m_Collection = std::make_unique<VeltaneResourceCollection>(m_DataManager.get());
    m_FileSystem = std::make_unique<FileSystem>(m_RootFolder, false, VeltaneFileSystem::UTF8_CODE);
    m_ResourceFileSystem = std::make_unique<ResourceFileSystem>();
    // The pool outlives a restart: entities it keeps (MarkBase) stay loaded.
    if (m_EntityPool == nullptr)
        m_EntityPool = std::make_unique<ResourceEntityPool>();

    m_ResourceFileSystem->Initilize(m_RootFolder, m_FileSystem.get());
    m_DataManager->SetRootFolder(m_RootFolder);
    m_ResourceFileSystem->SetResourceCollection(m_DataManager->GetResourceFileCollection());

    // Start-up order matters. The builder and its script serializer must exist before
    // BuildResource loads the script. Stale writes are removed only once the script has listed the
    // resource files. Plugins are installed before they are initialized, and listeners are bound
    // last.
    InitilizeBuilderEnvironment();
    BuildResource();
    RemoveStaleWrites();
    InstallPlugins();
    InitilizePlugins();
    BindListeners();
    // The flag is set only once every step has run; until then, Uninitilize returns at once.
    m_Initialized = true;
}

void ResourceManager::InitilizeBuilderEnvironment()
{
    // The builder lives at a fixed handle. Its script type is registered as type 0, and the script
    // serializer is added last.
    Resource* builder = m_Collection->CreateResource(ResourceCollection::RESOURCE_MANAGER_BUILDER_HANDLE,
                                                     ResourceCollection::RESOURCE_CLASS_BUILDER);
    m_Builder = dynamic_cast<VeltaneResourceBuilder*>(builder);
    m_Collection->AddResourceType(ResourceScriptEntity::RESOURCE_TYPE_NAME, 0);
    m_Builder->AddResourceType(0);
    AddResourceSerializer(m_ScriptSerializer.get());
}

void ResourceManager::BuildResource()
{
    // Recovery state is reset on every build, so it reflects only this load.
    m_ScriptRecovery = ResourceScriptRecovery();
    if (!LoadScript()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource Manager initialize fail when build resource");
        // A failed load is logged and recovery is tried, but the builder is still built
        // afterwards.
        RecoverUnreadableScript();
    }
    InitilizeResourceBuilder();
}

void ResourceManager::RemoveStaleWrites()
{
    const ResourceFileCollection& files = *m_DataManager->GetResourceFileCollection();
    const std::vector<ResourceFileCollection::FolderFiles> folders = files.GetFolderFiles();
    // The root (the first folder) also holds the script and its backup, which are no
    // files of resources.
    std::vector<std::string> rootFiles = {RESOURCE_SCRIPT_FILE, RESOURCE_SCRIPT_BACKUP_FILE};
    for (std::string& name : rootFiles)
        StringHelper::ToLowerCase(name);
    for (const ResourceFileCollection::FolderFiles& folder : folders)
        m_FileSystem->RemoveStaleCopiesIn(folder.path, [&](const std::string& name) {
            // Comparing addresses limits the script-name exception to the first folder. Names are
            // lower-cased, so the match ignores case.
            if (&folder == &folders.front()) {
                std::string key = name;
                StringHelper::ToLowerCase(key);
                if (std::find(rootFiles.begin(), rootFiles.end(), key) != rootFiles.end())
                    return true;
            }
            return files.HoldsFile(*folder.folder, name);
        });
}

bool ResourceManager::LoadScript()
{
    ResourceEntity* entity = nullptr;
    // The script loads synchronously; the entity it returns is not used.
    return m_SerializeManager->LoadResource(m_Builder, entity, false, SYNCHRONOUS_PRIORITY);
}

void ResourceManager::InitilizeResourceBuilder()
{
    m_Builder->BuildResource();
}

void ResourceManager::BindListeners()
{
    m_SerializeManager->AddAllSerializerListener(m_EntityPool.get());
    // The builder listens to every serializer except type 0, which is its own script serializer.
    m_SerializeManager->AddAllSerializerListener(m_Builder);
    m_SerializeManager->RemoveSerializerListener(0, m_Builder);
}

void ResourceManager::UnbindListeners()
{
    m_SerializeManager->RemoveAllSerializerListener(m_EntityPool.get());
    m_SerializeManager->RemoveAllSerializerListener(m_Builder);
}

void ResourceManager::InstallPlugins()
{
    for (ResourcePlugin* plugin : m_Plugins)
        plugin->Install();
}

void ResourceManager::InitilizePlugins()
{
    for (ResourcePlugin* plugin : m_Plugins)
        plugin->Initialise();
}

void ResourceManager::UninitilizePlugins()
{
    for (ResourcePlugin* plugin : m_Plugins)
        plugin->Shutdown();
}

void ResourceManager::UninstallPlugins()
{
    for (ResourcePlugin* plugin : m_Plugins)
        plugin->Uninstall();
}

void ResourceManager::Uninitilize(bool unloadAll)
{
    if (!m_Initialized)
        return;
    UnbindListeners();
    // unloadAll drops every entity. Otherwise, MarkBase keeps the current entities for the next
    // start.
    if (unloadAll)
        m_EntityPool->UnloadAll();
    else
        m_EntityPool->MarkBase();
    // Shut-down reverses start-up: plugins shut down and then uninstall, and the builder is
    // unloaded before its environment is removed.
    UninitilizePlugins();
    UninstallPlugins();
    UninitilizeResourceBuilder();
    UninitilizeBuilderEnvironment();

    // Each part goes before what it borrows: the resource file system uses the file
    // system, and the collection and the group manager live on the data manager.
    m_ResourceFileSystem.reset();
    m_FileSystem.reset();
    m_SerializeManager.reset();
    m_Collection.reset();
    m_ScriptSerializer.reset();
    // Only the borrowed pointer is cleared; the group manager itself goes with the data manager on
    // the next line.
    m_GroupManager = nullptr;
    m_DataManager.reset();
    m_Initialized = false;
}

void ResourceManager::UninitilizeResourceBuilder()
{
    m_SerializeManager->UnloadResource(m_Builder);
}

void ResourceManager::UninitilizeBuilderEnvironment()
{
    RemoveResourceSerializer(m_ScriptSerializer.get());
    // The builder's type is removed from the collection before the builder forgets it; after that,
    // GetResourceType would no longer give it.
    m_Collection->RemoveResourceType(m_Builder->GetResourceType());
    m_Builder->RemoveResourceType();
    m_Collection->DestoryResource(ResourceCollection::RESOURCE_MANAGER_BUILDER_HANDLE);
    m_Builder = nullptr;
}

bool ResourceManager::IsRegisteredType(const std::string& typeName)
{
    // A name counts as registered only if mapping it to a type id and back gives the same name.
    return m_Collection->GetResourceTypeName(m_Collection->GetResourceType(typeName)) == typeName;
}

void ResourceManager::AddResourceSerializer(ResourceSerializer* serializer)
{
    // Work queue handlers are added only when a queue was passed to the constructor.
    if (m_WorkQueue != nullptr) {
        m_WorkQueue->AddRequestHandler(serializer);
        m_WorkQueue->AddResponseHandler(serializer);
    }
    for (const std::string& typeName : serializer->GetSerializerTypeName()) {
        // An unknown name would map to type 0 and replace the script's serializer.
        if (!IsRegisteredType(typeName)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Resource Manager skips the serializer of the unregistered resource type [%s]",
                              typeName.c_str());
            continue;
        }
        m_SerializeManager->InsertSerializer(m_Collection->GetResourceType(typeName), serializer);
    }
}

void ResourceManager::RemoveResourceSerializer(ResourceSerializer* serializer)
{
    if (m_WorkQueue != nullptr) {
        m_WorkQueue->RemoveRequestHandler(serializer);
        m_WorkQueue->RemoveResponseHandler(serializer);
    }
    for (const std::string& typeName : serializer->GetSerializerTypeName()) {
        if (!IsRegisteredType(typeName))
            continue;
        const uint32_t typeId = m_Collection->GetResourceType(typeName);
        // Only the serializer's own entry goes: another may serve the type now.
        if (m_SerializeManager->GetSerializer(typeId) == serializer)
            m_SerializeManager->RemoveSerializer(typeId);
    }
}

void ResourceManager::LoadPlugin(ResourcePlugin* plugin)
{
    VeltaneWriteGuard guard(m_PluginLock);
    // A plugin added after Initilize is not installed or initialized until the next Initilize.
    m_Plugins.insert(plugin);
}

void ResourceManager::UnloadPlugin(ResourcePlugin* plugin)
{
    VeltaneWriteGuard guard(m_PluginLock);
    // Removal does not call Shutdown or Uninstall; a running plugin stays active until the next
    // Uninitilize.
    m_Plugins.erase(plugin);
}

bool ResourceManager::RestoreSetting()
{
    // "ResourceScript.backup" in both builds; the runtime build's own saves go to
    // ".gbackup", which is not the default source.
    return RestoreSetting(RESOURCE_SCRIPT_RESTORE_FILE);
}

bool ResourceManager::RestoreSetting(const std::string& path)
{
    // The chosen file is copied over the script. Relative names resolve against the current root.
    const bool copied = CopyFileContents(AbsolutePath(path), AbsolutePath(RESOURCE_SCRIPT_FILE));
    if (m_Initialized) {
        // A copy is taken so that Initilize does not receive a reference to the member it assigns.
        // The manager restarts even when the copy fails, and the copy's result is what gets
        // returned.
        const std::string requestedRoot = m_RequestedRoot;
        Uninitilize(true);
        Initilize(requestedRoot);
    }
    return copied;
}

} // namespace ns_zarn
