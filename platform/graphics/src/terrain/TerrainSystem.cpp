// The scene's terrain on OGRE's terrain component: making, loading, storing, editing, snapshots.
#include "TerrainSystem.h"

#include "GraphicsLog.h"
#include "GraphicsTerrain.h"
#include "GraphicsTypes.h"
#include "MaterialManager.h"
#include "OgreGuard.h"
#include "OgreTextureLoader.h"
#include "SceneMaterials.h"
#include "SimpleWater.h"
#include "TerrainHeightUpdate.h"
#include "TerrainShading.h"

#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/Terrain/OgreTerrain.h>
#include <OGRE/Terrain/OgreTerrainGroup.h>
#include <OGRE/Terrain/OgreTerrainLayerBlendMap.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ns_zarn {

namespace {
// What the scene windows show (the terrain is scene content).
const uint32_t TERRAIN_VISIBILITY = 0x281;
// Batches of vertices OGRE draws the terrain in.
const Ogre::uint16 SMALLEST_BATCH = 17;
// `Build` caps the largest batch at the precision, so a terrain of precision 33 uses 33 rather
// than 65.
const Ogre::uint16 LARGEST_BATCH = 65;
// Blend weights one unit of paint speed adds per step.
const float PAINT_SCALE = 0.01f;
// Share of the way to the target height (smoothing, aligning) one unit of speed
// moves per step, at most the whole way.
const float STRENGTH_SCALE = 10.0f;
// Snapshots of blend weights are mostly even ground: zlib's quickest level
// shrinks them a hundredfold.
const int BLEND_COMPRESSION = 1;

std::string Describe(const char* what, const std::string& name)
{
    // This gives the label `GuardOgre` reports, the words followed by a space and the terrain's
    // name.
    return std::string(what) + " " + name;
}

// Heights of a square grid at another precision, by bilinear sampling.
std::vector<float> Resample(const std::vector<float>& heights, uint32_t from, uint32_t to)
{
    // The result is a `to` by `to` grid in rows, like its input.
    std::vector<float> resampled(size_t(to) * to);
    // This maps an output index to an input position. From 129 to 65 the scale is 2, so output
    // column 10 samples input column 20.
    const float scale = float(from - 1) / float(to - 1);
    for (uint32_t y = 0; y < to; ++y)
        for (uint32_t x = 0; x < to; ++x) {
            const float sx = x * scale, sy = y * scale;
            // Clamping keeps the last row and column inside the grid. At the far edge `sx` equals
            // `from - 1`, so `x1` equals `x0` and only that sample counts.
            const uint32_t x0 = std::min(uint32_t(sx), from - 1), y0 = std::min(uint32_t(sy), from - 1);
            const uint32_t x1 = std::min(x0 + 1, from - 1), y1 = std::min(y0 + 1, from - 1);
            const float fx = sx - x0, fy = sy - y0;
            const auto at = [&](uint32_t px, uint32_t py) { return heights[size_t(py) * from + px]; };
            // The code interpolates along x on the near and far rows, then between them along y.
            // With `fx` 0.25, samples 4 and 8 give 5.
            const float near = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
            const float far = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
            resampled[size_t(y) * to + x] = near + (far - near) * fy;
        }
    return resampled;
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes)
{
    // `qCompress` stores the uncompressed length ahead of the data, which `qUncompress` needs.
    const QByteArray packed = qCompress(bytes.data(), int(bytes.size()), BLEND_COMPRESSION);
    return std::vector<uint8_t>(packed.begin(), packed.end());
}

std::vector<uint8_t> Uncompress(const std::vector<uint8_t>& packed)
{
    // On data it cannot read, `qUncompress` returns an empty array. `PutBlendBytes` then refuses
    // it by its size.
    const QByteArray bytes = qUncompress(packed.data(), int(packed.size()));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
} // namespace

TerrainSystem::TerrainSystem(TerrainManager& manager) : m_Manager(manager) {}

TerrainSystem::~TerrainSystem()
{
    // This does nothing when `Stop` already ran or `Start` never did, since `m_Scene` is then
    // null.
    Stop();
}

void TerrainSystem::Start(Ogre::SceneManager* scene)
{
    m_Scene = scene;
    m_Options.reset(new Ogre::TerrainGlobalOptions());
    m_Options->setMaxPixelError(3.0f);
    // A distance beyond any view keeps OGRE from switching to a composite map, which
    // `TerrainShading` does not make.
    m_Options->setCompositeMapDistance(1.0e6f);
    m_Options->setCastsDynamicShadows(false);
    m_Options->setVisibilityFlags(TERRAIN_VISIBILITY);
    // Positions stay plain floats, which the screen effects' depth pass reads.
    m_Options->setUseVertexCompressionWhenAvailable(false);
    m_Options->setDefaultMaterialGenerator(Ogre::TerrainMaterialGeneratorPtr(new TerrainShading()));
    m_Brush.Start(scene);
}

void TerrainSystem::Stop()
{
    // The guard makes `Stop` repeatable, as when the destructor follows an explicit `Stop`.
    if (m_Scene == nullptr)
        return;
    // `Clean` runs before `m_Brush.Stop` because it still unplaces and redraws the brush.
    Clean();
    m_Brush.Stop();
    m_Options.reset();
    m_Scene = nullptr;
}

bool TerrainSystem::Define(const std::string& name, uint32_t precision, float worldSize, const Vector4& placement,
                           uint32_t blendMapSize)
{
    // A refused definition leaves any earlier one untouched.
    if (!IsSupportedTerrainPrecision(precision)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain %s refused: precision %u is not 2^n + 1 from %u to %u",
                          name.c_str(), precision, TERRAIN_SMALLEST_PRECISION, TERRAIN_LARGEST_PRECISION);
        return false;
    }
    if (!IsSupportedBlendMapSize(blendMapSize)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "Terrain %s refused: blend map size %u is not a power of two from 16 to 2048", name.c_str(),
                          blendMapSize);
        return false;
    }
    if (!(worldSize > 0.0f) || !std::isfinite(worldSize)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain %s refused: its size %f is not positive", name.c_str(), worldSize);
        return false;
    }
    // A new `Define` drops the layers and tunnel added to the one before.
    m_Definition = TerrainData();
    m_Definition.name = name;
    m_Definition.precision = precision;
    m_Definition.worldSize = worldSize;
    m_Definition.placement = placement;
    m_Definition.blendMapSize = blendMapSize;
    m_Defined = true;
    return true;
}

