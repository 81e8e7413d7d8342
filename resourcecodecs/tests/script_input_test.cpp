// Tests of resource scripts with values of the wrong kind, taken ids and unsafe paths.
#include "Resource.h"
#include "ResourceRootFixture.h"

namespace ns_zarn::test {
namespace {

using Ids = std::vector<uint32_t>;
using ScriptInputTest = ResourceRootFixture;

// Values of the wrong kind are skipped with a log line; JsonCpp's conversion
// errors never escape and the good entries are still built.
TEST_F(ScriptInputTest, ValuesOfTheWrongKindAreSkipped)
{
    // Only json type 3 and resource 1024 are wholly right; each other entry or section holds a
    // string, array, real, negative or oversized value where a number or object belongs.
    WriteScript(R"({
  "GroupType" : { "model" : 0, "bad" : "three", "negative" : -1, "huge" : 70000 },
  "ResourceType" : { "json" : 3, "text" : [ 4 ], "real" : 2.5 },
  "Resource" : {
    "1024" : { "id" : 1024, "name" : "good", "path" : "json/1024.json", "type" : 3 },
    "1025" : { "id" : "1025", "path" : "json/x.json", "type" : 3 },
    "1026" : { "id" : 1026, "name" : 7, "path" : 8, "type" : "json" },
    "1027" : { "id" : 99999999, "path" : "json/1027.json", "type" : 3 }
  },
  "Group" : {
    "1030" : { "id" : 1030, "type" : 0, "name" : "car",
               "members" : { "resources" : [ "x", 1024, -4, 1026 ], "child_groups" : { "a" : 1 } } },
    "1031" : { "id" : 1031, "type" : "zero" },
    "1032" : { "id" : 1032, "type" : 0, "members" : [ 1024 ] }
  },
  "ResourceFileSystem" : { "permanent" : { "json" : 5 }, "temp" : [] }
})");
    Start();
    // Group types get group ids starting at 128: model, type 0, is group 128, just as type 3
    // becomes 131 in the next test.
    EXPECT_EQ(m_Manager->GetGroupName(128), "model");
    EXPECT_EQ(m_Manager->GetResourceTypeId("json"), 3);
    // An array or a real as a type id is refused; 0 is what the lookup returns for an unregistered
    // name.
    EXPECT_EQ(m_Manager->GetResourceTypeId("text"), 0);
    EXPECT_EQ(m_Manager->GetResourceTypeId("real"), 0);
    EXPECT_EQ(m_Manager->GetResource(1024)->GetName(), "good");
    // 1025's id is a string, so the whole entry goes, while 1026 keeps its valid id and only its
    // bad fields are dropped.
    EXPECT_FALSE(m_Manager->HaveResource(1025));
    ASSERT_NE(m_Manager->GetResource(1026), nullptr);
    EXPECT_FALSE(m_Manager->GetResource(1026)->HaveName());
    EXPECT_FALSE(m_Manager->GetResource(1026)->HaveFile());
    EXPECT_FALSE(m_Manager->GetResource(1026)->HaveType());
    Ids members;
    m_Manager->GetResourcesOfGroup(1030, false, members);
    // Of the member list, only the unsigned ids 1024 and 1026 are kept, in their order.
    EXPECT_EQ(members, (Ids{1024, 1026}));
    EXPECT_EQ(m_Manager->GetGroupName(1031), "");
    // 1032 is built even though its members value is an array rather than an object.
    EXPECT_EQ(m_Manager->GetGroupByType(0), (Ids{1030, 1032}));
    // A folder given as a number is ignored.
    EXPECT_EQ(m_Manager->GetFolderPathByResourceType("json", false), "");
    EXPECT_TRUE(m_Manager->Save());
}

TEST_F(ScriptInputTest, SectionsOfTheWrongKindAreSkipped)
{
    WriteScript(R"({ "GroupType" : 4, "ResourceType" : { "json" : 3 }, "Resource" : [ 1 ], "Group" : "none",
                     "ResourceFileSystem" : true })");
    // ResourceType is the only section that is an object, so only its types load.
    Start();
    EXPECT_EQ(m_Manager->GetResourceTypeId("json"), 3);
    // Edits of a section the script holds as another kind are refused, not thrown.
    const uint32_t handle = m_Manager->CreateResource("json", "x", false);
    EXPECT_NE(handle, 0xFFFFFFFFu);
    // The Group section here is a string, so storing a group must be refused without an exception.
    m_Manager->StoreGroup(m_Manager->CreateGroup(0xFFFE, "g"));
    EXPECT_TRUE(m_Manager->Save());
}

