// One step of the browser's message loop: Qt's events, page calls to the game,
// paints.
#include "GameUIMessageLoop.h"

#include "GameUIControllerRegistry.h"
#include "GameUIViewControllerWebKit.h"
#include "gameshared/PageWorkWatch.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace ns_zarn {

namespace {

std::vector<GameUIViewControllerWebKit*>& StartedControllers()
{
    static std::vector<GameUIViewControllerWebKit*> controllers;
    return controllers;
}

bool IsStarted(GameUIViewControllerWebKit* controller)
{
    const std::vector<GameUIViewControllerWebKit*>& controllers = StartedControllers();
    return std::find(controllers.begin(), controllers.end(), controller) != controllers.end();
}

} // namespace

void GameUIControllerRegistry::AddController(GameUIViewControllerWebKit* controller)
{
    if (!IsStarted(controller))
        StartedControllers().push_back(controller);
}

void GameUIControllerRegistry::RemoveController(GameUIViewControllerWebKit* controller)
{
    std::vector<GameUIViewControllerWebKit*>& controllers = StartedControllers();
    controllers.erase(std::remove(controllers.begin(), controllers.end(), controller), controllers.end());
}

void GameUIDoMessageLoopWork()
{
    static bool running = false;
    if (running || !QCoreApplication::instance())
        return;
    running = true;
    {
        // The pages' loads, timers and scripts run inside.
        const PageWork work;
        QCoreApplication::processEvents();
        // Outside a running event loop objects deleted later go only when asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The game's handlers may stop a controller: no controller is touched once
    // the calls have gone to the game unless it is still started.
    std::vector<GameUIPageCall> calls;
    for (GameUIViewControllerWebKit* controller : StartedControllers()) {
        std::vector<GameUIPageCall> taken = controller->TakePageCalls();
        calls.insert(calls.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    }
    for (const GameUIPageCall& call : calls)
        DeliverPageCall(call);
    const std::vector<GameUIViewControllerWebKit*> started = StartedControllers();
    for (GameUIViewControllerWebKit* controller : started) {
        if (IsStarted(controller))
            controller->Paint();
    }
    running = false;
}

} // namespace ns_zarn