bool TerrainSystem::AddLayer(float worldSize, const std::string& texture)
{
    // The limit counts ordinary layers only; the tunnel is set apart.
    if (!m_Defined || m_Definition.layers.size() >= TERRAIN_MAX_LAYERS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain layer %s refused: no terrain defined or too many layers",
                          texture.c_str());
        return false;
    }
    // Layers take indices in the order they are added; index 0 is the base, which has no blend
    // map.
    m_Definition.layers.push_back({texture, worldSize});
    return true;
}

bool TerrainSystem::SetTunnel(float worldSize, const std::string& texture)
{
    if (!m_Defined) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Tunnel layer %s refused: no terrain defined", texture.c_str());
        return false;
    }
    m_Definition.hasTunnel = true;
    // A second call replaces the tunnel.
    m_Definition.tunnel = {texture, worldSize};
    return true;
}

bool TerrainSystem::Create()
{
    // The base layer must exist, since every other layer blends over it.
    if (!m_Defined || m_Definition.layers.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No terrain made: none is defined with a layer");
        return false;
    }
    TerrainData data = m_Definition;
    // The new terrain is flat at `placement.x`: precision 129 gives 16641 heights, all equal.
    data.heights.assign(size_t(data.precision) * data.precision, data.placement.x);
    // This makes one blend map of `blendMapSize` squared zero bytes for each of `BlendMapCount()`.
    data.blendMaps.assign(data.BlendMapCount(), std::vector<uint8_t>(size_t(data.blendMapSize) * data.blendMapSize));
    // A created terrain has no resource id, and `Build` carries this value through its `Clean`.
    m_ResourceId = 0xFFFFFFFF;
    return Build(data);
}

