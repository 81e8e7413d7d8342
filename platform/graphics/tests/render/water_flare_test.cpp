// Water on the terrain and lens flares in real frames.
#include "SimpleWater.h"
#include "TerrainFixture.h"

namespace ns_zarn::test {
namespace {

class Waters : public TerrainFixture {
protected:
    SimpleWater* MakeWater()
    {
        // The water is created through the terrain and fetched by the id it returns. Its tint
        // (0.2, 0.4, 1.0) is what gives the expected 40, 80, 200.
        SimpleWater* water = Terrain()->GetSimpleWater(Terrain()->CreateSimpleWater());
        water->SetHeight(2.0f);
        water->SetTexture("path.png");
        water->SetColor(Vector3(0.2f, 0.4f, 1.0f));
        return water;
    }
    QColor Middle() { return PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2); }
};

TEST_F(Waters, AWaterCoversTheTerrainInItsColourOnceBuiltAndShown)
{
    // The ground's colour is taken before any water exists, as the baseline for each later check.
    const QColor ground = Middle();
    SimpleWater* water = MakeWater();
    EXPECT_EQ(water->GetExtent(), SIDE) << "as wide as the terrain";
    EXPECT_FALSE(water->IsCreated());
    EXPECT_FALSE(water->AddToGraphics(&m_Root)) << "nothing to show before it is built";
    ASSERT_TRUE(water->Create(&m_Root));
    EXPECT_TRUE(Near(Middle(), ground.red(), ground.green(), ground.blue(), 3)) << "built, not shown";
    ASSERT_TRUE(water->AddToGraphics(&m_Root));
    // The light grey texture tinted (0.2, 0.4, 1.0): 200 x the tint.
    EXPECT_TRUE(Near(Middle(), 40, 80, 200, 6));

    // The blue lands midway between the water's 200 and the ground's blue: for a ground blue of
    // 100 it is (200 + 100) / 2 = 150, within 8.
    water->SetTransparency(0.5f);
    const QColor half = Middle();
    EXPECT_NEAR(half.blue(), (200 + ground.blue()) / 2, 8) << "half see-through";
    // The water is taken down in order: out of the graphics, destroyed, then removed from the
    // terrain's list, which must end empty.
    EXPECT_TRUE(water->RemoveFromGraphics(&m_Root));
    EXPECT_TRUE(Near(Middle(), ground.red(), ground.green(), ground.blue(), 3));
    water->Destroy();
    EXPECT_FALSE(water->IsCreated());
    EXPECT_TRUE(Terrain()->RemoveSimpleWater(water->GetId()));
    EXPECT_TRUE(Terrain()->GetSimpleWaters().empty());
}

TEST_F(Waters, TheValuesSetReadBackAndAWaterUnderTheGroundDoesNotShow)
{
    SimpleWater* water = MakeWater();
    ASSERT_TRUE(water->Create(&m_Root));
    ASSERT_TRUE(water->AddToGraphics(&m_Root));
    water->SetDirection(Vector2(0.5f, -1.0f));
    water->SetFlowSpeed(0.001f);
    water->SetUVRotation(45.0f);
    water->SetReflect(true);
    EXPECT_EQ(water->GetDirection().y, -1.0f);
    EXPECT_EQ(water->GetFlowSpeed(), 0.001f);
    EXPECT_EQ(water->GetUVRotation(), 45.0f);
    EXPECT_TRUE(water->GetReflect());
    EXPECT_EQ(water->GetColor().z, 1.0f);
    const QColor flooded = Middle();
    // At -3 the water lies below the ground, so the centre pixel changes back from the flooded
    // colour.
    water->SetHeight(-3.0f);
    EXPECT_EQ(water->GetHeight(), -3.0f);
    EXPECT_NE(Middle(), flooded) << "the ground shows where the water sank below it";
    // Only one water exists, so the next id finds nothing and cannot be removed.
    EXPECT_EQ(Terrain()->GetSimpleWater(water->GetId() + 1), nullptr);
    EXPECT_FALSE(Terrain()->RemoveSimpleWater(water->GetId() + 1));
}

TEST(WaterWithoutRoot, IsNotBuilt)
{
    // Create is refused both with a default-constructed root and with a null one.
    SimpleWater water(1, nullptr, 10.0f);
    GraphicsRoot root;
    EXPECT_FALSE(water.Create(&root));
    EXPECT_FALSE(water.Create(nullptr));
}

class Flares : public TerrainFixture {
protected:
    void SetUp() override
    {
        TerrainFixture::SetUp();
        // No terrain and no other light: the flare's sun is the scene's first light.
        m_Root.CleanScene();
        // The sun ahead and a little up: its light shines towards the camera.
        m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f));
        const uint32_t sun = m_Root.AddLight(0, 50, 0, VISIABLE_MASK_ALL, 1, Color::WHITE, Color::WHITE);
        m_Sun = dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun));
        // The sun is seen opposite its direction, at (0, 0.1, -1): ahead of a camera looking along
        // -z and a little up.
        m_Sun->SetDirection(Vector3(0.0f, -0.1f, 1.0f));
    }
    GraphicsLightObject* m_Sun = nullptr;
};

