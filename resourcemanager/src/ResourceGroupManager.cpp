// ResourceGroupManager: creating and destroying groups, the groups of each resource, and group types.
#include "ResourceGroupManager.h"

#include "ResourceManagerLog.h"

#include <set>

namespace ns_zarn {

ResourceGroupManager::ResourceGroupManager(ENUM_RESOURCE_OBJECT_PROPERTY propertyType)
    : ResourcePropertyCollection(propertyType)
{
    // The reserved ids are taken up front with null entries. Groups in that range are later
    // swapped in with Replace, never with InsertAt.
    for (uint32_t id = 0; id < RESERVE_GROUP_RANGE; ++id)
        m_GroupTable.InsertAt(id, nullptr);
}

ResourceGroupManager::~ResourceGroupManager()
{
    m_ReserveIds.Reset();
    Clear();
}

uint32_t ResourceGroupManager::GroupTypeToGroupId(ENUM_RESOURCE_GROUP_TYPE groupType) const
{
    // Each group type has a fixed group id: its value plus GROUP_TYPE_TO_GROUP_ID_OFFSET.
    // AddGroupType accepts a type only if this id falls below RESERVE_GROUP_RANGE.
    return static_cast<uint32_t>(groupType) + GROUP_TYPE_TO_GROUP_ID_OFFSET;
}

void ResourceGroupManager::StoreGroup(ResourceGroup* group)
{
    // m_Groups holds every live group; Clear deletes all groups through it, and GetGroupByName and
    // Size read it.
    m_Groups.insert(group);
}

bool ResourceGroupManager::CreateGroup(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType, std::string name)
{
    VeltaneWriteGuard guard(m_GroupLock);
    return CreateGroupLocked(groupId, groupType, std::move(name));
}

// The caller must already hold m_GroupLock for writing, as CreateGroup and AddGroupType do.
bool ResourceGroupManager::CreateGroupLocked(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType, std::string name)
{
    // Ids at or beyond the table's capacity are refused before anything is allocated.
    if (groupId >= m_GroupTable.CAPACITY) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Create group fail: group id [%u] is out of range", groupId);
        return false;
    }
    // Ids come from files too: an id that already holds a group is refused, so the
    // earlier group is neither replaced nor lost.
    if (m_GroupTable.Get(groupId) != nullptr) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Create group fail: group id [%u] is already used", groupId);
        return false;
    }
    ResourceGroup* group = new VeltaneResourceGroup(groupId, groupType, std::move(name));
    // A reserved id already holds the null entry placed by the constructor, so Replace puts the
    // group there. Reserved groups are marked in the reserve ids and never joined to a type group.
    if (groupId < RESERVE_GROUP_RANGE) {
        m_GroupTable.Replace(groupId, group);
        SetReserveIdFilled(groupId);
        StoreGroup(group);
        return true;
    }
    // If InsertAt fails, the group is deleted and false is returned without a log entry.
    if (!m_GroupTable.InsertAt(groupId, group)) {
        delete group;
        return false;
    }
    StoreGroup(group);
    // An ordinary group becomes a child of its type's group. If that type was never registered, an
    // error is logged, but the group stays created and true is still returned.
    AddGroupToTypeGroup(groupId, groupType);
    return true;
}

uint32_t ResourceGroupManager::CreateGroup(ENUM_RESOURCE_GROUP_TYPE groupType, std::string name)
{
    VeltaneWriteGuard guard(m_GroupLock);
    // Alloc first takes an id with a null entry; the group is then built with that id and swapped
    // into the slot.
    const uint32_t groupId = m_GroupTable.Alloc(nullptr);
    if (groupId == m_GroupTable.INVALID_ID) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Create group fail: no group id is left");
        return INVALID_GROUP_ID;
    }
    ResourceGroup* group = new VeltaneResourceGroup(groupId, groupType, std::move(name));
    m_GroupTable.Replace(groupId, group);
    StoreGroup(group);
    AddGroupToTypeGroup(groupId, groupType);
    return groupId;
}