bool TerrainSystem::Load(const TerrainData& data)
{
    std::string error;
    // A refused load still removes the current terrain.
    if (!CheckTerrainSizes(data, error)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain %s does not load: %s", data.name.c_str(), error.c_str());
        Clean();
        return false;
    }
    return Build(data);
}

std::string TerrainSystem::ShownTexture(const std::string& texture) const
{
    // A missing texture falls back to the white one, so the layer still draws.
    if (EnsureOgreTexture(texture))
        return texture;
    VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "The terrain texture %s is not found: the layer is drawn plain",
                        texture.c_str());
    return SceneMaterials::WHITE;
}

bool TerrainSystem::Build(const TerrainData& data)
{
    // `Start` must have run, or there is no scene to put the terrain in.
    if (m_Scene == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No terrain before the graphics root is started");
        return false;
    }
    // `Clean` resets the resource id, so it is saved and put back; whatever id was set before the
    // build survives it.
    const uint32_t resource = m_ResourceId;
    // `Clean` drops every snapshot and bumps the generation, so snapshot ids from the old terrain
    // no longer restore.
    Clean();
    m_ResourceId = resource;
    const bool built = GuardOgre(Describe("Making the terrain", data.name).c_str(), false, [&] {
        // The blend map size goes on the shared options before the group exists, so the new
        // terrain takes it.
        m_Options->setLayerBlendMapSize(static_cast<Ogre::uint16>(data.blendMapSize));
        m_Group.reset(new Ogre::TerrainGroup(m_Scene, Ogre::Terrain::ALIGN_X_Z,
                                             static_cast<Ogre::uint16>(data.precision), data.worldSize));
        // The origin is the terrain's centre, and placement y and z count in terrain widths. With
        // world size 1000 and placement 0, the centre is at (500, 0, 500), so the terrain spans 0
        // to 1000.
        m_Group->setOrigin(Ogre::Vector3((data.placement.y + 0.5f) * data.worldSize, 0.0f,
                                         (data.placement.z + 0.5f) * data.worldSize));
        Ogre::Terrain::ImportData& settings = m_Group->getDefaultImportSettings();
        settings.terrainSize = static_cast<Ogre::uint16>(data.precision);
        settings.worldSize = data.worldSize;
        // Heights are passed in world units, unscaled.
        settings.inputScale = 1.0f;
        settings.minBatchSize = SMALLEST_BATCH;
        settings.maxBatchSize = std::min<Ogre::uint16>(LARGEST_BATCH, static_cast<Ogre::uint16>(data.precision));
        settings.layerList.clear();
        const auto addLayer = [&](const TerrainLayerData& layer) {
            Ogre::Terrain::LayerInstance instance;
            instance.worldSize = layer.worldSize;
            instance.textureNames.push_back(ShownTexture(layer.texture));
            settings.layerList.push_back(instance);
        };
        for (const TerrainLayerData& layer : data.layers)
            addLayer(layer);
        // The tunnel goes after the ordinary layers, so its OGRE index equals the layer count that
        // `TunnelLayer` returns.
        if (data.hasTunnel)
            addLayer(data.tunnel);
        // `loadTerrain` is called synchronously, so the check below sees the loaded terrain at
        // once.
        m_Group->defineTerrain(0, 0, data.heights.data());
        m_Group->loadTerrain(0, 0, true);
        Ogre::Terrain* terrain = m_Group->getTerrain(0, 0);
        if (terrain == nullptr || !terrain->isLoaded())
            return false;
        for (size_t map = 0; map < data.blendMaps.size(); ++map) {
            // OGRE's layer 0 has no blend map, so stored map i goes to layer i + 1, with the
            // tunnel's map, if any, last.
            Ogre::TerrainLayerBlendMap* blend = terrain->getLayerBlendMap(static_cast<Ogre::uint8>(map + 1));
            float* weights = blend->getBlendPointer();
            for (size_t i = 0; i < data.blendMaps[map].size(); ++i)
                weights[i] = BlendByteToWeight(data.blendMaps[map][i]);
            // Marking the whole map dirty before `update` sends the new weights to its texture.
            blend->dirty();
            blend->update();
        }
        // Normals at once, not from OGRE's worker a frame later.
        FinishTerrainBackgroundUpdate(terrain);
        m_Terrain.reset(new GraphicsTerrain(terrain, m_Scene, data.name));
        // Tiles are sized to the terrain's vertex count so that height snapshots match
        // `getHeightData`.
        m_HeightTiles.Reset(terrain->getSize());
        return true;
    });
    if (!built) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE did not make the terrain %s", data.name.c_str());
        Clean();
        return false;
    }
    // The definition keeps the layers, tunnel and placement. Heights, blend maps and waters are
    // dropped because `Capture` reads them from the live terrain.
    m_Definition = data;
    m_Definition.heights.clear();
    m_Definition.blendMaps.clear();
    m_Definition.waters.clear();
    m_Defined = true;
    // Each stored water is made anew on the new `GraphicsTerrain` and added to the graphics.
    for (const WaterData& stored : data.waters) {
        SimpleWater* water = m_Terrain->GetSimpleWater(m_Terrain->CreateSimpleWater());
        water->SetData(stored);
        water->Build();
        water->AddToGraphics(nullptr);
    }
    m_MaterialIndex = MaterialManager::GetSingleton().Create("Zarn/Terrain/" + data.name)->GetIndex();
    // The manager is told of the terrain only after everything succeeded.
    m_Manager.SetTerrain(m_Terrain.get());
    return true;
}

