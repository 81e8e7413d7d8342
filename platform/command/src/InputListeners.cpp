// The base versions of the listener operations: the input is not taken.
#include "InputListeners.h"

namespace ns_zarn {

// Each base operation ignores its arguments and returns false. A listener overrides only the input
// it wants, and CommandManager::Offer passes anything else on to the next command.
bool IMouseListener::OnMouseMove(int32_t, int32_t, int32_t, int32_t, uint32_t)
{
    return false;
}

bool IMouseListener::OnMouseScroll(int32_t)
{
    return false;
}

bool IMouseListener::OnMousePressed(const ENUM_MOUSE_BUTTON&, int32_t, int32_t)
{
    return false;
}

bool IMouseListener::OnMouseReleased(const ENUM_MOUSE_BUTTON&, int32_t, int32_t)
{
    return false;
}

bool IKeyboardListener::OnKeyPressed(const ENUM_KEY_CODE&, uint32_t)
{
    return false;
}

bool IKeyboardListener::OnKeyReleased(const ENUM_KEY_CODE&, uint32_t)
{
    return false;
}

// The joystick operations are reached only by direct calls, because CommandManager offers commands
// mouse and keyboard input only.
bool IJoyStickListener::OnJoyStickButtonPressed(int32_t)
{
    return false;
}

bool IJoyStickListener::OnJoyStickButtonReleased(int32_t)
{
    return false;
}

bool IJoyStickListener::OnJoyStickAxisMoved(int32_t, int32_t)
{
    return false;
}

} // namespace ns_zarn
