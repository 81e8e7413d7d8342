// The physics worker: paced steps of the root's dynamics world.
#include "PhysicsThreadWorker.h"

#include "DynamicsWorld.h"
#include "GraphicsRoot.h"

#include <algorithm>
#include <thread>

namespace ns_zarn {

bool PhysicsThreadWorker::Prepare()
{
    // The clock starts here, so the first step measures from Prepare; without a root the worker
    // does not run.
    m_Last = std::chrono::steady_clock::now();
    return m_Root != nullptr;
}

bool PhysicsThreadWorker::OneLoop()
{
    const std::chrono::duration<float> step(DynamicsWorld::FIXED_STEP);
    const auto next = m_Last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
    // Sleeps until one fixed step after the last one, then steps by the time that really passed,
    // capped at MAX_STEP so a long stall never gives one huge step.
    std::this_thread::sleep_until(next);
    const auto now = std::chrono::steady_clock::now();
    const float passed = std::chrono::duration<float>(now - m_Last).count();
    m_Last = now;
    m_Root->StepPhysics(std::min(passed, MAX_STEP));
    return true;
}

} // namespace ns_zarn
