// VeltaneResourceCollection: creating, finding and destroying resources, and the resource types.
#include "ResourceCollection.h"

#include "ResourceBuilder.h"
#include "ResourceDataManager.h"
#include "ResourceGroupManager.h"
#include "ResourceManagerLog.h"
#include "VeltaneResource.h"

namespace ns_zarn {

// Every reserved handle is entered in the table up front with no resource. A reserved resource is
// therefore put in with Replace, never inserted, and m_ReserveIds, not the table, tells which
// reserved handles are free.
VeltaneResourceCollection::VeltaneResourceCollection(ResourceDataManager* dataManager) : m_DataManager(dataManager)
{
    for (uint32_t handle = 0; handle < RESERVE_RESOURCE_RANGE; ++handle)
        m_Handles.InsertAt(handle, nullptr);
}

VeltaneResourceCollection::~VeltaneResourceCollection()
{
    // The bitmap is emptied, and Clear deletes every resource still held in m_Resources.
    m_ReserveIds.Reset();
    Clear();
}

// Returns nullptr for a class it cannot make, and both CreateResource overloads give up on that.
Resource* VeltaneResourceCollection::CreateResourcePtr(ENUM_RESOURCE_CLASS resourceClass)
{
    switch (resourceClass) {
    case RESOURCE_CLASS_RESOURCE:
        return new VeltaneResource(m_DataManager);
    case RESOURCE_CLASS_BUILDER:
        return new VeltaneResourceBuilder();
    default:
        return nullptr;
    }
}

void VeltaneResourceCollection::DeleteResourcePtr(Resource* resource)
{
    delete resource;
}

uint32_t VeltaneResourceCollection::CreateResource(ENUM_RESOURCE_CLASS resourceClass)
{
    Resource* resource = CreateResourcePtr(resourceClass);
    if (resource == nullptr)
        return INVALID_RESOURCE_HANDLE;
    uint32_t handle = INVALID_RESOURCE_HANDLE;
    {
        VeltaneWriteGuard guard(m_HandleLock);
        // Only RESOURCE_CLASS_RESOURCE gets a handle from Alloc. Any other class takes the first
        // free reserved handle; when all are filled, handle stays INVALID_RESOURCE_HANDLE and the
        // new resource is deleted once the lock is released.
        if (resourceClass != RESOURCE_CLASS_RESOURCE) {
            const int32_t reserved = PopUnfillReserveId();
            if (reserved >= 0) {
                handle = static_cast<uint32_t>(reserved);
                m_Handles.Replace(handle, resource);
            }
        } else {
            handle = m_Handles.Alloc(resource);
        }
        // m_Resources and the resource's own id are set only when a handle was found, so a failed
        // create leaves no trace.
        if (handle != INVALID_RESOURCE_HANDLE) {
            m_Resources.insert(resource);
            resource->SetId(handle);
        }
    }
    if (handle == INVALID_RESOURCE_HANDLE)
        DeleteResourcePtr(resource);
    return handle;
}

Resource* VeltaneResourceCollection::CreateResource(uint32_t handle, ENUM_RESOURCE_CLASS resourceClass)
{
    VeltaneWriteGuard guard(m_HandleLock);
    // Handles come from the script too: one that is out of range or already holds
    // a resource is refused instead of overwriting the table.
    if (handle >= m_Handles.CAPACITY || m_Handles.Get(handle) != nullptr) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Create resource fail: handle [%u] is out of range or in use",
                          handle);
        return nullptr;
    }
    Resource* resource = CreateResourcePtr(resourceClass);
    if (resource == nullptr)
        return nullptr;
    // A reserved handle is marked filled, so PopUnfillReserveId does not hand it out while it is
    // taken.
    if (handle < RESERVE_RESOURCE_RANGE) {
        m_Handles.Replace(handle, resource);
        SetReserveIdFilled(handle);
    } else if (!m_Handles.InsertAt(handle, resource)) {
        DeleteResourcePtr(resource);
        return nullptr;
    }
    m_Resources.insert(resource);
    resource->SetId(handle);
    return resource;
}

// A reserved handle keeps its table entry, loses only its resource, and its id goes back to the
// bitmap; any other handle is released from the table. The resource is deleted after the lock is
// dropped.
void VeltaneResourceCollection::DestoryResource(uint32_t handle)
{
    Resource* resource = nullptr;
    {
        VeltaneWriteGuard guard(m_HandleLock);
        if (handle < RESERVE_RESOURCE_RANGE) {
            resource = m_Handles.Replace(handle, nullptr);
            SetReserveIdUnfilled(handle);
        } else {
            resource = m_Handles.Release(handle);
        }
        if (resource == nullptr)
            return;
        m_Resources.erase(resource);
    }
    DeleteResourcePtr(resource);
}

