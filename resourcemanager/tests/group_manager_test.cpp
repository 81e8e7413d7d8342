// Tests of the group manager and the resource groups.
#include "ResourceGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

using Ids = std::vector<uint32_t>;

// Records every notification of the groups it listens to.
struct RecordingGroupListener : ResourceGroup::Listener {
    // Each override turns one notification into text made of a tag, the group id and the other id,
    // so a test can check the whole sequence with one vector comparison; for example, adding
    // resource 7 to group 1024 records "resource+ 1024 7".
    void AddChildGroupComplete(uint32_t group, uint32_t child) override { Note("child+", group, child); }
    void AddParentGroupComplete(uint32_t group, uint32_t parent) override { Note("parent+", group, parent); }
    void AddResourceComplete(uint32_t group, uint32_t resource) override { Note("resource+", group, resource); }
    void RemoveResourceComplete(uint32_t group, uint32_t resource) override { Note("resource-", group, resource); }
    void RemoveChildGroupComplete(uint32_t group, uint32_t child) override { Note("child-", group, child); }
    void RemoveParentGroupComplete(uint32_t group, uint32_t parent) override { Note("parent-", group, parent); }
    // A name change records the name itself, so renaming group 1500 to "first" gives "name 1500
    // first".
    void GroupNameChangeComplete(uint32_t group, const std::string& name) override
    {
        events.push_back("name " + std::to_string(group) + " " + name);
    }
    // The uint16_t type is widened to uint32_t by Note, so setting type 4 on group 1500 records
    // "type 1500 4".
    void GroupTypeChangeComplete(uint32_t group, uint16_t type) override { Note("type", group, type); }
    void Note(const char* what, uint32_t group, uint32_t other)
    {
        events.push_back(std::string(what) + " " + std::to_string(group) + " " + std::to_string(other));
    }
    // Entries are kept in the order the notifications arrive, and duplicates are kept too, so an
    // extra notification makes a comparison fail.
    std::vector<std::string> events;
};

// Each test gets a new manager in which group type 0, named "model", is already registered.
class GroupManagerTest : public ::testing::Test {
protected:
    // A group type t gets its group at id 128 + t, so type 0 makes group 128. CreateGroup(0, ...)
    // then lists each new group under group 128.
    GroupManagerTest() { m_Groups.AddGroupType("model", 0); }

    // Each helper returns the result of an out-parameter query as a vector, so a test can compare
    // it with Ids{...}. The vector starts empty, so earlier results cannot leak into it.
    Ids Members(uint32_t group, bool recursive)
    {
        Ids ids;
        m_Groups.GetGroupMember(group, recursive, ids);
        return ids;
    }
    Ids Children(uint32_t group, bool recursive)
    {
        Ids ids;
        m_Groups.GetGroupChildGroup(group, recursive, ids);
        return ids;
    }
    Ids Parents(uint32_t group, bool recursive)
    {
        Ids ids;
        m_Groups.GetGroupParentGroup(group, recursive, ids);
        return ids;
    }
    // Uses the manager as a property collection: it lists the groups that hold a resource. The
    // test below shows that reserved groups under 1024 are left out.
    Ids GroupsOf(uint32_t resource)
    {
        Ids ids;
        m_Groups.GetProperty(resource, ids);
        return ids;
    }

    ResourceGroupManager m_Groups;
};

// A manager with no groups still answers queries. Unknown ids give an empty name and the type
// 0xFFFF instead of failing.
TEST(GroupManagerFreshTest, EmptyManagerAnswersNothing)
{
    ResourceGroupManager groups;
    EXPECT_EQ(groups.Size(), 0u);
    EXPECT_EQ(groups.GetGroupName(5), "");
    EXPECT_EQ(groups.GetGroupType(5), 0xFFFF);
    EXPECT_FALSE(groups.HaveMemberDirectly(1, 5));
    EXPECT_EQ(groups.GetPropertyType(), RESOURCE_PROPERTY_GROUP);
}

TEST_F(GroupManagerTest, GroupTypeGroupsAndGroupsOfAType)
{
    EXPECT_EQ(m_Groups.GetGroupName(128), "model");
    EXPECT_EQ(m_Groups.GetGroupType(128), ResourceGroupManager::GROUP_TYPE_GROUP_TYPE);

    // Groups created without an id get ids counting up from 1024, so the first is 1024 and the
    // second 1025.
    const uint32_t car = m_Groups.CreateGroup(0, "car");
    EXPECT_EQ(car, 1024u);
    const uint32_t bus = m_Groups.CreateGroup(0, "bus");
    EXPECT_EQ(bus, 1025u);
    Ids byType;
    // The groups of a type are found through the group-type group 128. The new group itself
    // records no parent.
    m_Groups.GetGroupByType(0, byType);
    EXPECT_EQ(byType, (Ids{1024, 1025}));
    EXPECT_TRUE(Parents(car, false).empty()) << "only the group-type group records the link";

    // A reserved id is not linked under its group-type group.
    EXPECT_TRUE(m_Groups.CreateGroup(200, 0, "y"));
    // The vector is cleared so that this query's result is compared on its own.
    byType.clear();
    m_Groups.GetGroupByType(0, byType);
    EXPECT_EQ(byType, (Ids{1024, 1025}));

    Ids named;
    m_Groups.GetGroupByName("car", named);
    EXPECT_EQ(named, (Ids{car}));
    // There are four groups: group-type group 128, car, bus and the reserved group 200.
    EXPECT_EQ(m_Groups.Size(), 4u);
}

