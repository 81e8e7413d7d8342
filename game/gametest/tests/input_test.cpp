// The test player's input: the window's events as device data read per frame, and
// what the test input makes of them for the page and the 3D scene.
#include "CommandManager.h"
#include "InputDevices.h"
#include "QtApplication.h"
#include "RecordingBrowser.h"
#include "RecordingTestGraphics.h"
#include "TestCEF.h"
#include "TestInput.h"
#include "TestPageNatives.h"
#include "TestScriptInfo.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace ns_zarn::testplayer::test {
namespace {

using Lines = std::vector<std::string>;

// Writes down what the devices report.
class RecordingListener final : public IMouseListener, public IKeyboardListener {
public:
    // Each callback writes one line and returns true, so the devices see every event taken.
    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t) override
    {
        return Write("move " + std::to_string(dx) + " " + std::to_string(dy) + " at " + std::to_string(x) + "," +
                     std::to_string(y));
    }
    bool OnMouseScroll(int32_t delta) override { return Write("scroll " + std::to_string(delta)); }
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override
    {
        return Write("press " + std::to_string(button) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override
    {
        return Write("release " + std::to_string(button) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override
    {
        return Write("key down " + std::to_string(key) + " modifiers " + std::to_string(state));
    }
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override
    {
        return Write("key up " + std::to_string(key) + " modifiers " + std::to_string(state));
    }

    // Swaps the lines out, leaving the list empty so each Poll returns only what is new.
    Lines Take()
    {
        Lines taken;
        taken.swap(lines);
        return taken;
    }
    Lines lines;

private:
    bool Write(const std::string& line)
    {
        lines.push_back(line);
        return true;
    }
};

// Fixture that opens a real window and reads its events through InputDevices. The window's id goes
// to Init as a decimal string.
class DeviceTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;

    DeviceTest()
    {
        m_Window.create();
        m_Devices.Init(std::to_string(m_Window.winId()));
        // A constructor cannot use ASSERT, so listeners are set only on success and SetUp fails
        // the test otherwise.
        if (m_Devices.IsInitialised()) {
            // These limits clamp the reported position to 0..320 and 0..240.
            m_Devices.GetMouse()->SetLimits(WIDTH, HEIGHT);
            m_Devices.GetMouse()->SetListener(&m_Listener);
            m_Devices.GetKeyboard()->SetListener(&m_Listener);
        }
    }
    void SetUp() override { ASSERT_TRUE(m_Devices.IsInitialised()); }

    // sendEvent delivers at once, so the devices hold the event before the next Poll.
    void Send(QEvent& event) { QCoreApplication::sendEvent(&m_Window, &event); }
    void MoveTo(int x, int y)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        Send(move);
    }
    void Button(QEvent::Type type, Qt::MouseButton button, int x, int y)
    {
        QMouseEvent click(type, QPointF(x, y), button, Qt::NoButton, Qt::NoModifier);
        Send(click);
    }
    // An X11 key code, as the window system gives it.
    void Key(QEvent::Type type, quint32 keycode, bool repeat = false)
    {
        // Only the native scan code carries the key; the Qt key is left unknown.
        QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, keycode, 0, 0, QString(), repeat);
        Send(key);
    }
    Lines Poll()
    {
        // The mouse is polled before the keyboard, so within one Poll the mouse lines come first.
        m_Devices.GetMouse()->Poll();
        m_Devices.GetKeyboard()->Poll();
        return m_Listener.Take();
    }

    // The application comes before the window.
    QApplication& m_Application = ns_zarn::test::EnsureQtApplication();
    QWindow m_Window;
    InputDevices m_Devices;
    RecordingListener m_Listener;
};

TEST_F(DeviceTest, MovesAreSummedPerFrameAndThePositionStaysInTheView)
{
    MoveTo(10, 10);
    MoveTo(20, 15);
    // Two moves in one frame make one report, summed from the start at 0,0.
    EXPECT_EQ(Poll(), Lines{"move 20 15 at 20,15"});
    // Fifty pixels left from x 20: the move as made, the position at the edge.
    MoveTo(-30, 15);
    // The delta is -50 from the raw x of 20, while the position is clamped at 0.
    EXPECT_EQ(Poll(), Lines{"move -50 0 at 0,15"});
    MoveTo(400, 300);
    // Deltas run from the raw -30,15, not from the clamped point: 400 - (-30) = 430, 300 - 15 =
    // 285. The position is clamped to 320,240.
    EXPECT_EQ(Poll(), Lines{"move 430 285 at 320,240"});
    // No events, no lines.
    EXPECT_TRUE(Poll().empty()) << "no move, no report";
}

TEST_F(DeviceTest, ButtonsGoAtOnceWherePointerIsAndTheWheelIsSummed)
{
    // A click with no move before it: the button goes where the click is.
    Button(QEvent::MouseButtonPress, Qt::LeftButton, 40, 30);
    Button(QEvent::MouseButtonRelease, Qt::LeftButton, 40, 30);
    // Button lines carry the click's own position and come before the summed move, which runs from
    // 0,0 to 40,30.
    EXPECT_EQ(Poll(), (Lines{"press 0 at 40,30", "release 0 at 40,30", "move 40 30 at 40,30"}));
    // Right, middle, back and forward are reported as buttons 1 to 4.
    const struct {
        Qt::MouseButton button;
        std::string pressed;
    } buttons[] = {{Qt::RightButton, "press 1 at 40,30"},
                   {Qt::MiddleButton, "press 2 at 40,30"},
                   {Qt::BackButton, "press 3 at 40,30"},
                   {Qt::ForwardButton, "press 4 at 40,30"}};
    for (const auto& item : buttons) {
        Button(QEvent::MouseButtonPress, item.button, 40, 30);
        EXPECT_EQ(Poll(), Lines{item.pressed});
    }
    Button(QEvent::MouseButtonPress, Qt::ExtraButton4, 40, 30);
    EXPECT_TRUE(Poll().empty()) << "buttons beyond the fifth are not read";
    // Two notches of 120 are summed into one scroll of 240, which GetZ also returns.
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel(QPointF(40, 30), QPointF(40, 30), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        Send(wheel);
    }
    EXPECT_EQ(Poll(), Lines{"scroll 240"});
    EXPECT_EQ(m_Devices.GetMouse()->GetZ(), 240);
}

TEST_F(DeviceTest, KeysGoWithTheirScanCodesAndModifiers)
{
    Key(QEvent::KeyPress, 25);       // W
    Key(QEvent::KeyPress, 25, true); // its repeat is no key
    Key(QEvent::KeyPress, 50);       // left Shift
    Key(QEvent::KeyPress, 38);       // A
    Key(QEvent::KeyPress, 97);       // no key of the table
    Key(QEvent::KeyRelease, 50);
    Key(QEvent::KeyPress, 105); // right Ctrl
    // Scan codes seen: 25 to 17, 50 to 42, 38 to 30, 105 to 157. The repeat and code 97 give
    // nothing. Modifiers are 1 while left Shift is held, 0 after its release, and 2 with right
    // Ctrl.
    EXPECT_EQ(Poll(), (Lines{"key down 17 modifiers 0", "key down 42 modifiers 1", "key down 30 modifiers 1",
                             "key up 42 modifiers 0", "key down 157 modifiers 2"}));
    // More than a read's buffer in one frame: what does not fit is lost.
    for (int i = 0; i < 12; ++i) {
        Key(QEvent::KeyPress, 39);
        Key(QEvent::KeyRelease, 39);
    }
    // Twenty-four events in one frame; only KEY_RECORDS of them are reported.
    EXPECT_EQ(Poll().size(), WindowDeviceBuffer::KEY_RECORDS);
}

TEST_F(DeviceTest, KeysHeldAcrossALossOfFocusAreReleasedWhenItComesBack)
{
    Key(QEvent::KeyPress, 25);
    EXPECT_EQ(Poll(), Lines{"key down 17 modifiers 0"});
    QFocusEvent out(QEvent::FocusOut);
    Send(out);
    // After focus out, the held W is not reported as released.
    EXPECT_TRUE(Poll().empty()) << "nothing is read while the keyboard is lost";
    QFocusEvent in(QEvent::FocusIn);
    Send(in);
    Key(QEvent::KeyPress, 38);
    // The new key comes first, then W's release, which stood over from before the loss.
    EXPECT_EQ(Poll(), (Lines{"key down 30 modifiers 0", "key up 17 modifiers 0"}));
    EXPECT_TRUE(Poll().empty());
}

TEST(InputDevicesTest, AHandleThatNamesNoWindowReadsNothing)
{
    ns_zarn::test::EnsureQtApplication();
    // Empty, letters, trailing letters and a number that names no window all fail.
    for (const char* text : {"", "abc", "12x", "999999999"}) {
        InputDevices devices;
        devices.Init(text);
        EXPECT_FALSE(devices.IsInitialised()) << text;
    }
}

// A command of the highest priority that takes nothing and writes down every
// offer the command manager makes.
class OfferWitness final : public Command {
public:
    // Priority 1000 with no target. Every handler returns false, so the manager goes on offering
    // the input to other commands.
    explicit OfferWitness(Lines& offers) : Command(nullptr, 1000), m_Offers(offers) {}
    bool OnMouseMove(int32_t, int32_t, int32_t, int32_t, uint32_t) override { return Offer("move"); }
    bool OnMouseScroll(int32_t) override { return Offer("scroll"); }
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t, int32_t) override
    {
        return Offer("press " + std::to_string(button));
    }
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON&, int32_t, int32_t) override { return Offer("release"); }
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t) override { return Offer("key " + std::to_string(key)); }
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t) override { return Offer("up " + std::to_string(key)); }

