// Start-up, shut-down, render windows and frames of the editor build.
#include "IFrameListener.h"
#include "RenderFixture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// Reuses RenderFixture unchanged, so these tests share its m_Root and its WIDTH and HEIGHT frame
// size.
class RootWindows : public RenderFixture {};

// A plain TEST with its own root rather than the fixture's, so the state before Init and after
// ShutDown can be checked.
TEST(GraphicsRootLifecycle, StartsStopsAndStartsAgain)
{
    // The Qt application is made sure of before the root exists, because this test has no fixture
    // to do it.
    EnsureQtApplication();
    GraphicsRoot root;
    EXPECT_FALSE(root.IsInitialised());
    EXPECT_EQ(root.CreateRenderWindow("1", VISIABLE_MASK_ALL), GRAPHICS_NONE_ID) << "no window before Init";
    ASSERT_TRUE(root.Init("test", 1, 64, 48, false, false));
    // The refused second Init must leave the first start running, which the window created next
    // shows.
    EXPECT_FALSE(root.Init("test", 1, 64, 48, false, false)) << "a second Init while started is refused";
    EXPECT_NE(root.CreateRenderWindow("1", VISIABLE_MASK_ALL), GRAPHICS_NONE_ID);
    root.ShutDown();
    EXPECT_FALSE(root.IsInitialised());
    // Id 1 is the window made just above, since ids start at one; after ShutDown rendering it
    // fails.
    EXPECT_FALSE(root.RenderOneFrame(1)) << "windows go with the shut-down";
    // A stopped root can be started again under a new name.
    ASSERT_TRUE(root.Init("again", 1, 64, 48, false, false));
    const uint32_t window = root.CreateRenderWindow("2", VISIABLE_MASK_ALL);
    // Rendering a window made after the restart shows the second start is usable, not only flagged
    // as initialised.
    EXPECT_TRUE(root.RenderOneFrame(window));
}

