// Timeline listeners: the completion of the message that started a timeline.
#include "TimelineListeners.h"

#include "GameLogicLog.h"
#include "GameLogicMessages.h"
#include "GameMessageTypes.h"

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
    VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "CharacterMovingListener::OnStop");
    TimelineCompletionListener::OnStop(time);
}

} // namespace ns_zarn
