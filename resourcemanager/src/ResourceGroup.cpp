// ResourceGroup and VeltaneResourceGroup: members, parent and child links, walks and notifications.
#include "ResourceGroup.h"

#include "ResourceManagerLog.h"

#include <vector>

namespace ns_zarn {

void ResourceGroup::AddListener(Listener* listener)
{
    m_Listeners.Add(listener);
}

void ResourceGroup::RemoveListener(Listener* listener)
{
    m_Listeners.Remove(listener);
}

void ResourceGroup::AddResourceComplete(uint32_t resourceId)
{
    // Listeners get this group's id along with the resource id, so a listener added to several
    // groups can tell which group changed.
    m_Listeners.Notify([&](Listener* listener) { listener->AddResourceComplete(GetId(), resourceId); });
}

void ResourceGroup::AddParentGroupComplete(uint32_t groupId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->AddParentGroupComplete(GetId(), groupId); });
}

void ResourceGroup::AddChildGroupComplete(uint32_t groupId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->AddChildGroupComplete(GetId(), groupId); });
}

void ResourceGroup::RemoveResourceComplete(uint32_t resourceId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->RemoveResourceComplete(GetId(), resourceId); });
}

void ResourceGroup::RemoveChildGroupComplete(uint32_t groupId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->RemoveChildGroupComplete(GetId(), groupId); });
}

void ResourceGroup::RemoveParentGroupComplete(uint32_t groupId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->RemoveParentGroupComplete(GetId(), groupId); });
}

void ResourceGroup::GroupNameChangeComplete(const std::string& name)
{
    m_Listeners.Notify([&](Listener* listener) { listener->GroupNameChangeComplete(GetId(), name); });
}

void ResourceGroup::GroupTypeChangeComplete(uint16_t groupType)
{
    m_Listeners.Notify([&](Listener* listener) { listener->GroupTypeChangeComplete(GetId(), groupType); });
}

VeltaneResourceGroup::VeltaneResourceGroup(uint32_t id, uint16_t groupType, std::string name)
    : m_Name(std::move(name)), m_Id(id), m_GroupType(groupType)
{
}

void VeltaneResourceGroup::SetGroupName(const std::string& name)
{
    m_Name = name;
    // The name is stored before listeners hear of it, so a listener that reads the group sees the
    // new name. The notice goes out even when the name is unchanged.
    GroupNameChangeComplete(name);
}

void VeltaneResourceGroup::SetGroupType(uint16_t groupType)
{
    m_GroupType = groupType;
    GroupTypeChangeComplete(groupType);
}

void VeltaneResourceGroup::AddResource(uint32_t resourceId)
{
    // Only a newly inserted id triggers the notice. Adding an existing member again is silent, and
    // the same holds for the removals below when the id was absent.
    if (m_Members.insert(resourceId).second)
        AddResourceComplete(resourceId);
}

void VeltaneResourceGroup::RemoveResource(uint32_t resourceId)
{
    if (m_Members.erase(resourceId) != 0)
        RemoveResourceComplete(resourceId);
}

void VeltaneResourceGroup::RemoveChildGroup(uint32_t groupId)
{
    if (m_ChildGroups.erase(groupId) != 0)
        RemoveChildGroupComplete(groupId);
}

void VeltaneResourceGroup::RemoveParentGroup(uint32_t groupId)
{
    if (m_ParentGroups.erase(groupId) != 0)
        RemoveParentGroupComplete(groupId);
}

template <typename Visit>
void VeltaneResourceGroup::WalkLinks(const ResourceGroup& from, GroupLinks VeltaneResourceGroup::*links, Visit visit)
{
    // `entered` holds every id reached so far, so each group is visited at most once even through
    // diamonds or cycles. The start group is visited only if some link leads back to it.
    std::unordered_set<uint32_t> entered;
    std::vector<const ResourceGroup*> pending{&from};
    while (!pending.empty()) {
        const ResourceGroup* group = pending.back();
        pending.pop_back();
        // Every group the manager makes is a VeltaneResourceGroup; the walk follows
        // its links directly so that it can remember where it has been.
        const auto* linked = dynamic_cast<const VeltaneResourceGroup*>(group);
        // A group that is not a VeltaneResourceGroup can still be visited when it is reached, but
        // its own links are not followed.
        if (linked == nullptr)
            continue;
        for (const auto& link : linked->*links) {
            // Example: with A→B, A→C, B→D and C→D, walking from A visits B and C once each, and D
            // once, at whichever path reaches it first.
            if (entered.insert(link.first).second) {
                visit(*link.second);
                pending.push_back(link.second);
            }
        }
    }
}

