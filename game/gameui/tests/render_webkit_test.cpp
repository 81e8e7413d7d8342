// Paints of real pages into the view: the view's size in BGRA with premultiplied
// alpha, laid out again on Resize, and never a frame of another size.
#include "GameUIPageFixture.h"
#include "LogCapture.h"

#include <array>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using Bgra = std::array<uint8_t, 4>;

// Opaque red from (0, 0) to (10, 10), half-transparent blue from (20, 0) to
// (30, 10), nothing elsewhere; the page itself is transparent.
const char* const COLOURS_PAGE = R"html(<style>
body { margin: 0; }
div { position: absolute; top: 0; width: 10px; height: 10px; }
</style>
<div style="left: 0; background: #ff0000"></div>
<div style="left: 20px; background: rgba(0, 0, 255, 0.5)"></div>)html";

} // namespace

using GameUIRenderTest = GameUIPageTest;

TEST_F(GameUIRenderTest, PaintsAreTheViewsSizeInBgraWithThePageColours)
{
    ASSERT_TRUE(LoadPage(COLOURS_PAGE));
    ASSERT_TRUE(FramesUntil([&] { return !view.frame.empty() && view.Pixel(5, 5) == Bgra{0, 0, 255, 255}; }));
    EXPECT_EQ(view.frame.size(), 320u * 240u * 4u);
    const Bgra halfBlue = view.Pixel(25, 5);
    EXPECT_NEAR(halfBlue[0], 128, 1);
    EXPECT_EQ(halfBlue[1], 0);
    EXPECT_EQ(halfBlue[2], 0);
    EXPECT_NEAR(halfBlue[3], 128, 1);
    EXPECT_EQ(view.Pixel(15, 5), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(view.Pixel(319, 239), (Bgra{0, 0, 0, 0}));

    // A change paints again; what the page no longer covers is transparent again.
    ui.RunScript("document.querySelector('div').style.background = 'transparent';"
                 "document.body.style.background = '#00ff00';");
    ASSERT_TRUE(FramesUntil([&] { return view.Pixel(319, 239) == Bgra{0, 255, 0, 255}; }));
    EXPECT_EQ(view.Pixel(5, 5), (Bgra{0, 255, 0, 255}));
}

// The view adopts the rectangle first, then the page is laid out at it and
// painted whole, also when the size did not change.
TEST_F(GameUIRenderTest, ResizeLaysThePageOutAtTheViewsNewRectangle)
{
    ASSERT_TRUE(
        LoadPage(COLOURS_PAGE + std::string("<script>window.onresize = function () {"
                                            "__sendInfo(innerWidth, 14, String(innerHeight), 0); };</script>")));
    ASSERT_TRUE(FramesUntil([&] { return view.paints > 0; }));
    view.calls.clear();
    ui.Resize({0, 0, 200, 100});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Resize", "GetViewRect"}));
    ASSERT_TRUE(FramesUntil([&] { return view.frame.size() == 200u * 100u * 4u; }));
    EXPECT_EQ(view.Pixel(5, 5), (Bgra{0, 0, 255, 255}));
    ASSERT_TRUE(FramesUntil([&] { return !Received(14).empty(); }));
    EXPECT_EQ(Received(14).back().id, 200);
    EXPECT_EQ(Received(14).back().info, "100");

    const int paints = view.paints;
    ui.Resize({0, 0, 200, 100});
    EXPECT_TRUE(FramesUntil([&] { return view.paints > paints; }));
}

// The view reads its own width x height x 4 bytes, so a paint laid out at
// another size (here the host changed the view without telling the user
// interface) must not reach it; once they agree again, paints do.
TEST_F(GameUIRenderTest, PaintsOfAnotherSizeThanTheViewAreDropped)
{
    ASSERT_TRUE(LoadPage(COLOURS_PAGE));
    ASSERT_TRUE(FramesUntil([&] { return view.paints > 0; }));
    LogCapture log("VeltaneGameUI");
    view.rect = {0, 0, 640, 480};
    const int paints = view.paints;
    ui.RunScript("document.body.style.background = '#00ff00';");
    // The page is laid out at 320x240 still: what it changes is painted, not handed on.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("does not fit the view"); }));
    Frame();
    EXPECT_EQ(view.paints, paints);
    ui.Resize({0, 0, 640, 480});
    ASSERT_TRUE(FramesUntil([&] { return view.paints > paints; }));
    EXPECT_EQ(view.frame.size(), 640u * 480u * 4u);
    EXPECT_EQ(view.Pixel(639, 479), (Bgra{0, 255, 0, 255}));
}

// A longer text moves the lines below it: the page paints its half-transparent
// panel over more than the region it changed, so without a clip to that region
// the panel would be painted twice there and turn darker.
TEST_F(GameUIRenderTest, AChangeInsideAHalfTransparentPanelLeavesTheRestOfThePanelAsItWas)
{
    ASSERT_TRUE(LoadPage(R"html(<style>
body { margin: 0; font-family: sans-serif; }
#panel { position: absolute; left: 16px; top: 16px; width: 250px; box-sizing: border-box; padding: 14px 18px;
         background: rgba(24, 32, 48, 0.82); font-size: 14px; }
p { margin: 6px 0; min-height: 18px; }
</style>
<div id="panel"><p id="news"></p><p>x</p><p></p><p></p><p></p><p></p></div>)html"));
    ASSERT_TRUE(FramesUntil([&] { return !view.frame.empty() && view.Pixel(20, 40)[3] != 0; }));
    const Bgra edge = view.Pixel(20, 40);
    ui.RunScript("document.getElementById('news').textContent = "
                 "'Walk with W A S D, jump with Space, turn with the right mouse button.';");
    const int paints = view.paints;
    ASSERT_TRUE(FramesUntil([&] { return view.paints > paints; }));
    // The page paints what moved in more than one step.
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    for (int y = 40; y <= 160; y += 20)
        EXPECT_EQ(view.Pixel(20, y), edge) << "the panel's edge at " << y;
}

TEST_F(GameUIRenderTest, AnEmptyViewGetsNoPaints)
{
    ui.Resize({0, 0, 0, -5});
    ASSERT_TRUE(LoadPage(COLOURS_PAGE));
    Frame();
    EXPECT_EQ(view.paints, 0);
}

TEST_F(GameUIRenderTest, ShutdownRightAfterStartupWithNoPage)
{
    CapturingView otherView;
    VeltaneGameUI other;
    other.Startup(&otherView);
    other.Shutdown();
    Frame();
    EXPECT_EQ(otherView.paints, 0);
    EXPECT_FALSE(other.SendDeviceEvent(nullptr));
}
