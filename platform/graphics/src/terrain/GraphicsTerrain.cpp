// The terrain's readers and its list of waters.
#include "GraphicsTerrain.h"

#include "SimpleWater.h"

#include <OGRE/OgreSceneNode.h>
#include <OGRE/Terrain/OgreTerrain.h>

#include <algorithm>

namespace ns_zarn {

GraphicsTerrain::GraphicsTerrain(Ogre::Terrain* terrain, Ogre::SceneManager* scene, const std::string& name)
    : m_Terrain(terrain), m_Scene(scene), m_Name(name)
{
}

GraphicsTerrain::~GraphicsTerrain() = default;

uint32_t GraphicsTerrain::GetPrecision() const
{
    // OGRE's terrain size, which is the number of height points along each side.
    return m_Terrain->getSize();
}

float GraphicsTerrain::GetWorldSize() const
{
    return m_Terrain->getWorldSize();
}

uint32_t GraphicsTerrain::GetBlendMapSize() const
{
    return m_Terrain->getLayerBlendMapSize();
}

float GraphicsTerrain::GetHeightAtPoint(uint32_t x, uint32_t y) const
{
    const uint32_t size = GetPrecision();
    // Heights are stored row by row, so point (x, y) sits at y * size + x. A point off the grid
    // reads as 0.
    return x < size && y < size ? m_Terrain->getHeightData()[size_t(y) * size + x] : 0.0f;
}

float GraphicsTerrain::GetHeightAtWorldPosition(float x, float z) const
{
    return m_Terrain->getHeightAtWorldPosition(x, 0.0f, z);
}

float GraphicsTerrain::GetBlendWeight(uint32_t layer, uint32_t x, uint32_t y) const
{
    const uint32_t size = GetBlendMapSize();
    // In OGRE, layer 0 has no blend map. Layer 0, a layer past the last one, and any point outside
    // the map all read as 0.
    if (layer == 0 || layer >= m_Terrain->getLayerCount() || x >= size || y >= size)
        return 0.0f;
    return m_Terrain->getLayerBlendMap(static_cast<Ogre::uint8>(layer))->getBlendValue(x, y);
}

uint32_t GraphicsTerrain::CreateSimpleWater()
{
    // Ids come from a counter that only grows, so a removed water's id is not handed to a later
    // water.
    const uint32_t id = m_NextWaterId++;
    // Each water is made to span the terrain's world size.
    m_Waters.emplace_back(new SimpleWater(id, m_Scene, GetWorldSize()));
    return id;
}

SimpleWater* GraphicsTerrain::GetSimpleWater(uint32_t id) const
{
    // A linear search through the list. It answers null when no water has the id.
    for (const auto& water : m_Waters)
        if (water->GetId() == id)
            return water.get();
    return nullptr;
}

bool GraphicsTerrain::RemoveSimpleWater(uint32_t id)
{
    auto found =
        std::find_if(m_Waters.begin(), m_Waters.end(), [id](const auto& water) { return water->GetId() == id; });
    if (found == m_Waters.end())
        return false;
    m_Waters.erase(found);
    return true;
}

// The waters are returned in the order the list holds them, which is creation order less any
// removed ones.
std::vector<SimpleWater*> GraphicsTerrain::GetSimpleWaters() const
{
    std::vector<SimpleWater*> waters;
    for (const auto& water : m_Waters)
        waters.push_back(water.get());
    return waters;
}

void GraphicsTerrain::SetShownInWindow(bool shown)
{
    // The second argument carries the visibility down to every child of the terrain's root node.
    // Each water is then shown or hidden along with the terrain.
    m_Terrain->_getRootSceneNode()->setVisible(shown, true);
    for (const auto& water : m_Waters)
        water->SetShownInWindow(shown);
}

} // namespace ns_zarn
