// Runs from a folder without "Log/LogConfig.json": logging stays off for good, yet
// a program that asks for it still gets the errors on standard error.
#include "LogErrorEcho.h"
#include "TestFolder.h"
#include "VeltaneLogSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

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

// In a child process: the switch and the log system it starts are process-wide. No log
// file takes a warning here, so it is said too.
TEST(LogStartupDeathTest, ErrorsAndWarningsReachStandardErrorWhenTheProgramAsks)
{
    // A child of its own: other tests' threads may hold the log system's locks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EchoLoggedErrorsToStandardError(true);
            VELTANE_LOG_ERROR("ResourceManager", "The file [%s] is missing", "ResourceScript.script");
            VELTANE_LOG_FATAL("VeltaneJsInterface", "Script %u failed", 100049u);
            VELTANE_LOG_WARNING("ResourceManager", "only a warning");
            EchoLoggedErrorsToStandardError(false);
            VELTANE_LOG_ERROR("ResourceManager", "after the switch is off");
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        testing::AllOf(testing::HasSubstr("ResourceManager: The file [ResourceScript.script] is missing\n"),
                       testing::HasSubstr("VeltaneJsInterface: Script 100049 failed\n"),
                       testing::HasSubstr("ResourceManager: only a warning\n"),
                       testing::Not(testing::HasSubstr("after the switch"))));
}