private:
    bool Offer(const std::string& what)
    {
        m_Offers.push_back(what);
        return false;
    }
    Lines& m_Offers;
};

class TestInputTest : public ::testing::Test {
protected:
    // The browser is set on the view before Init, and the witness is pushed onto the command
    // manager's singleton.
    TestInputTest()
    {
        m_View.SetBrowser(m_Browser);
        m_Input.Init(&m_Graphics, &m_View, 320, 240);
        CommandManager::GetSingletonPtr()->PushCommand(new OfferWitness(m_Offers));
    }

    // One frame of 0.033 s; returns false once a quit was asked for.
    bool Frame() { return m_Input.frameStarted(0.033f); }
    void Press(uint8_t scanCode) { m_Input.OnKeyPressed(static_cast<ENUM_KEY_CODE>(scanCode), 0); }
    void Release(uint8_t scanCode) { m_Input.OnKeyReleased(static_cast<ENUM_KEY_CODE>(scanCode), 0); }
    Lines TakeOffers()
    {
        Lines taken;
        taken.swap(m_Offers);
        return taken;
    }

    TestInputFlags m_Flags;
    TestScriptInfoQueue m_Infos;
    RecordingTestGraphics m_Graphics;
    TestCEF m_View{m_Flags, m_Infos};
    std::shared_ptr<RecordingBrowser> m_Browser = std::make_shared<RecordingBrowser>();
    Lines m_Offers;
    // Declared last; its constructor takes m_Flags, which the tests change between calls.
    TestInput m_Input{m_Flags};
};

