// Tests of loads and dumps through a work queue.
#include "ResourceRootFixture.h"
#include "ThreadWorkQueue.h"
#include "VeltaneJsoncppEntity.h"

#include <chrono>
#include <functional>
#include <thread>

namespace ns_zarn::test {
namespace {

using QueuedPathTest = ResourceRootFixture;

// Serves the queue's responses on this thread until the condition holds.
bool ServeUntil(ThreadWorkQueue& queue, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        queue.ProcessResponses(0);
        std::this_thread::yield();
    }
    return done();
}

// No host hands the manager a queue, but the queued path must work when one does:
// the work runs on a worker and the entity reaches the resource on this thread.
TEST_F(QueuedPathTest, LoadAndDumpThroughAWorkQueue)
{
    ThreadWorkQueue queue(2);
    queue.Startup();
    m_Manager->SetThreadQueue(&queue);
    Start();

    ASSERT_TRUE(m_Manager->LoadResource(1024, true, 2));
    ASSERT_TRUE(ServeUntil(queue, [&] { return m_Manager->IsLoaded(1024); }));
    auto* json = dynamic_cast<VeltaneJsoncppEntity*>(m_Manager->GetResourceEntity(1024));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ((*json->GetEntityPtr())["speed"].asInt(), 12);

    (*json->GetEntityPtr())["title"] = "queued";
    ASSERT_TRUE(m_Manager->DumpResource(1024, true, 0));
    EXPECT_TRUE(ServeUntil(
        queue, [&] { return ReadWholeFile(m_Root / "json/1024.json").find("queued") != std::string::npos; }));

    m_Manager->Uninitilize(true);
    queue.ShutDown();
}

} // namespace
} // namespace ns_zarn::test
