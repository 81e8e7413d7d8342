// Tests of the player's device-event router and game view: the window's mouse and
// keys reach the page as the logic's flags say and the game input always; the view
// keeps its rectangle on a move that does not change its size.
#include "GameLogicFixture.h"
#include "GameViewOgre.h"
#include "PlayerDeviceEventManager.h"
#include "QtGuiTestEnvironment.h"
#include "VeltanePlayerDeviceManager.h"

#include <QTest>
#include <QWindow>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class DeviceRouterTest : public GameLogicFixture {
protected:
    static void SetUpTestSuite() { GuiApplication(); }

    void PrepareGraphics(RecordingGraphics& graphics) override
    {
        m_Window.resize(320, 240);
        m_Window.create();
        graphics.windowHandle = std::to_string(m_Window.winId());
    }

    void SetUp() override
    {
        GameLogicFixture::SetUp();
        ASSERT_NE(m_Logic->gameInput->GetMouseReceiver(), nullptr);
        m_Router.Link(m_Logic.get(), &m_UI, m_Logic->gameInput.get());
        m_Devices.AttachWindow(&m_Window);
        m_Devices.CreateDevice(DEVICE_TYPE_MOUSE)->SetEventReceiver(&m_Router);
        m_Devices.CreateDevice(DEVICE_TYPE_KEYBOARD)->SetEventReceiver(&m_Router);
        ResetClockShifts(); // Qt's waits need a running clock
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        TakePage();
    }

    float ForwardMove() const { return m_Logic->gameInput->GetTranslator()->GetMoveDir().z; }

    QWindow m_Window;
    PlayerDeviceEventManager m_Router;
    VeltanePlayerDeviceManager m_Devices;
};

TEST_F(DeviceRouterTest, MouseReachesThePageOnlyWhileItsFlagIsOnAndTheGameInputAlways)
{
    for (bool toPage : {true, false}) {
        m_Logic->mouseToUI = toPage;
        m_Graphics->picks.clear();
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
        // The page sees the click's events (a move, the press, the release) or none.
        const std::vector<std::string> page = TakePage();
        EXPECT_EQ(page.empty(), !toPage) << toPage;
        EXPECT_EQ(page, std::vector<std::string>(page.size(), "SendDeviceEvent")) << toPage;
        EXPECT_EQ(m_Graphics->picks.size(), 1u) << toPage;
    }
}

TEST_F(DeviceRouterTest, KeysReachThePageOnlyWhileItsFlagIsOnAndTheGameInputAlways)
{
    for (bool toPage : {false, true}) {
        m_Logic->keyboardToUI = toPage;
        QTest::keyPress(&m_Window, Qt::Key_W);
        EXPECT_GT(ForwardMove(), 0.0f) << toPage;
        QTest::keyRelease(&m_Window, Qt::Key_W);
        EXPECT_EQ(ForwardMove(), 0.0f) << toPage;
        EXPECT_EQ(TakePage().empty(), !toPage) << toPage;
    }
}

TEST_F(DeviceRouterTest, UnlinkedRouterPassesNothingOn)
{
    m_Router.Link(nullptr, nullptr, nullptr);
    QTest::keyPress(&m_Window, Qt::Key_W);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(ForwardMove(), 0.0f);
    EXPECT_TRUE(m_Graphics->picks.empty());
    EXPECT_TRUE(TakePage().empty());
}

TEST(GameViewOgreTest, MoveWithoutNewSizeKeepsTheRectangle)
{
    GameViewOgre view(nullptr);
    view.SetViewRect(VeltaneRect{0, 0, 1440, 800});
    view.Resize(VeltaneRect{20, 30, 1440, 800});
    VeltaneRect rect;
    view.GetViewRect(rect);
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 0);
    view.Resize(VeltaneRect{20, 30, 1024, 768});
    view.GetViewRect(rect);
    EXPECT_EQ(rect.x, 20);
    EXPECT_EQ(view.GetWidth(), 1024u);
    EXPECT_EQ(view.GetHeight(), 768u);
    EXPECT_FALSE(view.UpdateCanvas(nullptr)); // no graphics root
}

} // namespace
