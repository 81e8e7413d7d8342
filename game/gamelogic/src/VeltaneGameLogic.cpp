// The game logic's life: what Initialize makes and registers, what Uninitialize
// and the destructor give back.
#include "VeltaneGameLogic.h"

#include "CollisionTriggerListener.h"
#include "GameInput.h"
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameTimer.h"
#include "RootGameGraphics.h"
#include "TimelineListeners.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneThreadManager.h"
#include "VeltaneTimerManager.h"

namespace ns_zarn {

namespace {
// An id equal to NO_ID is treated as never registered, so the destructor skips removing it.
constexpr uint32_t NO_ID = 0xFFFFFFFF;
} // namespace

VeltaneGameLogic::VeltaneGameLogic(GraphicsRoot* root) : VeltaneGameLogic(root, nullptr) {}

// The one-argument constructor passes nullptr here, which falls back to RootGameGraphics built on
// the same root.
VeltaneGameLogic::VeltaneGameLogic(GraphicsRoot* root, std::unique_ptr<IGameGraphics> graphics)
    : graphicsRoot(root), m_Graphics(std::move(graphics))
{
    if (!m_Graphics)
        m_Graphics = std::make_unique<RootGameGraphics>(root);
}

VeltaneGameLogic::~VeltaneGameLogic()
{
    // Uninitialize leaves the timer and the physics worker registered, so only the destructor
    // gives them back.
    Uninitialize();
    // The managers would otherwise keep pointers to the timer and the worker.
    if (VeltaneTimerManager* timers = VeltaneTimerManager::GetSingletonPtr(); timers && timerWorkerId != NO_ID)
        timers->RemoveWorker(timerWorkerId);
    if (VeltaneThreadManager* threads = VeltaneThreadManager::GetSingletonPtr(); threads && physicsThreadId != NO_ID)
        threads->UnregisterWorkerThread(physicsThreadId);
}

bool VeltaneGameLogic::Initialize(VeltaneGameUI* ui)
{
    // A second Initialize is refused while the logic is initialised. Call Uninitialize first; a
    // later Initialize then succeeds.
    if (m_Initialized) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Initialize: the game logic is initialised already");
        return false;
    }
    // ui may be null; the UI handler then logs and drops its messages.
    gameUI = ui;
    gameInput = std::make_unique<GameInput>();
    // The timer and the physics worker stay registered across Uninitialize, so a
    // second Initialize reuses them.
    if (!m_GameTimer) {
        m_GameTimer = std::make_unique<GameTimer>();
        if (VeltaneTimerManager* timers = VeltaneTimerManager::GetSingletonPtr())
            timerWorkerId = timers->AddWorker(m_GameTimer.get());
        else
            VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Initialize: no timer manager, timers will not fire");
    }
    // The worker is created only once. If it cannot be created or there is no thread manager, the
    // error is logged and physicsThreadId stays unchanged.
    if (!physicsWorker) {
        physicsWorker = m_Graphics->CreatePhysicsWorker();
        VeltaneThreadManager* threads = VeltaneThreadManager::GetSingletonPtr();
        if (physicsWorker && threads)
            physicsThreadId = threads->RegisterWorkerThread(physicsWorker.get(), "Physics worker", false);
        else
            VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Initialize: no %s, physics will not run",
                              physicsWorker ? "thread manager" : "physics worker");
    }
    // The collision listener and the input are rebuilt on each Initialize because Uninitialize
    // resets them.
    collisionListener = std::make_unique<CollisionTriggerListener>(*m_Graphics);
    // Handlers are registered before m_Initialized is set, so they are in place when Initialize
    // returns.
    RegisterHandlers();
    m_Initialized = true;
    return true;
}

void VeltaneGameLogic::Uninitialize()
{
    if (!m_Initialized)
        return;
    UnregisterHandlers();
    gameInput.reset();
    collisionListener.reset();
    m_Initialized = false;
}

std::array<GameLogicMessageHandler*, 5> VeltaneGameLogic::HandlersInOrder() const
{
    // Registration and removal both follow this order: logic, system, graphics, UI, audio.
    return {logicHandler.get(), systemHandler.get(), graphicsHandler.get(), uiHandler.get(), audioHandler.get()};
}

void VeltaneGameLogic::RegisterHandlers()
{
    logicHandler = std::make_unique<LogicMessageHandler>();
    systemHandler = std::make_unique<SystemMessageHandler>();
    graphicsHandler = std::make_unique<GraphicsMessageHandler>();
    uiHandler = std::make_unique<UIMessageHandler>();
    audioHandler = std::make_unique<AudioMessageHandler>();
    // Without a message center, every handler still gets its logic pointer but receives no
    // messages.
    VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr();
    if (!center)
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Initialize: no message center, the handlers hear nothing");
    for (GameLogicMessageHandler* handler : HandlersInOrder()) {
        handler->SetLogic(this);
        if (center)
            center->AddMessageHandler(handler);
    }
}

void VeltaneGameLogic::UnregisterHandlers()
{
    if (VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr()) {
        for (GameLogicMessageHandler* handler : HandlersInOrder()) {
            // Handlers still holding NO_HANDLER_ID were never added to the center, so they are
            // skipped here.
            if (handler->GetHandlerId() != IGameMessageHandler::NO_HANDLER_ID)
                center->RemoveMessageHandler(handler);
        }
    }
    // The handlers are freed only after the center has let go of them, so the center never keeps a
    // pointer to a freed handler.
    logicHandler.reset();
    systemHandler.reset();
    graphicsHandler.reset();
    uiHandler.reset();
    audioHandler.reset();
}

} // namespace ns_zarn
