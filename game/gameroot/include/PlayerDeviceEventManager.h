// The game player's device-event router: the mouse's and the keyboard's events
// go to the game's pages when the game logic lets them, and always to the game
// input.
#pragma once

#include "VeltaneDeviceEvent.h"

namespace ns_zarn {

class GameInput;
class VeltaneGameLogic;
class VeltaneGameUI;

class PlayerDeviceEventManager final : public IVeltaneDeviceEventReceiver {
public:
    // Until linked, events reach nobody.
    void Link(VeltaneGameLogic* logic, VeltaneGameUI* ui, GameInput* input);

    // Mouse events go to the page while the logic's mouse-to-interface flag is
    // on, keyboard events while its keyboard-to-interface flag is on; then
    // always to the game input's receiver of their kind. Always false.
    bool OnDeviceEvent(IVeltaneDeviceEvent* event) override;

private:
    VeltaneGameLogic* m_Logic = nullptr;
    VeltaneGameUI* m_UI = nullptr;
    GameInput* m_Input = nullptr;
};

} // namespace ns_zarn