// May give nullptr, for example for a reserved handle that holds no resource.
Resource* VeltaneResourceCollection::GetResource(const uint32_t& handle)
{
    VeltaneReadGuard guard(m_HandleLock);
    return m_Handles.Get(handle);
}

bool VeltaneResourceCollection::HaveResource(const uint32_t& handle)
{
    VeltaneReadGuard guard(m_HandleLock);
    return m_Handles.IsUsed(handle);
}

// Only a handle already in use is changed. The former resource leaves m_Resources, so Clear will
// not delete it; the caller gets it back. Passing nullptr empties the slot.
Resource* VeltaneResourceCollection::SetResource(const uint32_t& handle, Resource* resource)
{
    VeltaneWriteGuard guard(m_HandleLock);
    if (!m_Handles.IsUsed(handle))
        return nullptr;
    Resource* former = m_Handles.Replace(handle, resource);
    m_Resources.erase(former);
    if (resource != nullptr)
        m_Resources.insert(resource);
    return former;
}

// Counts m_Resources, not table entries, so empty reserved slots are not counted.
uint32_t VeltaneResourceCollection::Size()
{
    VeltaneReadGuard guard(m_HandleLock);
    return static_cast<uint32_t>(m_Resources.size());
}

void VeltaneResourceCollection::Clear()
{
    std::unordered_set<Resource*> resources;
    {
        VeltaneWriteGuard guard(m_HandleLock);
        m_Handles.Clear();
        // The set is swapped out under the lock, so the collection is already empty before any
        // resource is deleted.
        resources.swap(m_Resources);
    }
    // Deleted outside the lock, as DestoryResource does.
    for (Resource* resource : resources)
        DeleteResourcePtr(resource);
}

void VeltaneResourceCollection::AddResourceType(const std::string& typeName, uint16_t typeId)
{
    {
        VeltaneWriteGuard guard(m_TypeLock);
        // Type ids come from the script: the type group must fall in the reserved
        // group range, and a name or id already registered is not taken over.
        if (typeId >= ResourceGroupManager::RESERVE_GROUP_RANGE) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Add resource type [%s] fail: type id [%u] is out of range",
                              typeName.c_str(), static_cast<unsigned>(typeId));
            return;
        }
        if (m_TypeNames.count(typeId) != 0 || m_TypeIds.count(typeName) != 0) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Add resource type [%s] fail: the name or the type id [%u] is already registered",
                              typeName.c_str(), static_cast<unsigned>(typeId));
            return;
        }
        // Both maps are kept in step: each registered name has exactly one id, and each id has one
        // name.
        m_TypeNames[typeId] = typeName;
        m_TypeIds[typeName] = typeId;
    }
    // The type group is created only after m_TypeLock is released.
    m_DataManager->GetResourceGroupManager()->CreateGroup(typeId, ResourceGroupManager::TYPE_GROUP_TYPE, typeName);
}

// Removes both directions of the mapping; an unknown id is ignored.
void VeltaneResourceCollection::RemoveResourceType(uint16_t typeId)
{
    VeltaneWriteGuard guard(m_TypeLock);
    auto entry = m_TypeNames.find(typeId);
    if (entry == m_TypeNames.end())
        return;
    m_TypeIds.erase(entry->second);
    m_TypeNames.erase(entry);
}

uint16_t VeltaneResourceCollection::GetResourceType(const std::string& typeName)
{
    VeltaneReadGuard guard(m_TypeLock);
    auto entry = m_TypeIds.find(typeName);
    // A name that is not registered gives 0.
    return entry != m_TypeIds.end() ? entry->second : 0;
}

std::string VeltaneResourceCollection::GetResourceTypeName(uint16_t typeId)
{
    VeltaneReadGuard guard(m_TypeLock);
    auto entry = m_TypeNames.find(typeId);
    return entry != m_TypeNames.end() ? entry->second : std::string();
}

void VeltaneResourceCollection::GetAllResourceType(std::vector<std::string>& typeNames)
{
    VeltaneReadGuard guard(m_TypeLock);
    // Appends to what the caller passes, without clearing it first.
    for (const auto& entry : m_TypeNames)
        typeNames.push_back(entry.second);
}

} // namespace ns_zarn