// A root left running in a static is shut down at exit before OGRE's plug-ins
// take their own statics down (their shut-down would touch them otherwise).
TEST(GraphicsRootLifecycleDeathTest, ARootLeftRunningInAStaticEndsTheProgramCleanly)
{
    // The threadsafe style runs the death test in a freshly started copy of the test binary, so
    // the static root exists only in that child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::_Exit skips static destructors, so a failed Init ends with code 2 and fails the check;
    // std::exit(0) runs them, and a crash while the root is shut down there would change the
    // status from 0.
    EXPECT_EXIT(
        {
            static GraphicsRoot root;
            if (!root.Init("exit", 1, 64, 48, false, false))
                std::_Exit(2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(RootWindows, IdsStartAtOneAndUnknownIdsAreHarmless)
{
    // The first window created gets id 1 and the second id 2, whatever mask and flags they are
    // given.
    const uint32_t first = m_Root.CreateRenderWindow("11", VISIABLE_MASK_WORLD_EDITOR, false, false);
    const uint32_t second = m_Root.CreateRenderWindow("12", VISIABLE_MASK_ALL, true, true);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // GetWindowHandle takes a zero-based index, not an id: index 0 is window 1 with handle "11",
    // and index 2 is past both windows.
    EXPECT_EQ(m_Root.GetWindowHandle(0), "11");
    EXPECT_EQ(m_Root.GetWindowHandle(1), "12");
    EXPECT_EQ(m_Root.GetWindowHandle(2), "");

    // 77 is simply an id that no window has.
    const uint32_t unknown = 77;
    // Each call with an unknown id answers false, a null image or black instead of touching
    // another window.
    EXPECT_FALSE(m_Root.RenderOneFrame(unknown));
    EXPECT_FALSE(m_Root.SetWindowBackground(Color::WHITE, unknown));
    EXPECT_FALSE(m_Root.SetOverlayEnable(false, unknown));
    EXPECT_FALSE(m_Root.Resize(0, 0, 10, 10, unknown));
    EXPECT_TRUE(m_Root.GetFrameImage(unknown).isNull());
    EXPECT_EQ(m_Root.GetWindowBackground(unknown), Color::BLACK);
}

TEST_F(RootWindows, TheBackgroundFillsTheFrameAndSettingsReadBack)
{
    const uint32_t window = m_Root.CreateRenderWindow("21", VISIABLE_MASK_ALL, true, true);
    m_Root.InitialiseResource();
    // Scaled by 255 these channels are 25.5, 51 and 76.5, which the corners are checked near as
    // 26, 51 and 76.
    const Color preview(0.1f, 0.2f, 0.3f, 1.0f);
    ASSERT_TRUE(m_Root.SetWindowBackground(preview, window));
    ASSERT_TRUE(m_Root.SetOverlayEnable(false, window));
    EXPECT_EQ(m_Root.GetWindowBackground(window), preview);
    EXPECT_FALSE(m_Root.GetOverlayEnable(window));

    ASSERT_TRUE(m_Root.RenderOneFrame(window));
    const QImage frame = m_Root.GetFrameImage(window);
    // No Resize was made, so the frame keeps the fixture's WIDTH by HEIGHT.
    ASSERT_EQ(frame.size(), QSize(WIDTH, HEIGHT));
    // All four corners are checked so the background is shown to fill the whole frame, not only
    // its middle.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(WIDTH - 1, 0), QPoint(0, HEIGHT - 1), QPoint(WIDTH - 1, HEIGHT - 1)})
        EXPECT_TRUE(Near(PixelAt(frame, corner.x(), corner.y()), 26, 51, 76))
            << corner.x() << "," << corner.y() << " is " << PixelAt(frame, corner.x(), corner.y()).name().toStdString();
}

TEST_F(RootWindows, ResizeWithoutAWindowMeansTheFirstOrdinaryWindow)
{
    const uint32_t preview = m_Root.CreateRenderWindow("31", VISIABLE_MASK_ALL, true, true);
    const uint32_t editor = m_Root.CreateRenderWindow("32", VISIABLE_MASK_WORLD_EDITOR, false, false);
    // With no window id the resize lands on the editor window, not on the preview made before it.
    ASSERT_TRUE(m_Root.Resize(0, 0, 100, 60));
    // A width of 0 and a height of -3 are each raised to 1, so the preview frame becomes 1 by 1.
    ASSERT_TRUE(m_Root.Resize(5, 5, 0, -3, preview));
    ASSERT_TRUE(m_Root.RenderOneFrame(editor));
    ASSERT_TRUE(m_Root.RenderOneFrame(preview));
    EXPECT_EQ(m_Root.GetFrameImage(editor).size(), QSize(100, 60));
    EXPECT_EQ(m_Root.GetFrameImage(preview).size(), QSize(1, 1)) << "sizes below 1 become 1";
}

// A view that renders its window in its paint event, as the editor's views do.
class PaintingView : public QWidget {
public:
    // Sized like the fixture's frames so the grabbed picture can be compared with them size for
    // size.
    explicit PaintingView(GraphicsRoot& root) : m_Root(root) { resize(RenderFixture::WIDTH, RenderFixture::HEIGHT); }
    // Stays GRAPHICS_NONE_ID until the test assigns the created window.
    uint32_t window = GRAPHICS_NONE_ID;

protected:
    // Each paint renders the window's frame; the result is not checked, so a failed render paints
    // nothing.
    void paintEvent(QPaintEvent*) override { m_Root.RenderOneFrame(window); }

private:
    // Held by reference, so the root must outlive the view.
    GraphicsRoot& m_Root;
};

TEST_F(RootWindows, AFrameRenderedInThePaintEventIsPaintedOntoTheView)
{
    PaintingView view(m_Root);
    // The view's native window id, as a decimal string, is the handle given to the render window,
    // tying its frame to this widget.
    view.window = m_Root.CreateRenderWindow(std::to_string(view.winId()), VISIABLE_MASK_ALL, true, true);
    m_Root.SetWindowBackground(Color(1.0f, 0.0f, 0.0f, 1.0f), view.window);
    // grab() paints the widget, so the frame is rendered inside paintEvent and what it paints is
    // captured.
    const QImage shown = view.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(WIDTH, HEIGHT));
    // The background 1, 0, 0 shows as 255, 0, 0 in the middle of the grabbed view.
    EXPECT_TRUE(Near(PixelAt(shown, WIDTH / 2, HEIGHT / 2), 255, 0, 0));

    // Outside a paint event nothing is painted, and the frame is still kept.
    m_Root.SetWindowBackground(Color(0.0f, 1.0f, 0.0f, 1.0f), view.window);
    // Rendered directly, not through a paint event; the check below expects GetFrameImage to hold
    // the new green frame anyway.
    EXPECT_TRUE(m_Root.RenderOneFrame(view.window));
    EXPECT_TRUE(Near(PixelAt(m_Root.GetFrameImage(view.window), 1, 1), 0, 255, 0));
}

// Records the name of each frame callback in the order it arrives.
class CountingListener : public IFrameListener {
public:
    bool frameStarted(float) override { return record("started"); }
    bool frameRenderingQueued(float) override { return record("queued"); }
    bool frameEnded(float) override { return record("ended"); }
    // Read and cleared by the test.
    std::vector<std::string> calls;

private:
    bool record(const char* call)
    {
        calls.push_back(call);
        return false; // the answer does not stop rendering
    }
};

TEST_F(RootWindows, FrameListenersHearEachFrameOnce)
{
    const uint32_t window = m_Root.CreateRenderWindow("41", VISIABLE_MASK_ALL);
    CountingListener listener;
    // Added twice on purpose: the expected calls below list each frame once, so a repeated add is
    // not heard twice.
    m_Root.AddFrameListener(&listener);
    m_Root.AddFrameListener(&listener);
    ASSERT_TRUE(m_Root.RenderOneFrame(window));
    ASSERT_TRUE(m_Root.RenderOneFrame(window));
    // Two frames give two runs of started, queued and ended, each in that order.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"started", "queued", "ended", "started", "queued", "ended"}));
    // One removal silences the listener even though it was added twice.
    m_Root.RemoveFrameListener(&listener);
    listener.calls.clear();
    ASSERT_TRUE(m_Root.RenderOneFrame(window));
    EXPECT_TRUE(listener.calls.empty());
}

} // namespace
} // namespace ns_zarn::test
