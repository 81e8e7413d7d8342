// Tests of the resource collection.
#include "DataModelFixture.h"
#include "ResourcePropertyStringCollection.h"
#include "VeltaneResource.h"

#include <algorithm>

namespace ns_zarn::test {
namespace {

using ResourceCollectionTest = DataModelFixture;

// On a new collection, every handle below 1024 counts as present even though it is empty. Handle
// 1024 does not count until a resource takes it, and the invalid handle never counts.
TEST_F(ResourceCollectionTest, ReservedHandlesAreUsedButEmptyOnAFreshCollection)
{
    EXPECT_EQ(m_Collection->Size(), 0u);
    EXPECT_TRUE(m_Collection->HaveResource(5));
    EXPECT_EQ(m_Collection->GetResource(5), nullptr);
    EXPECT_FALSE(m_Collection->HaveResource(1024));
    EXPECT_FALSE(m_Collection->HaveResource(ResourceCollection::INVALID_RESOURCE_HANDLE));
}

TEST_F(ResourceCollectionTest, OrdinaryResourcesTakeHandlesFrom1024AndReuseReleasedOnes)
{
    // Resources created without a handle take handles counting up from 1024. Each resource carries
    // its own handle as its id.
    const uint32_t first = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
    const uint32_t second = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
    EXPECT_EQ(first, 1024u);
    EXPECT_EQ(second, 1025u);
    EXPECT_EQ(m_Collection->GetResource(first)->GetId(), first);
    EXPECT_EQ(m_Collection->Size(), 2u);

    // The freed handle 1024 is handed out again before 1026.
    m_Collection->DestoryResource(first);
    EXPECT_FALSE(m_Collection->HaveResource(first));
    EXPECT_EQ(m_Collection->Size(), 1u);
    EXPECT_EQ(m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE), 1024u);
}

TEST_F(ResourceCollectionTest, ResourceUnderReservedHandleAndItsRelease)
{
    // This overload takes a chosen handle and returns the resource itself rather than a handle.
    Resource* resource = m_Collection->CreateResource(7, ResourceCollection::RESOURCE_CLASS_RESOURCE);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->GetId(), 7u);
    EXPECT_EQ(m_Collection->GetResource(7), resource);

    // A reserved handle still counts as present after its resource is destroyed. Size counts only
    // stored resources, so it drops to 0.
    m_Collection->DestoryResource(7);
    EXPECT_EQ(m_Collection->GetResource(7), nullptr);
    EXPECT_TRUE(m_Collection->HaveResource(7));
    EXPECT_EQ(m_Collection->Size(), 0u);
}

TEST_F(ResourceCollectionTest, ResourceUnderChosenHighHandle)
{
    // 500000 lies between 1024 and the end of the table at 1024 * 1024.
    Resource* resource = m_Collection->CreateResource(500000, ResourceCollection::RESOURCE_CLASS_RESOURCE);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(m_Collection->GetResource(500000), resource);
    EXPECT_FALSE(m_Collection->HaveResource(500001));
    m_Collection->DestoryResource(500000);
    EXPECT_FALSE(m_Collection->HaveResource(500000));
}

// Handles come from the script: a taken or out-of-range handle must not replace
// the resource already stored (which would leak it and break the set).
TEST_F(ResourceCollectionTest, ChosenHandleInUseOrOutOfRangeIsRefused)
{
    Resource* reserved = m_Collection->CreateResource(3, ResourceCollection::RESOURCE_CLASS_RESOURCE);
    Resource* high = m_Collection->CreateResource(2000, ResourceCollection::RESOURCE_CLASS_RESOURCE);
    ASSERT_NE(reserved, nullptr);
    ASSERT_NE(high, nullptr);

    // Handles 3 and 2000 are taken, 1048576 is past the end of the table and 0xFFFFFFFE is far
    // beyond it. Each attempt returns nullptr and leaves the stored resources and the size
    // unchanged.
    const uint32_t refused[] = {3, 2000, 1024u * 1024u, 0xFFFFFFFEu};
    for (uint32_t handle : refused) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(m_Collection->CreateResource(handle, ResourceCollection::RESOURCE_CLASS_RESOURCE), nullptr);
    }
    EXPECT_EQ(m_Collection->GetResource(3), reserved);
    EXPECT_EQ(m_Collection->GetResource(2000), high);
    EXPECT_EQ(m_Collection->Size(), 2u);
}

