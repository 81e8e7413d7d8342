// The runtime build's outdoor scene: a stored terrain loads as the editor stored it,
// and the sky and the look show in the game's window.
#include "GraphicsTerrain.h"
#include "Resource.h"
#include "SampleResourceRoot.h"
#include "TerrainResource.h"
#include "RenderFixture.h"

#include <QImage>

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

    // A terrain resource as the editor stores one: a ramp of heights, two layers, a
    // water.
    uint32_t StoreRamp()
    {
        TerrainData terrain;
        terrain.name = "ramp";
        terrain.precision = 33;
        terrain.worldSize = 64.0f;
        terrain.placement = Vector4(0.0f, -0.5f, -0.5f, 0.0f);
        terrain.blendMapSize = 16;
        terrain.layers = {{"sky.png", 3.0f}, {"sky.png", 4.0f}};
        for (uint32_t i = 0; i < 33 * 33; ++i)
            terrain.heights.push_back(float(i % 33) * 0.5f);
        terrain.blendMaps.assign(1, std::vector<uint8_t>(16 * 16, 255));
        terrain.waters.push_back(WaterData());
        terrain.waters.back().texture = "sky.png";
        ResourceManager& manager = m_Resources->Manager();
        const uint32_t id = manager.CreateResource(RESOURCE_TYPE_TERRAIN, "ramp", false);
        delete manager.SetResourceEntity(id, new TerrainResource(terrain));
        EXPECT_TRUE(manager.DumpResource(id, false, 1));
        manager.UnloadResource(id);
        return id;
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

} // namespace
} // namespace ns_zarn::test
