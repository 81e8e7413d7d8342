// Device events into listener calls, and the receivers of the game's window.
#include "DeviceEventReceivers.h"

#include "GameLogicLog.h"
#include "VeltanePlayerDeviceManager.h"

#include <cerrno>
#include <cstdlib>

namespace ns_zarn {

// Handles mouse events only, and only when a listener is set. It always returns false, handled or
// not.
bool MouseEventReceiver::OnDeviceEvent(IVeltaneDeviceEvent* event)
{
    if (!m_Listener || !event || event->GetDeviceType() != DEVICE_TYPE_MOUSE)
        return false;
    // The device type was checked above, so the event is taken as a mouse event.
    const VeltaneMouseEvent& mouse = static_cast<const VeltaneMouseEvent&>(*event);
    const int32_t x = mouse.GetX();
    const int32_t y = mouse.GetY();
    const ENUM_MOUSE_BUTTON button = static_cast<ENUM_MOUSE_BUTTON>(mouse.GetButton());
    switch (mouse.GetEventKind()) {
    case MOUSE_EVENT_MOVE:
        // Held and changed buttons are joined, so a button whose state changed in this event still
        // counts. Deltas are measured from the last move: from (100, 50) to (110, 45) gives dx 10
        // and dy -5.
        m_Listener->OnMouseMove(x - m_LastX, y - m_LastY, x, y, mouse.GetHeldButtons() | mouse.GetChangedButtons());
        // Only move events update the last position, so presses and wheel turns do not shift the
        // base of the next delta.
        m_LastX = x;
        m_LastY = y;
        break;
    case MOUSE_EVENT_PRESS:
        m_Listener->OnMousePressed(button, x, y);
        break;
    case MOUSE_EVENT_RELEASE:
        m_Listener->OnMouseReleased(button, x, y);
        break;
    case MOUSE_EVENT_WHEEL:
        m_Listener->OnMouseScroll(mouse.GetWheelDelta());
        break;
    default:
        break;
    }
    return false;
}

// Only key-down and key-up kinds reach the listener; other keyboard kinds are dropped. It returns
// false either way.
bool KeyboardEventReceiver::OnDeviceEvent(IVeltaneDeviceEvent* event)
{
    if (!m_Listener || !event || event->GetDeviceType() != DEVICE_TYPE_KEYBOARD)
        return false;
    const VeltaneKeyboardEvent& key = static_cast<const VeltaneKeyboardEvent&>(*event);
    const ENUM_KEY_CODE code = static_cast<ENUM_KEY_CODE>(key.GetKeyCode());
    if (key.GetEventKind() == KEYBOARD_EVENT_DOWN)
        m_Listener->OnKeyPressed(code, key.GetKeyState());
    else if (key.GetEventKind() == KEYBOARD_EVENT_UP)
        m_Listener->OnKeyReleased(code, key.GetKeyState());
    return false;
}

// The text must be a non-empty run of decimal digits, so "" and "12a" are both refused. It must
// also fit in an unsigned long long and name a window. On refusal no receivers are made and the
// method returns false.
bool DeviceEventReceivers::Setup(const std::string& windowHandleText)
{
    const bool digits =
        !windowHandleText.empty() && windowHandleText.find_first_not_of("0123456789") == std::string::npos;
    // strtoull sets errno only on error, so errno is cleared first so that ERANGE can mean an
    // overflow of this call.
    errno = 0;
    const unsigned long long handle = digits ? std::strtoull(windowHandleText.c_str(), nullptr, 10) : 0;
    if (!digits || errno == ERANGE || !VeltanePlayerDeviceManager::IsWindow(handle)) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Game input: \"%s\" names no window, mouse and keyboard stay unheard",
                          windowHandleText.c_str());
        return false;
    }
    // The receivers are made only after the handle has passed every check.
    windowHandle = handle;
    mouse = std::make_unique<MouseEventReceiver>();
    keyboard = std::make_unique<KeyboardEventReceiver>();
    return true;
}

} // namespace ns_zarn