void ResourceGroupManager::AddGroupToTypeGroup(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType)
{
    ResourceGroup* typeGroup = m_GroupTable.Get(GroupTypeToGroupId(groupType));
    if (typeGroup == nullptr) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Group [%u] has the unregistered group type [%u]", groupId,
                          static_cast<unsigned>(groupType));
        return;
    }
    // Only the type group records this link. The new group gets no parent link back, unlike groups
    // joined through AddGroupToGroup.
    typeGroup->AddChildGroup(m_GroupTable.Get(groupId));
}

void ResourceGroupManager::DeleteGroup(uint32_t groupId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    ResourceGroup* group = nullptr;
    // A reserved slot goes back to null and its reserve mark is cleared, so CreateGroupLocked can
    // fill it again. Other ids are released from the table.
    if (groupId < RESERVE_GROUP_RANGE) {
        group = m_GroupTable.Replace(groupId, nullptr);
        SetReserveIdUnfilled(groupId);
    } else {
        group = m_GroupTable.Release(groupId);
    }
    if (group == nullptr)
        return;
    m_Groups.erase(group);

    // The group is already out of the table at this point, so any link it has to itself finds
    // nothing and is skipped.
    std::set<uint32_t> linked;
    group->GetChildGroup(linked);
    for (uint32_t childId : linked) {
        if (ResourceGroup* child = m_GroupTable.Get(childId))
            child->RemoveParentGroup(groupId);
    }
    linked.clear();
    group->GetParentGroup(linked);
    for (uint32_t parentId : linked) {
        if (ResourceGroup* parent = m_GroupTable.Get(parentId))
            parent->RemoveChildGroup(groupId);
    }
    // The type group's link is one-way and must be removed here, since the group lists no parent
    // for it. Reserved groups never joined a type group, so they are skipped.
    if (groupId >= RESERVE_GROUP_RANGE) {
        ResourceGroup* typeGroup = m_GroupTable.Get(GroupTypeToGroupId(group->GetGroupType()));
        if (typeGroup != nullptr && typeGroup->HaveChildGroupDirectly(groupId))
            typeGroup->RemoveChildGroup(groupId);
    }

    // Each member resource stops listing this group. A resource whose set becomes empty keeps its
    // entry in m_ResourceGroups.
    std::set<uint32_t> members;
    group->GetMember(members);
    for (uint32_t resourceId : members) {
        auto entry = m_ResourceGroups.find(resourceId);
        if (entry != m_ResourceGroups.end())
            entry->second.erase(groupId);
    }
    delete group;
}

bool ResourceGroupManager::AddGroupToGroup(uint32_t parentId, uint32_t childId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    ResourceGroup* parent = m_GroupTable.Get(parentId);
    ResourceGroup* child = m_GroupTable.Get(childId);
    if (parent == nullptr || child == nullptr)
        return false;
    // Both directions are linked. The result is true whenever both groups exist, whether or not
    // either link was accepted.
    parent->AddChildGroup(child);
    child->AddParentGroup(parent);
    return true;
}

bool ResourceGroupManager::RemoveGroupFromGroup(uint32_t parentId, uint32_t childId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    ResourceGroup* parent = m_GroupTable.Get(parentId);
    ResourceGroup* child = m_GroupTable.Get(childId);
    if (parent == nullptr || child == nullptr)
        return false;
    parent->RemoveChildGroup(childId);
    child->RemoveParentGroup(parentId);
    return true;
}

void ResourceGroupManager::AddGroupType(const std::string& name, ENUM_RESOURCE_GROUP_TYPE groupType)
{
    // m_TypeLock is taken before m_GroupLock. Any other path that takes both must use the same
    // order.
    VeltaneWriteGuard typeGuard(m_TypeLock);
    const uint32_t groupId = GroupTypeToGroupId(groupType);
    // The group-type group must lie in the reserved range, where Alloc never goes.
    if (groupId >= RESERVE_GROUP_RANGE) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Add group type [%s] fail: group type [%u] is out of range",
                          name.c_str(), static_cast<unsigned>(groupType));
        return;
    }
    {
        VeltaneWriteGuard groupGuard(m_GroupLock);
        // The type's group has type GROUP_TYPE_GROUP_TYPE and a reserved id, so it joins no type
        // group. A second registration on the same id fails here.
        if (!CreateGroupLocked(groupId, GROUP_TYPE_GROUP_TYPE, name)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Add group type [%s] fail: group [%u] is already used",
                              name.c_str(), groupId);
            return;
        }
    }
    // The names are recorded only after the group exists. A failed registration therefore leaves
    // the earlier name mappings as they were.
    m_GroupTypeNames[groupType] = name;
    m_GroupTypeIds[name] = groupType;
}

