// TerrainSystem: the one terrain on OGRE's terrain component, its brush and snapshots.
#pragma once

#include "TerrainBrush.h"
#include "TerrainData.h"
#include "TerrainSnapshots.h"

#include <OGRE/OgreRay.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre {
class SceneManager;
class Terrain;
class TerrainGlobalOptions;
class TerrainGroup;
} // namespace Ogre

namespace ns_zarn {

class GraphicsTerrain;
class TerrainManager;

// The scene's one terrain, at (0, 0) of an OGRE terrain group: defined (name,
// sizes, layers), then made flat or loaded from stored data, edited by the brush,
// read back for storing, resized and cleaned. The brush and the snapshots belong
// here too. Every change of terrain (made, loaded, resized, cleaned) starts a new
// generation, which refuses the snapshots of the one before. Works between Start
// and Stop (while OGRE runs); the terrain manager is told about the terrain.
class TerrainSystem {
public:
    explicit TerrainSystem(TerrainManager& manager);
    ~TerrainSystem();
    TerrainSystem(const TerrainSystem&) = delete;
    TerrainSystem& operator=(const TerrainSystem&) = delete;

    void Start(Ogre::SceneManager* scene);
    void Stop();

    // The terrain to make next; false (logged) for sizes OGRE's terrain cannot take.
    bool Define(const std::string& name, uint32_t precision, float worldSize, const Vector4& placement,
                uint32_t blendMapSize);
    bool AddLayer(float worldSize, const std::string& texture);
    bool SetTunnel(float worldSize, const std::string& texture);
    // Makes the defined terrain, flat at its starting height (replacing any terrain).
    bool Create();
    // Replaces the terrain by stored data; false (logged, no terrain left) when the
    // data's sizes disagree or OGRE refuses it.
    bool Load(const TerrainData& data);
    // The terrain as stored; false without one.
    bool Capture(TerrainData& data) const;
    void Clean();
    // Makes the terrain again with another precision and side: heights resampled,
    // blend weights and waters kept.
    bool Resize(uint32_t precision, float worldSize);
    bool HasTerrain() const { return m_Terrain != nullptr; }
    GraphicsTerrain* GetTerrain() const { return m_Terrain.get(); }

    // Texture layers (the tunnel's apart). A layer whose texture cannot be found is
    // kept and drawn plain; EditLayer refuses such a texture.
    uint32_t GetLayerCount() const;
    bool GetLayer(uint32_t index, float& worldSize, std::string& texture) const;
    bool EditLayer(uint32_t index, float worldSize, const std::string& texture);
    bool GetTunnel(float& worldSize, std::string& texture) const;

    TerrainBrush& GetBrush() { return m_Brush; }
    // The ground point the ray meets on the terrain.
    bool RayHits(const Ogre::Ray& ray, Ogre::Vector3& point) const;
    // Puts the brush where the ray meets the terrain; false when it misses.
    bool MoveBrush(const Ogre::Ray& ray);
    // Brush edits where the ray meets the terrain, with the brush's size, shape,
    // style and speed; true when the terrain changed.
    bool Paint(uint32_t layer, const Ogre::Ray& ray);
    bool Sculpt(int operation, const Ogre::Ray& ray);
    bool SetAlignStart(const Ogre::Ray& ray);
    bool SetAlignReference(const Ogre::Ray& ray);
    bool Align(float height, const Ogre::Ray& ray, bool aligned);

    // Snapshots of the terrain's data (none without a terrain) and putting them
    // back bit-exactly; false (logged) for a snapshot of another kind or terrain.
    uint32_t TakeSnapshot(TerrainSnapshots::Kind kind);
    bool Restore(TerrainSnapshots::Kind kind, uint32_t id);
    bool ReleaseSnapshot(uint32_t id) { return m_Snapshots.Release(id); }
    const TerrainSnapshots& GetSnapshots() const { return m_Snapshots; }

    // The index of the terrain's material in the material manager; all bits set
    // without a terrain.
    uint32_t GetMaterialIndex() const { return m_MaterialIndex; }
    // The resource the terrain is stored in; all bits set before its first save.
    uint32_t GetResourceId() const { return m_ResourceId; }
    void SetResourceId(uint32_t id) { m_ResourceId = id; }

    // Before a window draws: the terrain, its waters and the brush show in ordinary
    // windows only; the terrain's shading follows whether fog is on.
    void PrepareWindow(bool preview, bool fog);
    // The picture the waters reflect (the sky's); empty for their own.
    void SetReflectedPicture(const std::string& texture);

private:
    // Builds the OGRE terrain from the data's definition, heights and blend maps.
    bool Build(const TerrainData& data);
    Ogre::Terrain* OgreTerrain() const;
    // The ray's ground point in terrain space (0..1 along both sides).
    bool TerrainPointOf(const Ogre::Ray& ray, Ogre::Vector3& ground, Ogre::Vector3& terrainPoint) const;
    bool EditHeights(const Ogre::Ray& ray, const std::function<GridRect(GridView, const BrushStamp&)>& edit);
    // Puts a height snapshot back: only the points that differ are written and redrawn.
    bool RestoreHeights(uint32_t id);
    bool EditBlendMap(uint32_t ogreLayer, const Ogre::Ray& ray, float amount);
    // OGRE's layer of a texture layer, and the tunnel's.
    uint32_t TunnelLayer() const;
    void RedrawBrush();
    std::vector<uint8_t> BlendBytes(uint32_t firstLayer, uint32_t lastLayer) const;
    bool PutBlendBytes(const std::vector<uint8_t>& bytes, uint32_t firstLayer, uint32_t lastLayer);
    std::string ShownTexture(const std::string& texture) const;

    TerrainManager& m_Manager;
    Ogre::SceneManager* m_Scene = nullptr;
    std::unique_ptr<Ogre::TerrainGlobalOptions> m_Options;
    std::unique_ptr<Ogre::TerrainGroup> m_Group;
    std::unique_ptr<GraphicsTerrain> m_Terrain;
    // What Create makes: the definition without heights and blend maps.
    TerrainData m_Definition;
    bool m_Defined = false;
    TerrainBrush m_Brush;
    TerrainSnapshots m_Snapshots;
    // The heights as the height snapshots share them; told of every height edit.
    TerrainHeightTiles m_HeightTiles;
    uint32_t m_Generation = 0;
    uint32_t m_MaterialIndex = 0xFFFFFFFF;
    uint32_t m_ResourceId = 0xFFFFFFFF;
    bool m_FogInMaterial = false;
    std::string m_ReflectedPicture;
    bool m_AlignStartSet = false;
    bool m_AlignReferenceSet = false;
    Ogre::Vector3 m_AlignStart = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_AlignReference = Ogre::Vector3::ZERO;
};

} // namespace ns_zarn