void VeltaneResourceGroup::GetMember(std::set<uint32_t>& members) const
{
    members.insert(m_Members.begin(), m_Members.end());
}

void VeltaneResourceGroup::GetMemberRecursive(std::set<uint32_t>& members) const
{
    // The group's own members come first, then the direct members of every descendant. The set
    // drops resources that belong to several of these groups.
    GetMember(members);
    WalkLinks(*this, &VeltaneResourceGroup::m_ChildGroups,
              [&](const ResourceGroup& group) { group.GetMember(members); });
}

void VeltaneResourceGroup::GetChildGroup(std::set<uint32_t>& groups) const
{
    // The id comes from the linked group rather than from the map key; both match because Link
    // stores the entry under group->GetId().
    for (const auto& link : m_ChildGroups)
        groups.insert(link.second->GetId());
}

void VeltaneResourceGroup::GetChildGroupRecursive(std::set<uint32_t>& groups) const
{
    // The result holds only descendants; the group's own id appears only when a cycle leads back
    // to it.
    WalkLinks(*this, &VeltaneResourceGroup::m_ChildGroups,
              [&](const ResourceGroup& group) { groups.insert(group.GetId()); });
}

void VeltaneResourceGroup::GetParentGroup(std::set<uint32_t>& groups) const
{
    for (const auto& link : m_ParentGroups)
        groups.insert(link.second->GetId());
}

void VeltaneResourceGroup::GetParentGroupRecursive(std::set<uint32_t>& groups) const
{
    WalkLinks(*this, &VeltaneResourceGroup::m_ParentGroups,
              [&](const ResourceGroup& group) { groups.insert(group.GetId()); });
}

bool VeltaneResourceGroup::Link(GroupLinks& links, ResourceGroup* group, GroupLinks VeltaneResourceGroup::*walkedLinks,
                                bool& closesCycle)
{
    // A group that is already linked returns false with closesCycle left false, and the caller
    // sends no notice.
    closesCycle = false;
    if (!links.emplace(group->GetId(), group).second)
        return false;
#ifndef VELTANE_RUNTIME_BUILD
    // The new link closes a cycle when this group can be reached from the linked
    // one; walking from there avoids visiting all of this group's other links.
    closesCycle = group->GetId() == m_Id;
    // Example: adding C as a child of A, where C has child B and B has child A, walks C's
    // descendants, reaches A, and sets closesCycle. The walk runs after the new entry is stored,
    // so this group's own links already include it.
    WalkLinks(*group, walkedLinks, [&](const ResourceGroup& reached) { closesCycle |= reached.GetId() == m_Id; });
#else
    (void)walkedLinks;
#endif
    return true;
}

void VeltaneResourceGroup::AddChildGroup(ResourceGroup* group)
{
    bool closesCycle = false;
    if (!Link(m_ChildGroups, group, &VeltaneResourceGroup::m_ChildGroups, closesCycle))
        return;
    if (closesCycle) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Duplicated child group id AddChildGroup add existing child group id");
        return;
    }
    // Listeners hear of a new child only when the link was new and no cycle was detected.
    AddChildGroupComplete(group->GetId());
}

void VeltaneResourceGroup::AddParentGroup(ResourceGroup* group)
{
    bool closesCycle = false;
    // For parents, walking the parent links of the new parent detects when this group is already
    // one of its ancestors.
    if (!Link(m_ParentGroups, group, &VeltaneResourceGroup::m_ParentGroups, closesCycle))
        return;
    if (closesCycle) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Duplicated parent group id AddParentGroup add existing parent group id");
        return;
    }
    AddParentGroupComplete(group->GetId());
}

} // namespace ns_zarn
