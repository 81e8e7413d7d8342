// The game timer's completions.
#include "GameTimer.h"

#include "GameLogicMessages.h"
#include "GameMessageTypes.h"
#include "StringHelper.h"

namespace ns_zarn {

void GameTimer::OnTimer(uint64_t, const std::string& name)
{
    // The timer's name is parsed as an integer and becomes the id of the completion message, which
    // is delivered to the logic at once.
    DeliverNow(MakeGameMessage(GAME_MSG_COMPLETION, MODULE_LOGIC, MODULE_LOGIC, StringHelper::ConvertToInt32(name)));
}

} // namespace ns_zarn
