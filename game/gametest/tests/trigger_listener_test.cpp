// The test player's trigger listener: what a body entering or leaving a trigger
// writes to the console and queues for the host scripts.
#include "CollisionTriggerListener.h"
#include "RecordingTestGraphics.h"
#include "TestPlayerFixture.h"
#include "TestScriptInfo.h"

namespace ns_zarn::testplayer::test {
namespace {

// Members are built in declaration order after the fixture base, so the graphics double and the
// queue exist before the listener is handed both.
class TriggerListenerTest : public TestPlayerFixture {
protected:
    RecordingTestGraphics m_Graphics;
    TestScriptInfoQueue m_Infos;
    CollisionTriggerListener m_Listener{m_Graphics, m_Infos};
};

TEST_F(TriggerListenerTest, EnteringAndLeavingAreWrittenAndQueuedStayingIsNot)
{
    IObject& object = NewObject();
    const std::string id = std::to_string(object.GetId());
    // GetFiringTrigger will now answer as if trigger 5 had fired with this object attached.
    m_Graphics.firing = true;
    m_Graphics.firingTrigger = 5;
    m_Graphics.firingObject = &object;

    testing::internal::CaptureStdout();
    // The argument is null: the trigger and its object come from m_Graphics's firing fields.
    m_Listener.OnEnter(nullptr);
    m_Listener.OnStay(nullptr);
    m_Listener.OnLeave(nullptr);
    // OnStay adds no line, so only the enter and exit lines are expected.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "enter Trigger " + id + "\nexit Trigger " + id + "\n");

    const std::deque<TestScriptInfo> queued = m_Infos.Drain();
    ASSERT_EQ(queued.size(), 2u);
    const std::string words[] = {"triggerEnter", "triggerExit"};
    for (size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(queued[i].module, "graphics");
        // The queued id is the trigger's number, while msg carries the object's id.
        EXPECT_EQ(queued[i].id, 5) << "the trigger's own id";
        EXPECT_EQ(queued[i].type, "trigger");
        EXPECT_EQ(queued[i].extra, "");
        EXPECT_EQ(queued[i].msg, "{id:" + id + ",type:\"" + words[i] + "\"}");
        EXPECT_EQ(queued[i].callback, 0);
    }
}

TEST_F(TriggerListenerTest, ATriggerWithoutItsObjectIsNotReported)
{
    // firingObject stays null, so the trigger fires without an attached object.
    m_Graphics.firing = true;
    m_Graphics.firingTrigger = 5;
    testing::internal::CaptureStdout();
    m_Listener.OnEnter(nullptr);
    // On leaving, GetFiringTrigger reports nothing fired either.
    m_Graphics.firing = false;
    m_Listener.OnLeave(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(m_Infos.Drain().empty());
    // m_Log holds the captured VeltaneGameTest and ObjectEngineJsInterface channels; the text is
    // shown if the message is not there.
    EXPECT_TRUE(m_Log.Contains("A trigger without its game-design object fired")) << m_Log.Text();
}

} // namespace
} // namespace ns_zarn::testplayer::test
