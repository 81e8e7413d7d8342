// Runs from a folder that holds "Log/LogConfig.json": the first log call configures
// the loggers the file lists, whose files go below a folder of the program's name.
#include "LogErrorEcho.h"
#include "ProcessPaths.h"
#include "TestFolder.h"
#include "ThreadWorkQueue.h"
#include "VeltaneLogSystem.h"
#include "VeltaneThreadManager.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace ns_zarn;

TEST(LogStartup, FirstCallConfiguresTheListedLoggers)
{
    std::string token = "token-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    VELTANE_LOG_INFO("VeltaneCore", "start-up %s", token.c_str());
    ASSERT_NE(VeltaneLogSystem::GetSingletonPtr(), nullptr);
    EXPECT_TRUE(VeltaneLogSystem::GetSingletonPtr()->HasLogger("ThreadQueue"));
    std::string log =
        ns_zarn::test::ReadWholeFile(ExecutableFolder() + "/Log/" + ExecutableName() + "/logs/VeltaneCore.log");
    EXPECT_NE(log.find("[VeltaneCore : INFO]  - start-up " + token), std::string::npos);
}

TEST(LogStartup, ThreadsRacingTheFirstCallStartOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] { VELTANE_LOG_INFO("ThreadQueue", "thread %d", t); });
    for (auto& thread : threads)
        thread.join();
    VeltaneLogSystem* system = VeltaneLogSystem::GetSingletonPtr();
    ASSERT_NE(system, nullptr);
    VELTANE_LOG_INFO("ThreadQueue", "after");
    EXPECT_EQ(VeltaneLogSystem::GetSingletonPtr(), system);
}

// The echo comes on top: the configured logger's file gets the error as before
// (the child's start-up begins the file anew; the "ThreadQueue" file is one no
// thread of this program writes to meanwhile).
TEST(LogStartupDeathTest, EchoedErrorsStillReachTheirLogFile)
{
    // A child of its own: other tests' threads may hold the log system's locks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EchoLoggedErrorsToStandardError(true);
            VELTANE_LOG_ERROR("ThreadQueue", "an echoed error");
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::HasSubstr("ThreadQueue: an echoed error\n"));
    const std::string log =
        ns_zarn::test::ReadWholeFile(ExecutableFolder() + "/Log/" + ExecutableName() + "/ThreadQueue.log");
    EXPECT_NE(log.find("[ThreadQueue : ERROR]  - an echoed error"), std::string::npos) << log;
}

TEST(LogStartup, LoggersOutliveStaticsWhileAThreadStillLogs)
{
    VELTANE_LOG_INFO("VeltaneCore", "before exit");
    // A detached thread that keeps logging through process exit must not touch freed loggers.
    std::thread([] {
        for (int i = 0; i < 100000; ++i)
            VELTANE_LOG_INFO("VeltaneCore", "late %d", i);
    }).detach();
}

namespace {

// Answers every request of its channel.
class Answering : public VeltaneWorkQueue::RequestHandler {
public:
    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue*) override
    {
        ++handled;
        return new VeltaneWorkQueue::Response(request, true, Any(), "");
    }
    std::vector<std::string> GetRequestChannels() override { return {"work"}; }

    std::atomic<int> handled{0};
};

// The number the thread manager gives the first thread that asks, with or without a
// work queue that ran requests before: its log lines (on in this program) register
// no thread.
uint32_t FirstThreadNumber(bool afterAWorkQueue)
{
    VeltaneThreadManager manager;
    if (afterAWorkQueue) {
        Answering handler;
        ThreadWorkQueue queue(2);
        queue.AddRequestHandler(&handler);
        queue.Startup();
        for (int i = 0; i < 4; ++i)
            queue.AddRequest("work", 0, Any(i), 0, WORK_PRIORITY_NORMAL, false);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (handler.handled < 4 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        EXPECT_EQ(handler.handled, 4);
        queue.ShutDown();
    }
    return manager.GetCurrentThreadId();
}

} // namespace

TEST(LogStartup, TheWorkQueuesLinesTakeNoThreadNumbers)
{
    VELTANE_LOG_INFO("ThreadQueue", "the work queue's lines are logged");
    ASSERT_TRUE(VeltaneLogSystem::GetSingletonPtr()->HasLogger("ThreadQueue"));
    EXPECT_EQ(FirstThreadNumber(true), FirstThreadNumber(false));
}
