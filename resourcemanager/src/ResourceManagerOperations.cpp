// ResourceManager: loading, saving, creating, copying, finding and destroying resources and groups.
#include "ResourceManager.h"

#include "FileSystem.h"
#include "ResourceBuilder.h"
#include "ResourceCollection.h"
#include "ResourceDataManager.h"
#include "ResourceEntityPool.h"
#include "ResourceFileCheck.h"
#include "ResourceFileSystem.h"
#include "ResourceManagerLog.h"
#include "ResourceManagerNames.h"
#include "ResourceSerializeManager.h"
#include "StringHelper.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

namespace {

// Returned by the creating and finding methods in this file when nothing matches or creation
// fails, so callers test against it rather than against zero.
const uint32_t INVALID_ID = 0xFFFFFFFF;
// Group types the photo and model queries check: GetPhoto and GetModelGroupOfPhotoGroup accept
// only PHOTO_GROUP_TYPE, and FindMemberOfType accepts only MODEL_GROUP_TYPE.
const ENUM_RESOURCE_GROUP_TYPE MODEL_GROUP_TYPE = 0;
const ENUM_RESOURCE_GROUP_TYPE PHOTO_GROUP_TYPE = 1;
// Group ids whose first direct child group GetWorldEditRootGroupId and GetUnclassifedGroupId
// return.
const uint32_t WORLD_EDIT_ROOT_TYPE_GROUP = 131;
const uint32_t UNCLASSIFIED_TYPE_GROUP = 132;

// Maps the manager's temp flag to the file-type value the resource file system uses to pick a
// folder: true gives TEMP_FILE, false gives PERMANENT_FILE.
ResourceFileSystem::ENUM_FILE_TYPE FileTypeOf(bool temp)
{
    return temp ? ResourceFileSystem::TEMP_FILE : ResourceFileSystem::PERMANENT_FILE;
}

} // namespace

// ---------------------------------------------------------------------------
// Loading and saving

bool ResourceManager::LoadResource(uint32_t handle, bool async, uint8_t priority)
{
    // A handle with no resource returns false without calling the serialize manager; the entity
    // filled in by the serialize manager is not used further here.
    Resource* resource = GetResource(handle);
    ResourceEntity* entity = nullptr;
    return resource != nullptr && m_SerializeManager->LoadResource(resource, entity, async, priority);
}

// Members are listed first, with recursive passed straight to the group manager, and each is
// loaded in turn; the result of each load is ignored.
void ResourceManager::LoadResourceByGroup(uint32_t group, bool recursive, bool async, uint8_t priority)
{
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, recursive, members);
    for (uint32_t handle : members)
        LoadResource(handle, async, priority);
}

// An unknown handle is ignored.
void ResourceManager::UnloadResource(uint32_t handle)
{
    if (Resource* resource = GetResource(handle))
        m_SerializeManager->UnloadResource(resource);
}

void ResourceManager::UnloadResourceByGroup(uint32_t group, bool recursive)
{
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, recursive, members);
    for (uint32_t handle : members)
        UnloadResource(handle);
}

// A resource with no file first gets a path in its type's folder, temp or permanent by its own
// flag, and an empty file is created at that path so the serializer has a file to write to.
bool ResourceManager::DumpResource(uint32_t handle, bool async, uint8_t priority)
{
    Resource* resource = GetResource(handle);
    if (resource == nullptr)
        return false;
    if (!resource->HaveFile()) {
        // Files the manager makes are named by handle, never by resource name.
        const std::string typeName = GetResourceTypeName(resource->GetResourceType());
        resource->AddFile(GetFolderPathByResourceType(typeName, resource->IsTemp()), true);
        m_FileSystem->CreateNewFile(resource->GetFileRelativePath());
    }
    return m_SerializeManager->DumpResource(resource, async, priority);
}

// All member resources are dumped before any group is stored, and a failed dump is not reported;
// with storeGroup and recursive, every descendant group is stored before the group itself.
void ResourceManager::DumpResourceByGroup(uint32_t group, bool storeGroup, bool recursive, bool async, uint8_t priority)
{
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, recursive, members);
    for (uint32_t handle : members)
        DumpResource(handle, async, priority);
    if (!storeGroup)
        return;
    if (recursive) {
        std::vector<uint32_t> children;
        GetChildGroupOfGroup(group, true, children);
        for (uint32_t child : children)
            StoreGroup(child);
    }
    StoreGroup(group);
}