bool TerrainSystem::Capture(TerrainData& data) const
{
    if (!HasTerrain())
        return false;
    // Capture starts from the definition and fills in live heights, blend maps and waters.
    data = m_Definition;
    const uint32_t size = m_Terrain->GetPrecision();
    const float* heights = OgreTerrain()->getHeightData();
    data.heights.assign(heights, heights + size_t(size) * size);
    data.blendMaps.clear();
    // This reads one map per OGRE layer above the base, tunnel included, in the order `Build`
    // writes them back.
    for (uint32_t layer = 1; layer < OgreTerrain()->getLayerCount(); ++layer)
        data.blendMaps.push_back(BlendBytes(layer, layer));
    for (const SimpleWater* water : m_Terrain->GetSimpleWaters())
        data.waters.push_back(water->GetData());
    return true;
}

void TerrainSystem::Clean()
{
    // The manager lets go of the terrain before the `GraphicsTerrain` is destroyed.
    m_Manager.SetTerrain(nullptr);
    m_Terrain.reset();
    m_Group.reset();
    m_Brush.Unplace();
    m_Brush.Draw(nullptr);
    m_AlignStartSet = m_AlignReferenceSet = false;
    m_MaterialIndex = 0xFFFFFFFF;
    m_ResourceId = 0xFFFFFFFF;
    m_Snapshots.Clear();
    m_HeightTiles.Reset(0);
    // The generation changes with every clean, so snapshot ids held elsewhere fail their
    // generation check.
    ++m_Generation;
}

bool TerrainSystem::Resize(uint32_t precision, float worldSize)
{
    TerrainData data;
    if (!Capture(data)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no terrain to resize");
        return false;
    }
    if (!IsSupportedTerrainPrecision(precision) || !(worldSize > 0.0f) || !std::isfinite(worldSize)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain %s not resized: precision %u or size %f refused", data.name.c_str(),
                          precision, worldSize);
        return false;
    }
    // Only the heights are resampled; blend maps keep their size and waters carry over. Going from
    // 65 to 129 puts a new vertex between each pair.
    data.heights = Resample(data.heights, data.precision, precision);
    data.precision = precision;
    data.worldSize = worldSize;
    return Build(data);
}

