// 2D effects: resources, texture regions, sub-images, playing, saving, pixels.
#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "SceneFixture.h"

#include <QPainter>

namespace ns_zarn::test {
namespace {

// Each test gets a texture file with two coloured halves and one effect resource named "Flash",
// whose id is the resource argument of the Add*Effect calls.
class Effects : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // A 64 x 32 texture: red on the left, blue on the right.
        QImage texture(64, 32, QImage::Format_RGB32);
        // The painter fills the left 32 columns red and the right 32 blue, and is ended before the
        // image is saved.
        QPainter painter(&texture);
        painter.fillRect(0, 0, 32, 32, Qt::red);
        painter.fillRect(32, 0, 32, 32, Qt::blue);
        painter.end();
        ASSERT_TRUE(texture.save(QString::fromStdString(m_Textures / "halves.png")));
        // Adding the folder as a resource path and initialising the resources lets effects name
        // the texture simply as "halves.png".
        m_Root.AddResourcePath(m_Textures.Path());
        m_Root.InitialiseResource();
        // Every Add*Effect call in the tests takes this id; GRAPHICS_NONE_ID would mean the name
        // was refused.
        m_Effect = m_Root.Create2DEffect("Flash");
        ASSERT_NE(m_Effect, GRAPHICS_NONE_ID);
    }
    template <typename Effect>
    Effect* Get(uint32_t id)
    {
        // dynamic_cast yields null when the object is not of the requested class, which the tests
        // use to check the class hierarchy.
        return dynamic_cast<Effect*>(m_Root.GetGraphicsObject(id));
    }

    TestFolder m_Textures;
    uint32_t m_Effect = GRAPHICS_NONE_ID;
};

TEST_F(Effects, EffectResourcesHaveUniqueNamesAndMakeTheThreeKinds)
{
    // The name "Flash" is already taken by the setup, so a second resource of that name is
    // refused.
    EXPECT_EQ(m_Root.Create2DEffect("Flash"), GRAPHICS_NONE_ID);
    // One effect resource backs all three shapes.
    const uint32_t cylinder = m_Root.AddCylinderShapeEffect(m_Effect, 0.5f, 1.0f, 0, 0, 1, 1, 0x81, m_Preview);
    const uint32_t board = m_Root.AddBoardShapeEffect(m_Effect, 1.0f, 1.0f, 0, 0, 1, 1, 0x81, m_Preview);
    const uint32_t billboard = m_Root.AddBillboardEffect(m_Effect, false, 1.0f, 1.0f, 0, 0, 1, 1, 0x81, m_Preview);
    EXPECT_EQ(m_Root.GetGraphicsObject(cylinder)->GetType(), OBJECT_TYPE_CYLINDER_EFFECT);
    EXPECT_EQ(m_Root.GetGraphicsObject(board)->GetType(), OBJECT_TYPE_BOARD_EFFECT);
    EXPECT_EQ(m_Root.GetGraphicsObject(billboard)->GetType(), OBJECT_TYPE_BILLBOARD_EFFECT);
    // Cylinder and board effects are Graphics2DEffect objects. A billboard is not (the cast gives
    // null), but it is a GraphicsEffect that takes its name from the resource.
    EXPECT_NE(Get<Graphics2DEffect>(cylinder), nullptr);
    EXPECT_NE(Get<Graphics2DEffect>(board), nullptr);
    EXPECT_EQ(Get<Graphics2DEffect>(billboard), nullptr);
    EXPECT_EQ(Get<GraphicsEffect>(billboard)->GetName(), "Flash");
    EXPECT_FLOAT_EQ(Get<CylinderEffect>(cylinder)->GetRadius(), 0.5f);
    // A mesh id in place of an effect resource yields GRAPHICS_NONE_ID.
    EXPECT_EQ(m_Root.AddBoardShapeEffect(SampleResourceRoot::BOX_MESH, 1, 1, 0, 0, 1, 1, 0x81, 0), GRAPHICS_NONE_ID);
}

