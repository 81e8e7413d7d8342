// Receivers that turn the player devices' events into mouse- and keyboard-
// listener calls, and the set-up that makes them for the game's window.
#pragma once

#include "InputListeners.h"
#include "VeltaneDeviceEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ns_zarn {

class MouseEventReceiver final : public IVeltaneDeviceEventReceiver {
public:
    void SetListener(IMouseListener* listener) { m_Listener = listener; }
    // Moves give the listener the move since the last one; presses, releases
    // and wheel turns are passed on. Always false.
    bool OnDeviceEvent(IVeltaneDeviceEvent* event) override;

private:
    IMouseListener* m_Listener = nullptr;
    int32_t m_LastX = 0;
    int32_t m_LastY = 0;
};

class KeyboardEventReceiver final : public IVeltaneDeviceEventReceiver {
public:
    void SetListener(IKeyboardListener* listener) { m_Listener = listener; }
    // Downs and ups with the key code and key-state word. Always false.
    bool OnDeviceEvent(IVeltaneDeviceEvent* event) override;

private:
    IKeyboardListener* m_Listener = nullptr;
};

// The receivers of one window; made only when the window exists.
struct DeviceEventReceivers {
    uint64_t windowHandle = 0;
    std::unique_ptr<MouseEventReceiver> mouse;
    std::unique_ptr<KeyboardEventReceiver> keyboard;

    // Reads the handle text as a decimal number; when it names a window of this
    // application, makes both receivers. False (logged) otherwise.
    bool Setup(const std::string& windowHandleText);
};

} // namespace ns_zarn
