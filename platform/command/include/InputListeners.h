// Key codes, mouse buttons and the listener interfaces through which mouse,
// keyboard and joystick input reaches commands and the game input.
#pragma once

#include <cstdint>

namespace ns_zarn {

// Keys, numbered as Qt numbers them (Qt::Key): letters by their upper-case
// character code, other keys from 0x01000000. Any Qt key value may arrive; the
// names below are the keys the game runtime reacts to.
enum ENUM_KEY_CODE : int32_t {
    KC_UNKNOWN = 0,
    KC_SPACE = 0x20,
    KC_A = 0x41,
    KC_D = 0x44,
    KC_S = 0x53,
    KC_W = 0x57,
    KC_X = 0x58,
    KC_ESCAPE = 0x01000000,
    KC_RETURN = 0x01000004,
    KC_ENTER = 0x01000005,
    KC_LEFT = 0x01000012,
    KC_UP = 0x01000013,
    KC_RIGHT = 0x01000014,
    KC_DOWN = 0x01000015,
    KC_F1 = 0x01000030,
    KC_F2 = 0x01000031,
    KC_F3 = 0x01000032,
    KC_F4 = 0x01000033,
    KC_F10 = 0x01000039,
    KC_F11 = 0x0100003a,
    KC_F12 = 0x0100003b,
};

// Mouse buttons as the player devices report them; in a button-state word
// button 1 is bit 0 and button 2 bit 1.
enum ENUM_MOUSE_BUTTON : int32_t {
    MB_NONE = 0,
    MB_LEFT = 1,
    MB_RIGHT = 2,
    MB_MIDDLE = 4,
};

// Each operation answers whether the input was taken; the base versions take nothing.
class IMouseListener {
public:
    // dx, dy: the move since the last one; x, y: the position in the window;
    // buttons: the buttons held.
    virtual bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons);
    virtual bool OnMouseScroll(int32_t delta);
    virtual bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y);
    virtual bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y);

protected:
    ~IMouseListener() = default;
};

class IKeyboardListener {
public:
    // state: the key-state word of the device event (its low byte the modifiers).
    virtual bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state);
    virtual bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state);

protected:
    ~IKeyboardListener() = default;
};

class IJoyStickListener {
public:
    virtual bool OnJoyStickButtonPressed(int32_t button);
    virtual bool OnJoyStickButtonReleased(int32_t button);
    virtual bool OnJoyStickAxisMoved(int32_t axis, int32_t value);

protected:
    ~IJoyStickListener() = default;
};

} // namespace ns_zarn
