// The listener of the collision triggers: a body entering or leaving a trigger
// becomes a message for the logic, numbered across all triggers.
#pragma once

#include "CollisionTrigger.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace ns_zarn {

class IGameGraphics;

class CollisionTriggerListener final : public CollisionTrigger::IListener {
public:
    // Made on the frame-loop thread, which its messages are handled on.
    explicit CollisionTriggerListener(IGameGraphics& graphics);

    // Messages 3 and 4: info the graphics id of the other body, id the count of
    // events so far. Delivered at once on the frame-loop thread; from any other
    // thread (the physics worker's) queued for the next processing pass instead.
    // Each event also prints "enter Trigger <id>" or "exit Trigger <id>" to
    // standard output.
    void OnEnter(void* otherBody) override;
    void OnStay(void*) override {}
    void OnLeave(void* otherBody) override;

private:
    void Report(void* otherBody, int32_t type);

    IGameGraphics& m_Graphics;
    std::atomic<uint32_t> m_Counter{0};
    std::thread::id m_FrameLoopThread;
};

} // namespace ns_zarn