// Ids and group types come from the script: ids already in use, ids beyond the
// table and group types whose group would leave the reserved range are refused.
TEST_F(GroupManagerTest, TakenOrOutOfRangeIdsAreRefused)
{
    // 5000 is above 1024 but still inside the table. A second group with the same id is refused
    // and leaves the first one's name unchanged.
    EXPECT_TRUE(m_Groups.CreateGroup(5000, 0, "x"));
    EXPECT_FALSE(m_Groups.CreateGroup(5000, 0, "other"));
    EXPECT_EQ(m_Groups.GetGroupName(5000), "x");

    EXPECT_TRUE(m_Groups.CreateGroup(300, 0, "reserved"));
    EXPECT_FALSE(m_Groups.CreateGroup(300, 0, "again"));
    EXPECT_EQ(m_Groups.GetGroupName(300), "reserved");
    // 1024 * 1024 = 1048576 lies past the end of the table.
    EXPECT_FALSE(m_Groups.CreateGroup(1024u * 1024u, 0, "beyond"));

    // The group for type 172 would be 128 + 172 = 300, which is taken. The group for type 896
    // would be 128 + 896 = 1024, which is outside the reserved range. Neither registration creates
    // a group.
    m_Groups.AddGroupType("clash", 172); // its group 300 is taken
    m_Groups.AddGroupType("huge", 896);  // its group would be 1024
    EXPECT_EQ(m_Groups.GetGroupName(300), "reserved");
    EXPECT_EQ(m_Groups.GetGroupName(1024), "");
    // There are three groups: 128, 5000 and 300.
    EXPECT_EQ(m_Groups.Size(), 3u);
}

TEST_F(GroupManagerTest, MembershipBothWays)
{
    // Group 2 is reserved (below 1024) and has type 0xFF00.
    m_Groups.CreateGroup(2, 0xFF00, "json");
    const uint32_t group = m_Groups.CreateGroup(0, "car");
    m_Groups.AddProperty(2, 7);
    m_Groups.AddProperty(group, 7);
    // Adding a resource to a group that does not exist is ignored.
    m_Groups.AddProperty(1030, 7); // no such group

    // HaveGroup still finds the reserved group 2, even though GroupsOf leaves it out.
    EXPECT_EQ(GroupsOf(7), (Ids{group})) << "reserved groups are left out";
    EXPECT_TRUE(m_Groups.HaveGroup(7, 2));
    EXPECT_FALSE(m_Groups.HaveGroup(7, 1030));
    EXPECT_TRUE(m_Groups.HaveMemberDirectly(7, group));
    EXPECT_EQ(Members(2, false), (Ids{7}));

    // Removing the link updates both directions: the resource's groups and the group's members.
    m_Groups.RemoveGroupFromResource(7, group);
    EXPECT_TRUE(GroupsOf(7).empty());
    EXPECT_TRUE(Members(group, false).empty());

    // DeleteProperty removes resource 7 from every group it was in, including the reserved group
    // 2.
    m_Groups.DeleteProperty(7);
    EXPECT_FALSE(m_Groups.HaveGroup(7, 2));
    EXPECT_TRUE(Members(2, false).empty());
}

TEST_F(GroupManagerTest, RecursiveQueriesFollowChildAndParentLinks)
{
    const uint32_t a = m_Groups.CreateGroup(0, "a");
    const uint32_t b = m_Groups.CreateGroup(0, "b");
    const uint32_t c = m_Groups.CreateGroup(0, "c");
    EXPECT_TRUE(m_Groups.AddGroupToGroup(a, b));
    EXPECT_TRUE(m_Groups.AddGroupToGroup(b, c));
    // Linking to a group that does not exist returns false and adds nothing.
    EXPECT_FALSE(m_Groups.AddGroupToGroup(a, 9999));
    m_Groups.AddProperty(a, 7);
    m_Groups.AddProperty(b, 3);
    m_Groups.AddProperty(b, 7);
    m_Groups.AddProperty(c, 11);

    EXPECT_EQ(Members(a, false), (Ids{7}));
    // A recursive query collects members down the chain a→b→c. Resource 7, which is in both a and
    // b, is listed once, and the result is in ascending order.
    EXPECT_EQ(Members(a, true), (Ids{3, 7, 11}));
    EXPECT_EQ(Children(a, false), (Ids{b}));
    EXPECT_EQ(Children(a, true), (Ids{b, c}));
    // Parent links are followed upward from c: first b, then a.
    EXPECT_EQ(Parents(c, true), (Ids{a, b}));

    // Removing the link b→c cuts c off from a's recursive children, and c is left with no parent.
    EXPECT_TRUE(m_Groups.RemoveGroupFromGroup(b, c));
    EXPECT_FALSE(m_Groups.RemoveGroupFromGroup(b, 9999));
    EXPECT_EQ(Children(a, true), (Ids{b}));
    EXPECT_TRUE(Parents(c, false).empty());
}