TEST_F(TestInputTest, HeldKeysMoveCameraZeroOrTheGamingCameraEachFrame)
{
    Press(TestInput::KEY_W);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(Frame());
    // A held W moves camera zero by 10 forward each frame.
    EXPECT_EQ(m_Graphics.Take(), Lines(3, "MoveCamera(0, 0, 10, 0)"));

    m_Graphics.gamingCamera = true;
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    Release(TestInput::KEY_W);
    Frame();
    // With a gaming camera, each frame moves it by 0.1. The frame after the release stops it.
    Lines expected(3, "MoveGamingCamera((0, 0, 0.1))");
    expected.push_back("StopGamingCamera()");
    EXPECT_EQ(m_Graphics.Take(), expected);

    // A and D together count as held: a move of no direction, no stop.
    Press(TestInput::KEY_A);
    Press(TestInput::KEY_D);
    Frame();
    // A and D cancel out, but a key is still held, so there is a move of zero rather than a stop.
    EXPECT_EQ(m_Graphics.Take(), Lines{"MoveGamingCamera((0, 0, 0))"});
    Release(TestInput::KEY_D);
    Frame();
    EXPECT_EQ(m_Graphics.Take(), Lines{"MoveGamingCamera((0.1, 0, 0))"});
    Release(TestInput::KEY_A);
    m_Graphics.gamingCamera = false;
    Press(TestInput::KEY_S);
    Press(TestInput::KEY_D);
    Frame();
    // S and D without a gaming camera: 10 sideways and -10 forward.
    EXPECT_EQ(m_Graphics.Take(), Lines{"MoveCamera(10, 0, -10, 0)"});
}

TEST_F(TestInputTest, WithoutSceneKeyboardInputKeysGoToThePageOnly)
{
    m_Flags.sceneKeyboardInput = 0;
    Press(TestInput::KEY_W);
    Press(TestInput::KEY_ESCAPE);
    EXPECT_TRUE(Frame()) << "Escape leaves the frames going";
    EXPECT_TRUE(m_Graphics.Take().empty());
    // With scene keyboard input off, the page gets W and Escape as 87 and 27. Each key is offered
    // to the commands once, and the camera gets nothing.
    EXPECT_EQ(m_Browser->Take(), (Lines{"KeyDown 87 modifiers 0", "KeyDown 27 modifiers 0"}));
    EXPECT_EQ(TakeOffers(), (Lines{"key 17", "key 1"})) << "handed on once";

    // Held when the input went off, W is still let go by its release.
    m_Flags.sceneKeyboardInput = 1;
    Press(TestInput::KEY_W);
    // With scene keyboard input on, each press is offered twice.
    EXPECT_EQ(TakeOffers(), (Lines{"key 17", "key 17"})) << "handed on twice";
    m_Flags.sceneKeyboardInput = 0;
    Release(TestInput::KEY_W);
    m_Graphics.gamingCamera = true;
    Frame();
    // The release while input is off still clears the held W, so the next frame stops the camera.
    EXPECT_EQ(m_Graphics.Take(), Lines{"StopGamingCamera()"});

    m_Flags.sceneKeyboardInput = 1;
    Press(TestInput::KEY_ESCAPE);
    // Escape with scene keyboard input on ends the frames from then on.
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame()) << "once quit, always quit";
}

