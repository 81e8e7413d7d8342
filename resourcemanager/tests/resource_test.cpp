// Tests of VeltaneResource and its listeners.
#include "DataModelFixture.h"
#include "ResourceEntityCollection.h"
#include "ResourceFileCollection.h"
#include "ResourcePropertyStringCollection.h"
#include "VeltaneResource.h"

namespace ns_zarn::test {
namespace {

// Each override records the tag, the resource id and any value as text, so a test can compare
// whole sequences of notifications.
struct RecordingResourceListener : Resource::Listener {
    void AddEntityComplete(Resource* r) override { Note("entity+", r, ""); }
    void RemoveEntityComplete(Resource* r) override { Note("entity-", r, ""); }
    void AddGroupComplete(Resource* r, uint32_t g) override { Note("group+", r, std::to_string(g)); }
    void RemoveGroupComplete(Resource* r, uint32_t g) override { Note("group-", r, std::to_string(g)); }
    void AddNameComplete(Resource* r, const std::string& n) override { Note("name+", r, n); }
    void AddTypeComplete(Resource* r, uint32_t t) override { Note("type+", r, std::to_string(t)); }
    void ChangeNameComplete(Resource* r, const std::string& n) override { Note("name", r, n); }
    void ChangeTypeComplete(Resource* r, uint32_t t) override { Note("type", r, std::to_string(t)); }
    void Note(const char* what, Resource* r, const std::string& value)
    {
        // An empty value adds no trailing space, so adding an entity to resource 1024 records
        // "entity+ 1024".
        events.push_back(std::string(what) + " " + std::to_string(r->GetId()) + (value.empty() ? "" : " " + value));
    }
    std::vector<std::string> events;
};

// Every test starts with root folder "/res", types 3 ("json") and 4 ("text") with type groups 3
// and 4, the reserved group 1 named "temporary", group type 0 named "model", and one resource
// listened to by m_Listener. The events show that this resource gets handle 1024.
class VeltaneResourceTest : public DataModelFixture {
protected:
    VeltaneResourceTest()
    {
        m_Data->SetRootFolder("/res");
        m_Collection->AddResourceType("json", 3);
        m_Collection->AddResourceType("text", 4);
        Groups().CreateGroup(1, 0xFFFE, "temporary");
        Groups().AddGroupType("model", 0);
        m_Resource = NewResource();
        m_Resource->AddListener(&m_Listener);
    }
    // Type ids equal their type group's ids, so type 3's members are read from group 3.
    std::vector<uint32_t> TypeGroupMembers(uint32_t type)
    {
        std::vector<uint32_t> members;
        Groups().GetGroupMember(type, false, members);
        return members;
    }

    Resource* m_Resource = nullptr;
    RecordingResourceListener m_Listener;
};

TEST_F(VeltaneResourceTest, NewResourceHasNoProperties)
{
    EXPECT_FALSE(m_Resource->HaveType());
    // A resource with no type reports 0xFFFF.
    EXPECT_EQ(m_Resource->GetResourceType(), 0xFFFF);
    EXPECT_EQ(m_Resource->GetName(), "");
    EXPECT_FALSE(m_Resource->IsTemp());
    EXPECT_TRUE(m_Resource->GetGroups().empty());
    EXPECT_FALSE(m_Resource->HaveFile());
    EXPECT_EQ(m_Resource->GetResourceEntity(), nullptr);
    EXPECT_EQ(m_Resource->GetFileExtension(), "");
}

TEST_F(VeltaneResourceTest, NamesAreAddedOnceAndChangedOnlyWhenPresent)
{
    // SetName is ignored while there is no name, and a second AddName is ignored too. Only the
    // first AddName and the later SetName notify.
    m_Resource->SetName("ignored");
    m_Resource->AddName("rock");
    m_Resource->AddName("second");
    m_Resource->SetName("stone");
    EXPECT_EQ(m_Resource->GetName(), "stone");
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"name+ 1024 rock", "name 1024 stone"}));
    // RemoveName sends no notification.
    m_Resource->RemoveName();
    EXPECT_FALSE(m_Resource->HaveName());
}

TEST_F(VeltaneResourceTest, TypeMovesTheResourceBetweenTypeGroups)
{
    // SetResourceType is ignored while there is no type. Once there is a type, it moves the
    // resource from group 3 to group 4.
    m_Resource->SetResourceType(4); // no type yet: nothing
    m_Resource->AddResourceType(3);
    EXPECT_EQ(TypeGroupMembers(3), (std::vector<uint32_t>{1024}));
    m_Resource->SetResourceType(4);
    EXPECT_TRUE(TypeGroupMembers(3).empty());
    EXPECT_EQ(TypeGroupMembers(4), (std::vector<uint32_t>{1024}));
    EXPECT_EQ(m_Resource->GetResourceType(), 4);
    // RemoveResourceType removes the resource from group 4 and sends no notification.
    m_Resource->RemoveResourceType();
    EXPECT_TRUE(TypeGroupMembers(4).empty());
    EXPECT_FALSE(m_Resource->HaveType());
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"type+ 1024 3", "type 1024 4"}));
}