Ogre::Terrain* TerrainSystem::OgreTerrain() const
{
    return m_Terrain ? m_Terrain->GetOgreTerrain() : nullptr;
}

uint32_t TerrainSystem::TunnelLayer() const
{
    // A 0 here is also the base layer's index, so callers check `hasTunnel` first.
    return m_Definition.hasTunnel ? uint32_t(m_Definition.layers.size()) : 0;
}

uint32_t TerrainSystem::GetLayerCount() const
{
    // The tunnel is not counted here.
    return HasTerrain() ? uint32_t(m_Definition.layers.size()) : 0;
}

bool TerrainSystem::GetLayer(uint32_t index, float& worldSize, std::string& texture) const
{
    if (index >= GetLayerCount())
        return false;
    worldSize = m_Definition.layers[index].worldSize;
    texture = m_Definition.layers[index].texture;
    return true;
}

bool TerrainSystem::GetTunnel(float& worldSize, std::string& texture) const
{
    if (!HasTerrain() || !m_Definition.hasTunnel)
        return false;
    worldSize = m_Definition.tunnel.worldSize;
    texture = m_Definition.tunnel.texture;
    return true;
}

bool TerrainSystem::EditLayer(uint32_t index, float worldSize, const std::string& texture)
{
    if (index >= GetLayerCount()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no terrain layer %u to change", index);
        return false;
    }
    if (!EnsureOgreTexture(texture)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain layer %u keeps its texture: %s is not found", index,
                          texture.c_str());
        return false;
    }
    // Ordinary layers come first in OGRE's list, so the index carries over as is.
    const auto layer = static_cast<Ogre::uint8>(index);
    OgreTerrain()->setLayerTextureName(layer, 0, texture);
    OgreTerrain()->setLayerWorldSize(layer, worldSize);
    // Updating the definition lets `Capture` and later builds keep the new texture.
    m_Definition.layers[index] = {texture, worldSize};
    return true;
}

bool TerrainSystem::RayHits(const Ogre::Ray& ray, Ogre::Vector3& point) const
{
    if (!m_Group || !HasTerrain())
        return false;
    const Ogre::TerrainGroup::RayResult result = m_Group->rayIntersects(ray);
    if (!result.hit)
        return false;
    point = result.position;
    return true;
}

bool TerrainSystem::TerrainPointOf(const Ogre::Ray& ray, Ogre::Vector3& ground, Ogre::Vector3& terrainPoint) const
{
    if (!RayHits(ray, ground))
        return false;
    // The terrain position runs from 0 to 1 across the terrain in x and y.
    OgreTerrain()->getTerrainPosition(ground, &terrainPoint);
    return true;
}

void TerrainSystem::RedrawBrush()
{
    Ogre::Terrain* terrain = OgreTerrain();
    // The outline follows the ground, read through this terrain pointer; `Clean` clears the
    // drawing with `Draw(nullptr)`.
    m_Brush.Draw([terrain](float x, float z) { return terrain->getHeightAtWorldPosition(x, 0.0f, z); });
}

bool TerrainSystem::MoveBrush(const Ogre::Ray& ray)
{
    Ogre::Vector3 ground;
    if (!RayHits(ray, ground))
        return false;
    m_Brush.Place(ground);
    RedrawBrush();
    return true;
}

