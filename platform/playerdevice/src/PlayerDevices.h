// The two kinds of player device: the mouse and the keyboard.
#pragma once

#include "VeltanePlayerDevice.h"

namespace ns_zarn {

// Mouse moves, presses (double clicks count as presses), releases and wheel turns.
class MouseDevice final : public VeltanePlayerDevice {
public:
    explicit MouseDevice(VeltanePlayerDeviceManager& manager) : VeltanePlayerDevice(DEVICE_TYPE_MOUSE, manager) {}
    bool HandleEvent(const QEvent& event) override;
};

// Key downs and ups (auto-repeats give no new down), then one character event per
// byte of the key's text, auto-repeats included.
class KeyboardDevice final : public VeltanePlayerDevice {
public:
    explicit KeyboardDevice(VeltanePlayerDeviceManager& manager) : VeltanePlayerDevice(DEVICE_TYPE_KEYBOARD, manager) {}
    bool HandleEvent(const QEvent& event) override;
};

} // namespace ns_zarn