void ResourceGroupManager::RemoveGroupType(ENUM_RESOURCE_GROUP_TYPE groupType)
{
    VeltaneWriteGuard guard(m_TypeLock);
    auto entry = m_GroupTypeNames.find(groupType);
    if (entry == m_GroupTypeNames.end())
        return;
    m_GroupTypeIds.erase(entry->second);
    m_GroupTypeNames.erase(entry);
}

void ResourceGroupManager::AddNewMemberToGroup(uint32_t groupId, uint32_t resourceId)
{
    // No lock is taken here: the callers AddProperty, RemoveGroupFromResource and DeleteProperty
    // already hold m_GroupLock.
    if (ResourceGroup* group = m_GroupTable.Get(groupId))
        group->AddResource(resourceId);
}

void ResourceGroupManager::RemoveMemberFromGroup(uint32_t groupId, uint32_t resourceId)
{
    if (ResourceGroup* group = m_GroupTable.Get(groupId))
        group->RemoveResource(resourceId);
}

void ResourceGroupManager::RemoveProperty(const uint32_t& resourceId)
{
    // Only the index entry goes; the groups still list the resource. DeleteProperty removes it
    // from each group before calling this.
    m_ResourceGroups.erase(resourceId);
}

void ResourceGroupManager::AddProperty(uint32_t groupId, uint32_t resourceId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    // A missing group is refused, so the index never names a group that did not exist when the
    // resource was added.
    if (m_GroupTable.Get(groupId) == nullptr) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Fail ResourceGroupManager::AddProperty non-existing group id:[%d]",
                          static_cast<int>(groupId));
        return;
    }
    AddNewMemberToGroup(groupId, resourceId);
    // Adding the same pair twice leaves one entry, since both the group's members and this set
    // drop duplicates.
    m_ResourceGroups[resourceId].insert(groupId);
}

void ResourceGroupManager::GetProperty(const uint32_t& resourceId, std::vector<uint32_t>& groups) const
{
    VeltaneReadGuard guard(m_GroupLock);
    auto entry = m_ResourceGroups.find(resourceId);
    if (entry == m_ResourceGroups.end())
        return;
    for (uint32_t groupId : entry->second) {
        // Reserved ids, such as the group-type groups, are left out. The ids are appended without
        // clearing `groups` first.
        if (groupId >= RESERVE_GROUP_RANGE)
            groups.push_back(groupId);
    }
}

bool ResourceGroupManager::HaveGroup(const uint32_t& resourceId, uint32_t groupId) const
{
    VeltaneReadGuard guard(m_GroupLock);
    auto entry = m_ResourceGroups.find(resourceId);
    return entry != m_ResourceGroups.end() && entry->second.count(groupId) != 0;
}

void ResourceGroupManager::RemoveGroupFromResource(const uint32_t& resourceId, uint32_t groupId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    auto entry = m_ResourceGroups.find(resourceId);
    if (entry != m_ResourceGroups.end())
        entry->second.erase(groupId);
    // The group side is updated even when the resource has no index entry.
    RemoveMemberFromGroup(groupId, resourceId);
}

void ResourceGroupManager::DeleteProperty(const uint32_t& resourceId)
{
    VeltaneWriteGuard guard(m_GroupLock);
    auto entry = m_ResourceGroups.find(resourceId);
    if (entry == m_ResourceGroups.end())
        return;
    // RemoveMemberFromGroup leaves m_ResourceGroups alone, so the set being walked does not change
    // during the loop.
    for (uint32_t groupId : entry->second)
        RemoveMemberFromGroup(groupId, resourceId);
    RemoveProperty(resourceId);
}

void ResourceGroupManager::Clear()
{
    VeltaneWriteGuard guard(m_GroupLock);
    for (ResourceGroup* group : m_Groups)
        delete group;
    m_Groups.clear();
    m_ResourceGroups.clear();
    m_GroupTable.Clear();
}

uint32_t ResourceGroupManager::Size() const
{
    VeltaneReadGuard guard(m_GroupLock);
    return static_cast<uint32_t>(m_Groups.size());
}