bool TerrainSystem::EditHeights(const Ogre::Ray& ray, const std::function<GridRect(GridView, const BrushStamp&)>& edit)
{
    Ogre::Vector3 ground, point;
    if (!TerrainPointOf(ray, ground, point))
        return false;
    Ogre::Terrain* terrain = OgreTerrain();
    const uint32_t size = terrain->getSize();
    // The edit writes straight into OGRE's height array and returns the rectangle of vertices it
    // changed.
    const GridRect changed = edit(GridView{terrain->getHeightData(), size},
                                  m_Brush.StampOn(size, terrain->getWorldSize(), point.x, point.y));
    if (changed.IsEmpty())
        return false;
    // Marking the tiles makes the next height snapshot copy them; the update then rebuilds OGRE's
    // geometry for that rectangle alone.
    m_HeightTiles.MarkChanged(changed);
    UpdateTerrainHeights(terrain, changed);
    m_Brush.Place(ground);
    RedrawBrush();
    return true;
}

bool TerrainSystem::EditBlendMap(uint32_t ogreLayer, const Ogre::Ray& ray, float amount)
{
    Ogre::Vector3 ground, point;
    // Layer 0 has no blend map to paint.
    if (ogreLayer == 0 || !TerrainPointOf(ray, ground, point))
        return false;
    Ogre::TerrainLayerBlendMap* blend = OgreTerrain()->getLayerBlendMap(static_cast<Ogre::uint8>(ogreLayer));
    const uint32_t size = OgreTerrain()->getLayerBlendMapSize();
    // Blend maps run from the terrain's far edge.
    const BrushStamp stamp = m_Brush.StampOn(size, OgreTerrain()->getWorldSize(), point.x, 1.0f - point.y);
    const GridRect changed = PaintGrid(GridView{blend->getBlendPointer(), size}, stamp, amount);
    if (changed.IsEmpty())
        return false;
    // The changed rectangle's right and bottom are taken as inclusive, and `Ogre::Rect`'s as
    // exclusive, hence the 1 added.
    blend->dirtyRect(Ogre::Rect(changed.left, changed.top, changed.right + 1, changed.bottom + 1));
    blend->update();
    return true;
}

bool TerrainSystem::Paint(uint32_t layer, const Ogre::Ray& ray)
{
    if (layer >= GetLayerCount())
        return false;
    // A speed of 5 adds 0.05 weight per step.
    const float amount = m_Brush.GetSpeed() * PAINT_SCALE;
    if (layer != 0)
        return EditBlendMap(layer, ray, amount);
    // The base layer shows where the layers over it give way.
    bool changed = false;
    // The base is painted by taking weight away from every layer over it, tunnel excluded. The
    // call comes first in the `||` so that each layer is still edited after one changes.
    for (uint32_t over = 1; over < GetLayerCount(); ++over)
        changed = EditBlendMap(over, ray, -amount) || changed;
    return changed;
}

bool TerrainSystem::Sculpt(int operation, const Ogre::Ray& ray)
{
    if (!HasTerrain())
        return false;
    const float speed = m_Brush.GetSpeed();
    // Raising and waves grow with the brush's size as well as its speed.
    const float amount = speed * float(m_Brush.GetSize());
    // A speed of 0.05 gives strength 0.5, and any speed of 0.1 or more moves the whole way.
    const float strength = std::min(1.0f, std::fabs(speed) * STRENGTH_SCALE);
    switch (operation) {
    case BUSH_OPERATION_RAISE:
        return EditHeights(ray,
                           [amount](GridView grid, const BrushStamp& stamp) { return RaiseGrid(grid, stamp, amount); });
    case BUSH_OPERATION_SMOOTH:
        return EditHeights(
            ray, [strength](GridView grid, const BrushStamp& stamp) { return SmoothGrid(grid, stamp, strength); });
    case BUSH_OPERATION_WAVE:
        return EditHeights(ray,
                           [amount](GridView grid, const BrushStamp& stamp) { return WaveGrid(grid, stamp, amount); });
    case BUSH_OPERATION_TUNNEL:
        // Tunnel weights change by the speed times 10 per step.
        return m_Definition.hasTunnel && EditBlendMap(TunnelLayer(), ray, speed * STRENGTH_SCALE);
    default:
        return false;
    }
}

