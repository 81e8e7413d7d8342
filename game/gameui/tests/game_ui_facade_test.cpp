// The game user interface facade: forwarding to the controller, answers from the
// view, and a life cycle that tolerates calls outside the started state.
#include "LogCapture.h"
#include "RecordingGameUI.h"
#include "VeltaneGameUI.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

using Log = std::vector<std::string>;

TEST(GameUIFacadeTest, ForwardsEveryOperationToTheController)
{
    Log log;
    RecordingView view;
    VeltaneGameUI ui;
    ui.Startup(&view, std::make_unique<RecordingController>(log));
    ui.LoadUI("/game/ui/main.html");
    ui.RunScript("41", 7, "done", 0);
    ui.RunScript("window.ready()");
    ui.Refresh();
    EXPECT_TRUE(ui.SendDeviceEvent(nullptr));
    ui.Resize(view.rect); // the same size still reaches the browser
    ui.Shutdown();
    EXPECT_EQ(log,
              (Log{"Startup", "LoadUI /game/ui/main.html", "ProcessMessage 41 7 done 0", "RunScript window.ready()",
                   "Refresh", "SendDeviceEvent", "Resize 320x240", "Shutdown", "deleted"}));
}

TEST(GameUIFacadeTest, ViewQuestionsAreAnsweredByTheViewItself)
{
    Log log;
    RecordingView view;
    view.rect = {4, 5, 640, 480};
    VeltaneGameUI ui;
    VeltaneRect rect;
    EXPECT_EQ(ui.GetWidth(), 0u); // no view yet
    ui.Startup(&view, std::make_unique<RecordingController>(log, false));
    ui.GetViewRect(rect);
    EXPECT_EQ(rect.x, 4);
    EXPECT_EQ(rect.height, 480);
    EXPECT_EQ(ui.GetWidth(), 640u);
    EXPECT_EQ(ui.GetHeight(), 480u);
    EXPECT_FALSE(ui.SendDeviceEvent(nullptr)); // the controller did not forward it
    ui.Shutdown();
}

// Before Startup and after Shutdown nothing reaches a controller; a second
// Startup is refused while started.
TEST(GameUIFacadeTest, CallsOutsideTheStartedStateDoNothing)
{
    Log log;
    RecordingView view;
    VeltaneGameUI ui;
    ui.LoadUI("a.html");
    ui.Shutdown();
    EXPECT_FALSE(ui.SendDeviceEvent(nullptr));
    ui.Startup(&view, std::make_unique<RecordingController>(log));
    Log second;
    ui.Startup(&view, std::make_unique<RecordingController>(second));
    EXPECT_EQ(second, (Log{"deleted"}));
    ui.Shutdown();
    ui.LoadUI("b.html");
    ui.Refresh();
    EXPECT_EQ(log, (Log{"Startup", "Shutdown", "deleted"}));
}

// The build's browser needs a QApplication, which this program never makes: the
// facade starts without a page.
TEST(GameUIFacadeTest, StartupWithoutAQApplicationLeavesPagesUnshown)
{
    LogCapture log("VeltaneGameUI");
    RecordingView view;
    VeltaneGameUI ui;
    ui.Startup(&view);
    ui.LoadUI("main.html");
    ui.Refresh();
    EXPECT_FALSE(ui.SendDeviceEvent(nullptr));
    EXPECT_EQ(ui.GetWidth(), 320u);
    ui.Shutdown();
    EXPECT_TRUE(log.Contains("Startup without a QApplication")) << log.Text();
    EXPECT_EQ(view.paints, 0);
}
