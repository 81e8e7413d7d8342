// The runtime build's outdoor scene: a stored terrain loads as the editor stored it
// and shows lit by the scene's light and ambient colour, and the sky and the look
// show in the game's window.
#include "Character.h"
#include "CharacterController.h"
#include "GraphicsLightObject.h"
#include "GraphicsTerrain.h"
#include "Resource.h"
#include "TrackingGameCamera.h"
#include "SampleResourceRoot.h"
#include "RenderFixture.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ns_zarn::test {
namespace {

class RuntimeOutdoor : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_Resources.reset(new SampleResourceRoot());
        QImage sky(8, 8, QImage::Format_RGB32);
        sky.fill(QColor(90, 140, 230));
        ASSERT_TRUE(sky.save(QString::fromStdString(m_Textures / "sky.png")));
        m_Window = m_Root.CreateRenderWindow("61", VISIABLE_MASK_WORLD_EDITOR, false, false);
        m_Root.AddResourcePath(m_Textures.Path());
        m_Root.InitialiseResource();
    }
    void TearDown() override { m_Root.ShutDown(); }

    // A ramp of heights, two layers, a water.
    uint32_t StoreRamp() { return m_Resources->StoreRampTerrain("sky.png", {3.0f, 4.0f}, 1); }

    // A character in the sample body; null when it cannot be made.
    Character* AddWalker()
    {
        const uint32_t resource = m_Root.CreateCharacterResource("walker");
        auto* character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 1)));
        if (character == nullptr || !SampleResourceRoot::DressInSampleBody(character->GetResourceData()))
            return nullptr;
        character->Refresh();
        return character;
    }

    std::unique_ptr<SampleResourceRoot> m_Resources;
    TestFolder m_Textures;
    uint32_t m_Window = 0;
};

TEST_F(RuntimeOutdoor, ATerrainSavedAndLoadedKeepsItsHeights)
{
    ASSERT_TRUE(m_Root.InitTerrain("field", 33, 64.0f, Vector4(1.0f, -0.5f, -0.5f, 0.0f), 16));
    ASSERT_TRUE(m_Root.AddTerrainLayer(3.0f, "sky.png"));
    ASSERT_TRUE(m_Root.CreateTerrain(0, 0));
    GraphicsTerrain* terrain = m_Root.GetTerrainManager()->GetTerrain(0, 0);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetHeightAtPoint(5, 5), 1.0f) << "the starting height";
    const uint32_t stored = m_Root.SaveTerrain();
    ASSERT_NE(stored, 0u) << "the runtime build names nothing with 0";
    m_Root.CleanTerrain();
    EXPECT_EQ(m_Root.GetTerrainManager()->GetTerrain(0, 0), nullptr);
    ASSERT_TRUE(m_Root.LoadTerrain(stored));
    EXPECT_EQ(m_Root.GetTerrainManager()->GetTerrain(0, 0)->GetHeightAtPoint(5, 5), 1.0f);
    EXPECT_FALSE(m_Root.LoadTerrain(0));
}

TEST_F(RuntimeOutdoor, AStoredTerrainLoadsWithItsHeightsLayersAndWaters)
{
    ASSERT_TRUE(m_Root.LoadTerrain(StoreRamp()));
    GraphicsTerrain* terrain = m_Root.GetTerrainManager()->GetTerrain(0, 0);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetPrecision(), 33u);
    EXPECT_EQ(terrain->GetHeightAtPoint(7, 3), 3.5f);
    EXPECT_EQ(terrain->GetBlendWeight(1, 4, 4), 1.0f);
    EXPECT_EQ(m_Root.GetTerrainLayerNumber(), 2u);
    EXPECT_EQ(terrain->GetSimpleWaters().size(), 1u);
}

// The green of each pixel of the ground across a row a quarter down the frame, left
// to right (the black background beside the terrain left out).
std::vector<int> GroundGreens(const QImage& frame)
{
    std::vector<int> greens;
    for (int x = 0; x < frame.width(); ++x) {
        const int green = QColor(frame.pixel(x, frame.height() / 4)).green();
        if (green > 0)
            greens.push_back(green);
    }
    return greens;
}

