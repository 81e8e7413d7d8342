// The audio handler: music, sounds and volumes through the audio player.
#include "GameLogicMessageHandlers.h"

namespace ns_zarn {

const std::string AudioMessageHandler::CLASS_NAME = "AudioMessageHandler";

AudioMessageHandler::AudioMessageHandler() : GameLogicMessageHandler(MODULE_AUDIO, CLASS_NAME, {135, 136, 137, 138}) {}

void AudioMessageHandler::HandleMessage(const GAME_MSG&) {}

} // namespace ns_zarn
