// ResourceGroup: a group of resources linked to parent and child groups.
#pragma once

#include "GuardedListenerSet.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ns_zarn {

// A group of resources, linked to parent and child groups. Changes are reported
// to the group's listeners.
class ResourceGroup {
public:
    // Every callback has an empty default body, so a listener overrides only the events it cares
    // about; each receives the id of the group that changed first.
    struct Listener {
        virtual ~Listener() = default;
        virtual void AddChildGroupComplete(uint32_t /*groupId*/, uint32_t /*childId*/) {}
        virtual void AddParentGroupComplete(uint32_t /*groupId*/, uint32_t /*parentId*/) {}
        virtual void AddResourceComplete(uint32_t /*groupId*/, uint32_t /*resourceId*/) {}
        virtual void RemoveResourceComplete(uint32_t /*groupId*/, uint32_t /*resourceId*/) {}
        virtual void RemoveChildGroupComplete(uint32_t /*groupId*/, uint32_t /*childId*/) {}
        virtual void RemoveParentGroupComplete(uint32_t /*groupId*/, uint32_t /*parentId*/) {}
        virtual void GroupNameChangeComplete(uint32_t /*groupId*/, const std::string& /*name*/) {}
        virtual void GroupTypeChangeComplete(uint32_t /*groupId*/, uint16_t /*groupType*/) {}
    };

    // Copying is deleted because other groups store pointers to each group in their link maps, so
    // a group must stay one object at one address.
    ResourceGroup() = default;
    virtual ~ResourceGroup() = default;
    ResourceGroup(const ResourceGroup&) = delete;
    ResourceGroup& operator=(const ResourceGroup&) = delete;

    // The id is the group's key in the group manager's table and in other groups' link maps, so it
    // must not change while the group is linked.
    virtual uint32_t GetId() const = 0;
    virtual void SetGroupName(const std::string& name) = 0;
    virtual void SetGroupType(uint16_t groupType) = 0;
    // Links are made by passing the other group itself, but removed by id alone, because the link
    // maps are keyed by the other group's id.
    virtual void AddChildGroup(ResourceGroup* group) = 0;
    virtual void AddResource(uint32_t resourceId) = 0;
    virtual void AddParentGroup(ResourceGroup* group) = 0;
    virtual void RemoveResource(uint32_t resourceId) = 0;
    virtual void RemoveChildGroup(uint32_t groupId) = 0;
    virtual void RemoveParentGroup(uint32_t groupId) = 0;
    virtual std::string GetGroupName() const = 0;
    virtual uint16_t GetGroupType() const = 0;
    // Answers go into a std::set, so ids come out in ascending order and duplicates collapse.
    virtual void GetMember(std::set<uint32_t>& members) const = 0;
    virtual void GetMemberRecursive(std::set<uint32_t>& members) const = 0;
    virtual void GetChildGroup(std::set<uint32_t>& groups) const = 0;
    virtual void GetChildGroupRecursive(std::set<uint32_t>& groups) const = 0;
    virtual void GetParentGroup(std::set<uint32_t>& groups) const = 0;
    virtual void GetParentGroupRecursive(std::set<uint32_t>& groups) const = 0;
    virtual bool HaveMemberDirectly(uint32_t resourceId) const = 0;
    virtual bool HaveChildGroupDirectly(uint32_t groupId) const = 0;
    virtual bool HaveParentGroupDirectly(uint32_t groupId) const = 0;

    // These virtual hooks are not abstract: subclasses inherit them as they are and call them once
    // a change is made.
    virtual void AddResourceComplete(uint32_t resourceId);
    virtual void AddParentGroupComplete(uint32_t groupId);
    virtual void AddChildGroupComplete(uint32_t groupId);
    virtual void RemoveResourceComplete(uint32_t resourceId);
    virtual void RemoveChildGroupComplete(uint32_t groupId);
    virtual void RemoveParentGroupComplete(uint32_t groupId);
    virtual void GroupNameChangeComplete(const std::string& name);
    virtual void GroupTypeChangeComplete(uint16_t groupType);

    // The listener is not owned; the caller must remove it before deleting it.
    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);

private:
    GuardedListenerSet<Listener> m_Listeners;
};

// The group implementation. Links are not owned; the group manager unlinks groups
// before deleting them.
class VeltaneResourceGroup : public ResourceGroup {
public:
    // The name is taken by value so that the caller's string can be moved into the group.
    VeltaneResourceGroup(uint32_t id, uint16_t groupType, std::string name);

    uint32_t GetId() const override { return m_Id; }
    void SetGroupName(const std::string& name) override;
    void SetGroupType(uint16_t groupType) override;
    // Implementations use Link, which returns false when the link is already there and reports
    // whether it closes a cycle.
    void AddChildGroup(ResourceGroup* group) override;
    void AddResource(uint32_t resourceId) override;
    void AddParentGroup(ResourceGroup* group) override;
    void RemoveResource(uint32_t resourceId) override;
    void RemoveChildGroup(uint32_t groupId) override;
    void RemoveParentGroup(uint32_t groupId) override;
    std::string GetGroupName() const override { return m_Name; }
    uint16_t GetGroupType() const override { return m_GroupType; }
    void GetMember(std::set<uint32_t>& members) const override;
    void GetMemberRecursive(std::set<uint32_t>& members) const override;
    void GetChildGroup(std::set<uint32_t>& groups) const override;
    void GetChildGroupRecursive(std::set<uint32_t>& groups) const override;
    void GetParentGroup(std::set<uint32_t>& groups) const override;
    void GetParentGroupRecursive(std::set<uint32_t>& groups) const override;
    // The three direct checks look only at this group's own sets and never walk the graph; the
    // recursive getters walk through WalkLinks.
    bool HaveMemberDirectly(uint32_t resourceId) const override { return m_Members.count(resourceId) != 0; }
    bool HaveChildGroupDirectly(uint32_t groupId) const override { return m_ChildGroups.count(groupId) != 0; }
    bool HaveParentGroupDirectly(uint32_t groupId) const override { return m_ParentGroups.count(groupId) != 0; }

private:
    using GroupLinks = std::unordered_map<uint32_t, ResourceGroup*>;

    // Visits every group reachable from a group through the chosen links once, so
    // that walks end on cyclic graphs.
    template <typename Visit>
    static void WalkLinks(const ResourceGroup& from, GroupLinks VeltaneResourceGroup::*links, Visit visit);
    // Stores a link; false when it was there already. Reports whether it closed a cycle.
    bool Link(GroupLinks& links, ResourceGroup* group, GroupLinks VeltaneResourceGroup::*walkedLinks,
              bool& closesCycle);

    // The group's one name; SetGroupName replaces it.
    std::string m_Name;
    // Maps each parent's id to that parent and mirrors the parent's m_ChildGroups entry for this
    // group.
    GroupLinks m_ParentGroups;
    // Resource ids held directly, not those of child groups; adding an id twice keeps it once.
    std::unordered_set<uint32_t> m_Members;
    GroupLinks m_ChildGroups;
    // Set by the constructor; no member shown here changes it.
    uint32_t m_Id;
    uint16_t m_GroupType;
};

} // namespace ns_zarn
