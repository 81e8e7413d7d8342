// The player devices: Qt input events of a window become mouse and keyboard
// device events with the fields the game input and the pages read.
#include "QtApplication.h"
#include "VeltanePlayerDeviceManager.h"
#include "WindowsKeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

using namespace ns_zarn;

namespace {

// A plain copy of a mouse event's fields, so expectations can compare whole sequences with ==.
struct MouseRecord {
    int32_t kind, x, y;
    uint32_t button, held, changed;
    bool operator==(const MouseRecord& o) const
    {
        return kind == o.kind && x == o.x && y == o.y && button == o.button && held == o.held && changed == o.changed;
    }
};

// The same for keyboard events; the devices put 0 in character for downs and ups.
struct KeyRecord {
    int32_t kind, key;
    uint32_t virtualKey, state, modifiers;
    char character;
    bool operator==(const KeyRecord& o) const
    {
        return kind == o.kind && key == o.key && virtualKey == o.virtualKey && state == o.state &&
               modifiers == o.modifiers && character == o.character;
    }
};

// These printers let gtest show mismatched records readably.
std::ostream& operator<<(std::ostream& out, const MouseRecord& r)
{
    return out << "{" << r.kind << " " << r.x << "," << r.y << " b" << r.button << " h" << r.held << " c" << r.changed
               << "}";
}

std::ostream& operator<<(std::ostream& out, const KeyRecord& r)
{
    // Key and virtual key print in hex and the character as a number, so control and non-ASCII
    // bytes stay visible.
    return out << "{" << r.kind << " key" << std::hex << r.key << " vk" << r.virtualKey << std::dec << " s" << r.state
               << " m" << r.modifiers << " '" << static_cast<int>(r.character) << "'}";
}

// Records every event it gets; anything that is not a mouse event is taken as a keyboard event.
class RecordingReceiver final : public IVeltaneDeviceEventReceiver {
public:
    bool OnDeviceEvent(IVeltaneDeviceEvent* event) override
    {
        if (event->GetDeviceType() == DEVICE_TYPE_MOUSE) {
            const auto* m = static_cast<VeltaneMouseEvent*>(event);
            mouse.push_back(
                {m->GetEventKind(), m->GetX(), m->GetY(), m->GetButton(), m->GetHeldButtons(), m->GetChangedButtons()});
        } else {
            const auto* k = static_cast<VeltaneKeyboardEvent*>(event);
            keys.push_back({k->GetEventKind(), k->GetKeyCode(), k->GetVirtualKeyCode(), k->GetKeyState(),
                            k->GetModifiers(), k->GetCharacter()});
        }
        return false;
    }
    std::vector<MouseRecord> mouse;
    std::vector<KeyRecord> keys;
};

// Each test gets a fresh window, a manager and one device of each kind; members are destroyed in
// reverse order, so the manager and its filter go before the window.
class PlayerDeviceTest : public ::testing::Test {
protected:
    // Before the fixture's window is made.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    void SetUp() override
    {
        m_Window.resize(320, 240);
        m_Manager.AttachWindow(&m_Window);
        m_Mouse = m_Manager.CreateDevice(DEVICE_TYPE_MOUSE);
        m_Keyboard = m_Manager.CreateDevice(DEVICE_TYPE_KEYBOARD);
        ASSERT_NE(m_Mouse, nullptr);
        ASSERT_NE(m_Keyboard, nullptr);
        m_Mouse->SetEventReceiver(&m_Receiver);
        m_Keyboard->SetEventReceiver(&m_Receiver);
    }

    // sendEvent runs the window's event filters synchronously, so the records are complete when it
    // returns and no event loop is needed.
    void Send(QEvent& event) { QCoreApplication::sendEvent(&m_Window, &event); }

    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Local, scene and global positions are the same point; the device event takes the local
        // one.
        QMouseEvent event(type, at, at, at, button, held, Qt::NoModifier);
        Send(event);
    }

