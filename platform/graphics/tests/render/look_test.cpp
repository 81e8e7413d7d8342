// The scene's look in real frames: fog, the screen effects, black and white, and
// the switches the root keeps for them.
#include "Compositor.h"
#include "GraphicsLightObject.h"
#include "SceneFixture.h"

#include <functional>

namespace ns_zarn::test {
namespace {

// Ground, a red box in the middle and a sun, seen by the world editor window.
class LookScene : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        m_Root.SetWindowBackground(Color(0.1f, 0.1f, 0.2f), m_Editor);
        m_Root.AddEntity(SampleResourceRoot::GROUND_MESH, false, false, VISIABLE_MASK_SCENE_ENTITY, true);
        const uint32_t sun = m_Root.AddLight(0, 12, 0, VISIABLE_MASK_ALL, 1, Color(0.9f, 0.9f, 0.9f), Color::WHITE);
        dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun))->SetDirection(Vector3(-0.4f, -1, -0.3f));
        m_Box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
        m_Root.SetObjectPosition(m_Box, 0, 0.5f, 0);
        m_Root.SetObjectScale(m_Box, 2.0f);
    }

    // How many pixels differ between two frames by more than the tolerance.
    static int DifferentPixels(const QImage& a, const QImage& b, int tolerance = 6)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = PixelAt(a, x, y), q = PixelAt(b, x, y);
                if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
                    std::abs(p.blue() - q.blue()) > tolerance)
                    ++count;
            }
        return count;
    }

    uint32_t m_Box = GRAPHICS_NONE_ID;
};

TEST_F(LookScene, FogTintsTheSceneByDistanceAndGoesWhenSwitchedOff)
{
    const QImage clear = Frame(m_Editor);
    const QColor box = PixelAt(clear, WIDTH / 2, HEIGHT / 2);
    ASSERT_GT(box.red(), box.green() + 40) << "the red box is in the middle of the view";

    // Fog that is full well before the box: the box shows in the fog's colour.
    m_Root.SetSceneFog(true, 0.0f, 1.0f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_TRUE(Near(PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2), 0, 204, 0, 8));

    // Fog that starts beyond everything changes nothing.
    m_Root.SetSceneFog(true, 5000.0f, 10.0f, Vector4(0.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Editor)), 0);

    m_Root.SetSceneFog(false, 0.0f, 1.0f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Editor)), 0);
    EXPECT_FALSE(m_Root.GetSceneFog().on);
    EXPECT_EQ(m_Root.GetSceneFog().colour, Color(0.0f, 0.8f, 0.0f));
}

TEST_F(LookScene, PreviewWindowsShowNoFog)
{
    const uint32_t shown = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_ALL, m_Preview);
    m_Root.FitToWindow(shown, m_Preview);
    const QImage clear = Frame(m_Preview);
    m_Root.SetSceneFog(true, 0.0f, 0.1f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Preview)), 0);
}

struct EffectCase {
    const char* name;
    std::function<void(GraphicsRoot&, bool)> toggle;
};

// Each screen effect changes the frame of the world editor window and leaves it
// as it was when switched off again.
TEST_F(LookScene, EachScreenEffectChangesTheFrameUntilSwitchedOff)
{
    const EffectCase cases[] = {
        {"SSAO", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("SSAO", on); }},
        {"BLOOM", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("BLOOM", on); }},
        {"HDR", [](GraphicsRoot& root, bool on) { EXPECT_TRUE(root.EnablePostRenderingEffect(POST_EFFECT_HDR, on)); }},
        {"depth of field",
         [](GraphicsRoot& root, bool on) { EXPECT_TRUE(root.ToggleSceneDOF(on, 1.0f, 0.5f, 2.0f, 1.0f)); }},
        {"black and white", [](GraphicsRoot& root, bool on) { root.ToggleSceneBlackWhite(on); }},
    };
    const QImage plain = Frame(m_Editor);
    for (const EffectCase& effect : cases) {
        SCOPED_TRACE(effect.name);
        effect.toggle(m_Root, true);
        EXPECT_GT(DifferentPixels(plain, Frame(m_Editor), 3), 100);
        effect.toggle(m_Root, false);
        EXPECT_EQ(DifferentPixels(plain, Frame(m_Editor), 1), 0);
    }
}

TEST_F(LookScene, BlackAndWhiteLeavesOnlyGreyAndKeepsItsSwitch)
{
    m_Root.ToggleSceneBlackWhite(true);
    EXPECT_TRUE(m_Root.GetSceneBlackWhite());
    const QColor box = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_LE(std::abs(box.red() - box.green()), 1);
    EXPECT_LE(std::abs(box.green() - box.blue()), 1);
}

TEST_F(LookScene, EffectsFollowAResizedWindowAndStayOutOfPreviews)
{
    const uint32_t shown = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_ALL, m_Preview);
    m_Root.FitToWindow(shown, m_Preview);
    const QImage preview = Frame(m_Preview);
    m_Root.ToggleSceneBlackWhite(true);
    EXPECT_EQ(DifferentPixels(preview, Frame(m_Preview)), 0);

    m_Root.Resize(0, 0, WIDTH / 2, HEIGHT / 2, m_Editor);
    const QColor box = PixelAt(Frame(m_Editor), WIDTH / 4, HEIGHT / 4);
    EXPECT_LE(std::abs(box.red() - box.green()), 1);
}

// The switches are kept before the root starts and read back as set.
TEST(LookSwitches, AreKeptBeforeStartAndReadBack)
{
    GraphicsRoot root;
    EXPECT_EQ(CompositorManager::GetSingletonPtr(), root.GetCompositorManager());
    root.GetCompositorManager()->SetCompositorEffect("BLOOM", true);
    root.GetCompositorManager()->SetCompositorEffect("GLOW", true);
    EXPECT_TRUE(root.GetCompositorManager()->GetCompositorEffect("BLOOM"));
    EXPECT_FALSE(root.GetCompositorManager()->GetCompositorEffect("SSAO"));
    EXPECT_FALSE(root.GetCompositorManager()->GetCompositorEffect("GLOW"));

    EXPECT_TRUE(root.ToggleSceneDOF(false, 1.0f, 2.0f, 3.0f, 4.0f));
    const DepthOfFieldSettings kept = root.GetSceneDOF();
    EXPECT_FALSE(kept.on);
    EXPECT_EQ(kept.nearDepth, 1.0f);
    EXPECT_EQ(kept.nearRange, 2.0f);
    EXPECT_EQ(kept.farDepth, 3.0f);
    EXPECT_EQ(kept.farRange, 4.0f);

    EXPECT_FALSE(root.EnablePostRenderingEffect(4, true));
    EXPECT_FALSE(root.GetPostRenderingEffect(4));
    EXPECT_TRUE(root.EnablePostRenderingEffect(POST_EFFECT_HDR, true));
    EXPECT_TRUE(root.GetPostRenderingEffect(POST_EFFECT_HDR));
}

} // namespace
} // namespace ns_zarn::test