// A stored ridge in the game's window, seen from above: lit by the scene's light
// through normals made from its heights, and by the scene's ambient colour.
TEST_F(RuntimeOutdoor, AStoredRidgeIsShadedByTheScenesLightAndAmbientColour)
{
    // Flat but for a ridge across the middle, its slopes twice as steep as they are
    // wide; the ground's picture is the plain colour of the fixture's sky.
    ASSERT_TRUE(m_Root.LoadTerrain(m_Resources->StoreShapedTerrain("sky.png", [](uint32_t column, uint32_t) {
        const int fromRidge = std::abs(int(column) - 16);
        return fromRidge < 5 ? float(5 - fromRidge) * 4.0f : 0.0f;
    })));
    m_Root.SetAmbientColor(Color::WHITE);
    const uint32_t sun = m_Root.AddLight(0, 50, 0, VISIABLE_MASK_ALL, 1, Color::WHITE, Color::WHITE);
    ASSERT_TRUE(m_Root.SetCameraTranform(m_Window, Vector3(0, 70, 0.1f), Vector3(0, -1, -0.001f)));
    const auto groundRow = [this] {
        EXPECT_TRUE(m_Root.RenderOneFrame());
        return GroundGreens(m_Root.GetFrameImage(m_Window));
    };

    // The light from straight above: the flat ground shows the picture's own
    // colour, both slopes are darker.
    const std::vector<int> above = groundRow();
    ASSERT_FALSE(above.empty());
    const int flat = above.front();
    EXPECT_NEAR(flat, 140, 6);
    EXPECT_LT(*std::min_element(above.begin(), above.end()), flat * 4 / 5) << "the slopes are shaded";

    // A light from one side: the slope turned to it is far brighter than the other.
    dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun))->SetDirection(Vector3(1, -1, 0));
    const std::vector<int> slanted = groundRow();
    ASSERT_FALSE(slanted.empty());
    const auto [dark, bright] = std::minmax_element(slanted.begin(), slanted.end());
    EXPECT_GT(*bright - *dark, 60) << "one slope lit, the other in the ambient light alone";

    // A dark ambient colour darkens the ground the light does not reach.
    m_Root.SetAmbientColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    const std::vector<int> night = groundRow();
    ASSERT_FALSE(night.empty());
    EXPECT_LT(*std::min_element(night.begin(), night.end()), *dark - 40);
    QDir().mkpath(VELTANE_SCREENSHOT_DIR);
    m_Root.GetFrameImage(m_Window).save(QString(VELTANE_SCREENSHOT_DIR) + "/runtime-ridge-shaded.png");
}

