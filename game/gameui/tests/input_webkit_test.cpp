// The player's mouse, wheel and key events as the page's input events: the
// mapping as a table on a recording target, then clicks, wheel turns and typing
// in real pages.
#include "gameshared/GameUIInputTranslator.h"
#include "GameUIPageFixture.h"
#include "QtApplication.h"
#include "VeltaneDeviceEvent.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// What the target received, one line per event.
class RecordingTarget final : public QObject {
public:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            lines.push_back(QStringLiteral("%1 %2,%3 button %4 held %5")
                                .arg(event->type() == QEvent::MouseMove          ? "move"
                                     : event->type() == QEvent::MouseButtonPress ? "press"
                                                                                 : "release")
                                .arg(mouse->x())
                                .arg(mouse->y())
                                .arg(static_cast<int>(mouse->button()))
                                .arg(static_cast<int>(mouse->buttons()))
                                .toStdString());
            return true;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<const QWheelEvent*>(event);
            lines.push_back(QStringLiteral("wheel %1,%2 delta %3,%4")
                                .arg(wheel->position().x())
                                .arg(wheel->position().y())
                                .arg(wheel->angleDelta().x())
                                .arg(wheel->angleDelta().y())
                                .toStdString());
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            lines.push_back(QStringLiteral("%1 key %2 vk %3 mods %4 text '%5'%6")
                                .arg(event->type() == QEvent::KeyPress ? "down" : "up")
                                .arg(key->key(), 0, 16)
                                .arg(key->nativeVirtualKey(), 0, 16)
                                .arg(static_cast<int>(key->modifiers()), 0, 16)
                                .arg(key->text())
                                .arg(key->isAutoRepeat() ? " repeat" : "")
                                .toStdString());
            return true;
        }
        default:
            return QObject::event(event);
        }
    }

    std::vector<std::string> lines;
};

VeltaneMouseEvent Mouse(ENUM_MOUSE_EVENT_KIND kind, uint32_t button, uint32_t held = 0)
{
    return VeltaneMouseEvent(kind, 12, 34, button, held, 0);
}

VeltaneKeyboardEvent Key(ENUM_KEYBOARD_EVENT_KIND kind, int32_t qtKey, uint32_t virtualKey, char character = 0,
                         uint32_t modifiers = 0)
{
    return VeltaneKeyboardEvent(kind, qtKey, virtualKey, 0, modifiers, character);
}

// A device that is neither mouse nor keyboard.
class JoystickEvent final : public IVeltaneDeviceEvent {
public:
    ENUM_DEVICE_TYPE GetDeviceType() const override { return static_cast<ENUM_DEVICE_TYPE>(2); }
    int32_t GetEventKind() const override { return MOUSE_EVENT_PRESS; }
};

struct Step {
    const IVeltaneDeviceEvent* event; // null: a Flush, as the message loop makes
    bool sent;
    std::vector<std::string> lines; // what the target got from this step
};

void RunSteps(const std::vector<Step>& steps)
{
    EnsureQtApplication();
    RecordingTarget target;
    GameUIInputTranslator translator(target);
    for (size_t i = 0; i < steps.size(); ++i) {
        target.lines.clear();
        if (steps[i].event)
            EXPECT_EQ(translator.Send(steps[i].event), steps[i].sent) << "step " << i;
        else
            translator.Flush();
        EXPECT_EQ(target.lines, steps[i].lines) << "step " << i;
    }
}

} // namespace