// Writes the script resource itself, synchronously at SYNCHRONOUS_PRIORITY; DestoryResource and
// RemoveGroupWithScript call this right after they edit the script.
bool ResourceManager::Save()
{
    return DumpResource(GetResourceScriptId(), false, SYNCHRONOUS_PRIORITY);
}

// A failure is only logged; callers get no result.
void ResourceManager::StoreGroup(uint32_t group)
{
    if (!m_Builder->AddGroupToScript(group))
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource Manager store group [%d] fail", static_cast<int>(group));
}

// Called by CreateResourceWithFile only for resources that are not temp, so temp resources never
// get a script entry there.
void ResourceManager::StoreResourceInfo(uint32_t handle)
{
    m_Builder->AddResourceToScript(GetResource(handle));
}

// ---------------------------------------------------------------------------
// Entities

ResourceEntity* ResourceManager::GetResourceEntity(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    return resource != nullptr ? resource->GetResourceEntity() : nullptr;
}

// Loaded means the resource holds an entity now, whether the serializer loaded it or
// SetResourceEntity handed it in.
bool ResourceManager::IsLoaded(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    return resource != nullptr && resource->HaveEntity();
}

ResourceEntity* ResourceManager::SetResourceEntity(uint32_t handle, ResourceEntity* entity)
{
    Resource* resource = GetResource(handle);
    if (resource == nullptr) {
        // The entity was handed over all the same: nothing else would free it.
        delete entity;
        return nullptr;
    }
    // The former entity is detached but not freed, and it goes back to the caller, who must then
    // free it or hand it on; null is returned if there was none.
    ResourceEntity* former = nullptr;
    if (resource->HaveEntity()) {
        former = resource->GetResourceEntity();
        resource->RemoveEntity();
    }
    resource->AddEntity(entity);
    // An entity handed in is the manager's as a loaded one is: it goes with the
    // resource's unloading, at the latest when the manager shuts down.
    m_EntityPool->LoadComplete(resource);
    return former;
}

// The reverse of SetResourceEntity: the entity is detached, the pool is told the resource is
// unloaded, and the entity goes to the caller without being freed.
ResourceEntity* ResourceManager::RemoveResourceEntity(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    if (resource == nullptr || !resource->HaveEntity())
        return nullptr;
    ResourceEntity* entity = resource->GetResourceEntity();
    resource->RemoveEntity();
    m_EntityPool->UnloadComplete(resource);
    return entity;
}

// ---------------------------------------------------------------------------
// Creation and destruction

uint32_t ResourceManager::CreateResource(const std::string& typeName, const std::string& name, bool temp)
{
    // Type names are matched in lower case, so "Mesh" and "MESH" both find a type registered as
    // "mesh".
    std::string lowerTypeName = typeName;
    StringHelper::ToLowerCase(lowerTypeName);
    // An unknown type would fall to type 0, the script's own.
    if (!IsRegisteredType(lowerTypeName)) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource Manager cannot create a resource of the unknown type [%s]",
                          typeName.c_str());
        return INVALID_ID;
    }
    // The collection hands out the handle; if it cannot be looked up again, INVALID_ID comes back
    // and no type or name is set.
    const uint32_t handle = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
    Resource* resource = GetResource(handle);
    if (resource == nullptr)
        return INVALID_ID;
    resource->AddResourceType(m_Collection->GetResourceType(lowerTypeName));
    resource->AddName(name);
    // A temp resource is marked here only by joining TEMPORARY_GROUP_ID; no file is made and
    // nothing goes into the script.
    if (temp)
        resource->AddGroup(TEMPORARY_GROUP_ID);
    return handle;
}

// Used by CreateResourceByCopyFile, which passes a destination already prefixed with m_RootFolder.
bool ResourceManager::CopyResourceFile(const std::string& from, const std::string& to)
{
    return m_FileSystem->VeltaneCopyFile(from, to, true);
}

uint32_t ResourceManager::CreateResourceWithFile(const std::string& typeName, const std::string& name, bool temp,
                                                 const std::function<bool(const std::string& relativePath)>& fill)
{
    // The order is create, give a file path, fill, then record in the script; if fill fails, the
    // new resource is destroyed again and INVALID_ID is returned.
    const uint32_t handle = CreateResource(typeName, name, temp);
    if (handle == INVALID_ID)
        return INVALID_ID;
    Resource* resource = GetResource(handle);
    const std::string folder = GetFolderPathByResourceType(GetResourceTypeName(resource->GetResourceType()), temp);
    resource->AddFile(folder, true);
#ifdef VELTANE_RUNTIME_BUILD
    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "#####path: %s/%s", m_RootFolder.c_str(),
                      resource->GetFileRelativePath().c_str());