TEST_F(Flares, PartsShowAlongTheSunsLineWhileTheSunIsInView)
{
    // The flareless frame is the baseline for the brightness at row 91.
    const QImage dark = Frame(m_Editor);
    const uint32_t flare = m_Root.CreateLensFlare();
    ASSERT_NE(flare, GRAPHICS_NONE_ID);
    // No flare has the id flare + 1, so adding a part to it fails.
    EXPECT_FALSE(m_Root.AddLensFlare(flare + 1, "path.png", 0.5f, 0.1f, 0.1f));
    ASSERT_TRUE(m_Root.AddLensFlare(flare, "path.png", 1.0f, 0.2f, 0.2f));
    // This second part has no picture and sits at 0. It is part 1, the one edited below.
    ASSERT_TRUE(m_Root.AddLensFlare(flare, "", 0.0f, 0.1f, 0.1f));
    const QImage lit = Frame(m_Editor);
    EXPECT_TRUE(m_Root.IsLensFlareShown(flare));
    EXPECT_TRUE(Near(PixelAt(lit, WIDTH / 2, HEIGHT / 2), 200, 200, 200, 6)) << "the part at 1 sits in the middle";
    // The sun stands 0.1 up for 1 ahead: with the camera's 45 degree field, 91 pixels down.
    EXPECT_GT(PixelAt(lit, WIDTH / 2, 91).red(), PixelAt(dark, WIDTH / 2, 91).red() + 100) << "and one on the sun";

    EXPECT_TRUE(m_Root.EditLensFlare(flare, 1, "grass.png", 0.0f, 0.1f, 0.1f));
    // Only parts 0 and 1 exist, so index 2 is refused.
    EXPECT_FALSE(m_Root.EditLensFlare(flare, 2, "grass.png", 0.0f, 0.1f, 0.1f));
    EXPECT_EQ(m_Root.GetLensFlarePictures(flare), (std::vector<std::string>{"path.png", "grass.png"}));
    EXPECT_TRUE(m_Root.RemoveLensFlare(flare, 0));
    // After part 0 is removed, one part remains at index 0, so index 1 is refused.
    EXPECT_FALSE(m_Root.RemoveLensFlare(flare, 1));
    EXPECT_EQ(m_Root.GetLensFlarePictures(flare), std::vector<std::string>{"grass.png"});

    // The sun behind the camera: no flare.
    m_Sun->SetDirection(Vector3(0.0f, -0.1f, -1.0f));
    // The frame itself is discarded. Only drawing it with the sun behind matters before the shown
    // state is read.
    Frame(m_Editor);
    EXPECT_FALSE(m_Root.IsLensFlareShown(flare));
    EXPECT_TRUE(m_Root.DestroyLensFlare(flare));
    // After the flare is destroyed, its id takes no more parts.
    EXPECT_FALSE(m_Root.AddLensFlare(flare, "path.png", 0.5f, 0.1f, 0.1f));
}

TEST_F(Flares, CleaningTheSceneRemovesTheFlares)
{
    const uint32_t flare = m_Root.CreateLensFlare();
    // Cleaning the scene drops the flare, so its id is refused afterwards.
    m_Root.CleanScene();
    EXPECT_FALSE(m_Root.AddLensFlare(flare, "path.png", 0.5f, 0.1f, 0.1f));
}

} // namespace
} // namespace ns_zarn::test
