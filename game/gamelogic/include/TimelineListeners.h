// Listeners of graphics timelines (camera moves, character moves, animations):
// once armed by the graphics handler, the timeline's stop posts the completion
// of the message that started it.
#pragma once

#include "GraphicsTimeline.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

class TimelineCompletionListener : public GraphicsTimeline::IListener {
public:
    // The next stop completes message messageId of the owner's graphics object.
    void Arm(int32_t messageId, uint32_t ownerGraphicsId);
    bool IsArmed() const { return m_Armed; }

    void OnPlay(float) override {}
    // When armed: disarms and queues the completion (type 41, the stored id and
    // owner) for the logic module; else nothing.
    void OnStop(float) override;
    void OnUpdate(float) override {}

private:
    bool m_Armed = false;
    int32_t m_MessageId = 0;
    uint32_t m_OwnerGraphicsId = 0;
};

class CameraMovingListener final : public TimelineCompletionListener {};

class CharacterMovingListener final : public TimelineCompletionListener {
public:
    // Also prints "CharacterMovingListener::OnStop" to standard output, armed or not.
    void OnStop(float time) override;
};

class CharacterAnimationListener final : public TimelineCompletionListener {
public:
    std::string animationName;
};

} // namespace ns_zarn