TEST_F(TestInputTest, TwoSpacePressesInAFrameAskForOneJump)
{
    m_Graphics.gamingCamera = true;
    Press(TestInput::KEY_SPACE);
    Press(TestInput::KEY_SPACE);
    Frame();
    Frame();
    // Both presses give one jump in the first frame, after a stop. The second frame only stops.
    EXPECT_EQ(m_Graphics.Take(), (Lines{"StopGamingCamera()", "JumpGamingCamera()", "StopGamingCamera()"}));
    // Without a gaming camera the jump asked for is dropped with the frame.
    m_Graphics.gamingCamera = false;
    Press(TestInput::KEY_SPACE);
    Frame();
    m_Graphics.gamingCamera = true;
    Frame();
    // The jump asked for with no gaming camera is dropped, so the later frame only stops.
    EXPECT_EQ(m_Graphics.Take(), Lines{"StopGamingCamera()"});
}

TEST_F(TestInputTest, ALeftClickReachesTheCommandManagerTwiceOnceWithAPageCommand)
{
    const auto left = static_cast<ENUM_MOUSE_BUTTON>(TestInput::BUTTON_LEFT);
    m_Input.OnMousePressed(left, 5, 6);
    m_Input.OnMouseReleased(left, 5, 6);
    // The press is offered twice, the release once, and the page gets down and up with a click
    // count of 1.
    EXPECT_EQ(TakeOffers(), (Lines{"press 0", "press 0", "release"}));
    EXPECT_EQ(m_Browser->Take(), (Lines{"Down 5,6 button 0 count 1", "Up 5,6 button 0 count 1"}));

    m_Flags.sceneMouseInput = 0;
    m_Input.OnMousePressed(left, 7, 8);
    // With scene mouse input off, the press is offered once and still reaches the page.
    EXPECT_EQ(TakeOffers(), Lines{"press 0"});
    EXPECT_EQ(m_Browser->Take(), Lines{"Down 7,8 button 0 count 1"});
}

TEST_F(TestInputTest, ARightDragTurnsTheCameraByTheRawMoveWhileSceneMouseInputIsOn)
{
    const auto right = static_cast<ENUM_MOUSE_BUTTON>(TestInput::BUTTON_RIGHT);
    m_Input.OnMousePressed(right, 10, 10);
    m_Input.OnMouseMove(7, -3, 17, 7, 0);
    m_Input.OnMouseReleased(right, 17, 7);
    m_Input.OnMouseMove(1, 1, 18, 8, 0);
    // Only the move made while the right button was down turns the camera, by its raw 7 and -3.
    EXPECT_EQ(m_Graphics.Take(), Lines{"RotateCamera(7, -3, 0, false)"});
    EXPECT_EQ(TakeOffers(), (Lines{"press 1", "move", "move", "release", "move", "move"}));
    EXPECT_EQ(m_Browser->Take(), (Lines{"Move 17,7 leave", "Up 17,7 button 0 count 1", "Move 18,8 leave"}))
        << "a right press is no page command; its release and the moves are";

    m_Flags.sceneMouseInput = 0;
    m_Input.OnMousePressed(right, 10, 10);
    m_Input.OnMouseMove(7, -3, 17, 7, 0);
    EXPECT_TRUE(m_Graphics.Take().empty());
    // With scene mouse input off there is no turn and no press offer; the move is offered once.
    EXPECT_EQ(TakeOffers(), Lines{"move"}) << "the press is not handed on";
}

TEST_F(TestInputTest, TheWheelPushesNoPageCommand)
{
    m_Input.OnMouseScroll(120);
    m_Flags.sceneMouseInput = 0;
    m_Input.OnMouseScroll(120);
    // Two scrolls give a single offer, and the page gets no call.
    EXPECT_EQ(TakeOffers(), Lines{"scroll"});
    EXPECT_TRUE(m_Browser->calls.empty());
}

} // namespace
} // namespace ns_zarn::testplayer::test
