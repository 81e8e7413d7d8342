// The game player's device-event router.
#include "PlayerDeviceEventManager.h"

#include "GameInput.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameUI.h"

namespace ns_zarn {

void PlayerDeviceEventManager::Link(VeltaneGameLogic* logic, VeltaneGameUI* ui, GameInput* input)
{
    // The pointers are stored, not owned; linking a null logic turns all routing off.
    m_Logic = logic;
    m_UI = ui;
    m_Input = input;
}

bool PlayerDeviceEventManager::OnDeviceEvent(IVeltaneDeviceEvent* event)
{
    // Without the logic nothing is passed on, even when the game input is linked.
    if (event == nullptr || m_Logic == nullptr)
        return false;
    bool toPage = false;
    IVeltaneDeviceEventReceiver* receiver = nullptr;
    switch (event->GetDeviceType()) {
    case DEVICE_TYPE_MOUSE:
        toPage = m_Logic->mouseToUI;
        receiver = m_Input != nullptr ? m_Input->GetMouseReceiver() : nullptr;
        break;
    case DEVICE_TYPE_KEYBOARD:
        toPage = m_Logic->keyboardToUI;
        receiver = m_Input != nullptr ? m_Input->GetKeyboardReceiver() : nullptr;
        break;
    default:
        // Only mouse and keyboard events are routed; events from any other device go nowhere.
        return false;
    }
    // The page gets the event only while the logic's flag for its device is on, and it gets it
    // before the game input, which receives it whenever it is linked.
    if (toPage && m_UI != nullptr)
        m_UI->SendDeviceEvent(event);
    if (receiver != nullptr)
        receiver->OnDeviceEvent(event);
    // The answer is false whatever the event reached.
    return false;
}

} // namespace ns_zarn