bool TerrainSystem::SetAlignStart(const Ogre::Ray& ray)
{
    // A missed ray unsets the point.
    m_AlignStartSet = RayHits(ray, m_AlignStart);
    return m_AlignStartSet;
}

bool TerrainSystem::SetAlignReference(const Ogre::Ray& ray)
{
    m_AlignReferenceSet = RayHits(ray, m_AlignReference);
    return m_AlignReferenceSet;
}

bool TerrainSystem::Align(float height, const Ogre::Ray& ray, bool aligned)
{
    if (!HasTerrain())
        return false;
    Ogre::Terrain* terrain = OgreTerrain();
    // `steps` turns a vertex index into the 0 to 1 terrain coordinates `getPosition` takes.
    const float steps = float(terrain->getSize() - 1);
    const float strength = std::min(1.0f, std::fabs(m_Brush.GetSpeed()) * STRENGTH_SCALE);
    const Ogre::Vector3 start = m_AlignStart, along = m_AlignReference - m_AlignStart;
    // This is the squared horizontal distance between the two points; it is 0 when they share x
    // and z, and then the ground is levelled.
    const float length = along.x * along.x + along.z * along.z;
    // Aligned: a ramp rising from the start point's height to the reference point's;
    // otherwise level at the height.
    const bool ramp = aligned && m_AlignStartSet && m_AlignReferenceSet && length > 0.0f;
    const auto target = [&](int x, int y) {
        if (!ramp)
            return height;
        Ogre::Vector3 world;
        terrain->getPosition(float(x) / steps, float(y) / steps, 0.0f, &world);
        // The share is the point's projection on the line from start to reference, with 0 at the
        // start and 1 at the reference. Start (0,10,0) and reference (100,30,0) give a point at x
        // 50 share 0.5 and height 20.
        const float share = ((world.x - start.x) * along.x + (world.z - start.z) * along.z) / length;
        return start.y + share * along.y;
    };
    return EditHeights(
        ray, [&](GridView grid, const BrushStamp& stamp) { return AlignGrid(grid, stamp, target, strength); });
}

std::vector<uint8_t> TerrainSystem::BlendBytes(uint32_t firstLayer, uint32_t lastLayer) const
{
    std::vector<uint8_t> bytes;
    const size_t texels = size_t(OgreTerrain()->getLayerBlendMapSize()) * OgreTerrain()->getLayerBlendMapSize();
    // Layers are packed one after another, `blendMapSize` squared bytes each, stopping at OGRE's
    // layer count.
    for (uint32_t layer = firstLayer; layer <= lastLayer && layer < OgreTerrain()->getLayerCount(); ++layer) {
        const float* weights = OgreTerrain()->getLayerBlendMap(static_cast<Ogre::uint8>(layer))->getBlendPointer();
        for (size_t i = 0; i < texels; ++i)
            bytes.push_back(BlendWeightToByte(weights[i]));
    }
    return bytes;
}

bool TerrainSystem::PutBlendBytes(const std::vector<uint8_t>& bytes, uint32_t firstLayer, uint32_t lastLayer)
{
    const size_t texels = size_t(OgreTerrain()->getLayerBlendMapSize()) * OgreTerrain()->getLayerBlendMapSize();
    // A wrong size writes nothing, so a snapshot taken with another layer count or map size is
    // refused.
    if (bytes.size() != texels * (lastLayer - firstLayer + 1))
        return false;
    for (uint32_t layer = firstLayer; layer <= lastLayer; ++layer) {
        Ogre::TerrainLayerBlendMap* blend = OgreTerrain()->getLayerBlendMap(static_cast<Ogre::uint8>(layer));
        float* weights = blend->getBlendPointer();
        const uint8_t* stored = bytes.data() + texels * (layer - firstLayer);
        for (size_t i = 0; i < texels; ++i)
            weights[i] = BlendByteToWeight(stored[i]);
        blend->dirty();
        blend->update();
    }
    return true;
}

