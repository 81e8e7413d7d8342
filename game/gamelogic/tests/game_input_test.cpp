// The game input and its translator: keys and drags into moves, function keys
// into messages, picks, the camera's clamped pitch, animations and jumps.
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"
#include "RecordingMessageHandler.h"

#include <cmath>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class GameInputTest : public GameLogicFixture {
protected:
    void SetUp() override
    {
        GameLogicFixture::SetUp();
        m_Logic->playerAnimations.idleAnimation = "idle";
        m_Logic->playerAnimations.walkAnimation = "walk";
        m_Logic->playerAnimations.runAnimation = "run";
        m_Logic->playerAnimations.jumpAnimation = "jump";
    }

    GameInput& Input() { return *m_Logic->gameInput; }
    DeviecInputTranslator& Translator() { return *Input().GetTranslator(); }
    void MakePlayer() { m_Logic->playerGraphics = m_Graphics->AddObject(1, Vector3::ZERO, Vector4(0, 0, 0, 1)); }
};

void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

} // namespace

// W and D held: the translator's run speed 1.5 gives (-0.15, 0, 0.15), a run;
// releasing them stops the move.
TEST_F(GameInputTest, WAndDHeldMoveDiagonallyAtRunSpeed)
{
    MakePlayer();
    Input().OnKeyPressed(KC_W, 0);
    Input().OnKeyPressed(KC_D, 0);
    ExpectVector(Translator().GetMoveDir(), Vector3(-0.15f, 0.0f, 0.15f));
    EXPECT_FALSE(Translator().IsWalked());
    Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->animations, std::vector<std::string>{"run"});
    ASSERT_EQ(m_Graphics->characterMoves.size(), 1u);
    ExpectVector(m_Graphics->characterMoves[0], Vector3(-0.15f, 0.0f, 0.15f));
    // The move is reported to the logic, which keeps it.
    ASSERT_EQ(KeptTypes(), std::vector<int32_t>{GAME_MSG_PLAYER_MOVED});
    EXPECT_NEAR(std::stof(m_Logic->scriptMessages[0].info), std::sqrt(0.045f), 1e-5f);

    Input().OnKeyReleased(KC_W, 0);
    Input().OnKeyReleased(KC_D, 0);
    Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->animations, (std::vector<std::string>{"run", "idle"}));
    EXPECT_EQ(Input().GetAnimationState(), GameInput::ANIMATION_IDLE);
    // A frame without a move moves nothing: no turn towards no direction.
    EXPECT_EQ(m_Graphics->characterMoves.size(), 1u);
}

TEST_F(GameInputTest, ArrowsAndKeysFollowTheInputSettings)
{
    const struct {
        ENUM_KEY_CODE key;
        Vector3 expected;
    } cases[] = {{KC_UP, {0, 0, 0.15f}}, {KC_S, {0, 0, -0.15f}},   {KC_DOWN, {0, 0, -0.15f}},
                 {KC_A, {0.15f, 0, 0}},  {KC_LEFT, {0.15f, 0, 0}}, {KC_RIGHT, {-0.15f, 0, 0}}};
    for (const auto& c : cases) {
        Translator().reset();
        Input().OnKeyPressed(c.key, 0);
        ExpectVector(Translator().GetMoveDir(), c.expected);
    }
    Translator().reset();
    m_Logic->input.keyboardMoveEnabled = false;
    Input().OnKeyPressed(KC_W, 0);
    EXPECT_EQ(Translator().GetMoveDir(), Vector3::ZERO);
}

