// The logic handler: game settings, timers, the game-state store, the movement
// report, the switches, and the messages it keeps for the scripts.
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"

#include <limits>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class LogicHandlerTest : public GameLogicFixture {
protected:
    void Send(const GAME_MSG& message) { m_Center.HandleMsg(message); }

    // The completions (41) the logic kept, by id.
    std::vector<int32_t> CompletionIds() const
    {
        std::vector<int32_t> ids;
        for (const GAME_MSG& message : m_Logic->scriptMessages)
            if (message.type == GAME_MSG_COMPLETION)
                ids.push_back(message.id);
        return ids;
    }
};

} // namespace

// 164 with "1.5" for id 9 sets a 1,500 ms timer; it fires once the steady clock
// has moved that far, as a completion with id 9 that the logic keeps.
TEST_F(LogicHandlerTest, TimerMessageFiresACompletionWithItsIdAfterItsInterval)
{
    Send(Message(GAME_MSG_SET_TIMER, MODULE_LOGIC, "1.5", 9));
    EXPECT_TRUE(m_Logic->scriptMessages.empty()); // the request itself is not kept
    AdvanceSteadyClock(1499);
    m_Timers.UpdateTimer();
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
    AdvanceSteadyClock(1);
    m_Timers.UpdateTimer();
    ASSERT_EQ(m_Logic->scriptMessages.size(), 1u);
    const GAME_MSG& completion = m_Logic->scriptMessages.front();
    EXPECT_EQ(completion.type, GAME_MSG_COMPLETION);
    EXPECT_EQ(completion.id, 9);
    EXPECT_EQ(completion.targetModule, MODULE_LOGIC);
    EXPECT_EQ(completion.module, MODULE_LOGIC);
    EXPECT_TRUE(TakePage().empty()); // targeted at the logic: the page never sees it
}

// Seconds that are no finite number from 0 up count as 0; the interval stops at
// the largest 32-bit number of milliseconds. 168 sets timers as 164 does.
TEST_F(LogicHandlerTest, TimerSecondsOutOfRangeAreMended)
{
    const struct {
        const char* info;
        int32_t type;
        int64_t fireAfterMs;
    } cases[] = {
        {"-5", GAME_MSG_SET_TIMER, 0},
        {"nan", GAME_MSG_SET_TIMER, 0},
        {"inf", GAME_MSG_START_TIMER, 0},
        {"1e99", GAME_MSG_SET_TIMER, 0},
        {"not a number", GAME_MSG_SET_TIMER, 0},
        {"0.25", GAME_MSG_START_TIMER, 250},
        {"1e7", GAME_MSG_SET_TIMER, std::numeric_limits<uint32_t>::max()},
    };
    int32_t id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        m_Logic->scriptMessages.clear();
        Send(Message(c.type, MODULE_LOGIC, c.info, ++id));
        if (c.fireAfterMs > 0) {
            AdvanceSteadyClock(c.fireAfterMs - 1);
            m_Timers.UpdateTimer();
            EXPECT_TRUE(m_Logic->scriptMessages.empty());
            AdvanceSteadyClock(1);
        }
        m_Timers.UpdateTimer();
        EXPECT_EQ(CompletionIds(), std::vector<int32_t>{id});
    }
}

TEST_F(LogicHandlerTest, BindingAppliesTheInputSettingsAndWritesTheWindowFacts)
{
    m_Logic->window.clientWidth = 1024;
    m_Logic->window.clientHeight = 768;
    m_Logic->window.screenWidth = 1920;
    m_Logic->window.screenHeight = 1080;
    m_Logic->window.fullScreen = true;
    IObject& holder = MakeSettingHolder();
    Send(Message(GAME_MSG_BIND_GAME_SETTINGS, MODULE_LOGIC, "", 0, static_cast<int32_t>(holder.GetId())));

    EXPECT_EQ(m_Logic->rootObjectId, holder.GetId());
    EXPECT_FALSE(m_Logic->input.keyboardMoveEnabled);
    EXPECT_FALSE(m_Logic->input.mouseMoveEnabled);
    EXPECT_FALSE(m_Logic->input.cameraRotateEnabled);
    EXPECT_FALSE(m_Logic->input.jumpEnabled);
    EXPECT_EQ(m_Logic->input.mouseMoveButton, 1);
    EXPECT_EQ(m_Logic->input.cameraRotateButton, 2);
    EXPECT_FLOAT_EQ(m_Logic->input.walkSpeed, 0.25f);
    EXPECT_FLOAT_EQ(m_Logic->input.runSpeed, 3.0f);
    const IObject& settings = *holder[PROPERTY_GAME_SETTINGS].AsObjectPtr();
    EXPECT_EQ(settings[PROPERTY_VIEW_WIDTH].AsUint32(), 1024u);
    EXPECT_EQ(settings[PROPERTY_VIEW_HEIGHT].AsUint32(), 768u);
    EXPECT_EQ(settings[PROPERTY_CLIENT_WIDTH].AsUint32(), 1024u);
    EXPECT_EQ(settings[PROPERTY_CLIENT_HEIGHT].AsUint32(), 768u);
    EXPECT_EQ(settings[PROPERTY_SCREEN_WIDTH].AsUint32(), 1920u);
    EXPECT_EQ(settings[PROPERTY_SCREEN_HEIGHT].AsUint32(), 1080u);
    EXPECT_TRUE(settings[PROPERTY_FULL_SCREEN].AsBool());
    EXPECT_TRUE(m_Logic->scriptMessages.empty());

    // The game input took the new run speed: keyboard moves are on again here.
    m_Logic->input.keyboardMoveEnabled = true;
    m_Logic->gameInput->OnKeyPressed(KC_W, 0);
    EXPECT_FLOAT_EQ(m_Logic->gameInput->GetTranslator()->GetMoveDir().z, 0.3f);
}

