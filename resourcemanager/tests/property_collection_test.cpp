// Tests of the name and entity collections and the data manager.
#include "DataModelFixture.h"
#include "ResourceEntityCollection.h"
#include "ResourceFileCollection.h"
#include "ResourcePropertyStringCollection.h"

#include <algorithm>

namespace ns_zarn::test {
namespace {

// Sorts the handles so a comparison does not depend on the order in which either lookup mode
// returns them.
std::vector<uint32_t> Sorted(std::vector<uint32_t> handles)
{
    std::sort(handles.begin(), handles.end());
    return handles;
}

// Every lookup behaves the same with and without the search index.
class NameCollectionTest : public ::testing::TestWithParam<bool> {
protected:
    // When the parameter is true, the search index is built before any name is added. The same
    // tests then run with and without it.
    NameCollectionTest()
    {
        if (GetParam())
            m_Names.CreateSearchIndex();
    }
    std::vector<uint32_t> Lookup(const std::string& name)
    {
        std::vector<uint32_t> handles;
        m_Names.GetResourceHandleByName(name, handles);
        return handles;
    }
    ResourcePropertyStringCollection m_Names;
};

TEST_P(NameCollectionTest, NamesByHandleAndHandlesByName)
{
    // Names need not be unique: "rock" is given to both 1500 and 7.
    m_Names.AddProperty("rock", 1500);
    m_Names.AddProperty("tree", 1501);
    m_Names.AddProperty("rock", 7);

    EXPECT_EQ(m_Names.GetProperty(1500), "rock");
    EXPECT_TRUE(m_Names.HaveString(7));
    EXPECT_FALSE(m_Names.HaveString(8));
    // A handle with no name gives an empty string.
    EXPECT_EQ(m_Names.GetProperty(8), "");
    EXPECT_EQ(Sorted(Lookup("rock")), (std::vector<uint32_t>{7, 1500}));
    EXPECT_TRUE(Lookup("Rock").empty()) << "names compare exactly";
    EXPECT_TRUE(Lookup("nothing").empty());

    // Renaming moves the handle from the old name's list to the new name's list. The other holder
    // of the old name keeps it.
    m_Names.SetProperty(1500, "stone");
    EXPECT_EQ(Lookup("rock"), (std::vector<uint32_t>{7}));
    EXPECT_EQ(Lookup("stone"), (std::vector<uint32_t>{1500}));
    m_Names.SetProperty(7, "stone");
    EXPECT_TRUE(Lookup("rock").empty());
    EXPECT_EQ(Sorted(Lookup("stone")), (std::vector<uint32_t>{7, 1500}));

    m_Names.DeleteProperty(7);
    EXPECT_FALSE(m_Names.HaveString(7));
    EXPECT_EQ(Lookup("stone"), (std::vector<uint32_t>{1500}));

    // Clear empties both directions, and the collection can be filled again afterwards.
    m_Names.Clear();
    EXPECT_FALSE(m_Names.HaveString(1500));
    EXPECT_TRUE(Lookup("stone").empty());
    m_Names.AddProperty("again", 1500);
    EXPECT_EQ(Lookup("again"), (std::vector<uint32_t>{1500}));
}

TEST_P(NameCollectionTest, IndexRebuiltFromTheNamesGivesTheSameAnswers)
{
    m_Names.AddProperty("a", 1);
    m_Names.AddProperty("b", 2);
    m_Names.AddProperty("a", 3);
    // Lookups still work with the index dismissed. The index created again afterwards is built
    // from the names already stored.
    m_Names.DismissSearchIndex();
    EXPECT_EQ(Sorted(Lookup("a")), (std::vector<uint32_t>{1, 3}));
    m_Names.CreateSearchIndex();
    EXPECT_EQ(Sorted(Lookup("a")), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Lookup("b"), (std::vector<uint32_t>{2}));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutIndex, NameCollectionTest, ::testing::Bool());

// The index keeps handles in the order they were named, not in numeric order: 2000, 1100, 1500.
TEST(NameCollectionIndexTest, IndexKeepsTheOrderOfNaming)
{
    ResourcePropertyStringCollection names;
    names.CreateSearchIndex();
    names.AddProperty("same", 2000);
    names.AddProperty("same", 1100);
    names.AddProperty("same", 1500);
    std::vector<uint32_t> handles;
    names.GetResourceHandleByName("same", handles);
    EXPECT_EQ(handles, (std::vector<uint32_t>{2000, 1100, 1500}));
}

// The fixture owns the two entities, so they outlive the collection, which only maps handles to
// them.
class EntityCollectionTest : public ::testing::TestWithParam<bool> {
protected:
    EntityCollectionTest()
    {
        if (GetParam())
            m_Entities.CreateSearchIndex();
    }
    ResourceEntityCollection m_Entities;
    TestEntity m_First;
    TestEntity m_Second;
};

TEST_P(EntityCollectionTest, EntitiesByHandleAndHandlesByEntity)
{
    m_Entities.AddProperty(&m_First, 1500);
    EXPECT_TRUE(m_Entities.HaveEntity(1500));
    EXPECT_EQ(m_Entities.GetProperty(1500), &m_First);
    EXPECT_EQ(m_Entities.GetResource(&m_First), 1500u);
    // An entity with no resource gives 0xFFFFFFFF.
    EXPECT_EQ(m_Entities.GetResource(&m_Second), 0xFFFFFFFFu);
    EXPECT_EQ(m_Entities.GetProperty(1501), nullptr);

    // Replacing the entity under a handle also removes the old entity's reverse mapping.
    m_Entities.SetProperty(1500, &m_Second);
    EXPECT_EQ(m_Entities.GetResource(&m_First), 0xFFFFFFFFu);
    EXPECT_EQ(m_Entities.GetResource(&m_Second), 1500u);

    m_Entities.DeleteProperty(1500);
    EXPECT_FALSE(m_Entities.HaveEntity(1500));
    EXPECT_EQ(m_Entities.GetResource(&m_Second), 0xFFFFFFFFu);
    // Removing the mapping leaves the entity itself usable.
    EXPECT_EQ(m_Second.GetEntityType(), "TestEntity") << "the entity is not deleted";

    // This entity is added while there is no index. The index created afterwards still finds it,
    // so the index is built from the stored entries.
    m_Entities.DismissSearchIndex();
    m_Entities.AddProperty(&m_First, 42);
    m_Entities.CreateSearchIndex();
    EXPECT_EQ(m_Entities.GetResource(&m_First), 42u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutIndex, EntityCollectionTest, ::testing::Bool());

// The editor build's data manager indexes names; the runtime build walks. The
// index replaces the caller's vector while the walk appends to it.
TEST(DataManagerTest, NameLookupUsesTheIndexOnlyInTheEditorBuild)
{
    ResourceDataManager data;
    data.GetResourceNameCollection()->AddProperty("rock", 1500);
    // The vector starts with 99, so the result shows whether the lookup appended to it or replaced
    // it.
    std::vector<uint32_t> handles{99};
    data.GetResourceByName("rock", handles);
#ifdef VELTANE_RUNTIME_BUILD
    EXPECT_EQ(handles, (std::vector<uint32_t>{99, 1500}));
#else
    EXPECT_EQ(handles, (std::vector<uint32_t>{1500}));
#endif
}

TEST(DataManagerTest, ForwardsLookupsToItsCollections)
{
    ResourceDataManager data;
    TestEntity entity;
    data.SetRootFolder("/tmp/res");
    data.GetResourceFileCollection()->AddFile("json/1500.json", 1500);
    data.GetResourceEntityCollection()->AddProperty(&entity, 1500);
    // The file path lookup ignores case: "JSON/1500.JSON" finds the file added as
    // "json/1500.json".
    EXPECT_EQ(data.GetResourceByFilePath("JSON/1500.JSON"), 1500u);
    EXPECT_EQ(data.GetResourceByEntity(&entity), 1500u);
    // The group property collection is the group manager object itself.
    EXPECT_EQ(data.GetPropertyCollection(RESOURCE_PROPERTY_GROUP), data.GetResourceGroupManager());
    EXPECT_EQ(data.GetPropertyCollection(RESOURCE_PROPERTY_FILE)->GetPropertyType(), RESOURCE_PROPERTY_FILE);
}

} // namespace
} // namespace ns_zarn::test
