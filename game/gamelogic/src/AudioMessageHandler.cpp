// The audio handler: music, sounds and volumes through the audio player; the
// request objects of music and sound messages are destroyed once read.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameLogicProperties.h"
#include "GameMessageTypes.h"
#include "ObjectLookups.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "StringHelper.h"
#include "VeltaneAudioPlayer.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn {

namespace {

// The absolute path of the file of the resource a property of the request
// names; empty when it names none (handle 0 is the resource script itself).
std::string ResourcePath(const IObject& request, uint32_t property)
{
    const uint32_t handle = request.HaveProperty(property) ? request[property].AsUint32() : 0;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    Resource* resource = handle != 0 && resources ? resources->GetResource(handle) : nullptr;
    return resource ? resource->GetFileAbsolutePath() : std::string();
}

void PlayMusic(VeltaneAudioPlayer& audio, const IObject& request)
{
    int32_t start = request.HaveProperty(PROPERTY_MUSIC_START) ? request[PROPERTY_MUSIC_START].AsInt32() : 0;
    if (start < 0)
        start = 0; // a position before the piece's start is its start
    std::string name = ResourcePath(request, PROPERTY_MUSIC_RESOURCE);
    if (request.HaveProperty(PROPERTY_MUSIC_NAME))
        name = request[PROPERTY_MUSIC_NAME].AsString();
    if (name.empty()) {
        audio.ZrStopMusic();
        return;
    }
    const std::string line = "audio.playMusic" + name + "@" + StringHelper::ConvertToString(start);
    VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "%s", line.c_str());
    audio.ZrPlayMusic(name, static_cast<unsigned>(start), true);
}

void PlaySound(VeltaneAudioPlayer& audio, const IObject& request)
{
    const std::string path = ResourcePath(request, PROPERTY_SOUND_RESOURCE);
    if (!path.empty())
        audio.ZrPlaySound(path, false);
}

} // namespace

const std::string AudioMessageHandler::CLASS_NAME = "AudioMessageHandler";

AudioMessageHandler::AudioMessageHandler() : GameLogicMessageHandler(MODULE_AUDIO, CLASS_NAME, {135, 136, 137, 138}) {}

void AudioMessageHandler::HandleMessage(const GAME_MSG& message)
{
    VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr();
    if (!audio)
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "No audio player: message %d not played", message.type);
    if (message.type == GAME_MSG_MUSIC_VOLUME || message.type == GAME_MSG_SOUND_VOLUME) {
        const float volume = StringHelper::ConvertToFloat32(message.info);
        if (audio && message.type == GAME_MSG_MUSIC_VOLUME)
            audio->SetMusicVolume(volume);
        else if (audio)
            audio->SetSoundVolume(volume);
        return;
    }
    // The request object is a temporary one made by a script to carry the request.
    const uint32_t requestId = static_cast<uint32_t>(message.objId);
    const IObject* request = FindObject(requestId);
    if (!request) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message %d: no request object %u", message.type, requestId);
        return;
    }
    if (audio && message.type == GAME_MSG_PLAY_MUSIC)
        PlayMusic(*audio, *request);
    else if (audio && message.type == GAME_MSG_PLAY_SOUND)
        PlaySound(*audio, *request);
    VeltaneObjectEngine::GetSingleton().DestoryIObject(requestId);
}

} // namespace ns_zarn