// A holder that is missing, or lacks a step of the chain, leaves the settings
// as they were (and the logic running).
TEST_F(LogicHandlerTest, BindingSkipsWhatIsMissing)
{
    Send(Message(GAME_MSG_BIND_GAME_SETTINGS, MODULE_LOGIC, "", 0, 4242));
    EXPECT_EQ(m_Logic->rootObjectId, 4242u);

    IObject& settingsWithoutInput = NewObject();
    IObject& holder = NewObject();
    holder.AddProperty(Prop(PROPERTY_GAME_SETTINGS), settingsWithoutInput.GetId());
    Send(Message(GAME_MSG_BIND_GAME_SETTINGS, MODULE_LOGIC, "", 0, static_cast<int32_t>(holder.GetId())));

    IObject& partialInput = NewObject();
    partialInput.AddProperty(Prop(PROPERTY_RUN_SPEED), 2.0f);
    settingsWithoutInput.AddProperty(Prop(PROPERTY_INPUT_SETTINGS), partialInput.GetId());
    Send(Message(GAME_MSG_BIND_GAME_SETTINGS, MODULE_LOGIC, "", 0, static_cast<int32_t>(holder.GetId())));
    EXPECT_TRUE(m_Logic->input.keyboardMoveEnabled);
    EXPECT_EQ(m_Logic->input.mouseMoveButton, 2);
    EXPECT_FLOAT_EQ(m_Logic->input.walkSpeed, 0.5f);
    EXPECT_FLOAT_EQ(m_Logic->input.runSpeed, 2.0f);
}

TEST_F(LogicHandlerTest, RootAndPlayerStartAtTheNullObject)
{
    EXPECT_EQ(m_Logic->rootObjectId, NULL_OBJECT_ID);
    EXPECT_EQ(m_Logic->playerObjectId, NULL_OBJECT_ID);
}

