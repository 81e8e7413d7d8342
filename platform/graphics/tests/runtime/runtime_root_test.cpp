// The runtime build: 0 names nothing, one frame renders every window, listeners hear it.
#include "IFrameListener.h"
#include "RenderFixture.h"

namespace ns_zarn::test {
namespace {

// A test that adds nothing to RenderFixture, so each of its tests starts with a root that has
// already been given WIDTH x HEIGHT frames by Init.
class RuntimeRoot : public RenderFixture {};

class FrameCounter : public IFrameListener {
public:
    // Counts before it returns, and the count from 0 is positive after each call, so the listener
    // always answers true.
    bool frameStarted(float) override { return ++started > 0; }
    bool frameRenderingQueued(float) override { return true; }
    bool frameEnded(float) override { return ++ended > 0; }
    int started = 0;
    int ended = 0;
};

TEST(RuntimeIds, NoneIsZero)
{
    EXPECT_EQ(GRAPHICS_NONE_ID, 0u);
    EnsureQtApplication();
    GraphicsRoot root;
    // Without Init the root makes no window and answers 0, the same value as GRAPHICS_NONE_ID.
    EXPECT_EQ(root.CreateRenderWindow("1", VISIABLE_MASK_WORLD_EDITOR), 0u) << "no window before Init";
}

TEST_F(RuntimeRoot, OneFrameRendersTheWindowAndTellsTheListeners)
{
    const uint32_t window = m_Root.CreateRenderWindow("51", VISIABLE_MASK_WORLD_EDITOR, false, false);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(m_Root.GetWindowHandle(0), "51");
    m_Root.AddResourcePath(".");
    m_Root.InitialiseResource();
    m_Root.SetWindowBackground(Color(0.0f, 0.0f, 1.0f, 1.0f), window);
    FrameCounter counter;
    m_Root.AddFrameListener(&counter);
    ASSERT_TRUE(m_Root.RenderOneFrame());
    // The test expects StartRendering(false) to render one frame, so this frame and the previous
    // one give two starts and two ends.
    ASSERT_TRUE(m_Root.StartRendering(false));
    EXPECT_EQ(counter.started, 2);
    EXPECT_EQ(counter.ended, 2);
    // The background Color(0, 0, 1, 1) shows as 8-bit (0, 0, 255), within the default tolerance of
    // 2.
    EXPECT_TRUE(Near(PixelAt(m_Root.GetFrameImage(window), 10, 10), 0, 0, 255));
    // Only the frame rendered after Resize is checked for the new 64 x 32 size.
    ASSERT_TRUE(m_Root.Resize(0, 0, 64, 32));
    ASSERT_TRUE(m_Root.RenderOneFrame());
    EXPECT_EQ(m_Root.GetFrameImage(window).size(), QSize(64, 32));
}

} // namespace
} // namespace ns_zarn::test
