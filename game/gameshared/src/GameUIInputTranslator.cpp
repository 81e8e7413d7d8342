// Device events into the page's mouse, wheel and key events.
#include "gameshared/GameUIInputTranslator.h"

#include "gameshared/PageWorkWatch.h"
#include "VeltaneDeviceEvent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace ns_zarn {

namespace {

// The device's held-button bits are Qt's own for these three buttons (1, 2, 4, as ButtonOf maps
// them); the mask drops any other bit.
constexpr uint32_t DEVICE_BUTTONS = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

// Empty but not null: WebKit makes a text of its own for some keys (return, tab)
// whose event text is null.
const QString NO_TEXT = QStringLiteral("");

// Only a single button's code maps; any other, such as 0 or a combination, gives none, and
// SendMouse then drops the press or release.
std::optional<Qt::MouseButton> ButtonOf(uint32_t buttonCode)
{
    switch (buttonCode) {
    case 1:
        return Qt::LeftButton;
    case 2:
        return Qt::RightButton;
    case 4:
        return Qt::MiddleButton;
    default:
        return std::nullopt;
    }
}

// The bytes of the UTF-8 sequence that this byte begins; 0 when it begins none.
int Utf8SequenceLength(unsigned char lead)
{
    // Example: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3; continuation bytes 0x80 to 0xBF, the
    // overlong leads 0xC0 and 0xC1, and 0xF5 and above give 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

Qt::KeyboardModifiers KeyModifiersOf(uint32_t modifierWord)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (modifierWord & KEY_MODIFIER_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (modifierWord & KEY_MODIFIER_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (modifierWord & KEY_MODIFIER_ALT)
        modifiers |= Qt::AltModifier;
    if (modifierWord & KEY_MODIFIER_COMMAND)
        modifiers |= Qt::MetaModifier;
    return modifiers;
}

GameUIInputTranslator::PendingKey::PendingKey(const VeltaneKeyboardEvent& event, bool isRepeat)
    : key(event.GetKeyCode()), virtualKey(event.GetVirtualKeyCode()), modifiers(KeyModifiersOf(event.GetModifiers())),
      repeat(isRepeat)
{
}

GameUIInputTranslator::GameUIInputTranslator(QObject& target) : m_Target(target) {}

bool GameUIInputTranslator::Send(const IVeltaneDeviceEvent* event)
{
    if (!event)
        return false;
    switch (event->GetDeviceType()) {
    case DEVICE_TYPE_MOUSE:
        // A key down still waiting for its character goes out first, so the page sees the events
        // in the order they came.
        Flush();
        return SendMouse(static_cast<const VeltaneMouseEvent&>(*event));
    case DEVICE_TYPE_KEYBOARD:
        return SendKey(static_cast<const VeltaneKeyboardEvent&>(*event));
    default:
        return false;
    }
}

void GameUIInputTranslator::Flush()
{
    if (!m_Pending)
        return;
    // m_Pending is already empty while the page's handlers run for the press.
    const PendingKey pending = *m_Pending;
    m_Pending.reset();
    // A repeat goes out only with its character.
    if (!pending.repeat)
        SendKeyPress(pending, NO_TEXT);
}

bool GameUIInputTranslator::SendMouse(const VeltaneMouseEvent& mouse)
{
    const QPointF at(mouse.GetX(), mouse.GetY());
    Qt::MouseButtons held(static_cast<int>(mouse.GetHeldButtons() & DEVICE_BUTTONS));
    switch (mouse.GetEventKind()) {
    case MOUSE_EVENT_MOVE: {
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, held, Qt::NoModifier);
        Deliver(move);
        return true;
    }
    case MOUSE_EVENT_PRESS:
    case MOUSE_EVENT_RELEASE: {
        const std::optional<Qt::MouseButton> button = ButtonOf(mouse.GetButton());
        if (!button)
            return false;
        const bool press = mouse.GetEventKind() == MOUSE_EVENT_PRESS;
        // Held after the event, as Qt counts it, whatever the device reported.
        held = press ? held | *button : held & ~Qt::MouseButtons(*button);
        // Example: a left press reported with no buttons held goes out holding Left; its release
        // reported still holding Left goes out holding none.
        QMouseEvent click(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at, *button, held,
                          Qt::NoModifier);
        Deliver(click);
        return true;
    }
    case MOUSE_EVENT_WHEEL: {
        // Only a vertical wheel step, as an angle delta: no pixel delta, no scroll phase, not
        // inverted.
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, mouse.GetWheelDelta()), held, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        Deliver(wheel);
        return true;
    }
    default:
        return false;
    }
}

bool GameUIInputTranslator::SendKey(const VeltaneKeyboardEvent& key)
{
    switch (key.GetEventKind()) {
    case KEYBOARD_EVENT_DOWN:
        Flush();
        // A down is held back until its character bytes arrive, so that one key press carries both
        // the key and its text.
        m_Pending = PendingKey(key, false);
        return true;
    case KEYBOARD_EVENT_UP: {
        // A down that got no character is pressed before its release.
        Flush();
        // No scan code or native modifiers; the native virtual key is the device's virtual key
        // code.
        QKeyEvent up(QEvent::KeyRelease, key.GetKeyCode(), KeyModifiersOf(key.GetModifiers()), 0,
                     key.GetVirtualKeyCode(), 0, NO_TEXT);
        Deliver(up);
        return true;
    }
    case KEYBOARD_EVENT_CHAR:
        return AddCharacterByte(key);
    default:
        return false;
    }
}

bool GameUIInputTranslator::AddCharacterByte(const VeltaneKeyboardEvent& key)
{
    // A byte of another key ends the waiting key; a byte with no key waiting starts a key of its
    // own, marked as a repeat.
    if (m_Pending && m_Pending->key != key.GetKeyCode())
        Flush();
    if (!m_Pending)
        m_Pending = PendingKey(key, true);
    PendingKey& pending = *m_Pending;
    const auto byte = static_cast<unsigned char>(key.GetCharacter());
    // A character left unfinished by a byte that does not continue it is dropped.
    if (!pending.text.isEmpty() && !IsContinuationByte(byte))
        pending.text.clear();
    // Example: 0xE2 then 0x41 drops the unfinished 0xE2 and sends "A"; 0xC3 then 0xA9 sends one
    // press with "é".
    if (pending.text.isEmpty()) {
        pending.textLength = Utf8SequenceLength(byte);
        // A byte that begins no sequence is refused; the key it made stays waiting, with no text.
        if (pending.textLength == 0)
            return false;
    }
    pending.text += static_cast<char>(byte);
    // The key waits until as many bytes as the lead byte promised have come.
    if (pending.text.size() < pending.textLength)
        return true;
    const PendingKey pressed = pending;
    m_Pending.reset();
    SendKeyPress(pressed, QString::fromUtf8(pressed.text));
    return true;
}

void GameUIInputTranslator::SendKeyPress(const PendingKey& key, const QString& text)
{
    // The key's repeat mark goes out as Qt's autorepeat flag.
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, 0, key.virtualKey, 0, text, key.repeat);
    Deliver(press);
}

void GameUIInputTranslator::Deliver(QEvent& event)
{
    // The page's handlers run inside.
    const PageWork work;
    // sendEvent delivers at once on this thread, so the handlers run within the scope and the
    // watch bounds them.
    QCoreApplication::sendEvent(&m_Target, &event);
}

} // namespace ns_zarn
