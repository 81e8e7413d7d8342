// The game timer, the timeline and collision-trigger listeners, and the device
// receivers that turn device events into listener calls.
#include "CollisionTriggerListener.h"
#include "DeviceEventReceivers.h"
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"
#include "GameTimer.h"
#include "TimelineListeners.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using ListenerTest = GameLogicFixture;

} // namespace

// A timer whose name is no number completes with id 0.
TEST_F(ListenerTest, GameTimerCompletesWithItsNameAsId)
{
    // The timer is not handed the logic, yet its completions land in the fixture's script
    // messages, and without ProcessMsg.
    GameTimer timer;
    // The name sets the id: "9" gives 9, while "soon" gives 0. The first argument is not checked.
    timer.OnTimer(1500, "9");
    timer.OnTimer(10, "soon");
    ASSERT_EQ(m_Logic->scriptMessages.size(), 2u);
    EXPECT_EQ(m_Logic->scriptMessages[0].id, 9);
    EXPECT_EQ(m_Logic->scriptMessages[1].id, 0);
    EXPECT_EQ(m_Logic->scriptMessages[1].module, MODULE_LOGIC);
}

// Armed, a timeline's stop queues one completion of the message that started
// it, for the owner's graphics object; a second stop posts nothing.
TEST_F(ListenerTest, TimelineStopCompletesOnceWhenArmed)
{
    CameraMovingListener camera;
    CharacterMovingListener moving;
    CharacterAnimationListener animation;
    // This stop comes before Arm; the count of three after ProcessMsg shows it posted nothing.
    camera.OnStop(1.0f); // not armed
    // Arm's first argument becomes the completion's id and the second its objId: 21 and 5 here.
    camera.Arm(21, 5);
    moving.Arm(22, 6);
    animation.Arm(23, 7);
    // Each listener is stopped twice. Only the first stop posts, and afterwards the listener is
    // disarmed.
    for (TimelineCompletionListener* listener :
         {static_cast<TimelineCompletionListener*>(&camera), static_cast<TimelineCompletionListener*>(&moving),
          static_cast<TimelineCompletionListener*>(&animation)}) {
        listener->OnStop(1.0f);
        listener->OnStop(2.0f);
        EXPECT_FALSE(listener->IsArmed());
    }
    EXPECT_TRUE(m_Logic->scriptMessages.empty()); // queued, not yet delivered
    // Delivery happens here, so queued completions reach scriptMessages only after ProcessMsg.
    m_Center.ProcessMsg(0);
    ASSERT_EQ(m_Logic->scriptMessages.size(), 3u);
    // Completions arrive in arming order (camera, moving, animation), so row i carries 21 + i and
    // 5 + i.
    for (int i = 0; i < 3; ++i) {
        const GAME_MSG& completion = m_Logic->scriptMessages[i];
        EXPECT_EQ(completion.type, GAME_MSG_COMPLETION);
        EXPECT_EQ(completion.id, 21 + i);
        EXPECT_EQ(completion.objId, 5 + i);
        EXPECT_EQ(completion.module, MODULE_GRAPHICS);
    }
}

// Enter and leave events are numbered across all triggers and name the other
// body's graphics id.
TEST_F(ListenerTest, TriggerEventsAreNumberedAcrossTriggers)
{
    // The two ints serve only as distinct body addresses. The bodies table maps those addresses to
    // graphics ids 40 and 41.
    int bodyA = 0;
    int bodyB = 0;
    m_Graphics->bodies = {{&bodyA, 40}, {&bodyB, 41}};
    CollisionTriggerListener& listener = *m_Logic->collisionListener;
    listener.OnEnter(&bodyA);
    listener.OnEnter(&bodyB);
    listener.OnStay(&bodyB);
    listener.OnLeave(&bodyA);
    // OnStay posts nothing, so only the two enters and the leave appear.
    ASSERT_EQ(KeptTypes(),
              (std::vector<int32_t>{GAME_MSG_TRIGGER_ENTER, GAME_MSG_TRIGGER_ENTER, GAME_MSG_TRIGGER_LEAVE}));
    EXPECT_EQ(m_Logic->scriptMessages[0].id, 1);
    EXPECT_EQ(m_Logic->scriptMessages[0].info, "40");
    EXPECT_EQ(m_Logic->scriptMessages[1].id, 2);
    EXPECT_EQ(m_Logic->scriptMessages[1].info, "41");
    // The leave's number continues the shared count at 3, though it is the first leave. Its info
    // is not checked.
    EXPECT_EQ(m_Logic->scriptMessages[2].id, 3);
}

