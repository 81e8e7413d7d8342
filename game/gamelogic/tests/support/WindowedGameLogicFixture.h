// Test helper: a game logic whose graphics hand out the handle of a real window,
// with the player devices attached to that window, so tests can feed it Qt input.
#pragma once

#include "GameLogicFixture.h"
#include "QtApplication.h"
#include "VeltanePlayerDeviceManager.h"

#include <QTest>
#include <QWindow>

#include <string>

namespace ns_zarn::test {

class WindowedGameLogicFixture : public GameLogicFixture {
protected:
    static void SetUpTestSuite() { EnsureQtApplication(); }

    void PrepareGraphics(RecordingGraphics& graphics) override
    {
        m_Window.resize(320, 240);
        m_Window.create();
        graphics.windowHandle = std::to_string(m_Window.winId());
    }

    // Hands the window's mouse and keyboard events to the receivers and shows the
    // window; call from SetUp after the logic is set up.
    void AttachDevicesAndShow(IVeltaneDeviceEventReceiver* mouse, IVeltaneDeviceEventReceiver* keyboard)
    {
        m_Devices.AttachWindow(&m_Window);
        m_Devices.CreateDevice(DEVICE_TYPE_MOUSE)->SetEventReceiver(mouse);
        m_Devices.CreateDevice(DEVICE_TYPE_KEYBOARD)->SetEventReceiver(keyboard);
        ResetClockShifts(); // Qt's waits need a running clock
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    QWindow m_Window;
    VeltanePlayerDeviceManager m_Devices;
};

} // namespace ns_zarn::test
