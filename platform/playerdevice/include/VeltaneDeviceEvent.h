// The events of the player devices and the interface of their receiver.
#pragma once

#include <cstdint>

namespace ns_zarn {

enum ENUM_DEVICE_TYPE : int32_t {
    DEVICE_TYPE_MOUSE = 0,
    DEVICE_TYPE_KEYBOARD = 1,
};

enum ENUM_MOUSE_EVENT_KIND : int32_t {
    MOUSE_EVENT_MOVE = 5,
    MOUSE_EVENT_PRESS = 6,
    MOUSE_EVENT_RELEASE = 7,
    MOUSE_EVENT_WHEEL = 13,
};

enum ENUM_KEYBOARD_EVENT_KIND : int32_t {
    KEYBOARD_EVENT_DOWN = 1,
    KEYBOARD_EVENT_UP = 2,
    KEYBOARD_EVENT_CHAR = 3,
};

// Bits of a keyboard event's modifier word.
enum ENUM_KEY_MODIFIER : uint32_t {
    KEY_MODIFIER_CAPS_LOCK = 1u << 22,
    KEY_MODIFIER_NUM_LOCK = 1u << 23,
    KEY_MODIFIER_SHIFT = 1u << 25,
    KEY_MODIFIER_CONTROL = 1u << 26,
    KEY_MODIFIER_ALT = 1u << 27,
    KEY_MODIFIER_COMMAND = 1u << 28,
};

// Bits of a keyboard event's key-state word (its low byte, the modifier byte).
enum ENUM_KEY_STATE : uint32_t {
    KEY_STATE_SHIFT = 1u << 0,
    KEY_STATE_CONTROL = 1u << 1,
    KEY_STATE_ALT = 1u << 2,
    KEY_STATE_META = 1u << 3,
};

class IVeltaneDeviceEvent {
public:
    virtual ENUM_DEVICE_TYPE GetDeviceType() const = 0;
    // An ENUM_MOUSE_EVENT_KIND or ENUM_KEYBOARD_EVENT_KIND, by device.
    virtual int32_t GetEventKind() const = 0;

protected:
    ~IVeltaneDeviceEvent() = default;
};

class VeltaneMouseEvent final : public IVeltaneDeviceEvent {
public:
    // button: the button code of a press or release (1 left, 2 right, 4 middle),
    // or of a wheel event the signed delta in its low 16 bits. heldButtons: the
    // buttons held after the event; changedButtons: the button pressed or
    // released by it (bit 0 button 1, bit 1 button 2, bit 2 button 4).
    VeltaneMouseEvent(ENUM_MOUSE_EVENT_KIND kind, int32_t x, int32_t y, uint32_t button, uint32_t heldButtons,
                      uint32_t changedButtons)
        : m_Kind(kind), m_X(x), m_Y(y), m_Button(button), m_HeldButtons(heldButtons), m_ChangedButtons(changedButtons)
    {
    }

    ENUM_DEVICE_TYPE GetDeviceType() const override { return DEVICE_TYPE_MOUSE; }
    int32_t GetEventKind() const override { return m_Kind; }
    // Position in the window's client area.
    int32_t GetX() const { return m_X; }
    int32_t GetY() const { return m_Y; }
    uint32_t GetButton() const { return m_Button; }
    int16_t GetWheelDelta() const { return static_cast<int16_t>(m_Button & 0xFFFF); }
    uint32_t GetHeldButtons() const { return m_HeldButtons; }
    uint32_t GetChangedButtons() const { return m_ChangedButtons; }

private:
    ENUM_MOUSE_EVENT_KIND m_Kind;
    int32_t m_X;
    int32_t m_Y;
    uint32_t m_Button;
    uint32_t m_HeldButtons;
    uint32_t m_ChangedButtons;
};

class VeltaneKeyboardEvent final : public IVeltaneDeviceEvent {
public:
    VeltaneKeyboardEvent(ENUM_KEYBOARD_EVENT_KIND kind, int32_t keyCode, uint32_t virtualKeyCode, uint32_t keyState,
                         uint32_t modifiers, char character)
        : m_Kind(kind), m_KeyCode(keyCode), m_VirtualKeyCode(virtualKeyCode), m_KeyState(keyState),
          m_Modifiers(modifiers), m_Character(character)
    {
    }

    ENUM_DEVICE_TYPE GetDeviceType() const override { return DEVICE_TYPE_KEYBOARD; }
    int32_t GetEventKind() const override { return m_Kind; }
    // The key as Qt numbers it (the game input's key codes).
    int32_t GetKeyCode() const { return m_KeyCode; }
    // The same key as a Windows virtual-key code (what pages expect); 0 when it has none.
    uint32_t GetVirtualKeyCode() const { return m_VirtualKeyCode; }
    // ENUM_KEY_STATE bits.
    uint32_t GetKeyState() const { return m_KeyState; }
    // ENUM_KEY_MODIFIER bits.
    uint32_t GetModifiers() const { return m_Modifiers; }
    // One byte of the key's text (UTF-8) for KEYBOARD_EVENT_CHAR; 0 otherwise.
    char GetCharacter() const { return m_Character; }

private:
    ENUM_KEYBOARD_EVENT_KIND m_Kind;
    int32_t m_KeyCode;
    uint32_t m_VirtualKeyCode;
    uint32_t m_KeyState;
    uint32_t m_Modifiers;
    char m_Character;
};

class IVeltaneDeviceEventReceiver {
public:
    // The event lives for the call only.
    virtual bool OnDeviceEvent(IVeltaneDeviceEvent* event) = 0;

protected:
    ~IVeltaneDeviceEventReceiver() = default;
};

} // namespace ns_zarn
