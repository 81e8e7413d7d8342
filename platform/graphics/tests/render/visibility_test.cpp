// Pixel tests of real frames: lit boxes, hidden objects, masks and the owner rule.
#include "GraphicsObject.h"
#include "SceneFixture.h"

namespace ns_zarn::test {
namespace {

class Visibility : public SceneFixture {
protected:
    // The window is the object's owner, and 0 leaves it unowned. Scale 4 covers the centre pixel
    // but leaves the frame's corners on the background.
    uint32_t AddBox(uint32_t mask, uint32_t window)
    {
        const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, mask, window);
        m_Root.SetObjectScale(box, 4.0f);
        return box;
    }
    // Renders a fresh frame of that window and samples its middle pixel.
    QColor Centre(uint32_t window) { return PixelAt(Frame(window), WIDTH / 2, HEIGHT / 2); }
};

TEST_F(Visibility, ALitBoxShowsAtItsCentreAndTheCornersKeepTheBackground)
{
    // The light uses the all-bits mask, so every window sees it lit.
    m_Root.AddLight(0, 10, 10, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    AddBox(VISIABLE_MASK_SCENE_ENTITY, 0);
    const QImage frame = Frame(m_Editor);
    EXPECT_FALSE(IsBlack(PixelAt(frame, WIDTH / 2, HEIGHT / 2)));
    EXPECT_TRUE(IsBlack(PixelAt(frame, 0, 0)));
    EXPECT_TRUE(IsBlack(PixelAt(frame, WIDTH - 1, HEIGHT - 1)));
}

TEST_F(Visibility, AHiddenObjectLeavesTheBackground)
{
    const uint32_t box = AddBox(VISIABLE_MASK_SCENE_ENTITY, 0);
    // The box must show first; otherwise the black centre after hiding would prove nothing.
    ASSERT_FALSE(IsBlack(Centre(m_Editor)));
    m_Root.GetGraphicsObject(box)->SetVisiable(false);
    EXPECT_TRUE(IsBlack(Centre(m_Editor)));
    EXPECT_FALSE(m_Root.GetGraphicsObject(box)->GetVisiable());
}

TEST_F(Visibility, MasksThatShareNoBitWithTheWindowHideTheObject)
{
    // This is a preview mask with no owner.
    AddBox(VISIABLE_MASK_RESOURCE_PREVIEW, 0);
    EXPECT_TRUE(IsBlack(Centre(m_Editor))) << "mask 2 shares no bit with the world editor's mask";
    EXPECT_FALSE(IsBlack(Centre(m_Preview))) << "an unowned object no ordinary window shows goes to the previews";
}

TEST_F(Visibility, APreviewObjectNeverAppearsInTheWorldEditor)
{
    // Mask 0x20 shares a bit with the world editor's mask: the owner rule keeps it out.
    AddBox(VISIABLE_MASK_PARTICLE_PREVIEW, m_Preview);
    EXPECT_TRUE(IsBlack(Centre(m_Editor)));
    EXPECT_FALSE(IsBlack(Centre(m_Preview)));
    // The editor is checked again after drawing the preview, so drawing the preview must not leak
    // the box into the editor.
    EXPECT_TRUE(IsBlack(Centre(m_Editor))) << "also after the preview was drawn";
}

TEST_F(Visibility, SceneObjectsStayOutOfPreviews)
{
    AddBox(VISIABLE_MASK_SCENE_ENTITY, 0);
    // A scene-entity box renders black in the preview.
    EXPECT_TRUE(IsBlack(Centre(m_Preview)));
    EXPECT_FALSE(IsBlack(Centre(m_Editor))) << "and come back in the world editor";
}

} // namespace
} // namespace ns_zarn::test
