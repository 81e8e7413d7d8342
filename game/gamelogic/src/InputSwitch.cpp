// Message 2: mouse and keyboard input of the game input on or off.
#include "InputSwitch.h"

#include "GameInput.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

void ApplyInputSwitch(VeltaneGameLogic& logic, const std::string& info)
{
    if (info == "true") {
        GameInput::_mouse_enable = true;
        GameInput::_keyboard_enable = true;
    } else if (info == "false") {
        GameInput::_mouse_enable = false;
        GameInput::_keyboard_enable = false;
        if (logic.gameInput)
            logic.gameInput->reset();
    }
}

} // namespace ns_zarn
