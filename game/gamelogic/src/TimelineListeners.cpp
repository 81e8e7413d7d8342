// Timeline listeners: the completion of the message that started a timeline.
#include "TimelineListeners.h"

#include "GameLogicMessages.h"
#include "GameMessageTypes.h"

#include <cstdio>

namespace ns_zarn {

void TimelineCompletionListener::Arm(int32_t messageId, uint32_t ownerGraphicsId)
{
    m_Armed = true;
    m_MessageId = messageId;
    m_OwnerGraphicsId = ownerGraphicsId;
}

void TimelineCompletionListener::OnStop(float)
{
    if (!m_Armed)
        return;
    m_Armed = false;
    QueueForNextPass(MakeGameMessage(GAME_MSG_COMPLETION, MODULE_LOGIC, MODULE_GRAPHICS, m_MessageId, std::string(),
                                     static_cast<int32_t>(m_OwnerGraphicsId)));
}

void CharacterMovingListener::OnStop(float time)
{
    // The player's console line for every end of a character's movement.
    std::printf("CharacterMovingListener::OnStop\n");
    std::fflush(stdout);
    TimelineCompletionListener::OnStop(time);
}

} // namespace ns_zarn
