// The audio handler: music, sounds and volumes through the audio player; the
// request objects of music and sound messages are destroyed once read.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameLogicProperties.h"
#include "GameMessageTable.h"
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

// The request object that a script made to carry a music or sound request; null
// (logged) when there is none.
const IObject* Request(const GAME_MSG& message)
{
    const uint32_t requestId = static_cast<uint32_t>(message.objId);
    const IObject* request = FindObject(requestId);
    if (!request)
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message %d: no request object %u", message.type, requestId);
    return request;
}

// The request object is a temporary one: it goes once read, played or not.
void DestroyRequest(const GAME_MSG& message)
{
    VeltaneObjectEngine::GetSingleton().DestoryIObject(static_cast<uint32_t>(message.objId));
}

} // namespace

const std::string AudioMessageHandler::CLASS_NAME = "AudioMessageHandler";

const GameMessageTable<AudioMessageHandler>& AudioMessageHandler::Table()
{
    using Audio = AudioMessageHandler;
    static const GameMessageTable<Audio> table = {
        {GAME_MSG_PLAY_MUSIC, &Audio::PlayMusic},
        {GAME_MSG_PLAY_SOUND, &Audio::PlaySound},
        {GAME_MSG_MUSIC_VOLUME, &Audio::SetMusicVolume},
        {GAME_MSG_SOUND_VOLUME, &Audio::SetSoundVolume},
    };
    return table;
}

AudioMessageHandler::AudioMessageHandler() : GameLogicMessageHandler(MODULE_AUDIO, CLASS_NAME, Table().Types()) {}

bool AudioMessageHandler::HasRow(int32_t type) const
{
    return Table().HasRow(type);
}

void AudioMessageHandler::HandleMessage(const GAME_MSG& message)
{
    if (!VeltaneAudioPlayer::GetSingletonPtr())
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "No audio player: message %d not played", message.type);
    Table().Dispatch(*this, message);
}

void AudioMessageHandler::PlayMusic(const GAME_MSG& message)
{
    const IObject* request = Request(message);
    if (!request)
        return;
    if (VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr()) {
        int32_t start = request->HaveProperty(PROPERTY_MUSIC_START) ? (*request)[PROPERTY_MUSIC_START].AsInt32() : 0;
        if (start < 0)
            start = 0; // a position before the piece's start is its start
        std::string name = ResourcePath(*request, PROPERTY_MUSIC_RESOURCE);
        if (request->HaveProperty(PROPERTY_MUSIC_NAME))
            name = (*request)[PROPERTY_MUSIC_NAME].AsString();
        if (name.empty()) {
            audio->ZrStopMusic();
        } else {
            const std::string line = "audio.playMusic" + name + "@" + StringHelper::ConvertToString(start);
            VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "%s", line.c_str());
            audio->ZrPlayMusic(name, static_cast<unsigned>(start), true);
        }
    }
    DestroyRequest(message);
}

void AudioMessageHandler::PlaySound(const GAME_MSG& message)
{
    const IObject* request = Request(message);
    if (!request)
        return;
    VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr();
    const std::string path = ResourcePath(*request, PROPERTY_SOUND_RESOURCE);
    if (audio && !path.empty())
        audio->ZrPlaySound(path, false);
    DestroyRequest(message);
}

void AudioMessageHandler::SetMusicVolume(const GAME_MSG& message)
{
    if (VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr())
        audio->SetMusicVolume(StringHelper::ConvertToFloat32(message.info));
}

void AudioMessageHandler::SetSoundVolume(const GAME_MSG& message)
{
    if (VeltaneAudioPlayer* audio = VeltaneAudioPlayer::GetSingletonPtr())
        audio->SetSoundVolume(StringHelper::ConvertToFloat32(message.info));
}

} // namespace ns_zarn