#endif
    // fill gets the path relative to m_RootFolder, so a filler that needs an absolute path builds
    // it itself, as CreateResourceByCopyFile does.
    if (!fill(resource->GetFileRelativePath())) {
        // The resource already has a file at this point, so in non-runtime builds this also
        // deletes that file, drops the resource from the script and saves the script.
        DestoryResource(handle);
        return INVALID_ID;
    }
    if (!temp)
        StoreResourceInfo(handle);
    return handle;
}

uint32_t ResourceManager::CreateResourceByCopyFile(const std::string& sourcePath, const std::string& typeName,
                                                   const std::string& name, bool temp)
{
    // The source is checked before anything is created, so a missing source returns INVALID_ID
    // without making a resource.
    if (!m_FileSystem->IsFileExisted(sourcePath))
        return INVALID_ID;
    return CreateResourceWithFile(typeName, name, temp, [this, &sourcePath](const std::string& relativePath) {
        // The destination is the root and the relative path joined by "/": root "R" and relative
        // path "a/b" give "R/a/b".
        const std::string destination = m_RootFolder + "/" + relativePath;
        if (CopyResourceFile(sourcePath, destination))
            return true;
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "ResourceManager Copy file fail from [%s] to [%s]",
                          sourcePath.c_str(), destination.c_str());
        return false;
    });
}

uint32_t ResourceManager::CreateResourceByBytes(const std::vector<uint8_t>& bytes, const std::string& typeName,
                                                const std::string& name, bool temp)
{
    return CreateResourceWithFile(typeName, name, temp, [this, &bytes](const std::string& relativePath) {
        // Written as resource dumps write their files: whole, or not at all.
        const bool written = ReplaceResourceFile(relativePath, [&bytes](VeltaneDataStream& stream) {
            if (!stream.Open())
                return false;
            // The count Write returns is compared with the full size, so a short write fails even
            // when Close succeeds.
            const bool whole = stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
            // Close is called first in the expression, so the stream is closed even after a short
            // write.
            return stream.Close() && whole;
        });
        if (!written)
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "ResourceManager cannot write the file [%s]",
                              relativePath.c_str());
        return written;
    });
}

// Steps run in this order: the entity is unloaded; in non-runtime builds a resource with a file
// loses the file and its script entry, and the script is saved; last, the collection drops the
// handle, which the earlier steps still need. Runtime builds keep the file and the script entry.
void ResourceManager::DestoryResource(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    if (resource == nullptr)
        return;
    if (resource->HaveEntity())
        m_SerializeManager->UnloadResource(resource);
#ifndef VELTANE_RUNTIME_BUILD
    if (resource->HaveFile()) {
        m_FileSystem->DeleteExistedFile(resource->GetFileRelativePath());
        m_Builder->RemoveResourceFromScript(handle);
        // A failed save is only logged, and the resource is destroyed all the same.
        if (!Save())
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "The script on disk still lists destroyed resource [%u] until a later save succeeds",
                              handle);
    }
#endif
    m_Collection->DestoryResource(handle);
}

// Two forms: this one creates the group under the given id and reports success, and the next lets
// the group manager pick the id and returns it.
bool ResourceManager::CreateGroup(uint32_t group, ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name)
{
    return m_GroupManager->CreateGroup(group, groupType, name);
}

uint32_t ResourceManager::CreateGroup(ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name)
{
    return m_GroupManager->CreateGroup(groupType, name);
}

// Non-runtime builds take the group out of the script and save before the group manager deletes
// it; runtime builds only delete it from the group manager.
void ResourceManager::RemoveGroupWithScript(uint32_t group)
{
#ifndef VELTANE_RUNTIME_BUILD
    m_Builder->RemoveGroupFromScript(group);
    if (!Save())
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "The script on disk still lists removed group [%u] until a later save succeeds", group);
#endif
    m_GroupManager->DeleteGroup(group);
}

// Only the group itself is removed; unlike DestoryResourceByGroup, no member resource or child
// group is destroyed.
void ResourceManager::DestoryGroup(uint32_t group)
{
    RemoveGroupWithScript(group);
}

