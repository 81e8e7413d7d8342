// Trigger enters and leaves as console lines and notifications for the host scripts.
#include "CollisionTriggerListener.h"

#include "ITestGraphics.h"
#include "IObject.h"
#include "TestPlayerLog.h"
#include "TestScriptInfo.h"

#include <cstdio>

namespace ns_zarn::testplayer {

// Keeps the graphics runtime that names the firing trigger and the queue the reports go into.
CollisionTriggerListener::CollisionTriggerListener(ITestGraphics& graphics, TestScriptInfoQueue& infos)
    : m_Graphics(graphics), m_Infos(infos)
{
}

// The argument is not read: which trigger fired is asked of the graphics side in Report.
void CollisionTriggerListener::OnEnter(void*)
{
    Report("enter", "triggerEnter");
}

void CollisionTriggerListener::OnLeave(void*)
{
    Report("exit", "triggerExit");
}

// Needs the firing trigger and its game-design object; without either it only logs. The console
// line and the message carry the object's id, the record's id the trigger's graphics id: for
// object 42 entering, the line is "enter Trigger 42" and the message {id:42,type:"triggerEnter"}.
void CollisionTriggerListener::Report(const char* word, const char* type)
{
    uint32_t trigger = 0;
    IObject* object = nullptr;
    if (!m_Graphics.GetFiringTrigger(trigger, object) || object == nullptr) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "A trigger without its game-design object fired: not reported");
        return;
    }
    const unsigned int objectId = object->GetId();
    std::printf("%s Trigger %u\n", word, objectId);
    std::fflush(stdout);
    TestScriptInfo info;
    info.module = "graphics";
    info.id = static_cast<int32_t>(trigger);
    info.type = "trigger";
    info.msg = "{id:" + std::to_string(objectId) + ",type:\"" + type + "\"}";
    m_Infos.Push(std::move(info));
}

} // namespace ns_zarn::testplayer