TEST_F(ResourceCollectionTest, UnknownClassMakesNothing)
{
    // Class 7 is not a known class. The handle overload returns the invalid handle, the pointer
    // overload returns nullptr, and nothing is stored.
    const auto unknown = static_cast<ResourceCollection::ENUM_RESOURCE_CLASS>(7);
    EXPECT_EQ(m_Collection->CreateResource(unknown), ResourceCollection::INVALID_RESOURCE_HANDLE);
    EXPECT_EQ(m_Collection->CreateResource(1500, unknown), nullptr);
    EXPECT_FALSE(m_Collection->HaveResource(1500));
    EXPECT_EQ(m_Collection->Size(), 0u);
}

TEST_F(ResourceCollectionTest, SetResourceSwapsWithoutDeleting)
{
    const uint32_t handle = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
    Resource* former = m_Collection->GetResource(handle);
    auto replacement = std::make_unique<VeltaneResource>(m_Data.get());

    // SetResource returns the resource it replaced, which stays alive and keeps its id, and the
    // size does not change.
    EXPECT_EQ(m_Collection->SetResource(handle, replacement.get()), former);
    EXPECT_EQ(m_Collection->GetResource(handle), replacement.get());
    EXPECT_EQ(former->GetId(), handle) << "ids are not changed";
    EXPECT_EQ(m_Collection->Size(), 1u);
    // Put the original back so that the collection deletes it and not the replacement.
    EXPECT_EQ(m_Collection->SetResource(handle, former), replacement.get());
    // Handle 4242 holds no resource, so nothing is stored.
    EXPECT_EQ(m_Collection->SetResource(4242, former), nullptr) << "the handle must be in use";
}

TEST_F(ResourceCollectionTest, TypeRegistrationMakesTheTypeGroup)
{
    // Registering a type also creates a type group whose id is the type id itself: type 3 gives
    // group 3, named "json".
    m_Collection->AddResourceType("json", 3);
    EXPECT_EQ(m_Collection->GetResourceType("json"), 3);
    EXPECT_EQ(m_Collection->GetResourceTypeName(3), "json");
    EXPECT_EQ(Groups().GetGroupName(3), "json");
    EXPECT_EQ(Groups().GetGroupType(3), ResourceGroupManager::TYPE_GROUP_TYPE);

    // Not registered: type 0 (the script's) and an empty name. Names compare exactly.
    EXPECT_EQ(m_Collection->GetResourceType("JSON"), 0);
    EXPECT_EQ(m_Collection->GetResourceTypeName(9), "");

    m_Collection->AddResourceType("text", 4);
    std::vector<std::string> names;
    m_Collection->GetAllResourceType(names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"json", "text"}));

    // Removing a type clears both lookups, but group 3 remains with its name.
    m_Collection->RemoveResourceType(3);
    EXPECT_EQ(m_Collection->GetResourceType("json"), 0);
    EXPECT_EQ(m_Collection->GetResourceTypeName(3), "");
    EXPECT_EQ(Groups().GetGroupName(3), "json") << "the type group stays";
}

// Type ids come from the script: taking over a registered id or name, or an id
// whose type group would leave the reserved group range, is refused.
TEST_F(ResourceCollectionTest, ConflictingOrOutOfRangeTypesAreRefused)
{
    m_Collection->AddResourceType("json", 3);
    // Id 3 is already held by "json", and "json" already has id 3, so both of these registrations
    // are refused.
    m_Collection->AddResourceType("text", 3);
    m_Collection->AddResourceType("json", 5);
    // Type 1024 is refused because its type group would be group 1024, outside the reserved range
    // below 1024.
    m_Collection->AddResourceType("big", 1024);

    EXPECT_EQ(m_Collection->GetResourceTypeName(3), "json");
    EXPECT_EQ(m_Collection->GetResourceType("json"), 3);
    EXPECT_EQ(m_Collection->GetResourceType("text"), 0);
    EXPECT_EQ(m_Collection->GetResourceTypeName(5), "");
    EXPECT_EQ(m_Collection->GetResourceType("big"), 0);
    EXPECT_EQ(Groups().GetGroupType(1024), ResourceGroupManager::INVALID_GROUP_TYPE);
}

TEST_F(ResourceCollectionTest, DestroyingTheCollectionDeletesRemainingResources)
{
    m_Collection->AddResourceType("json", 3);
    Resource* resource = NewResource();
    resource->AddName("kept until the end");
    resource->AddResourceType(3);
    const uint32_t handle = resource->GetId();
    // The collection is destroyed while the fixture's data manager lives on. The resource it still
    // held is deleted and leaves type group 3 and the name collection.
    m_Collection.reset();

    std::vector<uint32_t> members;
    Groups().GetGroupMember(3, false, members);
    EXPECT_TRUE(members.empty());
    EXPECT_FALSE(m_Data->GetResourceNameCollection()->HaveString(handle));
}

} // namespace
} // namespace ns_zarn::test