TEST(GameUIInputMappingTest, MouseKindsAndButtons)
{
    const VeltaneMouseEvent move = Mouse(MOUSE_EVENT_MOVE, 0, 1);
    const VeltaneMouseEvent left = Mouse(MOUSE_EVENT_PRESS, 1, 1);
    const VeltaneMouseEvent leftUp = Mouse(MOUSE_EVENT_RELEASE, 1, 0);
    const VeltaneMouseEvent right = Mouse(MOUSE_EVENT_PRESS, 2, 0); // held word left out by the device
    const VeltaneMouseEvent middleUp = Mouse(MOUSE_EVENT_RELEASE, 4, 4);
    const VeltaneMouseEvent button3 = Mouse(MOUSE_EVENT_PRESS, 3);
    const VeltaneMouseEvent wheelDown = Mouse(MOUSE_EVENT_WHEEL, 0xFF88);
    const VeltaneMouseEvent wheelUp = Mouse(MOUSE_EVENT_WHEEL, 0x10078); // high bits are not the delta
    const VeltaneMouseEvent kind8 = Mouse(static_cast<ENUM_MOUSE_EVENT_KIND>(8), 1);
    const VeltaneMouseEvent kind12 = Mouse(static_cast<ENUM_MOUSE_EVENT_KIND>(12), 1);
    const JoystickEvent joystick;
    RunSteps({
        {&move, true, {"move 12,34 button 0 held 1"}},
        {&left, true, {"press 12,34 button 1 held 1"}},
        {&leftUp, true, {"release 12,34 button 1 held 0"}},
        {&right, true, {"press 12,34 button 2 held 2"}},
        {&middleUp, true, {"release 12,34 button 4 held 0"}},
        {&button3, false, {}},
        {&wheelDown, true, {"wheel 12,34 delta 0,-120"}},
        {&wheelUp, true, {"wheel 12,34 delta 0,120"}},
        {&kind8, false, {}},
        {&kind12, false, {}},
        {&joystick, false, {}},
        {nullptr, true, {}},
    });
    EnsureQtApplication();
    RecordingTarget target;
    EXPECT_FALSE(GameUIInputTranslator(target).Send(nullptr));
}

// Lines read: down or up, the Qt key and the Windows key code in hexadecimal,
// the Qt modifiers (0x2000000 shift, 0x4000000 control, 0x8000000 alt,
// 0x10000000 meta), the text.
TEST(GameUIInputMappingTest, KeysCarryTheirTextOnceAndTheirWindowsCode)
{
    const VeltaneKeyboardEvent aDown = Key(KEYBOARD_EVENT_DOWN, Qt::Key_A, 0x41);
    const VeltaneKeyboardEvent aChar = Key(KEYBOARD_EVENT_CHAR, Qt::Key_A, 0x41, 'a');
    const VeltaneKeyboardEvent aUp = Key(KEYBOARD_EVENT_UP, Qt::Key_A, 0x41);
    const VeltaneKeyboardEvent leftDown = Key(KEYBOARD_EVENT_DOWN, Qt::Key_Left, 0x25);
    const VeltaneKeyboardEvent leftUp = Key(KEYBOARD_EVENT_UP, Qt::Key_Left, 0x25);
    const VeltaneKeyboardEvent shiftControlDown =
        Key(KEYBOARD_EVENT_DOWN, Qt::Key_S, 0x53, 0,
            KEY_MODIFIER_SHIFT | KEY_MODIFIER_CONTROL | KEY_MODIFIER_CAPS_LOCK | KEY_MODIFIER_NUM_LOCK | (1u << 3));
    const VeltaneKeyboardEvent altCommandUp =
        Key(KEYBOARD_EVENT_UP, Qt::Key_S, 0x53, 0, KEY_MODIFIER_ALT | KEY_MODIFIER_COMMAND);
    const VeltaneKeyboardEvent eDown = Key(KEYBOARD_EVENT_DOWN, Qt::Key_Eacute, 0);
    const VeltaneKeyboardEvent eLead = Key(KEYBOARD_EVENT_CHAR, Qt::Key_Eacute, 0, '\xC3');
    const VeltaneKeyboardEvent eTrail = Key(KEYBOARD_EVENT_CHAR, Qt::Key_Eacute, 0, '\xA9');
    const VeltaneKeyboardEvent stray = Key(KEYBOARD_EVENT_CHAR, Qt::Key_A, 0x41, '\xA9');
    const VeltaneKeyboardEvent kind4 = Key(static_cast<ENUM_KEYBOARD_EVENT_KIND>(4), Qt::Key_A, 0x41);
    const VeltaneMouseEvent move = Mouse(MOUSE_EVENT_MOVE, 0);
    RunSteps({
        // A key down waits for its character; both go as one press with the text.
        {&aDown, true, {}},
        {&aChar, true, {"down key 41 vk 41 mods 0 text 'a'"}},
        // Held: characters without a key down are repeats.
        {&aChar, true, {"down key 41 vk 41 mods 0 text 'a' repeat"}},
        {&aUp, true, {"up key 41 vk 41 mods 0 text ''"}},
        // A key without a character goes out at the next event or step.
        {&leftDown, true, {}},
        {nullptr, true, {"down key 1000012 vk 25 mods 0 text ''"}},
        {&leftUp, true, {"up key 1000012 vk 25 mods 0 text ''"}},
        {&shiftControlDown, true, {}},
        {&move, true, {"down key 53 vk 53 mods 6000000 text ''", "move 12,34 button 0 held 0"}},
        {&altCommandUp, true, {"up key 53 vk 53 mods 18000000 text ''"}},
        // UTF-8 characters arrive a byte at a time.
        {&eDown, true, {}},
        {&eLead, true, {}},
        {&eTrail, true, {QString::fromUtf8("down key c9 vk 0 mods 0 text '\xC3\xA9'").toStdString()}},
        // A byte that begins no character, and an unknown kind, send nothing.
        {&stray, false, {}},
        {&kind4, false, {}},
        {nullptr, true, {}},
    });
}

