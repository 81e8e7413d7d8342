// Building game messages and handing them to the message center.
#pragma once

#include "GameMessage.h"

#include <string>

namespace ns_zarn {

GAME_MSG MakeGameMessage(int32_t type, ENUM_MODULE_IDENTIFIER target, ENUM_MODULE_IDENTIFIER sender, int32_t id = 0,
                         const std::string& info = std::string(), int32_t objId = 0);
// Delivered at once on this thread.
void DeliverNow(const GAME_MSG& message);
// Queued at priority 1 for the next processing pass.
void QueueForNextPass(const GAME_MSG& message);

} // namespace ns_zarn