// 151 stores the game state into the holder, queues its completion, and is kept.
TEST_F(LogicHandlerTest, GameStateStoreWritesTheHolderAndQueuesItsCompletion)
{
    IObject& holder = MakeSettingHolder();
    m_Logic->rootObjectId = holder.GetId();
    m_Logic->cameraObjectId = 77;
    m_Logic->scene.objectGraphicsTable[77] = 5;
    m_Graphics->AddObject(5, Vector3(1, 2, 3), Vector4(0.1f, 0.2f, 0.3f, 0.9f));
    m_Logic->playerGraphics = m_Graphics->AddObject(6, Vector3(4, 5, 6), Vector4(0, 1, 0, 0));

    GAME_MSG store = Message(GAME_MSG_STORE_GAME_STATE, MODULE_LOGIC, "", 31, 123);
    store.callback = 1;
    m_Center.AddMsg(store, GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.ProcessMsg(0);

    EXPECT_EQ(holder[PROPERTY_SAVED_OBJECT].AsUint32(), 123u);
    EXPECT_EQ(holder[PROPERTY_SAVED_MUSIC_NAMES][0].AsString(), "");
    EXPECT_EQ(holder[PROPERTY_SAVED_MUSIC_POSITIONS][0].AsUint32(), 0u);
    EXPECT_EQ(holder[PROPERTY_SAVED_PLAYER_POSITION].AsVector3(), Vector3(4, 5, 6));
    EXPECT_EQ(holder[PROPERTY_SAVED_PLAYER_ORIENTATION].AsVector4(), Vector4(0, 1, 0, 0));
    EXPECT_EQ(holder[PROPERTY_SAVED_CAMERA_OBJECT].AsUint32(), 77u);
    EXPECT_EQ(holder[PROPERTY_SAVED_CAMERA_POSITION].AsVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(holder[PROPERTY_SAVED_CAMERA_ORIENTATION].AsVector4(), Vector4(0.1f, 0.2f, 0.3f, 0.9f));
    // The request is kept first; its completion follows in the same pass.
    EXPECT_EQ(KeptTypes(), (std::vector<int32_t>{GAME_MSG_STORE_GAME_STATE, GAME_MSG_COMPLETION}));
    EXPECT_EQ(m_Logic->scriptMessages.back().id, 31);
}

// Without a holder, or without camera and player, nothing of theirs is written;
// the completion is still answered.
TEST_F(LogicHandlerTest, GameStateStoreWithoutHolderStillAnswers)
{
    GAME_MSG store = Message(GAME_MSG_STORE_GAME_STATE, MODULE_LOGIC, "", 8);
    store.callback = 1;
    m_Center.AddMsg(store, GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.ProcessMsg(0);
    EXPECT_EQ(CompletionIds(), std::vector<int32_t>{8});

    IObject& holder = MakeSettingHolder();
    m_Logic->rootObjectId = holder.GetId();
    m_Logic->cameraObjectId = 77; // no graphics object for it
    Send(Message(GAME_MSG_STORE_GAME_STATE, MODULE_LOGIC, "", 9, 5));
    EXPECT_EQ(holder[PROPERTY_SAVED_OBJECT].AsUint32(), 5u);
    EXPECT_EQ(holder[PROPERTY_SAVED_CAMERA_OBJECT].AsUint32(), 0u);
    EXPECT_EQ(holder[PROPERTY_SAVED_PLAYER_POSITION].AsVector3(), Vector3::ZERO);
}

// While the display flag is on, a move adds its distance to the player
// record's total and reports the sum to the page; the total is not changed.
TEST_F(LogicHandlerTest, MovementReportOnlyWhileTheDisplayFlagIsOn)
{
    IObject& holder = MakeSettingHolder();
    m_Logic->rootObjectId = holder.GetId();
    Send(Message(GAME_MSG_PLAYER_MOVED, MODULE_LOGIC, "0.5"));
    m_Center.ProcessMsg(0);
    EXPECT_TRUE(TakePage().empty());

    m_Logic->displayFlag = true;
    Send(Message(GAME_MSG_PLAYER_MOVED, MODULE_LOGIC, "0.5"));
    m_Center.ProcessMsg(0);
    EXPECT_EQ(TakePage(), (std::vector<std::string>{"ProcessMessage 162 0 10.5 0"}));
    EXPECT_FLOAT_EQ(holder[PROPERTY_PLAYER_RECORD].AsObjectPtr()->operator[](PROPERTY_DISTANCE_MOVED).AsReal(), 10.0f);
    EXPECT_EQ(KeptTypes(), (std::vector<int32_t>{GAME_MSG_PLAYER_MOVED, GAME_MSG_PLAYER_MOVED}));
}

// Only exactly "true" switches page forwarding on.
TEST_F(LogicHandlerTest, PageForwardingSwitchesTakeOnlyLowerCaseTrue)
{
    const struct {
        const char* info;
        bool expected;
    } cases[] = {{"true", true}, {"TRUE", false}, {"True", false}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        m_Logic->keyboardToUI = !c.expected;
        m_Logic->mouseToUI = !c.expected;
        Send(Message(GAME_MSG_KEYBOARD_TO_PAGE, MODULE_LOGIC, c.info));
        Send(Message(GAME_MSG_MOUSE_TO_PAGE, MODULE_LOGIC, c.info));
        EXPECT_EQ(m_Logic->keyboardToUI, c.expected);
        EXPECT_EQ(m_Logic->mouseToUI, c.expected);
    }
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
}

TEST_F(LogicHandlerTest, EndGameClearsRunningAndOtherTypesAreKept)
{
    m_Logic->running = true;
    Send(Message(GAME_MSG_END_GAME, MODULE_LOGIC));
    EXPECT_FALSE(m_Logic->running);
    for (int32_t type : {0, 1, 3, 4, 7, 30, 101, 130, 158, 169, 176, 181})
        Send(Message(type, MODULE_ALL, "x", type));
    Send(Message(GAME_MSG_LOG, MODULE_LOGIC, "a line for the log"));
    EXPECT_EQ(KeptTypes(), (std::vector<int32_t>{0, 1, 3, 4, 7, 30, 101, 130, 158, 169, 176, 181}));
}