// Member resources are destroyed first, then the descendant groups, then the group itself, each
// step possibly saving the script; the member list is gathered before anything is deleted.
void ResourceManager::DestoryResourceByGroup(uint32_t group, bool recursive)
{
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, recursive, members);
    for (uint32_t handle : members)
        DestoryResource(handle);
    if (recursive) {
        std::vector<uint32_t> children;
        GetChildGroupOfGroup(group, true, children);
        for (uint32_t child : children)
            RemoveGroupWithScript(child);
    }
    RemoveGroupWithScript(group);
}

void ResourceManager::AddGroupToGroup(uint32_t parent, uint32_t child)
{
    // A failure is only logged, here and in RemoveGroupFromGroup.
    if (!m_GroupManager->AddGroupToGroup(parent, child))
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Resource Manager AddGroupToGroup fail parent group[%d] and child group [%d] ",
                          static_cast<int>(parent), static_cast<int>(child));
}

void ResourceManager::RemoveGroupFromGroup(uint32_t parent, uint32_t child)
{
    if (!m_GroupManager->RemoveGroupFromGroup(parent, child))
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Resource Manager RemoveGroupFromGroup fail parent group[%d] and child group [%d] ",
                          static_cast<int>(parent), static_cast<int>(child));
}

// ---------------------------------------------------------------------------
// Streams

VeltaneDataStream* ResourceManager::CreateResourceStream(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    // Null for an unknown handle or for a file IsReadableResourceFile rejects; otherwise a read
    // stream on the relative path, which the caller hands back through DestroyResourceStream.
    if (resource == nullptr || !IsReadableResourceFile(*resource))
        return nullptr;
    return m_FileSystem->CreateFileStream(resource->GetFileRelativePath(), OPEN_TO_READ);
}

void ResourceManager::DestroyResourceStream(VeltaneDataStream* stream)
{
    m_FileSystem->DestoryFileStream(stream);
}

VeltaneDataStream* ResourceManager::LoadDataStream(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    if (resource == nullptr || !IsReadableResourceFile(*resource))
        return nullptr;
    // Opened by absolute path as a preloaded stream, unlike CreateResourceStream; UnloadDataStream
    // releases it by the same absolute path, not by the returned pointer.
    return m_FileSystem->CreatePreloadedFileStream(resource->GetFileAbsolutePath(), OPEN_TO_READ);
}

void ResourceManager::UnloadDataStream(uint32_t handle)
{
    // Gives back the reference LoadDataStream took on the shared stream.
    if (Resource* resource = GetResource(handle))
        m_FileSystem->DestroyPreloadedFileStream(resource->GetFileAbsolutePath());
}

// ---------------------------------------------------------------------------
// Queries

Resource* ResourceManager::GetResource(uint32_t handle)
{
    // GetResource returns null when m_Collection is null; HaveResource and the type queries below
    // call m_Collection without that check.
    return m_Collection != nullptr ? m_Collection->GetResource(handle) : nullptr;
}

bool ResourceManager::HaveResource(uint32_t handle)
{
    return m_Collection->HaveResource(handle);
}

uint16_t ResourceManager::GetResourceType(uint32_t handle)
{
    Resource* resource = GetResource(handle);
    // An unknown handle gives 0xFFFF rather than 0, which CreateResource's comment names as the
    // script's own type.
    return resource != nullptr ? resource->GetResourceType() : 0xFFFF;
}

uint16_t ResourceManager::GetResourceTypeId(const std::string& typeName)
{
    // The name is not lower-cased here, unlike in CreateResource, so it must match the registered
    // spelling.
    return m_Collection->GetResourceType(typeName);
}

std::string ResourceManager::GetResourceTypeName(uint16_t typeId)
{
    return m_Collection->GetResourceTypeName(typeId);
}

void ResourceManager::GetAllResourceType(std::vector<std::string>& typeNames)
{
    m_Collection->GetAllResourceType(typeNames);
}

std::string ResourceManager::GetFolderPathByResourceType(const std::string& typeName, bool temp)
{
    return m_ResourceFileSystem->GetFolderPathByResourceType(typeName, FileTypeOf(temp));
}

uint32_t ResourceManager::GetResourceByFilePath(const std::string& relativePath)
{
    return m_DataManager->GetResourceByFilePath(relativePath);
}

uint32_t ResourceManager::GetResourceByEntity(ResourceEntity* entity)
{
    return m_DataManager->GetResourceByEntity(entity);
}

