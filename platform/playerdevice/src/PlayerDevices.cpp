// The mouse and keyboard devices: Qt input events into device events.
#include "PlayerDevices.h"

#include "VeltanePlayerDeviceManager.h"
#include "WindowsKeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace ns_zarn {

namespace {

// Buttons 1 (left), 2 (right) and 4 (middle) are Qt's own values.
constexpr uint32_t DEVICE_BUTTONS = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

// Maps the four Qt modifiers to the modifier-word bits that keyboard events carry; any other Qt
// flag, the keypad flag included, gets no bit here.
uint32_t ModifierWord(Qt::KeyboardModifiers modifiers)
{
    uint32_t word = 0;
    if (modifiers & Qt::ShiftModifier)
        word |= KEY_MODIFIER_SHIFT;
    if (modifiers & Qt::ControlModifier)
        word |= KEY_MODIFIER_CONTROL;
    if (modifiers & Qt::AltModifier)
        word |= KEY_MODIFIER_ALT;
    if (modifiers & Qt::MetaModifier)
        word |= KEY_MODIFIER_COMMAND;
    return word;
}

// The same four modifiers in the separate key-state layout; every keyboard event carries both
// words, and the tests expect state 3 for Shift with Control.
uint32_t KeyState(Qt::KeyboardModifiers modifiers)
{
    uint32_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= KEY_STATE_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= KEY_STATE_CONTROL;
    if (modifiers & Qt::AltModifier)
        state |= KEY_STATE_ALT;
    if (modifiers & Qt::MetaModifier)
        state |= KEY_STATE_META;
    return state;
}

} // namespace

// The manager erases its owning pointer, so this object is destroyed inside the call and nothing
// may touch its members afterwards.
void VeltanePlayerDevice::Release()
{
    m_Manager.ReleaseDevice(this);
}

// A null receiver drops the event, and the receiver's return value is ignored.
void VeltanePlayerDevice::Send(IVeltaneDeviceEvent& event) const
{
    if (m_Receiver)
        m_Receiver->OnDeviceEvent(&event);
}

bool MouseDevice::HandleEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const QMouseEvent& mouse = static_cast<const QMouseEvent&>(event);
        // Double clicks take the press branch, so a double click reaches the receiver as presses
        // and releases with no kind of its own.
        const ENUM_MOUSE_EVENT_KIND kind = event.type() == QEvent::MouseMove            ? MOUSE_EVENT_MOVE
                                           : event.type() == QEvent::MouseButtonRelease ? MOUSE_EVENT_RELEASE
                                                                                        : MOUSE_EVENT_PRESS;
        // The raw Qt button goes out unmasked, while held and changed keep only left (1), right
        // (2) and middle (4). A right press with nothing else held gives button 2, held 2 and
        // changed 2; a move gives button 0 and changed 0.
        const uint32_t button = static_cast<uint32_t>(mouse.button());
        VeltaneMouseEvent device(kind, mouse.pos().x(), mouse.pos().y(), button,
                                 static_cast<uint32_t>(mouse.buttons()) & DEVICE_BUTTONS, button & DEVICE_BUTTONS);
        Send(device);
        return true;
    }
    case QEvent::Wheel: {
        const QWheelEvent& wheel = static_cast<const QWheelEvent&>(event);
        const QPoint at = wheel.position().toPoint();
        // Only the vertical angle delta travels, as a signed 16-bit value in the button field:
        // -120 becomes 0xFF88 and 240 stays 240.
        const uint16_t delta = static_cast<uint16_t>(static_cast<int16_t>(wheel.angleDelta().y()));
        VeltaneMouseEvent device(MOUSE_EVENT_WHEEL, at.x(), at.y(), delta,
                                 static_cast<uint32_t>(wheel.buttons()) & DEVICE_BUTTONS, 0);
        Send(device);
        return true;
    }
    default:
        return false;
    }
}

bool KeyboardDevice::HandleEvent(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const QKeyEvent& key = static_cast<const QKeyEvent&>(event);
    const int32_t code = key.key();
    // Keypad keys get their own codes: keypad 7 gives 0x67 where the main 7 gives 0x37.
    const uint32_t virtualKey = WindowsVirtualKeyOf(code, key.modifiers() & Qt::KeypadModifier);
    const uint32_t state = KeyState(key.modifiers());
    const uint32_t modifiers = ModifierWord(key.modifiers());
    if (event.type() == QEvent::KeyRelease) {
        // An auto-repeat release sends nothing but still counts as taken, so a held key gives no
        // up until it is really let go.
        if (!key.isAutoRepeat()) {
            VeltaneKeyboardEvent up(KEYBOARD_EVENT_UP, code, virtualKey, state, modifiers, 0);
            Send(up);
        }
        return true;
    }
    if (!key.isAutoRepeat()) {
        VeltaneKeyboardEvent down(KEYBOARD_EVENT_DOWN, code, virtualKey, state, modifiers, 0);
        Send(down);
    }
    // One character event per UTF-8 byte, auto-repeats included; an empty text, as for F11 or the
    // arrows, gives only the down.
    const QByteArray text = key.text().toUtf8();
    for (char byte : text) {
        VeltaneKeyboardEvent character(KEYBOARD_EVENT_CHAR, code, virtualKey, state, modifiers, byte);
        Send(character);
    }
    return true;
}

} // namespace ns_zarn
