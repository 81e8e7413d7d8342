// VeltaneResource: the ordinary resource's properties, kept in the data manager.
#include "VeltaneResource.h"

#include "ResourceDataManager.h"
#include "ResourceEntityCollection.h"
#include "ResourceFileCollection.h"
#include "ResourceGroupManager.h"
#include "ResourcePropertyStringCollection.h"

namespace ns_zarn {

namespace {
// A resource that is a member of this group is what IsTemp reports as temporary.
const uint32_t TEMPORARY_GROUP_ID = 1;
}

// The object holds no property itself: name, file, entity and groups live in the data manager's
// collections, keyed by m_Handle.
VeltaneResource::VeltaneResource(ResourceDataManager* dataManager) : m_DataManager(dataManager) {}

VeltaneResource::~VeltaneResource()
{
    // Listeners are cleared before any property is removed.
    ClearListeners();
    RemoveName();
    RemoveFile();
    RemoveResourceType();
    if (HaveEntity()) {
        // The entity property is deleted directly here rather than through RemoveEntity, followed
        // by the same completion step.
        m_DataManager->GetResourceEntityCollection()->DeleteProperty(m_Handle);
        RemoveEntityComplete();
    }
    // Runs last and removes whatever the group manager still holds for the handle.
    m_DataManager->GetResourceGroupManager()->DeleteProperty(m_Handle);
}

bool VeltaneResource::HaveName() const
{
    return m_DataManager->GetResourceNameCollection()->HaveString(m_Handle);
}

bool VeltaneResource::HaveEntity() const
{
    return m_DataManager->GetResourceEntityCollection()->HaveEntity(m_Handle);
}

bool VeltaneResource::HaveGroup(uint32_t groupId) const
{
    return m_DataManager->GetResourceGroupManager()->HaveGroup(m_Handle, groupId);
}

bool VeltaneResource::HaveFile() const
{
    return m_DataManager->GetResourceFileCollection()->HaveFile(m_Handle);
}

void VeltaneResource::AddFile(const std::string& path, bool unnamed)
{
    // A resource that already has a file keeps it and the new path is ignored; no completion step
    // is called on either path.
    if (HaveFile())
        return;
    ResourceFileCollection* files = m_DataManager->GetResourceFileCollection();
    if (unnamed)
        files->AddUnnamedFileToFolder(path, m_Handle);
    else
        files->AddFile(path, m_Handle);
}

void VeltaneResource::AddName(const std::string& name)
{
    // Add methods do nothing when the property exists; SetName is the way to change a name.
    if (HaveName())
        return;
    m_DataManager->GetResourceNameCollection()->AddProperty(name, m_Handle);
    AddNameComplete(name);
}

void VeltaneResource::AddGroup(uint32_t groupId)
{
    if (HaveGroup(groupId))
        return;
    m_DataManager->GetResourceGroupManager()->AddProperty(groupId, m_Handle);
    AddGroupComplete(groupId);
}

void VeltaneResource::AddEntity(ResourceEntity* entity)
{
    // A second entity is not stored when one is attached already.
    if (HaveEntity())
        return;
    m_DataManager->GetResourceEntityCollection()->AddProperty(entity, m_Handle);
    AddEntityComplete();
}

void VeltaneResource::AddResourceType(uint32_t typeId)
{
    if (HaveType())
        return;
    // The type is kept as a membership in the group manager and cached in m_Type, narrowed to 16
    // bits: type 70000 would be cached as 4464.
    m_DataManager->GetResourceGroupManager()->AddProperty(typeId, m_Handle);
    m_Type.exchange(static_cast<uint16_t>(typeId));
    AddTypeComplete(typeId);
}

void VeltaneResource::RemoveEntity()
{
    // Without an entity nothing is deleted and no completion step runs.
    if (!HaveEntity())
        return;
    m_DataManager->GetResourceEntityCollection()->DeleteProperty(m_Handle);
    RemoveEntityComplete();
}

void VeltaneResource::RemoveGroup(uint32_t groupId)
{
    if (!HaveGroup(groupId))
        return;
    m_DataManager->GetResourceGroupManager()->RemoveGroupFromResource(m_Handle, groupId);
    RemoveGroupComplete(groupId);
}

void VeltaneResource::RemoveAllGroup()
{
    // GetGroups returns its own vector, so removing groups inside the loop does not disturb the
    // iteration.
    for (uint32_t groupId : GetGroups())
        RemoveGroup(groupId);
}

void VeltaneResource::RemoveResourceType()
{
    if (!HaveType())
        return;
    // The type membership is dropped and the cache is reset to NO_TYPE, with no completion step.
    m_DataManager->GetResourceGroupManager()->RemoveGroupFromResource(m_Handle, m_Type.load());
    m_Type.exchange(NO_TYPE);
}

void VeltaneResource::RemoveName()
{
    if (HaveName())
        m_DataManager->GetResourceNameCollection()->DeleteProperty(m_Handle);
}

void VeltaneResource::RemoveFile()
{
    if (HaveFile())
        m_DataManager->GetResourceFileCollection()->DeleteProperty(m_Handle);
}

void VeltaneResource::SetName(const std::string& name)
{
    // Set methods need the property to exist; SetName on a resource without a name does nothing.
    if (!HaveName())
        return;
    m_DataManager->GetResourceNameCollection()->SetProperty(m_Handle, name);
    ChangeNameComplete(name);
}

void VeltaneResource::SetResourceType(uint32_t typeId)
{
    if (!HaveType())
        return;
    ResourceGroupManager* groups = m_DataManager->GetResourceGroupManager();
    // The old type's membership is removed before the new one is added, then the cache is updated
    // and the change is announced.
    groups->RemoveGroupFromResource(m_Handle, m_Type.load());
    groups->AddProperty(typeId, m_Handle);
    m_Type.exchange(static_cast<uint16_t>(typeId));
    ChangeTypeComplete(typeId);
}

void VeltaneResource::SetResourceEntity(ResourceEntity* entity)
{
    // Only an existing entity is replaced, without any notification.
    if (HaveEntity())
        m_DataManager->GetResourceEntityCollection()->SetProperty(m_Handle, entity);
}

std::string VeltaneResource::GetName()
{
    return m_DataManager->GetResourceNameCollection()->GetProperty(m_Handle);
}

std::string VeltaneResource::GetFileName()
{
    return m_DataManager->GetResourceFileCollection()->GetFileName(m_Handle);
}

ResourceEntity* VeltaneResource::GetResourceEntity() const
{
    return m_DataManager->GetResourceEntityCollection()->GetProperty(m_Handle);
}

std::string VeltaneResource::GetFileAbsolutePath()
{
    return m_DataManager->GetResourceFileCollection()->GetFileAbsolutePathName(m_Handle);
}

std::string VeltaneResource::GetFileRelativePath()
{
    return m_DataManager->GetResourceFileCollection()->GetFileRelativePathName(m_Handle);
}

std::vector<uint32_t> VeltaneResource::GetGroups()
{
    std::vector<uint32_t> groups;
    m_DataManager->GetResourceGroupManager()->GetProperty(m_Handle, groups);
    return groups;
}

bool VeltaneResource::IsTemp() const
{
    return HaveGroup(TEMPORARY_GROUP_ID);
}

} // namespace ns_zarn