TEST_F(RuntimeOutdoor, TheSkyAndTheLookShowInTheGamesWindow)
{
    ASSERT_TRUE(m_Root.RenderOneFrame());
    EXPECT_TRUE(Near(PixelAt(m_Root.GetFrameImage(m_Window), WIDTH / 2, HEIGHT / 2), 0, 0, 0));
    ASSERT_TRUE(m_Root.SetSkyBox("sky.png", 1000.0f));
    ASSERT_TRUE(m_Root.SetSkyBoxRotate(true, 0.2f));
    ASSERT_TRUE(m_Root.RenderOneFrame());
    EXPECT_TRUE(Near(PixelAt(m_Root.GetFrameImage(m_Window), WIDTH / 2, HEIGHT / 2), 90, 140, 230, 6));
    EXPECT_TRUE(m_Root.EnablePostRenderingEffect(POST_EFFECT_HDR, true));
    m_Root.SetSceneFog(true, 10.0f, 100.0f, Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(m_Root.ToggleSceneDOF(false, 0.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(m_Root.RenderOneFrame());
    EXPECT_FALSE(Near(PixelAt(m_Root.GetFrameImage(m_Window), WIDTH / 2, HEIGHT / 2), 90, 140, 230, 6))
        << "the HDR tone mapping changes the sky's colour";
    m_Root.DisableSkyBox();
    EXPECT_FALSE(m_Root.IsSkyBoxShown());
}

TEST_F(RuntimeOutdoor, ATrackingCameraComesNearerWhereTheGroundRisesBetweenItAndItsTarget)
{
    // The ramp rises a quarter metre a metre along x: 8 m high at x = 0.
    ASSERT_TRUE(m_Root.LoadTerrain(StoreRamp()));
    auto* camera = dynamic_cast<TrackingGameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(1)));
    ASSERT_NE(camera, nullptr);
    GraphicsObject* target =
        m_Root.GetGraphicsObject(m_Root.AddLight(0, 8, 0, 0xFFFFFFFF, 0, Color::WHITE, Color::WHITE));
    ASSERT_NE(target, nullptr);
    const float pivotHeight = 8.0f + TrackingGameCamera::HEIGHT;
    struct Case {
        const char* name;
        float yaw;       // the camera's turn about y: its back (+z) points along x, uphill or down
        float expectedX; // where it stands
    };
    // Uphill the line 1.5 m above the target runs 1 m above the ground for 2 m only.
    for (const Case& c : {Case{"downhill behind", -1.5707963f, -TrackingGameCamera::DISTANCE},
                          Case{"uphill behind", 1.5707963f, 2.0f}}) {
        SCOPED_TRACE(c.name);
        camera->SetOrientation(Quaternion(Radian(c.yaw), Vector3::UNIT_Y));
        camera->SetTargetObject(target);
        EXPECT_NEAR(camera->GetPosition().x, c.expectedX, 0.01f);
        EXPECT_NEAR(camera->GetPosition().y, pivotHeight, 0.01f);
        EXPECT_NEAR(camera->GetPosition().z, 0.0f, 0.01f);
    }
    // Without a terrain nothing is in the way.
    m_Root.CleanTerrain();
    camera->SetTargetObject(target);
    EXPECT_NEAR(camera->GetPosition().x, TrackingGameCamera::DISTANCE, 0.01f);
}

TEST_F(RuntimeOutdoor, ACharacterStandsOnTheTerrainAndFallsToTheFloorWithoutIt)
{
    ASSERT_TRUE(m_Root.LoadTerrain(StoreRamp()));
    Character* character = AddWalker();
    ASSERT_NE(character, nullptr);
    // Dropped from 4 m above the ramp where it is 8 m high (the floor of the world
    // lies at 0).
    character->SetPosition(Vector3(0.0f, 12.0f, 0.0f));
    ASSERT_TRUE(m_Root.MakeAsCharacter(character));
    const auto fall = [&] {
        for (int frame = 0; frame < 120; ++frame) {
            m_Root.StepPhysics(1.0f / 60.0f);
            m_Root.RenderOneFrame();
        }
    };
    fall();
    EXPECT_NEAR(character->GetPosition().y, 8.0f, 0.2f) << "on the ramp";
    EXPECT_FALSE(character->GetCharacterController()->IsInAir());
    // A ramp rising towards -z: 10.5 m high at z = -10.
    ASSERT_TRUE(m_Root.LoadTerrain(m_Resources->StoreRampTerrain("sky.png", {3.0f}, 0, true)));
    character->SetPosition(Vector3(0.0f, 14.0f, -10.0f));
    fall();
    EXPECT_NEAR(character->GetPosition().y, 10.5f, 0.2f) << "on the other ramp";
    // The terrain gone, its ground goes with it.
    m_Root.CleanTerrain();
    fall();
    EXPECT_NEAR(character->GetPosition().y, 0.0f, 0.2f) << "on the floor";
}

TEST_F(RuntimeOutdoor, ACharacterMadeBeneathTheTerrainStandsOnIt)
{
    // The ramp is 8 m high at x = 0: a start place at the origin lies inside it.
    ASSERT_TRUE(m_Root.LoadTerrain(StoreRamp()));
    Character* character = AddWalker();
    ASSERT_NE(character, nullptr);
    struct Case {
        const char* name;
        Vector3 place;
        float standsAt;
    };
    for (const Case& c : {Case{"beneath the ramp", Vector3(0.0f, 0.0f, 0.0f), 8.0f},
                          Case{"off the terrain", Vector3(400.0f, 0.0f, 0.0f), 0.0f}}) {
        SCOPED_TRACE(c.name);
        character->SetPosition(c.place);
        ASSERT_TRUE(m_Root.MakeAsCharacter(character));
        EXPECT_GE(character->GetPosition().y, std::min(c.place.y, c.standsAt)) << "never put lower";
        for (int frame = 0; frame < 120; ++frame) {
            m_Root.StepPhysics(1.0f / 60.0f);
            m_Root.RenderOneFrame();
        }
        EXPECT_NEAR(character->GetPosition().y, c.standsAt, 0.2f);
        EXPECT_FALSE(character->GetCharacterController()->IsInAir());
    }
}

} // namespace
} // namespace ns_zarn::test