// A drag with the move button walks within 200 pixels of the character on
// screen and runs beyond; exactly on it, the move is zero and counts as a walk.
TEST_F(GameInputTest, DragWalksNearTheCharacterAndRunsFarFromIt)
{
    MakePlayer();
    m_Graphics->screenCoord = Vector2(100, 100);
    const uint32_t moveButton = MB_RIGHT;            // the logic's default move button, 2
    Input().OnMouseMove(0, 0, 250, 100, moveButton); // 150 px to the right
    EXPECT_TRUE(Translator().IsWalked());
    ExpectVector(Translator().GetMoveDir(), Vector3(-0.05f, 0, 0));
    Input().OnMouseMove(0, 0, 100, 350, moveButton); // 250 px below
    EXPECT_FALSE(Translator().IsWalked());
    ExpectVector(Translator().GetMoveDir(), Vector3(0, 0, -0.15f));
    Input().OnMouseMove(0, 0, 100, 100, moveButton);
    EXPECT_TRUE(Translator().IsWalked());
    EXPECT_EQ(Translator().GetMoveDir(), Vector3::ZERO);
    // Without the button held, or after its release, nothing drags.
    Input().OnMouseMove(0, 0, 250, 100, 0);
    EXPECT_EQ(Translator().GetMoveDir(), Vector3::ZERO);
    Input().OnMouseMove(0, 0, 250, 100, moveButton);
    Input().OnMouseReleased(MB_RIGHT, 250, 100);
    EXPECT_EQ(Translator().GetMoveDir(), Vector3::ZERO);
}

// F11 toggles the display flag and tells the page each time.
TEST_F(GameInputTest, F11TwiceTellsThePageTrueThenFalse)
{
    Input().OnKeyPressed(KC_F11, 0);
    EXPECT_TRUE(m_Logic->displayFlag);
    Input().OnKeyPressed(KC_F11, 0);
    EXPECT_FALSE(m_Logic->displayFlag);
    EXPECT_EQ(TakePage(), (std::vector<std::string>{"ProcessMessage 161 0 true 0", "ProcessMessage 161 0 false 0"}));
}

// The function keys, F12 and the confirm keys become messages at once.
TEST_F(GameInputTest, FunctionKeysBecomeMessages)
{
    std::vector<ReceivedMessage> received;
    RecordingMessageHandler graphics("graphics", MODULE_GRAPHICS, {GAME_MSG_PHYSICS_DEBUG}, received);
    ASSERT_TRUE(m_Center.AddMessageHandler(&graphics));
    for (ENUM_KEY_CODE key : {KC_F1, KC_F2, KC_F3, KC_F4, KC_F10, KC_SPACE, KC_RETURN, KC_ENTER, KC_F12, KC_ESCAPE})
        Input().OnKeyPressed(key, 0);
    EXPECT_EQ(KeptTypes(),
              (std::vector<int32_t>{GAME_MSG_KEY_F1, GAME_MSG_KEY_F2, GAME_MSG_KEY_F3, GAME_MSG_KEY_F4,
                                    GAME_MSG_KEY_F10, GAME_MSG_CONFIRM, GAME_MSG_CONFIRM, GAME_MSG_CONFIRM}));
    for (const GAME_MSG& message : m_Logic->scriptMessages)
        EXPECT_EQ(message.module, MODULE_GRAPHICS);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message.info, "true");
    EXPECT_TRUE(m_Logic->physicsDebugFlag);
    EXPECT_TRUE(Translator().Escape());
    m_Center.RemoveMessageHandler(&graphics);
}

// A pick posts message 130 with the picked graphics id and the next pick id;
// clicking empty space posts nothing and keeps the id.
TEST_F(GameInputTest, PicksPostMessagesWithIncreasingIds)
{
    m_Graphics->pickAnswers = {7, IGameGraphics::NO_PICK, 0, 9};
    for (int click = 0; click < 4; ++click)
        Input().OnMousePressed(MB_LEFT, 10 * click, 20);
    m_Center.ProcessMsg(0);
    ASSERT_EQ(KeptTypes(), (std::vector<int32_t>{GAME_MSG_OBJECT_PICKED, GAME_MSG_OBJECT_PICKED}));
    EXPECT_EQ(m_Logic->scriptMessages[0].id, 0);
    EXPECT_EQ(m_Logic->scriptMessages[0].objId, 7);
    EXPECT_EQ(m_Logic->scriptMessages[1].id, 1);
    EXPECT_EQ(m_Logic->scriptMessages[1].objId, 9);
    EXPECT_EQ(m_Graphics->picks.back(), std::make_pair(30, 20));
}