namespace {

// A listener that records every call as a line of text and reports each one handled.
class CallLog : public IMouseListener, public IKeyboardListener {
public:
    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override
    {
        return Note("move " + std::to_string(dx) + " " + std::to_string(dy) + " " + std::to_string(x) + " " +
                    std::to_string(y) + " " + std::to_string(buttons));
    }
    bool OnMouseScroll(int32_t delta) override { return Note("scroll " + std::to_string(delta)); }
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override
    {
        return Note("press " + std::to_string(button) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override
    {
        return Note("release " + std::to_string(button) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override
    {
        return Note("down " + std::to_string(key) + " " + std::to_string(state));
    }
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override
    {
        return Note("up " + std::to_string(key) + " " + std::to_string(state));
    }

    std::vector<std::string> calls;

private:
    bool Note(const std::string& call)
    {
        calls.push_back(call);
        return true;
    }
};

} // namespace

TEST(DeviceReceiverTest, MouseEventsBecomeListenerCallsWithTheMoveSinceTheLast)
{
    CallLog log;
    MouseEventReceiver receiver;
    VeltaneMouseEvent first(MOUSE_EVENT_MOVE, 100, 100, 0, 0, 0);
    // The refused event does not set a last position. The first forwarded move reports (100, 100)
    // as its move from (0, 0).
    EXPECT_FALSE(receiver.OnDeviceEvent(&first)); // no listener yet
    receiver.SetListener(&log);
    // The second move gives 110 - 100 = 10 and 95 - 100 = -5. The wheel event must arrive as a
    // scroll of -120, and kind 8 produces no call.
    VeltaneMouseEvent events[] = {
        {MOUSE_EVENT_MOVE, 100, 100, 0, 0, 0},   {MOUSE_EVENT_MOVE, 110, 95, 0, 1, 2},
        {MOUSE_EVENT_PRESS, 110, 95, 2, 2, 2},   {MOUSE_EVENT_RELEASE, 111, 96, 2, 0, 2},
        {MOUSE_EVENT_WHEEL, 5, 5, 0xFF88, 0, 0}, {static_cast<ENUM_MOUSE_EVENT_KIND>(8), 1, 1, 0, 0, 0},
    };
    // The receiver returns false even when it forwards the event, so the result does not show
    // whether the listener was called.
    for (VeltaneMouseEvent& event : events)
        EXPECT_FALSE(receiver.OnDeviceEvent(&event));
    VeltaneKeyboardEvent key(KEYBOARD_EVENT_DOWN, KC_W, 'W', 0, 0, 0);
    // A keyboard event given to the mouse receiver adds no call.
    receiver.OnDeviceEvent(&key); // not a mouse event
    EXPECT_EQ(log.calls, (std::vector<std::string>{"move 100 100 100 100 0", "move 10 -5 110 95 3", "press 2 110 95",
                                                   "release 2 111 96", "scroll -120"}));
}

TEST(DeviceReceiverTest, KeyDownsAndUpsBecomeListenerCalls)
{
    CallLog log;
    KeyboardEventReceiver receiver;
    receiver.SetListener(&log);
    // The CHAR event produces no call; only the down and up events reach the listener.
    VeltaneKeyboardEvent events[] = {
        {KEYBOARD_EVENT_DOWN, KC_F11, 0x7A, 1, KEY_MODIFIER_SHIFT, 0},
        {KEYBOARD_EVENT_CHAR, KC_A, 'A', 0, 0, 'a'},
        {KEYBOARD_EVENT_UP, KC_F11, 0x7A, 0, 0, 0},
    };
    for (VeltaneKeyboardEvent& event : events)
        EXPECT_FALSE(receiver.OnDeviceEvent(&event));
    // Key codes are printed as numbers. The state passed is 1 for the down event and 0 for the up.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"down 16777274 1", "up 16777274 0"}));
}

TEST(DeviceReceiverTest, SetupRefusesTextsThatNameNoWindow)
{
    // The texts are empty, zero, with trailing letters, negative, too long for any integer, and a
    // plain number that names no window here.
    for (const char* text : {"", "0", "12x", "-5", "99999999999999999999999", "123456"}) {
        DeviceEventReceivers receivers;
        EXPECT_FALSE(receivers.Setup(text)) << text;
        // After a failed Setup, no mouse receiver is left behind.
        EXPECT_EQ(receivers.mouse, nullptr);
    }
}
