// ResourceGroupManager: every resource group, the groups of each resource, and the group types.
#pragma once

#include "ReserveIdBitmap.h"
#include "ResourceGroup.h"
#include "ResourceIdTable.h"
#include "ResourcePropertyCollection.h"
#include "VeltaneLock.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

using ENUM_RESOURCE_GROUP_TYPE = uint16_t;

// Owns every resource group, records the groups of each resource, hands out group
// ids and keeps the registered group types. Group ids 0 to 1023 are reserved for
// type groups (id = resource type), group-type groups (id = group type + 128) and
// script groups that name them; other groups take ids from 1024 up.
class ResourceGroupManager : public ResourcePropertyCollection {
public:
    static constexpr uint32_t INVALID_GROUP_ID = 0xFFFFFFFF;
    static constexpr uint32_t RESERVE_GROUP_RANGE = 1024;
    static constexpr uint16_t GROUP_TYPE_TO_GROUP_ID_OFFSET = 128;
    static constexpr uint16_t TYPE_GROUP_TYPE = 0xFF00;
    static constexpr uint16_t GROUP_TYPE_GROUP_TYPE = 0xFF01;
    static constexpr uint16_t INVALID_GROUP_TYPE = 0xFFFF;

    explicit ResourceGroupManager(ENUM_RESOURCE_OBJECT_PROPERTY propertyType = RESOURCE_PROPERTY_GROUP);
    ~ResourceGroupManager() override;
    ResourceGroupManager(const ResourceGroupManager&) = delete;
    ResourceGroupManager& operator=(const ResourceGroupManager&) = delete;

    void DeleteProperty(const uint32_t& resourceId) override;
    void Clear() override;
    virtual uint32_t Size() const;

    // Creates a group under a chosen id; false when the id is taken or out of range.
    bool CreateGroup(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType, std::string name);
    // Creates a group under a new id from 1024 up; INVALID_GROUP_ID when none is left.
    uint32_t CreateGroup(ENUM_RESOURCE_GROUP_TYPE groupType, std::string name);
    void DeleteGroup(uint32_t groupId);
    bool AddGroupToGroup(uint32_t parentId, uint32_t childId);
    bool RemoveGroupFromGroup(uint32_t parentId, uint32_t childId);
    void AddGroupType(const std::string& name, ENUM_RESOURCE_GROUP_TYPE groupType);
    void RemoveGroupType(ENUM_RESOURCE_GROUP_TYPE groupType);

    void AddProperty(uint32_t groupId, uint32_t resourceId);
    // Appends the groups of the resource with ids from 1024 up.
    void GetProperty(const uint32_t& resourceId, std::vector<uint32_t>& groups) const;
    bool HaveGroup(const uint32_t& resourceId, uint32_t groupId) const;
    void RemoveGroupFromResource(const uint32_t& resourceId, uint32_t groupId);

    // Queries append their answers in ascending id order.
    void GetGroupMember(uint32_t groupId, bool recursive, std::vector<uint32_t>& members) const;
    void GetGroupChildGroup(uint32_t groupId, bool recursive, std::vector<uint32_t>& groups) const;
    void GetGroupParentGroup(uint32_t groupId, bool recursive, std::vector<uint32_t>& groups) const;
    void GetGroupByType(ENUM_RESOURCE_GROUP_TYPE groupType, std::vector<uint32_t>& groups) const;
    void GetGroupByName(const std::string& name, std::vector<uint32_t>& groups) const;
    std::string GetGroupName(uint32_t groupId) const;
    ENUM_RESOURCE_GROUP_TYPE GetGroupType(uint32_t groupId) const;
    bool HaveMemberDirectly(uint32_t resourceId, uint32_t groupId) const;

    void AddGroupListener(uint32_t groupId, ResourceGroup::Listener* listener);
    void RemoveGroupListener(uint32_t groupId, ResourceGroup::Listener* listener);

private:
    bool CreateGroupLocked(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType, std::string name);
    void StoreGroup(ResourceGroup* group);
    void AddGroupToTypeGroup(uint32_t groupId, ENUM_RESOURCE_GROUP_TYPE groupType);
    void AddNewMemberToGroup(uint32_t groupId, uint32_t resourceId);
    void RemoveMemberFromGroup(uint32_t groupId, uint32_t resourceId);
    void RemoveProperty(const uint32_t& resourceId);
    uint32_t GroupTypeToGroupId(ENUM_RESOURCE_GROUP_TYPE groupType) const;
    void SetReserveIdFilled(uint32_t groupId) { m_ReserveIds.SetFilled(groupId); }
    void SetReserveIdUnfilled(uint32_t groupId) { m_ReserveIds.SetUnfilled(groupId); }
    template <typename Query>
    void CollectSorted(uint32_t groupId, Query query, std::vector<uint32_t>& out) const;

    std::unordered_map<ENUM_RESOURCE_GROUP_TYPE, std::string> m_GroupTypeNames;
    std::unordered_map<std::string, ENUM_RESOURCE_GROUP_TYPE> m_GroupTypeIds;
    std::unordered_set<ResourceGroup*> m_Groups;
    ResourceIdTable<ResourceGroup> m_GroupTable;
    // The groups of each resource: a few each, kept in an ordered set, which needs no
    // table of buckets beside its entries.
    std::unordered_map<uint32_t, std::set<uint32_t>> m_ResourceGroups;
    mutable VeltaneRWLock m_GroupLock;
    VeltaneRWLock m_TypeLock;
    ReserveIdBitmap m_ReserveIds;
};

} // namespace ns_zarn
