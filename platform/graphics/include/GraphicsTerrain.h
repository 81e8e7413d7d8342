// GraphicsTerrain: the terrain of the scene and its waters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
class Terrain;
} // namespace Ogre

namespace ns_zarn {

class SimpleWater;

// The terrain of the scene (the graphics root makes, loads and cleans it): its
// heights and blend weights to read, and its waters. Terrain points run x from the
// terrain's left edge and y from its near edge (towards negative z); blend texels
// run x from the left and y from the far edge.
class GraphicsTerrain {
public:
    GraphicsTerrain(Ogre::Terrain* terrain, Ogre::SceneManager* scene, const std::string& name);
    ~GraphicsTerrain();
    GraphicsTerrain(const GraphicsTerrain&) = delete;
    GraphicsTerrain& operator=(const GraphicsTerrain&) = delete;

    const std::string& GetName() const { return m_Name; }
    // Points along a side, and the side in world units.
    uint32_t GetPrecision() const;
    float GetWorldSize() const;
    uint32_t GetBlendMapSize() const;
    // The height of a point; 0 outside the terrain.
    float GetHeightAtPoint(uint32_t x, uint32_t y) const;
    // The ground's height under a world position; 0 outside the terrain.
    float GetHeightAtWorldPosition(float x, float z) const;
    // The blend weight (0 to 1) of a layer above 0 at a texel of its blend map (the
    // tunnel's layer comes after the texture layers); 0 for other layers and texels.
    float GetBlendWeight(uint32_t layer, uint32_t x, uint32_t y) const;

    // Waters: made with their values only (SimpleWater::Create builds them), each
    // the terrain's extent; ids run from 1 upward. Removing destroys the water.
    uint32_t CreateSimpleWater();
    SimpleWater* GetSimpleWater(uint32_t id) const;
    bool RemoveSimpleWater(uint32_t id);
    // Every water, in the order they were made.
    std::vector<SimpleWater*> GetSimpleWaters() const;

    Ogre::Terrain* GetOgreTerrain() const { return m_Terrain; }
    // Shows or hides the terrain and its waters for the window about to be drawn.
    void SetShownInWindow(bool shown);

private:
    Ogre::Terrain* m_Terrain;
    Ogre::SceneManager* m_Scene;
    std::string m_Name;
    std::vector<std::unique_ptr<SimpleWater>> m_Waters;
    uint32_t m_NextWaterId = 1;
};

// The terrains of the scene by their place; the editor and the game only ever use
// the one at (0, 0). The graphics root owns the manager and tells it its terrain.
class TerrainManager {
public:
    // The terrain at that place; null elsewhere and while there is none.
    GraphicsTerrain* GetTerrain(long x, long y) const { return x == 0 && y == 0 ? m_Terrain : nullptr; }
    void SetTerrain(GraphicsTerrain* terrain)
    {
        m_Terrain = terrain;
        if (m_OnChange)
            m_OnChange();
    }
    // Called after every change of the terrain (made, replaced, removed); an empty
    // function stops the calls.
    void SetChangeListener(std::function<void()> listener) { m_OnChange = std::move(listener); }

private:
    GraphicsTerrain* m_Terrain = nullptr;
    std::function<void()> m_OnChange;
};

} // namespace ns_zarn
