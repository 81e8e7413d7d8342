// Runs from a folder without "Log/LogConfig.json": logging stays off for good.
#include "TestFolder.h"
#include "VeltaneLogSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace ns_zarn;

TEST(LogStartup, WithoutConfigurationEveryCallIsSilent)
{
    ns_zarn::test::TestFolder folder;
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    VELTANE_LOG_ERROR("VeltaneCore", "nobody hears %d", 1);
    VELTANE_LOG_INFO("ResourceManager", "nor this");
    EXPECT_EQ(VeltaneLogSystem::GetSingletonPtr(), nullptr);
    EXPECT_TRUE(LogGuard::log_initialize_failed.load());
    EXPECT_FALSE(ns_zarn::test::PathExists(folder / "_____log_____.config"));
    ASSERT_EQ(chdir("/"), 0);
}
