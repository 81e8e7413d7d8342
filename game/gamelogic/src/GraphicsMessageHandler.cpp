// The graphics handler: its place among the handlers. What its messages do to
// the scene comes with the graphics runtime's scene, character, camera and
// trigger support; until then they have no effect.
#include "GameLogicMessageHandlers.h"

namespace ns_zarn {

const std::string GraphicsMessageHandler::CLASS_NAME = "GraphicsMessageHandler";

GraphicsMessageHandler::GraphicsMessageHandler()
    : GameLogicMessageHandler(MODULE_GRAPHICS, CLASS_NAME,
                              {41,  6,   16,  14,  13,  12,  11,  15,  18,  129, 122, 120, 119, 106, 107, 123,
                               131, 132, 133, 134, 144, 145, 150, 154, 156, 155, 158, 160, 177, 179, 183})
{
}

void GraphicsMessageHandler::HandleMessage(const GAME_MSG&) {}

} // namespace ns_zarn