// A key down, then a character of another key: the first goes alone.
TEST(GameUIInputMappingTest, ACharacterOfAnotherKeySendsTheWaitingKeyFirst)
{
    const VeltaneKeyboardEvent shiftDown = Key(KEYBOARD_EVENT_DOWN, Qt::Key_Shift, 0x10, 0, KEY_MODIFIER_SHIFT);
    const VeltaneKeyboardEvent bigA = Key(KEYBOARD_EVENT_CHAR, Qt::Key_A, 0x41, 'A', KEY_MODIFIER_SHIFT);
    const VeltaneKeyboardEvent cutLead = Key(KEYBOARD_EVENT_CHAR, Qt::Key_B, 0x42, '\xC3');
    const VeltaneKeyboardEvent newLead = Key(KEYBOARD_EVENT_CHAR, Qt::Key_B, 0x42, 'b');
    RunSteps({
        {&shiftDown, true, {}},
        // (Qt reports a modifier key's own press without its modifier.)
        {&bigA, true, {"down key 1000020 vk 10 mods 0 text ''", "down key 41 vk 41 mods 2000000 text 'A' repeat"}},
        // An unfinished character followed by a new one: the unfinished one is dropped.
        {&cutLead, true, {}},
        {&newLead, true, {"down key 42 vk 42 mods 0 text 'b' repeat"}},
    });
}

namespace {

const char* const INPUT_PAGE = R"html(<style>body { margin: 0; height: 3000px; }</style>
<button id="button" style="position: absolute; left: 10px; top: 10px; width: 80px; height: 30px"
        onclick="__sendInfo(1, 20, 'clicked', 0)">Go</button>
<form id="form" style="position: absolute; left: 10px; top: 60px"
      onsubmit="__sendInfo(1, 21, 'submitted', 0); return false;">
  <input id="field" style="width: 200px">
</form>
<script>
var counts = {keydown: 0, keypress: 0, keyup: 0, codes: []};
["keydown", "keypress", "keyup"].forEach(function (name) {
    document.getElementById("field").addEventListener(name, function (e) {
        counts[name]++;
        if (name != "keypress") counts.codes.push(name + " " + e.keyCode);
    });
});
document.addEventListener("mousedown", function (e) { __sendInfo(e.button, 22, e.clientX + "," + e.clientY, 0); });
document.addEventListener("mousemove", function (e) { __sendInfo(1, 23, e.clientX + "," + e.clientY, 0); });
document.addEventListener("mousewheel", function (e) { __sendInfo(1, 24, String(e.wheelDelta), 0); });
</script>)html";

} // namespace

