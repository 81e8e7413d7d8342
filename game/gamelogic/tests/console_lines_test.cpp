// The lines the game prints to standard output for its scripts' authors: each
// trigger event and each end of a character's movement.
#include "CollisionTriggerListener.h"
#include "GameLogicFixture.h"
#include "TimelineListeners.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using ConsoleLineTest = GameLogicFixture;

TEST_F(ConsoleLineTest, TriggerEventsAndMovementEndsArePrinted)
{
    int body = 0;
    m_Graphics->bodies = {{&body, 100007}};
    CharacterMovingListener moving;
    testing::internal::CaptureStdout();
    m_Logic->collisionListener->OnEnter(&body);
    m_Logic->collisionListener->OnStay(&body);
    m_Logic->collisionListener->OnLeave(&body);
    moving.OnStop(1.0f); // not armed: printed all the same
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "enter Trigger 100007\nexit Trigger 100007\nCharacterMovingListener::OnStop\n");
}

} // namespace
