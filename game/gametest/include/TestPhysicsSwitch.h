// TestPhysicsSwitch: pauses and resumes the physics worker's thread for the scene scripts.
#pragma once

#include <cstdint>

namespace ns_zarn {
class VeltaneThreadManager;
}

namespace ns_zarn::testplayer {

// The physics worker's thread as the scene scripts switch it. The scripts may ask
// before the thread exists (the start-up script runs before the worker is made):
// the wish is kept and the thread starts paused. A pause waits for the thread to
// pause while it runs, at most WAIT_LIMIT_MS (logged when it does not).
class TestPhysicsSwitch {
public:
    static constexpr uint32_t POLL_MS = 10;
    static constexpr uint32_t WAIT_LIMIT_MS = 2000;

    // The registered thread, before it runs; the manager outlives the switch's use.
    void Attach(VeltaneThreadManager* threads, uint32_t threadId);
    void SetPhysics(bool on);
    bool IsOn() const { return m_On; }

private:
    void WaitPaused();

    VeltaneThreadManager* m_Threads = nullptr;
    uint32_t m_ThreadId = 0;
    bool m_On = true;
};

} // namespace ns_zarn::testplayer
