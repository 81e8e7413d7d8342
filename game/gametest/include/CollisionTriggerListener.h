// The test player's collision-trigger listener: bodies entering and leaving
// triggers as notifications for the host scripts.
#pragma once

#include "CollisionTrigger.h"

#include <string>

namespace ns_zarn::testplayer {

class ITestGraphics;
class TestScriptInfoQueue;

// Added to every trigger the scene makes. Entering writes "enter Trigger <n>" and
// leaving "exit Trigger <n>" to standard output, n the id of the game-design
// object the trigger was made for, and each queues a notification from
// "graphics": id the trigger's graphics id, type "trigger", msg
// {id:<n>,type:"triggerEnter"} (or "triggerExit"). Staying queues nothing. A
// trigger without its object is logged and not reported. Runs on whatever thread
// tells the triggers' listeners.
class CollisionTriggerListener final : public CollisionTrigger::IListener {
public:
    CollisionTriggerListener(ITestGraphics& graphics, TestScriptInfoQueue& infos);

    void OnEnter(void* otherBody) override;
    void OnStay(void*) override {}
    void OnLeave(void* otherBody) override;

private:
    void Report(const char* word, const char* type);

    ITestGraphics& m_Graphics;
    TestScriptInfoQueue& m_Infos;
};

} // namespace ns_zarn::testplayer