TEST_F(VeltaneResourceTest, GroupsAndTheTemporaryGroup)
{
    const uint32_t model = Groups().CreateGroup(0, "car");
    // Group 1 is the temporary group: membership in it makes IsTemp true. The repeated
    // AddGroup(model) is ignored and gives no second event.
    m_Resource->AddGroup(1);
    m_Resource->AddGroup(model);
    m_Resource->AddGroup(model);
    EXPECT_TRUE(m_Resource->IsTemp());
    EXPECT_TRUE(m_Resource->HaveGroup(model));
    EXPECT_EQ(m_Resource->GetGroups(), (std::vector<uint32_t>{model})) << "group 1 is reserved and left out";

    // GetGroups leaves out reserved group 1, so RemoveAllGroup keeps it. Group 1 is left only
    // through an explicit RemoveGroup(1).
    m_Resource->RemoveAllGroup();
    EXPECT_TRUE(m_Resource->GetGroups().empty());
    EXPECT_TRUE(m_Resource->IsTemp()) << "RemoveAllGroup only walks GetGroups";
    m_Resource->RemoveGroup(1);
    EXPECT_FALSE(m_Resource->IsTemp());
    EXPECT_EQ(m_Listener.events,
              (std::vector<std::string>{"group+ 1024 1", "group+ 1024 1024", "group- 1024 1024", "group- 1024 1"}));
}

TEST_F(VeltaneResourceTest, EntitiesAreAttachedAndDetachedButNeverDeleted)
{
    TestEntity first;
    TestEntity second;
    // SetResourceEntity is ignored while there is no entity. Once there is one, it swaps the
    // entity without a notification.
    m_Resource->SetResourceEntity(&second); // not loaded: nothing
    EXPECT_FALSE(m_Resource->HaveEntity());
    m_Resource->AddEntity(&first);
    // A second AddEntity is ignored, so the first entity stays.
    m_Resource->AddEntity(&second);
    EXPECT_EQ(m_Resource->GetResourceEntity(), &first);
    m_Resource->SetResourceEntity(&second);
    EXPECT_EQ(m_Resource->GetResourceEntity(), &second);
    // The swap also updates the entity collection's reverse mapping.
    EXPECT_EQ(m_Data->GetResourceByEntity(&second), m_Resource->GetId());
    m_Resource->RemoveEntity();
    // The second RemoveEntity finds no entity and sends nothing.
    m_Resource->RemoveEntity();
    EXPECT_FALSE(m_Resource->HaveEntity());
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"entity+ 1024", "entity- 1024"}));
}

TEST_F(VeltaneResourceTest, FilesNamedOrUnnamed)
{
    // With true, the path is built from the folder and the resource id with a ".json" extension:
    // "json" gives "json/1024.json". The absolute path prefixes the root folder, giving
    // "/res/json/1024.json". The next AddFile is ignored because the resource already has a file.
    m_Resource->AddFile("json", true);
    m_Resource->AddFile("other/5.json", false); // already has a file
    EXPECT_EQ(m_Resource->GetFileName(), "1024.json");
    EXPECT_EQ(m_Resource->GetFileRelativePath(), "json/1024.json");
    EXPECT_EQ(m_Resource->GetFileAbsolutePath(), "/res/json/1024.json");
    static_cast<VeltaneResource*>(m_Resource)->RemoveFile();
    EXPECT_FALSE(m_Resource->HaveFile());
    // With false, the given path is kept as it is, including its case.
    m_Resource->AddFile("Data/77.Json", false);
    EXPECT_EQ(m_Resource->GetFileRelativePath(), "Data/77.Json");
    EXPECT_TRUE(m_Listener.events.empty()) << "file changes are not notified";
}

TEST_F(VeltaneResourceTest, DestructionLeavesNoTraceAndNotifiesNobody)
{
    TestEntity entity;
    const uint32_t group = Groups().CreateGroup(0, "car");
    m_Resource->AddName("rock");
    m_Resource->AddResourceType(3);
    m_Resource->AddFile("json", true);
    m_Resource->AddGroup(group);
    m_Resource->AddEntity(&entity);
    const uint32_t handle = m_Resource->GetId();
    m_Listener.events.clear();

    // Destroying the resource clears its name, file, entity, type group and group memberships, and
    // notifies no listener.
    m_Collection->DestoryResource(handle);
    EXPECT_TRUE(m_Listener.events.empty());
    EXPECT_FALSE(m_Data->GetResourceNameCollection()->HaveString(handle));
    EXPECT_FALSE(m_Data->GetResourceFileCollection()->HaveFile(handle));
    EXPECT_FALSE(m_Data->GetResourceEntityCollection()->HaveEntity(handle));
    // Looking up the old path gives 0xFFFFFFFF.
    EXPECT_EQ(m_Data->GetResourceByFilePath("json/1024.json"), 0xFFFFFFFFu);
    EXPECT_TRUE(TypeGroupMembers(3).empty());
    std::vector<uint32_t> members;
    Groups().GetGroupMember(group, false, members);
    EXPECT_TRUE(members.empty());
    EXPECT_FALSE(Groups().HaveGroup(handle, group));
    // The entity is not deleted along with the resource.
    EXPECT_EQ(entity.GetEntityType(), "TestEntity");
}

TEST_F(VeltaneResourceTest, EachListenerHearsEachChangeOnce)
{
    RecordingResourceListener second;
    m_Resource->AddListener(&second);
    // Registering a listener twice still means one notification per change. A removed listener
    // hears nothing further.
    m_Resource->AddListener(&second);
    m_Resource->AddName("rock");
    m_Resource->RemoveListener(&m_Listener);
    m_Resource->SetName("stone");
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"name+ 1024 rock"}));
    EXPECT_EQ(second.events, (std::vector<std::string>{"name+ 1024 rock", "name 1024 stone"}));
    m_Resource->RemoveListener(&second);
}

} // namespace
} // namespace ns_zarn::test