class GameUIInputTest : public GameUIPageTest {
protected:
    bool Send(const IVeltaneDeviceEvent& event) { return ui.SendDeviceEvent(const_cast<IVeltaneDeviceEvent*>(&event)); }
    void Click(int32_t x, int32_t y, uint32_t button)
    {
        EXPECT_TRUE(Send(VeltaneMouseEvent(MOUSE_EVENT_PRESS, x, y, button, button, button)));
        EXPECT_TRUE(Send(VeltaneMouseEvent(MOUSE_EVENT_RELEASE, x, y, button, 0, button)));
    }
    // A key as the keyboard device sends it: down, one event per byte of its text, up.
    void Type(int32_t qtKey, uint32_t virtualKey, const std::string& text)
    {
        EXPECT_TRUE(Send(VeltaneKeyboardEvent(KEYBOARD_EVENT_DOWN, qtKey, virtualKey, 0, 0, 0)));
        for (char byte : text)
            EXPECT_TRUE(Send(VeltaneKeyboardEvent(KEYBOARD_EVENT_CHAR, qtKey, virtualKey, 0, 0, byte)));
        Frame();
        EXPECT_TRUE(Send(VeltaneKeyboardEvent(KEYBOARD_EVENT_UP, qtKey, virtualKey, 0, 0, 0)));
    }
};

TEST_F(GameUIInputTest, AClickOnAButtonFiresItsHandler)
{
    ASSERT_TRUE(LoadPage(INPUT_PAGE));
    Click(40, 25, 1);
    ASSERT_TRUE(FramesUntil([&] { return !Received(20).empty(); }));
    EXPECT_EQ(Received(20).size(), 1u);
    Click(300, 200, 2);
    Click(301, 201, 4);
    ASSERT_TRUE(FramesUntil([&] { return Received(22).size() == 3; }));
    EXPECT_EQ(Received(22)[0].id, 0); // left
    EXPECT_EQ(Received(22)[1].id, 2); // right
    EXPECT_EQ(Received(22)[1].info, "300,200");
    EXPECT_EQ(Received(22)[2].id, 1); // middle
    EXPECT_EQ(Received(20).size(), 1u);
}

// Moves reach the page as moves, so hover and drags work in it.
TEST_F(GameUIInputTest, MovesAndWheelTurnsReachThePage)
{
    ASSERT_TRUE(LoadPage(INPUT_PAGE));
    EXPECT_TRUE(Send(VeltaneMouseEvent(MOUSE_EVENT_MOVE, 150, 120, 0, 0, 0)));
    ASSERT_TRUE(FramesUntil([&] { return !Received(23).empty(); }));
    EXPECT_EQ(Received(23).back().info, "150,120");
    EXPECT_TRUE(Send(VeltaneMouseEvent(MOUSE_EVENT_WHEEL, 150, 120, 0xFF88, 0, 0)));
    ASSERT_TRUE(FramesUntil([&] { return !Received(24).empty(); }));
    EXPECT_EQ(Received(24).back().info, "-120");
    EXPECT_EQ(Reply("__sendInfo(0, 25, String(window.scrollY > 0), 0)", 25).info, "true");
}

// Each key makes one keydown, one keypress when it has text, one keyup, with the
// Windows key code; its text is inserted once; backspace removes one character;
// return submits the form once.
TEST_F(GameUIInputTest, TypedKeysReachTheFocusedField)
{
    ASSERT_TRUE(LoadPage(INPUT_PAGE));
    Click(50, 70, 1); // into the field
    Type(Qt::Key_A, 0x41, "a");
    Type(Qt::Key_B, 0x42, "b");
    Type(Qt::Key_Backspace, 0x08, "\b");
    Type(Qt::Key_Eacute, 0, "\xC3\xA9");
    Type(Qt::Key_Left, 0x25, "");
    Type(Qt::Key_Z, 0x5A, "z");
    Frame();
    const GAME_MSG typed =
        Reply("__sendInfo(0, 26, document.getElementById('field').value + '|' + counts.keydown + ' ' +"
              "counts.keypress + ' ' + counts.keyup + '|' + counts.codes.join(), 0)",
              26);
    EXPECT_EQ(typed.info, "azé|6 4 6|keydown 65,keyup 65,keydown 66,keyup 66,keydown 8,keyup 8,keydown 0,keyup 0,"
                          "keydown 37,keyup 37,keydown 90,keyup 90");
    Type(Qt::Key_Return, 0x0D, "\r");
    ASSERT_TRUE(FramesUntil([&] { return !Received(21).empty(); }));
    Frame();
    EXPECT_EQ(Received(21).size(), 1u);
}