Resource* ResourceManager::GetResourcePtrByEntity(ResourceEntity* entity)
{
    // Both lookups combined; when the handle found has no resource, the result is null.
    return GetResource(GetResourceByEntity(entity));
}

std::vector<uint32_t> ResourceManager::GetResourceByName(const std::string& name)
{
    // Names need not be unique, so every matching handle comes back; the vector is empty when none
    // match.
    std::vector<uint32_t> handles;
    m_DataManager->GetResourceByName(name, handles);
    return handles;
}

void ResourceManager::GetResourcesOfGroup(uint32_t group, bool recursive, std::vector<uint32_t>& resources)
{
    m_GroupManager->GetGroupMember(group, recursive, resources);
}

void ResourceManager::GetChildGroupOfGroup(uint32_t group, bool recursive, std::vector<uint32_t>& groups)
{
    m_GroupManager->GetGroupChildGroup(group, recursive, groups);
}

std::string ResourceManager::GetGroupName(uint32_t group)
{
    return m_GroupManager->GetGroupName(group);
}

ENUM_RESOURCE_GROUP_TYPE ResourceManager::GetGroupType(uint32_t group)
{
    return m_GroupManager->GetGroupType(group);
}

std::vector<uint32_t> ResourceManager::GetGroupByName(const std::string& name)
{
    std::vector<uint32_t> groups;
    m_GroupManager->GetGroupByName(name, groups);
    return groups;
}

std::vector<uint32_t> ResourceManager::GetGroupByType(ENUM_RESOURCE_GROUP_TYPE groupType)
{
    std::vector<uint32_t> groups;
    m_GroupManager->GetGroupByType(groupType, groups);
    return groups;
}

uint32_t ResourceManager::FirstOf(const std::vector<uint32_t>& ids) const
{
    // These queries take whichever id the group manager lists first, or INVALID_ID when the list
    // is empty.
    return ids.empty() ? INVALID_ID : ids.front();
}

uint32_t ResourceManager::GetWorldEditRootGroupId()
{
    std::vector<uint32_t> children;
    // Only direct children are listed (recursive is false), here and in GetUnclassifedGroupId.
    GetChildGroupOfGroup(WORLD_EDIT_ROOT_TYPE_GROUP, false, children);
    return FirstOf(children);
}

uint32_t ResourceManager::GetUnclassifedGroupId()
{
    std::vector<uint32_t> children;
    GetChildGroupOfGroup(UNCLASSIFIED_TYPE_GROUP, false, children);
    return FirstOf(children);
}

uint32_t ResourceManager::GetPhoto(uint32_t group)
{
    // A group of any other type returns INVALID_ID without listing members; a photo group with
    // direct members {7, 9} gives 7.
    if (GetGroupType(group) != PHOTO_GROUP_TYPE)
        return INVALID_ID;
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, false, members);
    return FirstOf(members);
}

uint32_t ResourceManager::GetModelGroupOfPhotoGroup(uint32_t group)
{
    if (GetGroupType(group) != PHOTO_GROUP_TYPE)
        return INVALID_ID;
    std::vector<uint32_t> children;
    // Only direct child groups of the photo group are listed, and the first is returned.
    GetChildGroupOfGroup(group, false, children);
    return FirstOf(children);
}

uint32_t ResourceManager::FindMemberOfType(uint32_t group, const std::string& typeName)
{
    // The first direct member whose type name equals typeName wins; a group that is not a model
    // group, or one with no such member, gives INVALID_ID.
    if (GetGroupType(group) != MODEL_GROUP_TYPE)
        return INVALID_ID;
    std::vector<uint32_t> members;
    GetResourcesOfGroup(group, false, members);
    for (uint32_t handle : members) {
        // The type name is compared exactly as the collection returns it, with no case folding.
        if (GetResourceTypeName(GetResourceType(handle)) == typeName)
            return handle;
    }
    return INVALID_ID;
}

uint32_t ResourceManager::GetMeshFromModelGroup(uint32_t group)
{
    // The mesh, skeleton and material getters differ only in the type name they pass to
    // FindMemberOfType.
    return FindMemberOfType(group, MESH_TYPE);
}

uint32_t ResourceManager::GetSkeletonFromModelGroup(uint32_t group)
{
    return FindMemberOfType(group, SKELETON_TYPE);
}

uint32_t ResourceManager::GetMaterialFromModelGroup(uint32_t group)
{
    return FindMemberOfType(group, MATERIAL_TYPE);
}

} // namespace ns_zarn
