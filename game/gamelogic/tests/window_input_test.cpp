// Qt key and mouse events of the game's window reach the game input through the
// player devices and the receivers the game input sets up for that window.
#include "GameMessageTypes.h"
#include "WindowedGameLogicFixture.h"

#include <QGuiApplication>
#include <QKeyEvent>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class WindowInputTest : public WindowedGameLogicFixture {
protected:
    // Set-up runs the base fixture first, because the game input's receivers exist only once the
    // logic is built; the asserts stop the test before null receivers are attached to the devices.
    void SetUp() override
    {
        GameLogicFixture::SetUp();
        GameInput& input = *m_Logic->gameInput;
        ASSERT_NE(input.GetMouseReceiver(), nullptr);
        ASSERT_NE(input.GetKeyboardReceiver(), nullptr);
        AttachDevicesAndShow(input.GetMouseReceiver(), input.GetKeyboardReceiver());
    }
};

} // namespace

TEST_F(WindowInputTest, KeysOfTheWindowReachTheGameInput)
{
    QTest::keyClick(&m_Window, Qt::Key_F11);
    EXPECT_TRUE(m_Logic->displayFlag);
    EXPECT_EQ(TakePage(), std::vector<std::string>{"ProcessMessage 161 0 true 0"});
    // A held W sets a forward move of 0.15 on z.
    QTest::keyPress(&m_Window, Qt::Key_W);
    EXPECT_FLOAT_EQ(m_Logic->gameInput->GetTranslator()->GetMoveDir().z, 0.15f);
    // The release is built by hand so it carries the Shift modifier; the move clears, and the
    // modifiers then read as Shift alone.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_W, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&m_Window, &release);
    EXPECT_EQ(m_Logic->gameInput->GetTranslator()->GetMoveDir(), Vector3::ZERO);
    EXPECT_EQ(m_Logic->gameInput->GetModifiers(), KEY_STATE_SHIFT);
}

TEST_F(WindowInputTest, MouseOfTheWindowReachesTheGameInput)
{
    // The recording graphics answer the click's pick with object 12; the picked message stays
    // queued until ProcessMsg runs.
    m_Graphics->pickAnswers = {12};
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    ASSERT_EQ(m_Graphics->picks.size(), 1u);
    EXPECT_EQ(m_Graphics->picks[0], std::make_pair(30, 40));
    m_Center.ProcessMsg(0);
    ASSERT_EQ(KeptTypes(), std::vector<int32_t>{GAME_MSG_OBJECT_PICKED});
    EXPECT_EQ(m_Logic->scriptMessages[0].objId, 12);

    // A drag with the rotation button (left) turns the camera.
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    // A move with the left button held, 20 pixels below the press; the rotation is applied only at
    // frameStarted, and it is the second one recorded.
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 60), QPointF(30, 60), QPointF(30, 60), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &drag);
    m_Logic->gameInput->frameStarted(0.033f);
    ASSERT_EQ(m_Graphics->rotations.size(), 2u);
    EXPECT_FLOAT_EQ(m_Graphics->rotations[1].radians, -0.1f);
}