uint32_t TerrainSystem::TakeSnapshot(TerrainSnapshots::Kind kind)
{
    if (!HasTerrain()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no terrain to take a snapshot of");
        return GRAPHICS_NONE_ID;
    }
    switch (kind) {
    case TERRAIN_SNAPSHOT_HEIGHT:
        // Unchanged tiles are shared with earlier height snapshots rather than copied again.
        return m_Snapshots.TakeHeights(m_Generation, m_HeightTiles.Take(OgreTerrain()->getHeightData()));
    case TERRAIN_SNAPSHOT_BLEND:
        // This covers every layer above the base; the tunnel is kept apart because `GetLayerCount`
        // leaves it out.
        return m_Snapshots.Take(kind, m_Generation, Compress(BlendBytes(1, GetLayerCount() - 1)));
    case TERRAIN_SNAPSHOT_TUNNEL:
        if (!m_Definition.hasTunnel) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The terrain has no tunnel layer to take a snapshot of");
            return GRAPHICS_NONE_ID;
        }
        return m_Snapshots.Take(kind, m_Generation, Compress(BlendBytes(TunnelLayer(), TunnelLayer())));
    case TERRAIN_SNAPSHOT_NONE:
        break;
    }
    return GRAPHICS_NONE_ID;
}

bool TerrainSystem::Restore(TerrainSnapshots::Kind kind, uint32_t id)
{
    // Height snapshots hold tiles instead of bytes, so they are restored on their own path.
    if (kind == TERRAIN_SNAPSHOT_HEIGHT)
        return RestoreHeights(id);
    const std::vector<uint8_t>* bytes = m_Snapshots.Find(id, kind, m_Generation);
    if (bytes == nullptr || !HasTerrain()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Snapshot %u is not one of this terrain's of that kind", id);
        return false;
    }
    if (kind == TERRAIN_SNAPSHOT_BLEND)
        return PutBlendBytes(Uncompress(*bytes), 1, GetLayerCount() - 1);
    return m_Definition.hasTunnel && PutBlendBytes(Uncompress(*bytes), TunnelLayer(), TunnelLayer());
}

bool TerrainSystem::RestoreHeights(uint32_t id)
{
    const TerrainHeightTiles::Copy* heights = m_Snapshots.FindHeights(id, m_Generation);
    Ogre::Terrain* terrain = OgreTerrain();
    GridRect changed;
    if (heights == nullptr || terrain == nullptr ||
        !m_HeightTiles.Restore(*heights, terrain->getHeightData(), changed)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Snapshot %u is not one of this terrain's of heights", id);
        return false;
    }
    // When no vertex differed, the terrain's geometry stays as it is.
    if (changed.IsEmpty())
        return true;
    UpdateTerrainHeights(terrain, changed);
    RedrawBrush();
    return true;
}

void TerrainSystem::PrepareWindow(bool preview, bool fog)
{
    // The brush is prepared even when there is no terrain.
    m_Brush.PrepareWindow(preview);
    if (!HasTerrain())
        return;
    // The terrain is hidden in preview windows.
    m_Terrain->SetShownInWindow(!preview);
    for (SimpleWater* water : m_Terrain->GetSimpleWaters())
        water->SetReflectedPicture(m_ReflectedPicture);
    // OGRE's terrain shading is made for the fog at the time it is made.
    if (!preview && fog != m_FogInMaterial) {
        // Marking the generator changed makes OGRE make the terrain's material again, with the
        // current fog. Preview windows leave it alone.
        m_Options->getDefaultMaterialGenerator()->_markChanged();
        m_FogInMaterial = fog;
    }
}

void TerrainSystem::SetReflectedPicture(const std::string& texture)
{
    // The picture reaches the waters at the next `PrepareWindow`.
    m_ReflectedPicture = texture;
}

} // namespace ns_zarn
