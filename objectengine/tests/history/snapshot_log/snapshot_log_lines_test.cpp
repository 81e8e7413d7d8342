// Runs from a folder whose "Log/LogConfig.json" lists the "ObjectEngine" logger,
// so the snapshot factory's lines can be read back.
#include "ProcessPaths.h"
#include "ScalarObjectProperties.h"
#include "TestFolder.h"
#include "VeltaneDataSnapshotFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace ns_zarn;

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// Each creation and each destruction logs two lines, addresses printed as pointers.
TEST(SnapshotLogTest, CreateAndDestroyLogTwoLinesEachWithTheAddress)
{
    VeltaneDataSnapshotFactory factory;
    IntObjectProperty value(-5);
    VeltaneDataSnapshot* snapshot = factory.CreateSnapshot(value);
    ASSERT_NE(snapshot, nullptr);
    char address[64];
    std::snprintf(address, sizeof(address), "%p", static_cast<void*>(snapshot));
    factory.DestoryDataSnapshot(snapshot);

    const std::string log =
        ns_zarn::test::ReadWholeFile(ExecutableFolder() + "/Log/" + ExecutableName() + "/logs/ObjectEngine.log");
    const std::string pointer = std::string("ptr[") + address + "]";
    EXPECT_EQ(Count(log, "VeltaneDataSnapshotFactory::CreateSnapshot: type[13], " + pointer), 1u);
    EXPECT_EQ(Count(log, "VeltaneDataSnapshotFactory::Insert: type[13], " + pointer), 1u);
    EXPECT_EQ(Count(log, "VeltaneDataSnapshotFactory::Destroy: " + pointer + " begin"), 1u);
    EXPECT_GE(Count(log, "VeltaneDataSnapshotFactory::Destroy finish"), 1u);
}
