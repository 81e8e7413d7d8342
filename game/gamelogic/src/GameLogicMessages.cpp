// Building game messages and handing them to the message center; without a
// center (outside the player's life) they are dropped with a log line.
#include "GameLogicMessages.h"

#include "GameLogicLog.h"
#include "VeltaneGameMessageCenter.h"

namespace ns_zarn {

namespace {

VeltaneGameMessageCenter* Center(const GAME_MSG& message)
{
    VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr();
    if (!center)
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "No message center: message %d dropped", message.type);
    return center;
}

} // namespace

GAME_MSG MakeGameMessage(int32_t type, ENUM_MODULE_IDENTIFIER target, ENUM_MODULE_IDENTIFIER sender, int32_t id,
                         const std::string& info, int32_t objId)
{
    GAME_MSG message;
    message.info = info;
    message.id = id;
    message.type = type;
    message.objId = objId;
    message.callback = 0;
    message.targetModule = target;
    message.module = sender;
    return message;
}

void DeliverNow(const GAME_MSG& message)
{
    if (VeltaneGameMessageCenter* center = Center(message))
        center->HandleMsg(message);
}

void QueueForNextPass(const GAME_MSG& message)
{
    if (VeltaneGameMessageCenter* center = Center(message))
        center->AddMsg(message, GAME_MESSAGE_PRIORITY_NORMAL);
}

} // namespace ns_zarn