template <typename Query>
void ResourceGroupManager::CollectSorted(uint32_t groupId, Query query, std::vector<uint32_t>& out) const
{
    VeltaneReadGuard guard(m_GroupLock);
    const ResourceGroup* group = m_GroupTable.Get(groupId);
    if (group == nullptr)
        return;
    // A std::set orders the ids ascending and drops duplicates before they are appended to `out`.
    // An unknown group id leaves `out` unchanged.
    std::set<uint32_t> ids;
    query(*group, ids);
    out.insert(out.end(), ids.begin(), ids.end());
}

void ResourceGroupManager::GetGroupMember(uint32_t groupId, bool recursive, std::vector<uint32_t>& members) const
{
    CollectSorted(
        groupId,
        [recursive](const ResourceGroup& group, std::set<uint32_t>& ids) {
            // The recursive form also collects the members of every descendant, each group counted
            // once.
            recursive ? group.GetMemberRecursive(ids) : group.GetMember(ids);
        },
        members);
}

void ResourceGroupManager::GetGroupChildGroup(uint32_t groupId, bool recursive, std::vector<uint32_t>& groups) const
{
    CollectSorted(
        groupId,
        [recursive](const ResourceGroup& group, std::set<uint32_t>& ids) {
            recursive ? group.GetChildGroupRecursive(ids) : group.GetChildGroup(ids);
        },
        groups);
}

void ResourceGroupManager::GetGroupParentGroup(uint32_t groupId, bool recursive, std::vector<uint32_t>& groups) const
{
    CollectSorted(
        groupId,
        [recursive](const ResourceGroup& group, std::set<uint32_t>& ids) {
            recursive ? group.GetParentGroupRecursive(ids) : group.GetParentGroup(ids);
        },
        groups);
}

void ResourceGroupManager::GetGroupByType(ENUM_RESOURCE_GROUP_TYPE groupType, std::vector<uint32_t>& groups) const
{
    // The direct children of the type's group are the ordinary groups created with that type.
    GetGroupChildGroup(GroupTypeToGroupId(groupType), false, groups);
}

void ResourceGroupManager::GetGroupByName(const std::string& name, std::vector<uint32_t>& groups) const
{
    VeltaneReadGuard guard(m_GroupLock);
    // This is a linear scan over all groups; several groups can share a name, and each matching id
    // is appended.
    for (const ResourceGroup* group : m_Groups) {
        if (group->GetGroupName() == name)
            groups.push_back(group->GetId());
    }
}

std::string ResourceGroupManager::GetGroupName(uint32_t groupId) const
{
    VeltaneReadGuard guard(m_GroupLock);
    const ResourceGroup* group = m_GroupTable.Get(groupId);
    return group != nullptr ? group->GetGroupName() : std::string();
}

ENUM_RESOURCE_GROUP_TYPE ResourceGroupManager::GetGroupType(uint32_t groupId) const
{
    VeltaneReadGuard guard(m_GroupLock);
    const ResourceGroup* group = m_GroupTable.Get(groupId);
    // An unknown id gives INVALID_GROUP_TYPE rather than failing.
    return group != nullptr ? group->GetGroupType() : INVALID_GROUP_TYPE;
}

bool ResourceGroupManager::HaveMemberDirectly(uint32_t resourceId, uint32_t groupId) const
{
    VeltaneReadGuard guard(m_GroupLock);
    const ResourceGroup* group = m_GroupTable.Get(groupId);
    return group != nullptr && group->HaveMemberDirectly(resourceId);
}

void ResourceGroupManager::AddGroupListener(uint32_t groupId, ResourceGroup::Listener* listener)
{
    VeltaneReadGuard guard(m_GroupLock);
    // The read guard covers only the id lookup. The listener list is then changed inside the group
    // itself.
    if (ResourceGroup* group = m_GroupTable.Get(groupId))
        group->AddListener(listener);
}

void ResourceGroupManager::RemoveGroupListener(uint32_t groupId, ResourceGroup::Listener* listener)
{
    VeltaneReadGuard guard(m_GroupLock);
    if (ResourceGroup* group = m_GroupTable.Get(groupId))
        group->RemoveListener(listener);
}

} // namespace ns_zarn
