// PhysicsThreadWorker: steps the graphics root's dynamics world on a thread of its own (runtime build).
#pragma once

#include "VeltaneThread.h"

#include <chrono>

namespace ns_zarn {

class GraphicsRoot;

// Steps the root's dynamics world on the thread the thread manager runs it on: one
// step each DynamicsWorld::FIXED_STEP by the time that passed (at most MAX_STEP, so
// that a pause does not send things flying), while the root's physics is enabled.
// The thread must be stopped before the root shuts down.
class PhysicsThreadWorker : public ThreadBaseWorker {
public:
    // Longest time one step makes up for.
    static constexpr float MAX_STEP = 0.1f;

    explicit PhysicsThreadWorker(GraphicsRoot* root) : m_Root(root) {}

    bool Prepare() override;
    // Waits for the next step's time, then steps; always goes on.
    bool OneLoop() override;

private:
    GraphicsRoot* m_Root;
    std::chrono::steady_clock::time_point m_Last;
};

} // namespace ns_zarn