// Dragging with the rotation button turns the camera by -yaw about the world's Y
// axis and -pitch about its own X axis; the pitch adds up to at most 0.2616667.
TEST_F(GameInputTest, CameraPitchStopsAtItsLimit)
{
    const uint32_t rotateButton = MB_LEFT; // the logic's default rotation button, 1
    for (int frame = 0; frame < 4; ++frame) {
        Input().OnMouseMove(4, 20, 0, 0, rotateButton); // pitch 0.1, yaw 0.02
        Input().frameStarted(0.033f);
    }
    ASSERT_EQ(m_Graphics->rotations.size(), 8u);
    float pitch = 0.0f;
    for (size_t i = 0; i < 8; i += 2) {
        EXPECT_FLOAT_EQ(m_Graphics->rotations[i].radians, -0.02f);
        EXPECT_EQ(m_Graphics->rotations[i].axis, Vector3::UNIT_Y);
        EXPECT_FALSE(m_Graphics->rotations[i].local);
        EXPECT_EQ(m_Graphics->rotations[i + 1].axis, Vector3::UNIT_X);
        EXPECT_TRUE(m_Graphics->rotations[i + 1].local);
        pitch -= m_Graphics->rotations[i + 1].radians;
    }
    EXPECT_FLOAT_EQ(pitch, GameInput::MAX_CAM_ROT_X);
    EXPECT_FLOAT_EQ(m_Graphics->rotations[7].radians, 0.0f); // at the limit: no more turn about X
    // Turning the other way is free again.
    Input().OnMouseMove(0, -20, 0, 0, rotateButton);
    Input().frameStarted(0.033f);
    EXPECT_FLOAT_EQ(m_Graphics->rotations.back().radians, 0.1f);
    // No rotation input, no turn.
    Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->rotations.size(), 10u);
}

// X jumps (jump animation, controller jump); landing, after being in the air,
// plays idle.
TEST_F(GameInputTest, JumpPlaysItsAnimationAndLandsToIdle)
{
    MakePlayer();
    Input().OnKeyPressed(KC_X, 0);
    Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->jumps, 1);
    m_Graphics->inAirAnswers = {true, true, false};
    for (int frame = 0; frame < 3; ++frame)
        Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->animations, (std::vector<std::string>{"jump", "idle"}));
    m_Logic->input.jumpEnabled = false;
    Input().OnKeyPressed(KC_X, 0);
    Input().frameStarted(0.033f);
    EXPECT_EQ(m_Graphics->jumps, 1);
}

TEST_F(GameInputTest, NothingHappensWithoutACamera)
{
    m_Graphics->hasCamera = false;
    MakePlayer();
    Input().OnKeyPressed(KC_W, 0);
    Input().frameStarted(0.033f);
    EXPECT_TRUE(m_Graphics->animations.empty());
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
}

// With the keyboard switched off a key event only leaves its modifier byte.
TEST_F(GameInputTest, SwitchedOffInputStoresOnlyTheModifiers)
{
    GameInput::_keyboard_enable = false;
    GameInput::_mouse_enable = false;
    Input().OnKeyPressed(KC_F11, 0x3);
    EXPECT_EQ(Input().GetModifiers(), 0x3);
    EXPECT_FALSE(m_Logic->displayFlag);
    m_Graphics->pickAnswers = {7};
    Input().OnMousePressed(MB_LEFT, 1, 1);
    EXPECT_TRUE(m_Graphics->picks.empty());
    EXPECT_TRUE(TakePage().empty());
}
