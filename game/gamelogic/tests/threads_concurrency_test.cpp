// The game logic with other threads: the physics worker paused and resumed by
// the system handler, and trigger events reported on the physics thread.
#include "ClockShift.h"
#include "CollisionTriggerListener.h"
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"

#include <atomic>
#include <thread>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// A physics worker whose steps the test can hold up.
class ControlledWorker final : public ThreadBaseWorker {
public:
    bool Prepare() override { return true; }
    bool OneLoop() override
    {
        steps.fetch_add(1);
        while (hold.load())
            std::this_thread::yield();
        std::this_thread::yield();
        return true;
    }
    std::atomic<bool> hold{false};
    std::atomic<int> steps{0};
};

class PhysicsThreadTest : public GameLogicFixture {
protected:
    void PrepareGraphics(RecordingGraphics& graphics) override
    {
        graphics.makePhysicsWorker = [this] {
            auto worker = std::make_unique<ControlledWorker>();
            m_Worker = worker.get();
            return std::unique_ptr<ThreadBaseWorker>(std::move(worker));
        };
    }

    VeltaneThread& PhysicsThread() { return *m_Threads.GetThread(m_Logic->physicsThreadId); }

    ControlledWorker* m_Worker = nullptr;
};

} // namespace

// The physics worker is registered by Initialize and not started: pausing it
// then only clears the physics flag, without waiting for a thread that never runs.
TEST_F(PhysicsThreadTest, PhysicsSwitchWaitsOnlyForARunningThread)
{
    ASSERT_NE(m_Worker, nullptr);
    EXPECT_FALSE(PhysicsThread().IsRunning());
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "false"));
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "true"));
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "on"));
    EXPECT_EQ(m_Graphics->physicsEnabled, (std::vector<bool>{false, true}));
}

TEST_F(PhysicsThreadTest, PhysicsSwitchPausesAndResumesARunningWorker)
{
    ASSERT_TRUE(m_Threads.Run(m_Logic->physicsThreadId));
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "false"));
    EXPECT_TRUE(PhysicsThread().IsPaused());
    const int pausedAt = m_Worker->steps.load();
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "true"));
    while (m_Worker->steps.load() == pausedAt)
        std::this_thread::yield();
    EXPECT_EQ(m_Graphics->physicsEnabled, (std::vector<bool>{false, true}));
}

// A worker stuck in a step cannot pause: the handler gives up after its bound on
// the steady clock (moved forward here by another thread) instead of hanging.
TEST_F(PhysicsThreadTest, PhysicsPauseGivesUpOnAStuckWorker)
{
    m_Worker->hold = true;
    ASSERT_TRUE(m_Threads.Run(m_Logic->physicsThreadId));
    while (m_Worker->steps.load() == 0)
        std::this_thread::yield();
    std::atomic<bool> returned{false};
    std::thread clock([&returned] {
        while (!returned.load()) {
            AdvanceSteadyClock(100);
            std::this_thread::yield();
        }
    });
    m_Center.HandleMsg(Message(GAME_MSG_PHYSICS_SWITCH, MODULE_SYSTEM, "false"));
    returned = true;
    clock.join();
    EXPECT_FALSE(PhysicsThread().IsPaused());
    m_Worker->hold = false;
}

// Reported on another thread (the physics worker's), the events wait for the
// frame loop's next processing pass instead of touching its state.
TEST_F(PhysicsThreadTest, TriggerEventsFromAnotherThreadWaitForTheFrameLoop)
{
    int body = 0;
    m_Graphics->bodies = {{&body, 40}};
    std::thread physics([this, &body] {
        m_Logic->collisionListener->OnEnter(&body);
        m_Logic->collisionListener->OnLeave(&body);
    });
    physics.join();
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
    m_Center.ProcessMsg(0);
    EXPECT_EQ(KeptTypes(), (std::vector<int32_t>{GAME_MSG_TRIGGER_ENTER, GAME_MSG_TRIGGER_LEAVE}));
}