TEST_F(GroupManagerTest, CyclicLinksKeepRecursiveQueriesFinite)
{
    const uint32_t a = m_Groups.CreateGroup(0, "a");
    const uint32_t b = m_Groups.CreateGroup(0, "b");
    const uint32_t c = m_Groups.CreateGroup(0, "c");
    // Only group b is listened to, so only links that touch b are recorded.
    RecordingGroupListener listener;
    m_Groups.AddGroupListener(b, &listener);
    m_Groups.AddGroupToGroup(a, b);
    m_Groups.AddGroupToGroup(b, c);
    m_Groups.AddGroupToGroup(c, a);
    m_Groups.AddGroupToGroup(b, a); // a second cycle through b
    m_Groups.AddProperty(c, 5);

    // The links form the cycle a→b→c→a, and b→a closes a second cycle, yet recursive queries still
    // end. Each group is listed once, and a appears among its own descendants.
    EXPECT_EQ(Members(a, true), (Ids{5}));
    EXPECT_EQ(Children(a, true), (Ids{a, b, c}));
    // b appears among its own ancestors because of the cycles.
    EXPECT_EQ(Parents(b, true), (Ids{a, b, c}));
    // The editor build reports the link that closes a cycle instead of announcing it.
#ifdef VELTANE_RUNTIME_BUILD
    EXPECT_EQ(listener.events, (std::vector<std::string>{"parent+ 1025 1024", "child+ 1025 1026", "child+ 1025 1024"}));
#else
    // b hears its parent link from a and its child link to c. The link c→a does not touch b. The
    // link b→a, which closes the second cycle, brings no "child+ 1025 1024".
    EXPECT_EQ(listener.events, (std::vector<std::string>{"parent+ 1025 1024", "child+ 1025 1026"}));
#endif
    // The manager is a fixture member that outlives this local listener, so the listener is
    // removed before it goes out of scope.
    m_Groups.RemoveGroupListener(b, &listener);
}

TEST_F(GroupManagerTest, GroupNotificationsReachListeners)
{
    const uint32_t group = m_Groups.CreateGroup(0, "car");
    RecordingGroupListener listener;
    m_Groups.AddGroupListener(group, &listener);
    // Registering the same listener twice still gives one notification per change.
    m_Groups.AddGroupListener(group, &listener); // held once
    m_Groups.AddProperty(group, 7);
    // A resource that is already a member is not added again and brings no second event. Likewise,
    // a second removal brings nothing.
    m_Groups.AddProperty(group, 7);
    m_Groups.RemoveGroupFromResource(7, group);
    m_Groups.RemoveGroupFromResource(7, group);
    m_Groups.RemoveGroupListener(group, &listener);
    // This addition comes after the listener was removed, so it is not heard.
    m_Groups.AddProperty(group, 8);

    EXPECT_EQ(listener.events, (std::vector<std::string>{"resource+ 1024 7", "resource- 1024 7"}));
}

// A group can be built on its own, without the manager. Setting the same name again still
// notifies, and so does setting a type.
TEST(VeltaneResourceGroupTest, NameAndTypeChangesAlwaysNotify)
{
    VeltaneResourceGroup group(1500, 0, "first");
    RecordingGroupListener listener;
    group.AddListener(&listener);
    group.SetGroupName("first");
    group.SetGroupType(4);
    EXPECT_EQ(group.GetGroupType(), 4);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"name 1500 first", "type 1500 4"}));
}

TEST_F(GroupManagerTest, DeletingAGroupUnlinksItEverywhere)
{
    const uint32_t a = m_Groups.CreateGroup(0, "a");
    const uint32_t b = m_Groups.CreateGroup(0, "b");
    const uint32_t c = m_Groups.CreateGroup(0, "c");
    m_Groups.AddGroupToGroup(a, b);
    m_Groups.AddGroupToGroup(b, c);
    m_Groups.AddProperty(b, 7);

    // Deleting b removes its parent link, its child link and its member links, and removes it from
    // type group 128.
    m_Groups.DeleteGroup(b);
    EXPECT_TRUE(Children(a, false).empty());
    EXPECT_TRUE(Parents(c, false).empty());
    EXPECT_TRUE(GroupsOf(7).empty());
    Ids byType;
    m_Groups.GetGroupByType(0, byType);
    EXPECT_EQ(byType, (Ids{a, c}));
    EXPECT_EQ(m_Groups.GetGroupName(b), "");

    // The freed id is handed out again; a deleted reserved id can be created again.
    EXPECT_EQ(m_Groups.CreateGroup(0, "again"), b);
    // Group-type group 128 can be deleted like any group, which frees its reserved id for
    // CreateGroup(128, ...).
    m_Groups.DeleteGroup(128);
    EXPECT_TRUE(m_Groups.CreateGroup(128, 0xFF01, "model"));
}

} // namespace
} // namespace ns_zarn::test