TEST_F(Effects, SettingsReadBack)
{
    auto* effect = Get<BoardEffect>(m_Root.AddBoardShapeEffect(m_Effect, 1.0f, 1.0f, 0, 0, 1, 1, 0x81, m_Preview));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->SetTexture("halves.png"));
    uint32_t width = 0, height = 0;
    // GetTexture also writes the texture's pixel size, 64 x 32.
    EXPECT_EQ(effect->GetTexture(&width, &height), "halves.png");
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 32u);
    // Offset and extent read back exactly as set.
    effect->SetTextureOffset(0.25f, 0.5f);
    effect->SetTextureExtent(0.5f, 0.5f);
    float u = 0, v = 0;
    effect->GetTextureOffset(u, v);
    EXPECT_EQ(u, 0.25f);
    effect->GetTextureExtent(u, v);
    EXPECT_EQ(v, 0.5f);
    // A count of 0 in the third value is refused, and so is a last value of 3 when the third and
    // fourth values describe only 2 x 1 = 2 cells.
    EXPECT_TRUE(effect->SetSubImageSpecification(32, 32, 2, 1, 2));
    EXPECT_FALSE(effect->SetSubImageSpecification(32, 32, 0, 1, 1));
    EXPECT_FALSE(effect->SetSubImageSpecification(32, 32, 2, 1, 3)) << "more pictures than cells";
    uint32_t spec[5];
    effect->GetSubImageSpecification(spec[0], spec[1], spec[2], spec[3], spec[4]);
    EXPECT_EQ(spec[2], 2u);
    EXPECT_EQ(spec[4], 2u);
    // The effect time must be positive; the refused 0 leaves it at 2.
    EXPECT_TRUE(effect->SetEffectTime(2.0f));
    EXPECT_FALSE(effect->SetEffectTime(0.0f));
    EXPECT_EQ(effect->GetEffectTime(), 2.0f);
    // A refused size, here -1, leaves the other settings as they were; the width stays at 3.
    EXPECT_TRUE(effect->SetWidth(3.0f));
    EXPECT_FALSE(effect->SetHeight(-1.0f));
    EXPECT_EQ(effect->GetWidth(), 3.0f);
    auto* billboard =
        Get<BillboardEffect>(m_Root.AddBillboardEffect(m_Effect, false, 1, 1, 0, 0, 1, 1, 0x81, m_Preview));
    // A zero width or height is refused, and the size stays at 2 x 3.
    EXPECT_TRUE(billboard->SetSize(2.0f, 3.0f));
    EXPECT_FALSE(billboard->SetSize(0.0f, 3.0f));
    EXPECT_EQ(billboard->GetHeight(), 3.0f);
    auto* cylinder = Get<CylinderEffect>(m_Root.AddCylinderShapeEffect(m_Effect, 0.5f, 1, 0, 0, 1, 1, 0x81, m_Preview));
    ASSERT_NE(cylinder, nullptr);
    // Radius and height accept positive values and refuse zero or negative ones.
    EXPECT_TRUE(cylinder->SetRadius(2.5f));
    EXPECT_TRUE(cylinder->SetHeight(4.0f));
    EXPECT_FALSE(cylinder->SetRadius(0.0f));
    EXPECT_FALSE(cylinder->SetHeight(-2.0f));
    EXPECT_EQ(cylinder->GetRadius(), 2.5f);
    EXPECT_EQ(cylinder->GetHeight(), 4.0f);
}

TEST_F(Effects, PlayingStepsThroughTheSubImagesOverTheEffectTime)
{
    auto* effect = Get<GraphicsEffect>(m_Root.AddBoardShapeEffect(m_Effect, 1, 1, 0, 0, 1, 1, 0x81, m_Preview));
    // Two sub-images over an effect time of 2.0 s show for 1.0 s each.
    effect->SetSubImageSpecification(32, 32, 2, 1, 2);
    effect->SetEffectTime(2.0f);
    // Playing starts an animation named after the resource, "Flash", in the effect's controller.
    effect->PlayEffect(true);
    EXPECT_TRUE(effect->GetAnimationController().IsPlaying("Flash"));
    EXPECT_EQ(effect->GetShownSubImage(), 0u);
    // At 1.1 s into 2.0 s, the second picture (index 1) is shown.
    effect->Update(1.1f);
    EXPECT_EQ(effect->GetShownSubImage(), 1u);
    // At 2.1 s the loop wraps to 0.1 s, which falls in the first picture.
    effect->Update(1.0f);
    EXPECT_EQ(effect->GetShownSubImage(), 0u) << "looping, it starts again";
    EXPECT_TRUE(effect->GetAnimationController().StopAnimation("Flash"));
    // Once the animation is stopped, more time leaves the picture where it was.
    effect->Update(1.5f);
    EXPECT_EQ(effect->GetShownSubImage(), 0u) << "stopped, it stays";
}