// Ids from the script that are taken already, or beyond the tables, are refused
// without disturbing what holds them.
TEST_F(ScriptInputTest, TakenOrOutOfRangeIdsAreRefused)
{
    WriteScript(R"({
  "GroupType" : { "model" : 0, "alias" : 3, "clash" : 1000 },
  "ResourceType" : { "json" : 3, "script" : 0, "same" : 3, "wide" : 1024, "collide" : 131 },
  "Resource" : {
    "0" : { "id" : 0, "name" : "not the builder", "path" : "json/0.json", "type" : 3 },
    "1024" : { "id" : 1024, "name" : "first", "path" : "json/1024.json", "type" : 3 },
    "1025" : { "id" : 1024, "name" : "second", "path" : "json/1026.json", "type" : 3 },
    "1048576" : { "id" : 1048576, "path" : "json/1.json", "type" : 3 }
  },
  "Group" : {
    "3" : { "id" : 3, "type" : 0, "name" : "takes the json type group" },
    "1040" : { "id" : 1040, "type" : 0, "name" : "kept" },
    "1041" : { "id" : 1040, "type" : 0, "name" : "duplicate" }
  }
})");
    Start();
    // Resource 0 keeps the name the manager gives it; the script's entry with id 0 does not
    // replace it.
    EXPECT_EQ(m_Manager->GetResource(0)->GetName(), "ResourceScript");
    EXPECT_EQ(m_Manager->GetResource(1024)->GetName(), "first");
    // 1025 repeats id 1024, so its entry is dropped and second names nothing.
    EXPECT_EQ(m_Manager->GetResourceByName("second"), Ids{});
    // 1048576 lies beyond the resource table.
    EXPECT_FALSE(m_Manager->HaveResource(1048576));
    EXPECT_EQ(m_Manager->GetResourceTypeName(3), "json");
    // same repeats type id 3, and wide lies beyond the type range; both read as 0.
    EXPECT_EQ(m_Manager->GetResourceTypeId("same"), 0);
    EXPECT_EQ(m_Manager->GetResourceTypeId("wide"), 0);
    EXPECT_EQ(m_Manager->GetGroupName(131), "alias") << "group type 3 took id 131 first";
    // Group 3 already belongs to the json type, so the script's group with id 3 is refused.
    EXPECT_EQ(m_Manager->GetGroupName(3), "json");
    // The duplicate with id 1040 leaves the first group and its name alone.
    EXPECT_EQ(m_Manager->GetGroupName(1040), "kept");
    EXPECT_TRUE(m_Manager->Save());
}

// Paths in the script stay below the resource root.
TEST_F(ScriptInputTest, PathsOutsideTheRootAreRefused)
{
    WriteScript(R"({
  "ResourceType" : { "json" : 3 },
  "Resource" : {
    "1024" : { "id" : 1024, "path" : "../1024.json", "type" : 3 },
    "1025" : { "id" : 1025, "path" : "/etc/1025.json", "type" : 3 },
    "1026" : { "id" : 1026, "path" : "C:/1026.json", "type" : 3 },
    "1027" : { "id" : 1027, "path" : "json/../../1027.json", "type" : 3 },
    "1028" : { "id" : 1028, "path" : "json/1028.json", "type" : 3 }
  },
  "ResourceFileSystem" : { "permanent" : { "json" : "../outside" }, "temp" : { "json" : "/tmp/outside" } }
})");
    Start();
    // Paths that climb out, absolute paths and drive-letter paths are each dropped, while the
    // resource itself is kept.
    for (uint32_t handle : {1024u, 1025u, 1026u, 1027u}) {
        SCOPED_TRACE(handle);
        ASSERT_NE(m_Manager->GetResource(handle), nullptr);
        EXPECT_FALSE(m_Manager->GetResource(handle)->HaveFile());
    }
    EXPECT_TRUE(m_Manager->GetResource(1028)->HaveFile());
    // Folder paths outside the root are refused for both permanent and temporary resources, and
    // none is created.
    EXPECT_EQ(m_Manager->GetFolderPathByResourceType("json", false), "");
    EXPECT_EQ(m_Manager->GetFolderPathByResourceType("json", true), "");
    EXPECT_FALSE(PathExists(m_Root.Path() + "/../outside"));
}

TEST_F(ScriptInputTest, CyclicGroupsInTheScriptStillAnswerQueries)
{
    WriteScript(R"({
  "Group" : {
    "1030" : { "id" : 1030, "type" : 7, "members" : { "child_groups" : [ 1031 ], "resources" : null } },
    "1031" : { "id" : 1031, "type" : 7, "members" : { "child_groups" : [ 1030 ] } }
  }
})");
    Start();
    Ids children;
    // The walk reaches 1030 again through 1031 and stops there, listing each group once.
    m_Manager->GetChildGroupOfGroup(1030, true, children);
    EXPECT_EQ(children, (Ids{1030, 1031}));
    Ids members;
    m_Manager->GetResourcesOfGroup(1031, true, members);
    // Neither group holds resources; the null list reads as none.
    EXPECT_TRUE(members.empty());
}

} // namespace
} // namespace ns_zarn::test
