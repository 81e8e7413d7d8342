// The system handler: the input switch and the physics switch.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageTypes.h"
#include "InputSwitch.h"
#include "VeltaneGameLogic.h"
#include "VeltaneThreadManager.h"

#include <chrono>
#include <thread>

namespace ns_zarn {

namespace {

constexpr std::chrono::milliseconds PAUSE_CHECK_INTERVAL(10);
// Longer than any physics step takes: a worker still busy then is stuck.
constexpr std::chrono::milliseconds PAUSE_WAIT_LIMIT(2000);

// Waits, while the thread runs, until it has paused between two steps; gives up
// (logged) after PAUSE_WAIT_LIMIT on the steady clock.
void WaitUntilPaused(VeltaneThread& thread)
{
    const auto deadline = std::chrono::steady_clock::now() + PAUSE_WAIT_LIMIT;
    while (thread.IsRunning() && !thread.IsPaused()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Physics worker did not pause within %lld ms; going on",
                              static_cast<long long>(PAUSE_WAIT_LIMIT.count()));
            return;
        }
        std::this_thread::sleep_for(PAUSE_CHECK_INTERVAL);
    }
}

void SwitchPhysics(VeltaneGameLogic& logic, const std::string& info)
{
    VeltaneThreadManager* threads = VeltaneThreadManager::GetSingletonPtr();
    VeltaneThread* thread = threads ? threads->GetThread(logic.physicsThreadId) : nullptr;
    if (info == "true") {
        if (thread)
            thread->Resume();
        logic.Graphics().SetPhysicsEnabled(true);
    } else if (info == "false") {
        logic.Graphics().SetPhysicsEnabled(false);
        if (thread) {
            thread->Pause();
            WaitUntilPaused(*thread);
        }
    }
}

} // namespace

const std::string SystemMessageHandler::CLASS_NAME = "SystemMessageHandler";

SystemMessageHandler::SystemMessageHandler() : GameLogicMessageHandler(MODULE_SYSTEM, CLASS_NAME, {41, 2, 5}) {}

void SystemMessageHandler::HandleMessage(const GAME_MSG& message)
{
    if (message.type == GAME_MSG_INPUT_SWITCH)
        ApplyInputSwitch(*m_Logic, message.info);
    else if (message.type == GAME_MSG_PHYSICS_SWITCH)
        SwitchPhysics(*m_Logic, message.info);
}

} // namespace ns_zarn
