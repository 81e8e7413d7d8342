// Concurrency tests of the resource collection and its property collections.
#include "DataModelFixture.h"
#include "ResourceFileCollection.h"

#include <atomic>
#include <thread>

namespace ns_zarn::test {
namespace {

using DataModelConcurrencyTest = DataModelFixture;

// Readers keep using a few stable resources while another thread creates and
// destroys other handles; every reader must see the stable resources unchanged.
TEST_F(DataModelConcurrencyTest, ReadersRunBesideCreationAndDestruction)
{
    m_Data->SetRootFolder("/res");
    m_Collection->AddResourceType("json", 3);
    // The group exists before the writer starts, so every churned resource joins the same group
    // the readers query, and the membership changes under them.
    const uint32_t group = Groups().CreateGroup(0xFFFE, "stable");
    std::vector<uint32_t> stable;
    for (int i = 0; i < 4; ++i) {
        Resource* resource = NewResource();
        resource->AddName("stable" + std::to_string(i));
        resource->AddResourceType(3);
        resource->AddFile("json", true);
        resource->AddGroup(group);
        stable.push_back(resource->GetId());
    }

    const int kWrites = 2000;
    const int kReads = 4000;
    // Failures from all three readers go into one atomic counter, which is checked only after
    // every thread has joined.
    std::atomic<int> failures{0};
    std::thread writer([&] {
        for (int i = 0; i < kWrites; ++i) {
            // Each loop creates, fills and destroys one handle, so the name, file-path and group
            // indexes take an insert and a removal while the readers look up the stable entries.
            const uint32_t handle = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
            Resource* resource = m_Collection->GetResource(handle);
            resource->AddName("churn");
            resource->AddResourceType(3);
            resource->AddFile("json", true);
            resource->AddGroup(group);
            m_Collection->DestoryResource(handle);
        }
    });
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        // r is copied because the loop variable changes; the shared locals are taken by reference,
        // which holds because every thread is joined before they go out of scope.
        readers.emplace_back([&, r] {
            for (int i = 0; i < kReads; ++i) {
                // Offsetting by r starts the readers on different stable resources; for r = 2 and
                // i = 3 the index is 5 % 4 = 1, so stable1 is checked.
                const uint32_t handle = stable[(i + r) % stable.size()];
                Resource* resource = m_Collection->GetResource(handle);
                const std::string expected = "stable" + std::to_string((i + r) % stable.size());
                if (resource == nullptr || resource->GetName() != expected || !resource->HaveGroup(group) ||
                    resource->GetFileRelativePath() != "json/" + std::to_string(handle) + ".json") {
                    ++failures;
                }
                std::vector<uint32_t> byName;
                m_Data->GetResourceByName(expected, byName);
                if (byName != std::vector<uint32_t>{handle})
                    ++failures;
                if (m_Data->GetResourceByFilePath("json/" + std::to_string(handle) + ".json") != handle)
                    ++failures;
                std::vector<uint32_t> members;
                Groups().GetGroupMember(group, false, members);
                // The count can exceed four while a churned resource is briefly in the group, so
                // only a shortfall is a failure.
                if (members.size() < stable.size())
                    ++failures;
                // The result is ignored; the call only adds lookups of handles that may or may not
                // exist at that moment.
                m_Collection->HaveResource(1024 + static_cast<uint32_t>(i % 16));
            }
        });
    }
    writer.join();
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(failures.load(), 0);
    // After the writer has joined, every churned handle has been destroyed, so only the four
    // stable resources remain.
    EXPECT_EQ(m_Collection->Size(), stable.size());
    std::vector<uint32_t> members;
    Groups().GetGroupMember(group, false, members);
    EXPECT_EQ(members, stable);
}

} // namespace
} // namespace ns_zarn::test
