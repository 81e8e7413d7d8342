// The collision-trigger listener: enter and leave events as numbered messages.
#include "CollisionTriggerListener.h"

#include "GameLogicMessages.h"
#include "GameMessageTypes.h"
#include "IGameGraphics.h"
#include "StringHelper.h"

#include <cstdio>

namespace ns_zarn {

CollisionTriggerListener::CollisionTriggerListener(IGameGraphics& graphics)
    : m_Graphics(graphics), m_FrameLoopThread(std::this_thread::get_id())
{
}

void CollisionTriggerListener::OnEnter(void* otherBody)
{
    Report(otherBody, GAME_MSG_TRIGGER_ENTER);
}

void CollisionTriggerListener::OnLeave(void* otherBody)
{
    Report(otherBody, GAME_MSG_TRIGGER_LEAVE);
}

void CollisionTriggerListener::Report(void* otherBody, int32_t type)
{
    const uint32_t graphicsId = m_Graphics.GetAttachedGraphicsId(otherBody);
    // The player's console line for each event, as its scripts' authors read it.
    std::printf("%s Trigger %d\n", type == GAME_MSG_TRIGGER_ENTER ? "enter" : "exit", static_cast<int>(graphicsId));
    std::fflush(stdout);
    const uint32_t count = m_Counter.fetch_add(1) + 1;
    const GAME_MSG message = MakeGameMessage(type, MODULE_LOGIC, MODULE_GRAPHICS, static_cast<int32_t>(count),
                                             StringHelper::ConvertToString(graphicsId));
    // The handlers and the script queue belong to the frame-loop thread.
    if (std::this_thread::get_id() == m_FrameLoopThread)
        DeliverNow(message);
    else
        QueueForNextPass(message);
}

} // namespace ns_zarn
