// Test helper: a started root with a small textured terrain seen from above.
#pragma once

#include "GraphicsLightObject.h"
#include "GraphicsTerrain.h"
#include "SceneFixture.h"

#include <QImage>

namespace ns_zarn::test {

// A started root with the sample resources and a terrain of 129 x 129 points over
// 128 x 128 units centred on the origin (one unit between points), with the layers
// "grass.png" (green), "rock.png" (brown) and "path.png" (light grey), the tunnel
// layer "wall.png" (dark red) and 64 x 64 blend maps, lit by a sun. The world
// editor window's camera looks almost straight down at the origin from 150 units.
class TerrainFixture : public SceneFixture {
protected:
    static constexpr unsigned short PRECISION = 129;
    static constexpr float SIDE = 128.0f;
    static constexpr uint32_t BLEND_SIZE = 64;

    void SetUp() override
    {
        SceneFixture::SetUp();
        WriteTextures();
        m_Root.AddResourcePath(m_Textures.Path());
        m_Root.InitialiseResource();
        const uint32_t sun = m_Root.AddLight(0, 50, 0, VISIABLE_MASK_ALL, 1, Color(0.8f, 0.8f, 0.8f), Color::WHITE);
        dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun))->SetDirection(Vector3(0.3f, -1.0f, 0.2f));
        m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 150.0f, 0.0f), Vector3(0.0f, -1.0f, -0.001f));
        ASSERT_TRUE(MakeTerrain("7"));
    }

    // The pictures OGRE finds in the fixture's folder (written before it indexes it).
    virtual void WriteTextures()
    {
        WriteTexture("grass.png", QColor(40, 150, 40));
        WriteTexture("rock.png", QColor(140, 100, 60));
        WriteTexture("path.png", QColor(200, 200, 200));
        WriteTexture("wall.png", QColor(120, 20, 20));
    }
    bool MakeTerrain(const std::string& name)
    {
        return m_Root.InitTerrain(name, PRECISION, SIDE, Vector4(0.0f, -0.5f, -0.5f, 0.0f), BLEND_SIZE) &&
               m_Root.AddTerrainLayer(3.0f, "grass.png") && m_Root.AddTerrainLayer(3.0f, "rock.png") &&
               m_Root.AddTerrainLayer(3.0f, "path.png") && m_Root.SetTunnelLayer(3.0f, "wall.png") &&
               m_Root.CreateTerrain(0, 0);
    }
    void WriteTexture(const std::string& name, const QColor& colour)
    {
        QImage texture(16, 16, QImage::Format_RGB32);
        texture.fill(colour);
        ASSERT_TRUE(texture.save(QString::fromStdString(m_Textures / name)));
    }
    GraphicsTerrain* Terrain() const { return m_Root.GetTerrainManager()->GetTerrain(0, 0); }
    // Every height of the terrain, row after row.
    std::vector<float> Heights() const
    {
        std::vector<float> heights;
        for (uint32_t y = 0; y < Terrain()->GetPrecision(); ++y)
            for (uint32_t x = 0; x < Terrain()->GetPrecision(); ++x)
                heights.push_back(Terrain()->GetHeightAtPoint(x, y));
        return heights;
    }
    std::vector<float> BlendWeights(uint32_t layer) const
    {
        std::vector<float> weights;
        for (uint32_t y = 0; y < Terrain()->GetBlendMapSize(); ++y)
            for (uint32_t x = 0; x < Terrain()->GetBlendMapSize(); ++x)
                weights.push_back(Terrain()->GetBlendWeight(layer, x, y));
        return weights;
    }

    TestFolder m_Textures;
};

} // namespace ns_zarn::test
