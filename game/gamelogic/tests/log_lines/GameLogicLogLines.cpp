// Runs from a folder whose "Log/LogConfig.json" lists the "VeltaneGameLogic"
// logger, so the lines the handlers log can be read back.
#include "AudioHandlerFixture.h"
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"
#include "ProcessPaths.h"
#include "TestFolder.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using GameLogicLogTest = GameLogicFixture;
using AudioLogTest = AudioHandlerFixture;

// Registered during static initialisation, so gtest sets this environment up before any test in
// the program runs; the pointer is kept only so the call happens.
const testing::Environment* const OPENAL_DRIVER = testing::AddGlobalTestEnvironment(new OpenAlEnvironment("null"));

std::string LogText()
{
    // Read again on each call, after the messages were handled, so the text holds what the
    // handlers had logged by then.
    return ReadWholeFile(ExecutableFolder() + "/Log/" + ExecutableName() + "/logs/VeltaneGameLogic.log");
}

} // namespace

TEST_F(GameLogicLogTest, ScriptLinesAndRefusedPagesAreLogged)
{
    m_Center.HandleMsg(Message(GAME_MSG_LOG, MODULE_LOGIC, "the script says hello"));
    // A page path that climbs with "../" must be logged as refused and must never reach the page,
    // which the last check confirms.
    m_Center.HandleMsg(Message(GAME_MSG_LOAD_PAGE, MODULE_UI, "../../etc/passwd"));
    const std::string log = LogText();
    EXPECT_NE(log.find("the script says hello"), std::string::npos) << log;
    EXPECT_NE(log.find("Page \"../../etc/passwd\" refused"), std::string::npos) << log;
    EXPECT_TRUE(TakePage().empty());
}

// The music request is logged with its start position: 200185, or 0 without it.
TEST_F(AudioLogTest, MusicRequestsAreLoggedWithTheirStart)
{
    IObject& fromStart = NewRequest();
    fromStart.AddProperty(Prop(PROPERTY_MUSIC_NAME), std::string("music/a.ogg"));
    // The request's object id travels in objId, cast to the signed field type; fromStart has no
    // start property, so its line ends in @0.
    m_Center.HandleMsg(Message(GAME_MSG_PLAY_MUSIC, MODULE_AUDIO, "", 0, static_cast<int32_t>(fromStart.GetId())));
    IObject& later = NewRequest();
    later.AddProperty(Prop(PROPERTY_MUSIC_NAME), std::string("music/b.ogg"));
    later.AddProperty(Prop(PROPERTY_MUSIC_START), 3000);
    m_Center.HandleMsg(Message(GAME_MSG_PLAY_MUSIC, MODULE_AUDIO, "", 0, static_cast<int32_t>(later.GetId())));
    const std::string log = LogText();
    EXPECT_NE(log.find("audio.playMusicmusic/a.ogg@0"), std::string::npos) << log;
    // Name and start are joined without spaces: "audio.playMusic" + "music/b.ogg" + "@" + 3000.
    EXPECT_NE(log.find("audio.playMusicmusic/b.ogg@3000"), std::string::npos) << log;
}
