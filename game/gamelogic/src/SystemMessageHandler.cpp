// The system handler: the input switch and the physics switch.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageTable.h"
#include "GameMessageTypes.h"
#include "InputSwitch.h"
#include "VeltaneGameLogic.h"
#include "VeltaneThreadManager.h"

#include <chrono>
#include <thread>

namespace ns_zarn {

namespace {

// At a 10 ms check interval, the 2000 ms limit allows about 200 checks.
constexpr std::chrono::milliseconds PAUSE_CHECK_INTERVAL(10);
// Longer than any physics step takes: a worker still busy then is stuck.
constexpr std::chrono::milliseconds PAUSE_WAIT_LIMIT(2000);

// Waits, while the thread runs, until it has paused between two steps; gives up
// (logged) after PAUSE_WAIT_LIMIT on the steady clock.
void WaitUntilPaused(VeltaneThread& thread)
{
    const auto deadline = std::chrono::steady_clock::now() + PAUSE_WAIT_LIMIT;
    // A thread that stops running ends the wait at once, as does one that has paused.
    while (thread.IsRunning() && !thread.IsPaused()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Physics worker did not pause within %lld ms; going on",
                              static_cast<long long>(PAUSE_WAIT_LIMIT.count()));
            return;
        }
        std::this_thread::sleep_for(PAUSE_CHECK_INTERVAL);
    }
}

} // namespace

const std::string SystemMessageHandler::CLASS_NAME = "SystemMessageHandler";

const GameMessageTable<SystemMessageHandler>& SystemMessageHandler::Table()
{
    using System = SystemMessageHandler;
    // Built once on first use. A completion sent to the system module is accepted and dropped by
    // NoEffect.
    static const GameMessageTable<System> table = {
        {GAME_MSG_COMPLETION, &System::NoEffect},
        {GAME_MSG_INPUT_SWITCH, &System::SwitchInput},
        {GAME_MSG_PHYSICS_SWITCH, &System::SwitchPhysics},
    };
    return table;
}

// The system handler serves the system module with exactly the three types in its table.
SystemMessageHandler::SystemMessageHandler() : GameLogicMessageHandler(MODULE_SYSTEM, CLASS_NAME, Table().Types()) {}

bool SystemMessageHandler::HasRow(int32_t type) const
{
    return Table().HasRow(type);
}

void SystemMessageHandler::HandleMessage(const GAME_MSG& message)
{
    // Dispatch goes through the same static table that supplied the type list.
    Table().Dispatch(*this, message);
}

void SystemMessageHandler::SwitchInput(const GAME_MSG& message)
{
    ApplyInputSwitch(*m_Logic, message.info);
}

void SystemMessageHandler::SwitchPhysics(const GAME_MSG& message)
{
    VeltaneGameLogic& logic = *m_Logic;
    VeltaneThreadManager* threads = VeltaneThreadManager::GetSingletonPtr();
    VeltaneThread* thread = threads ? threads->GetThread(logic.physicsThreadId) : nullptr;
    // Text other than "true" or "false" changes neither the thread nor the physics flag.
    if (message.info == "true") {
        // The worker is resumed before physics is enabled in the graphics.
        if (thread)
            thread->Resume();
        logic.Graphics().SetPhysicsEnabled(true);
    } else if (message.info == "false") {
        // Physics is disabled in the graphics first. The worker is then paused and waited on, so
        // on return it sits between steps, unless the wait gave up or the thread was not running.
        logic.Graphics().SetPhysicsEnabled(false);
        if (thread) {
            thread->Pause();
            WaitUntilPaused(*thread);
        }
    }
}

} // namespace ns_zarn