TEST_F(Effects, SavedSettingsComeBackWithTheResource)
{
    auto* effect = Get<GraphicsEffect>(m_Root.AddBoardShapeEffect(m_Effect, 1, 1, 0, 0, 1, 1, 0x81, m_Preview));
    effect->SetTexture("halves.png");
    effect->SetSubImageSpecification(32, 32, 2, 1, 2);
    effect->SetEffectTime(0.5f);
    // Saving writes the settings into the resource, and unloading makes the next effect read them
    // back from it.
    ASSERT_TRUE(effect->SaveResource());
    m_Resources->Manager().UnloadResource(m_Effect);
    // The new effect is a cylinder, not a board, yet it reads the same texture, time and
    // sub-images, so these settings belong to the resource.
    auto* again = Get<GraphicsEffect>(m_Root.AddCylinderShapeEffect(m_Effect, 0.5f, 1, 0, 0, 1, 1, 0x81, m_Preview));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTexture(nullptr, nullptr), "halves.png");
    EXPECT_EQ(again->GetEffectTime(), 0.5f);
    uint32_t spec[5];
    again->GetSubImageSpecification(spec[0], spec[1], spec[2], spec[3], spec[4]);
    EXPECT_EQ(spec[4], 2u);
    // CopyObjects returns the ids of the copies; the copy keeps the effect time and the resource
    // name.
    auto* copy = Get<GraphicsEffect>(m_Root.CopyObjects({again->GetId()}, 1)[0]);
    EXPECT_EQ(copy->GetEffectTime(), 0.5f);
    EXPECT_EQ(copy->GetName(), "Flash");
}

TEST_F(Effects, TheRegionBetweenOffsetAndExtentIsWhatShows)
{
    // A board facing the preview's camera, covering its middle.
    auto* effect = Get<BoardEffect>(m_Root.AddBoardShapeEffect(m_Effect, 8, 8, 0, 0, 0.5f, 1, 0x81, m_Preview));
    effect->SetPosition(Vector3(0, -4, 0));
    effect->SetTexture("halves.png");
    // The centre starts red, because the shown region begins at the texture's left edge.
    QColor centre = PixelAt(Frame(m_Preview), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 50);
    // A new offset does not show until ApplyChange is called; after that the region is the right
    // half, and the centre turns blue.
    effect->SetTextureOffset(0.5f, 0.0f);
    centre = PixelAt(Frame(m_Preview), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.red(), 200) << "the offset shows after the change is applied";
    effect->ApplyChange();
    centre = PixelAt(Frame(m_Preview), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 50);
}

TEST_F(Effects, ABoardsSizeShowsAtOnceAndApplyingTheChangeKeepsIt)
{
    auto* effect = Get<BoardEffect>(m_Root.AddBoardShapeEffect(m_Effect, 8, 8, 0, 0, 1, 1, 0x81, m_Preview));
    effect->SetPosition(Vector3(0, -4, 0));
    effect->SetTexture("halves.png");
    // Counts the pixels whose brightness (QColor value) is above 100; the test takes these as the
    // board's pixels.
    const auto shownPixels = [&] {
        const QImage frame = Frame(m_Preview);
        int shown = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                shown += QColor(frame.pixel(x, y)).value() > 100 ? 1 : 0;
        return shown;
    };
    const int wide = shownPixels();
    ASSERT_GT(wide, 0);
    // Width takes effect at once: 2 is a quarter of 8, so fewer than half the pixels remain.
    EXPECT_TRUE(effect->SetWidth(2.0f));
    const int narrow = shownPixels();
    EXPECT_LT(narrow, wide / 2);
    EXPECT_GT(narrow, 0);
    // Applying the change rebuilds the shape with the current width, 2, not the width of 8 it was
    // added with.
    effect->ApplyChange();
    EXPECT_EQ(shownPixels(), narrow) << "the shape keeps the size it was built with";
    // Setting the width it already has changes nothing.
    EXPECT_TRUE(effect->SetWidth(2.0f));
    EXPECT_EQ(shownPixels(), narrow);
    effect->SetTextureOffset(0.5f, 0.0f);
    effect->ApplyChange();
    EXPECT_EQ(shownPixels(), narrow) << "another region on the same shape";
    // Going back to 8 gives the first count again.
    EXPECT_TRUE(effect->SetWidth(8.0f));
    EXPECT_EQ(shownPixels(), wide);
}

} // namespace
} // namespace ns_zarn::test