    void SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                 bool autoRepeat = false)
    {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        Send(event);
    }

    QWindow m_Window;
    VeltanePlayerDeviceManager m_Manager;
    VeltanePlayerDevice* m_Mouse = nullptr;
    VeltanePlayerDevice* m_Keyboard = nullptr;
    RecordingReceiver m_Receiver;
};

} // namespace

TEST_F(PlayerDeviceTest, MouseEventsCarryPositionButtonAndButtonStates)
{
    // Expected: the move carries button 0; the right press gives 2 in all three fields; the move
    // with right and left held shows held 3; releasing right leaves held 1; the double click
    // arrives as a press of middle, 4.
    SendMouse(QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    SendMouse(QEvent::MouseButtonPress, {110, 95}, Qt::RightButton, Qt::RightButton);
    SendMouse(QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::RightButton | Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, {120, 90}, Qt::RightButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonDblClick, {5, 6}, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(m_Receiver.mouse, (std::vector<MouseRecord>{{MOUSE_EVENT_MOVE, 100, 100, 0, 0, 0},
                                                          {MOUSE_EVENT_PRESS, 110, 95, 2, 2, 2},
                                                          {MOUSE_EVENT_MOVE, 120, 90, 0, 3, 0},
                                                          {MOUSE_EVENT_RELEASE, 120, 90, 2, 1, 2},
                                                          {MOUSE_EVENT_PRESS, 5, 6, 4, 4, 4}}));
    EXPECT_TRUE(m_Receiver.keys.empty());
}

// The wheel delta travels as a signed 16-bit number in the button code.
TEST_F(PlayerDeviceTest, WheelCarriesItsSignedDeltaInTheLowWord)
{
    for (int delta : {-120, 240}) {
        // No pixel delta and a vertical angle delta only: -120 and 240 are one and two wheel
        // notches of opposite sign.
        QWheelEvent event(QPointF(30, 40), QPointF(30, 40), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        Send(event);
    }
    ASSERT_EQ(m_Receiver.mouse.size(), 2u);
    // An event rebuilt from the recorded code reads the delta back signed: 0xFF88 as a 16-bit
    // signed number is -120.
    const VeltaneMouseEvent down(MOUSE_EVENT_WHEEL, 0, 0, m_Receiver.mouse[0].button, 0, 0);
    EXPECT_EQ(m_Receiver.mouse[0].button, 0xFF88u);
    EXPECT_EQ(down.GetWheelDelta(), -120);
    EXPECT_EQ(m_Receiver.mouse[1].button, 240u);
    EXPECT_EQ(m_Receiver.mouse[1].x, 30);
    EXPECT_EQ(m_Receiver.mouse[1].y, 40);
}

// Each key event carries the Qt key for the game input and the Windows
// virtual-key code for the pages; text comes as character events after the down.
TEST_F(PlayerDeviceTest, KeyEventsCarryQtKeyVirtualKeyModifiersAndText)
{
    // F11 has no text, so it gives only a down and an up, with code 0x70 + 10 = 0x7A.
    SendKey(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString());
    SendKey(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier, QString());
    // Shift with Control gives key state 3 and both modifier bits; the text "A" adds one character
    // event after the down.
    SendKey(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, "A");
    SendKey(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier, QString());
    const uint32_t shiftControl = KEY_MODIFIER_SHIFT | KEY_MODIFIER_CONTROL;
    EXPECT_EQ(m_Receiver.keys,
              (std::vector<KeyRecord>{{KEYBOARD_EVENT_DOWN, Qt::Key_F11, 0x7A, 0, 0, 0},
                                      {KEYBOARD_EVENT_UP, Qt::Key_F11, 0x7A, 0, 0, 0},
                                      {KEYBOARD_EVENT_DOWN, Qt::Key_A, 'A', 3, shiftControl, 0},
                                      {KEYBOARD_EVENT_CHAR, Qt::Key_A, 'A', 3, shiftControl, 'A'},
                                      {KEYBOARD_EVENT_DOWN, Qt::Key_Up, 0x26, KEY_STATE_ALT, KEY_MODIFIER_ALT, 0}}));
}

// Held keys repeat their text but give no second down and no up in between.
TEST_F(PlayerDeviceTest, AutoRepeatGivesCharactersOnly)
{
    SendKey(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
    // The auto-repeat release sends nothing, the auto-repeat press sends only its character, and
    // the final real release sends the up.
    SendKey(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, "w", true);
    SendKey(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w", true);
    SendKey(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, "w");
    std::vector<int32_t> kinds;
    for (const KeyRecord& record : m_Receiver.keys)
        kinds.push_back(record.kind);
    EXPECT_EQ(kinds,
              (std::vector<int32_t>{KEYBOARD_EVENT_DOWN, KEYBOARD_EVENT_CHAR, KEYBOARD_EVENT_CHAR, KEYBOARD_EVENT_UP}));
}

// Text beyond ASCII arrives one UTF-8 byte per character event.
TEST_F(PlayerDeviceTest, NonAsciiTextComesAsItsUtf8Bytes)
{
    // Two-byte UTF-8 text gives a down and then one character event per byte, each a signed char;
    // Key_Eacute has no virtual-key code, so 0.
    SendKey(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    ASSERT_EQ(m_Receiver.keys.size(), 3u);
    EXPECT_EQ(m_Receiver.keys[1].character, static_cast<char>(0xC3));
    EXPECT_EQ(m_Receiver.keys[2].character, static_cast<char>(0xA9));
    EXPECT_EQ(m_Receiver.keys[0].virtualKey, 0u);
}

TEST(WindowsKeyCodeTest, QtKeysMapToVirtualKeys)
{
    const struct {
        int key;
        bool keypad;
        uint32_t expected;
    } cases[] = {
        {Qt::Key_A, false, 0x41},      {Qt::Key_Z, false, 0x5A},      {Qt::Key_7, false, 0x37},
        {Qt::Key_7, true, 0x67},       {Qt::Key_Plus, true, 0x6B},    {Qt::Key_Enter, true, 0x0D},
        {Qt::Key_Return, false, 0x0D}, {Qt::Key_Escape, false, 0x1B}, {Qt::Key_Space, false, 0x20},
        {Qt::Key_Left, false, 0x25},   {Qt::Key_Down, false, 0x28},   {Qt::Key_F1, false, 0x70},
        {Qt::Key_F12, false, 0x7B},    {Qt::Key_Exclam, false, '1'},  {Qt::Key_Question, false, 0xBF},
        {Qt::Key_Shift, false, 0x10},  {Qt::Key_Eacute, false, 0},    {Qt::Key_unknown, false, 0},
    };
    // The cases cover letters and digits keeping their values, keypad digits and operators, keypad
    // Enter falling through to Return, the F-key range, a shifted symbol on its base key and keys
    // with no code.
    for (const auto& c : cases)
        EXPECT_EQ(WindowsVirtualKeyOf(c.key, c.keypad), c.expected) << std::hex << c.key;
}

// The way back covers only the keys a page's text editing reads the Qt key of.
TEST(WindowsKeyCodeTest, EditingKeysMapBackToTheirQtKeys)
{
    const struct {
        uint32_t code;
        int expected;
    } cases[] = {
        {'A', Qt::Key_A},       {'Z', Qt::Key_Z},          {'0', Qt::Key_0},         {'9', Qt::Key_9},
        {0x20, Qt::Key_Space},  {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},      {0x0D, Qt::Key_Return},
        {0x1B, Qt::Key_Escape}, {0x21, Qt::Key_PageUp},    {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
        {0x24, Qt::Key_Home},   {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},       {0x27, Qt::Key_Right},
        {0x28, Qt::Key_Down},   {0x2E, Qt::Key_unknown},   {0x10, Qt::Key_unknown},  {0x70, Qt::Key_unknown},
        {'a', Qt::Key_unknown}, {0xBF, Qt::Key_unknown},   {0, Qt::Key_unknown},     {0xFFFFFFFF, Qt::Key_unknown},
    };
    // Lowercase 'a', F1, Delete, Shift, the slash key, 0 and 0xFFFFFFFF all miss on the way back.
    for (const auto& c : cases)
        EXPECT_EQ(QtKeyOfWindowsVirtualKey(c.code), c.expected) << std::hex << c.code;
    // Every key found back goes to the same code again.
    for (uint32_t code = 0; code < 0x100; ++code) {
        // Every code up to 0xFF that maps back must go forward to the same code; this holds
        // because each BOTH_WAYS row has its own code and the forward lookup tries the ranges
        // before the table.
        const int32_t key = QtKeyOfWindowsVirtualKey(code);
        if (key != Qt::Key_unknown)
            EXPECT_EQ(WindowsVirtualKeyOf(key, false), code) << std::hex << code;
    }
}

TEST_F(PlayerDeviceTest, DevicesWithoutReceiverOrReleasedHearNothing)
{
    // Type 2 is neither mouse nor keyboard, so the manager logs and returns null.
    EXPECT_EQ(m_Manager.CreateDevice(2), nullptr);
    m_Keyboard->SetEventReceiver(nullptr);
    // From here m_Mouse points at a destroyed device and is not used again.
    m_Mouse->Release();
    SendKey(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
    SendMouse(QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(m_Receiver.keys.empty());
    EXPECT_TRUE(m_Receiver.mouse.empty());
    // A second keyboard hears the same keys.
    m_Manager.CreateDevice(DEVICE_TYPE_KEYBOARD)->SetEventReceiver(&m_Receiver);
    SendKey(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, "w");
    EXPECT_EQ(m_Receiver.keys.size(), 1u);
}

// Input given to the window the way the platform gives it reaches the devices.
TEST_F(PlayerDeviceTest, PlatformInputToTheWindowReachesTheDevices)
{
    // Showing the window and waiting for exposure lets QTest input come through the platform path
    // into the window, where the filter sees it.
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    QTest::keyClick(&m_Window, Qt::Key_D);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    // The key click may put a character event between the down and the up, so only the two ends
    // are checked.
    ASSERT_GE(m_Receiver.keys.size(), 2u);
    EXPECT_EQ(m_Receiver.keys.front().kind, KEYBOARD_EVENT_DOWN);
    EXPECT_EQ(m_Receiver.keys.front().key, Qt::Key_D);
    EXPECT_EQ(m_Receiver.keys.back().kind, KEYBOARD_EVENT_UP);
    ASSERT_GE(m_Receiver.mouse.size(), 2u);
    // The click is a left press and then a release, so the last record is the release of button 1
    // at the given point.
    const MouseRecord& release = m_Receiver.mouse.back();
    EXPECT_EQ(release.kind, MOUSE_EVENT_RELEASE);
    EXPECT_EQ(release.button, 1u);
    EXPECT_EQ(release.x, 12);
    EXPECT_EQ(release.y, 34);
}

TEST_F(PlayerDeviceTest, KnownWindowCheckFindsCreatedWindowsOnly)
{
    // Zero returns false before any window is looked at.
    EXPECT_FALSE(VeltanePlayerDeviceManager::IsWindow(0));
    // A window that is never created has no native handle.
    QWindow never;
    EXPECT_FALSE(VeltanePlayerDeviceManager::IsWindow(12345));
    // create() makes the native window, so winId() now returns its handle.
    m_Window.create();
    const uint64_t handle = m_Window.winId();
    EXPECT_TRUE(VeltanePlayerDeviceManager::IsWindow(handle));
    // IsWindow skipped this window because it has no native handle, so the check did not create
    // one.
    EXPECT_EQ(never.handle(), nullptr); // the check did not create it
    m_Window.destroy();
    // After destroy() the window has no native handle and its old id is no longer found.
    EXPECT_FALSE(VeltanePlayerDeviceManager::IsWindow(handle));
}
