// Pausing and resuming the physics thread, also before it exists.
#include "TestPhysicsSwitch.h"

#include "TestPlayerLog.h"
#include "VeltaneThreadManager.h"

#include <chrono>
#include <thread>

namespace ns_zarn::testplayer {

// Attaching applies a switch-off already recorded by SetPhysics, so physics turned off before the
// thread exists is paused on attach. Attaching a null manager detaches, after which SetPhysics
// only records. No wait for the pause is made here.
void TestPhysicsSwitch::Attach(VeltaneThreadManager* threads, uint32_t threadId)
{
    m_Threads = threads;
    m_ThreadId = threadId;
    if (m_Threads != nullptr && !m_On)
        m_Threads->Pause(m_ThreadId);
}

void TestPhysicsSwitch::SetPhysics(bool on)
{
    // The wish is stored before anything else, so a later Attach can apply it.
    m_On = on;
    if (m_Threads == nullptr) {
        VELTANE_LOG_INFO(TEST_PLAYER_LOGGER, "Physics %s: the physics thread starts so", on ? "on" : "off");
        return;
    }
    if (on) {
        m_Threads->Resume(m_ThreadId);
        return;
    }
    // Switching off waits for the pause, while switching on returns at once.
    m_Threads->Pause(m_ThreadId);
    WaitPaused();
}

void TestPhysicsSwitch::WaitPaused()
{
    const VeltaneThread* thread = m_Threads->GetThread(m_ThreadId);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
    // Polls every POLL_MS until the thread is paused, no longer running or unknown. After
    // WAIT_LIMIT_MS it logs a warning and returns with the thread possibly still running.
    while (thread != nullptr && thread->IsRunning() && !thread->IsPaused()) {
        if (std::chrono::steady_clock::now() >= limit) {
            VELTANE_LOG_WARNING(TEST_PLAYER_LOGGER, "The physics thread did not pause within %u ms", WAIT_LIMIT_MS);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    }
}

} // namespace ns_zarn::testplayer
