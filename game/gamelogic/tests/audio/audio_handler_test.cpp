// The audio handler on a running audio player: which music plays, sounds by
// resource, and request objects destroyed in every case.
#include "AudioHandlerFixture.h"
#include "GameMessageTypes.h"
#include "VeltaneSoundManager.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

const testing::Environment* const OPENAL_DRIVER = testing::AddGlobalTestEnvironment(new OpenAlEnvironment("null"));

class AudioHandlerTest : public AudioHandlerFixture {
protected:
    void Request(int32_t type, const IObject& request)
    {
        const uint32_t id = request.GetId();
        m_Center.HandleMsg(Message(type, MODULE_AUDIO, "", 0, static_cast<int32_t>(id)));
        EXPECT_FALSE(m_Engine.HaveObject(id)) << "the request object is destroyed";
    }

    std::string ResourceFile(const std::string& name) const
    {
        return std::filesystem::weakly_canonical(m_Root / name).string();
    }
};

} // namespace

// A name in 200186 wins over the resource of 200158; the resource alone plays
// its file; a request with neither stops the music.
TEST_F(AudioHandlerTest, MusicPlaysTheNamedPieceOrTheResourceOrStops)
{
    IObject& both = NewRequest();
    both.AddProperty(Prop(PROPERTY_MUSIC_RESOURCE), MUSIC_RESOURCE);
    both.AddProperty(Prop(PROPERTY_MUSIC_NAME), std::string("music/battle.ogg"));
    Request(GAME_MSG_PLAY_MUSIC, both);
    EXPECT_EQ(CurrentMusic(), "music/battle.ogg");

    IObject& resourceOnly = NewRequest();
    resourceOnly.AddProperty(Prop(PROPERTY_MUSIC_RESOURCE), MUSIC_RESOURCE);
    resourceOnly.AddProperty(Prop(PROPERTY_MUSIC_START), 3000);
    Request(GAME_MSG_PLAY_MUSIC, resourceOnly);
    EXPECT_EQ(std::filesystem::weakly_canonical(CurrentMusic()).string(), ResourceFile("theme.ogg"));

    IObject& neither = NewRequest();
    neither.AddProperty(Prop(PROPERTY_MUSIC_RESOURCE), 0u);
    Request(GAME_MSG_PLAY_MUSIC, neither);
    EXPECT_EQ(CurrentMusic(), "");
}

TEST_F(AudioHandlerTest, SoundPlaysTheResourcesFileOnce)
{
    IObject& sound = NewRequest();
    sound.AddProperty(Prop(PROPERTY_SOUND_RESOURCE), SOUND_RESOURCE);
    Request(GAME_MSG_PLAY_SOUND, sound);
    ASSERT_NE(m_Audio.GetSoundManager(), nullptr);
    EXPECT_EQ(m_Audio.GetSoundManager()->GetSoundCount(), 1u);

    IObject& nothing = NewRequest();
    Request(GAME_MSG_PLAY_SOUND, nothing);
    IObject& unknown = NewRequest();
    unknown.AddProperty(Prop(PROPERTY_SOUND_RESOURCE), 9999u);
    Request(GAME_MSG_PLAY_SOUND, unknown);
    EXPECT_EQ(m_Audio.GetSoundManager()->GetSoundCount(), 1u);
}

// A message naming no object changes nothing; volumes take their text as a number.
TEST_F(AudioHandlerTest, MissingRequestsAndVolumesDoNoHarm)
{
    m_Center.HandleMsg(Message(GAME_MSG_PLAY_MUSIC, MODULE_AUDIO, "", 0, 4242));
    m_Center.HandleMsg(Message(GAME_MSG_PLAY_SOUND, MODULE_AUDIO, "", 0, -1));
    m_Center.HandleMsg(Message(GAME_MSG_MUSIC_VOLUME, MODULE_AUDIO, "0.5"));
    m_Center.HandleMsg(Message(GAME_MSG_SOUND_VOLUME, MODULE_AUDIO, "loud"));
    EXPECT_EQ(CurrentMusic(), "");
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
}

// The game-state store saves the music that plays.
TEST_F(AudioHandlerTest, GameStateStoreSavesTheMusicName)
{
    IObject& holder = MakeSettingHolder();
    m_Logic->rootObjectId = holder.GetId();
    IObject& music = NewRequest();
    music.AddProperty(Prop(PROPERTY_MUSIC_NAME), std::string("music/town.ogg"));
    Request(GAME_MSG_PLAY_MUSIC, music);
    m_Center.HandleMsg(Message(GAME_MSG_STORE_GAME_STATE, MODULE_LOGIC));
    EXPECT_EQ(holder[PROPERTY_SAVED_MUSIC_NAMES][0].AsString(), "music/town.ogg");
}
