// The graphics root's terrain: making, storing, layers, the brush and snapshots.
#include "GraphicsRoot.h"

#include "ViewCamera.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsTerrain.h"
#include "RenderWindow.h"
#include "ResourceManager.h"
#include "TerrainResource.h"
#include "TerrainSystem.h"

#include <OGRE/OgreRay.h>

namespace ns_zarn {

namespace {
// Passes terrain definition, layers, brush settings, painting, sculpting, aligning and snapshots
// on to the terrain system, and moves terrain data between that system and the resource manager.
// Screen-space edits first turn a window pixel into a camera ray through PixelRay, so each of them
// fails when the window cannot be resolved. SaveTerrain captures the terrain into a terrain
// resource, writes it and unloads the stored copy. LoadTerrain loads the resource only as long as
// it needs to feed its data to the terrain system. The resulting resource id is kept in the
// terrain system so later saves write to the same resource, and NO_TERRAIN_MATERIAL marks the
// material index when no terrain exists.
const uint32_t NO_TERRAIN_MATERIAL = 0xFFFFFFFF;
} // namespace

bool GraphicsRoot::PixelRay(uint32_t renderWindow, int x, int y, Ogre::Ray& ray) const
{
    // Unlike GroundUnderPixel, this goes through WindowOrMain rather than a plain Find.
    RenderWindow* window = WindowOrMain(renderWindow);
    if (window == nullptr)
        return false;
    // Pixels are normalised by the window size: x = 400 in an 800-wide window gives 0.5.
    ray = window->GetCamera().GetRay(float(x) / float(window->GetWidth()), float(y) / float(window->GetHeight()));
    return true;
}

bool GraphicsRoot::InitTerrain(const std::string& name, unsigned short precision, float size, const Vector4& placement,
                               uint32_t blendMapSize)
{
    return m_Terrain->Define(name, precision, size, placement, blendMapSize);
}

bool GraphicsRoot::AddTerrainLayer(float worldSize, const std::string& texture)
{
    return m_Terrain->AddLayer(worldSize, texture);
}

bool GraphicsRoot::SetTunnelLayer(float worldSize, const std::string& texture)
{
    return m_Terrain->SetTunnel(worldSize, texture);
}

bool GraphicsRoot::CreateTerrain(long x, long y)
{
    // Any coordinate pair other than (0, 0) is logged and rejected.
    if (x != 0 || y != 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Only the terrain at (0, 0) exists, not at (%ld, %ld)", x, y);
        return false;
    }
    return m_Terrain->Create();
}

uint32_t GraphicsRoot::GetTerrainMaterialIndex() const
{
    return m_Terrain->HasTerrain() ? m_Terrain->GetMaterialIndex() : NO_TERRAIN_MATERIAL;
}

uint32_t GraphicsRoot::SaveTerrain()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    TerrainData data;
    // A failed capture, or no resource manager, returns GRAPHICS_NONE_ID before any resource is
    // touched.
    if (resources == nullptr || !m_Terrain->Capture(data)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no terrain to save, or no resource manager");
        return GRAPHICS_NONE_ID;
    }
    uint32_t id = m_Terrain->GetResourceId();
    // The stored id is reused only if it is not 0xFFFFFFFF, still exists and is a terrain
    // resource. Otherwise a new resource is created under the captured terrain's name.
    const bool known = id != 0xFFFFFFFF && resources->HaveResource(id) &&
                       resources->GetResourceTypeName(resources->GetResourceType(id)) == RESOURCE_TYPE_TERRAIN;
    if (!known)
        id = resources->CreateResource(RESOURCE_TYPE_TERRAIN, data.name, false);
    if (id == resources->InvalidResourceId())
        return GRAPHICS_NONE_ID;
    // The entity that SetResourceEntity hands back is deleted here, and the new TerrainResource
    // takes the captured data.
    delete resources->SetResourceEntity(id, new TerrainResource(std::move(data)));
    const bool dumped = resources->DumpResource(id, false, 1);
    // The terrain lives in OGRE; the stored copy is not kept in memory.
    resources->UnloadResource(id);
    if (!dumped) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The terrain was not written to resource %u", id);
        // A resource created by this call is destroyed again on failure. A reused one stays.
        if (!known)
            resources->DestoryResource(id);
        return GRAPHICS_NONE_ID;
    }
    // A failed script save is only logged. The id is still recorded and returned.
    if (!resources->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: terrain %u is on disk but only "
                          "listed once a later save of the script succeeds",
                          id);
    m_Terrain->SetResourceId(id);
    return id;
}

bool GraphicsRoot::LoadTerrain(uint32_t resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Failure cleans the terrain, so a bad id leaves no terrain behind instead of the old one.
    if (resources == nullptr || !resources->HaveResource(resourceId) ||
        resources->GetResourceTypeName(resources->GetResourceType(resourceId)) != RESOURCE_TYPE_TERRAIN) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no terrain resource %u", resourceId);
        m_Terrain->Clean();
        return false;
    }
    // The earlier load state is recorded so that only a load made here is undone afterwards.
    const bool wasLoaded = resources->IsLoaded(resourceId);
    auto* stored = resources->LoadResource(resourceId, false, 1)
                       ? dynamic_cast<TerrainResource*>(resources->GetResourceEntity(resourceId))
                       : nullptr;
    const bool loaded = stored != nullptr && m_Terrain->Load(stored->GetData());
    if (!wasLoaded)
        resources->UnloadResource(resourceId);
    // A failed load also cleans the terrain, matching the bad-id case above.
    if (!loaded) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain resource %u does not load", resourceId);
        m_Terrain->Clean();
        return false;
    }
    // The id is stored only after a successful load, so SaveTerrain later writes back to this
    // resource.
    m_Terrain->SetResourceId(resourceId);
    return true;
}

void GraphicsRoot::CleanTerrain()
{
    m_Terrain->Clean();
}

bool GraphicsRoot::ResizeTerrain(unsigned short precision, float width)
{
    return m_Terrain->Resize(precision, width);
}

uint32_t GraphicsRoot::GetTerrainLayerNumber() const
{
    return m_Terrain->GetLayerCount();
}

bool GraphicsRoot::GetTerrainLayer(uint32_t index, float& worldSize, std::string& texture) const
{
    return m_Terrain->GetLayer(index, worldSize, texture);
}

bool GraphicsRoot::EditTerrainLayer(uint32_t index, float worldSize, const std::string& texture)
{
    return m_Terrain->EditLayer(index, worldSize, texture);
}

bool GraphicsRoot::GetTunnelLayer(float& worldSize, std::string& texture) const
{
    return m_Terrain->GetTunnel(worldSize, texture);
}

bool GraphicsRoot::SetTerrainBushOperation(int operation)
{
    // Each brush setter returns the brush's own verdict on the value.
    return m_Terrain->GetBrush().SetOperation(operation);
}

bool GraphicsRoot::SetTerrainBushSize(unsigned size)
{
    return m_Terrain->GetBrush().SetSize(size);
}

bool GraphicsRoot::SetTerrainBushSpeed(float speed)
{
    return m_Terrain->GetBrush().SetSpeed(speed);
}

bool GraphicsRoot::SetTerrainBushType(int shape)
{
    return m_Terrain->GetBrush().SetShape(shape);
}

bool GraphicsRoot::SetTerrainBushStyle(int style)
{
    return m_Terrain->GetBrush().SetStyle(style);
}

int GraphicsRoot::GetTerrainBushOperation() const
{
    return m_Terrain->GetBrush().GetOperation();
}

unsigned GraphicsRoot::GetTerrainBushSize() const
{
    return m_Terrain->GetBrush().GetSize();
}

float GraphicsRoot::GetTerrainBushSpeed() const
{
    return m_Terrain->GetBrush().GetSpeed();
}

int GraphicsRoot::GetTerrainBushType() const
{
    return m_Terrain->GetBrush().GetShape();
}

int GraphicsRoot::GetTerrainBushStyle() const
{
    return m_Terrain->GetBrush().GetStyle();
}

void GraphicsRoot::ShowTerrainBush()
{
    m_Terrain->GetBrush().SetShown(true);
}

void GraphicsRoot::HideTerrainBush()
{
    m_Terrain->GetBrush().SetShown(false);
}

bool GraphicsRoot::IsTerrainBushShown() const
{
    return m_Terrain->GetBrush().IsShown();
}

bool GraphicsRoot::SetTerrainBushPosition(int x, int y, uint32_t renderWindow)
{
    Ogre::Ray ray;
    // The brush moves only when the pixel gives a ray. The result is whatever MoveBrush reports.
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->MoveBrush(ray);
}

Vector3 GraphicsRoot::GetTerrainBushPosition() const
{
    const Ogre::Vector3& position = m_Terrain->GetBrush().GetPosition();
    return Vector3(position.x, position.y, position.z);
}

bool GraphicsRoot::UpdateTerrainMap(uint32_t layer, int x, int y, uint32_t renderWindow)
{
    Ogre::Ray ray;
    // The layer index goes to Paint unchecked here.
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->Paint(layer, ray);
}

bool GraphicsRoot::UpdateTerrainHeight(int operation, int x, int y, uint32_t renderWindow)
{
    Ogre::Ray ray;
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->Sculpt(operation, ray);
}

bool GraphicsRoot::SetTerrainAxisAlignStartPoint(int x, int y, uint32_t renderWindow)
{
    Ogre::Ray ray;
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->SetAlignStart(ray);
}

bool GraphicsRoot::SetTerrainAxisAlignRefPoint(int x, int y, uint32_t renderWindow)
{
    Ogre::Ray ray;
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->SetAlignReference(ray);
}

bool GraphicsRoot::AlignTerrainHeight(float height, int x, int y, uint32_t renderWindow, bool aligned)
{
    Ogre::Ray ray;
    // aligned is passed through unchanged to the terrain system.
    return PixelRay(renderWindow, x, y, ray) && m_Terrain->Align(height, ray, aligned);
}

uint32_t GraphicsRoot::SnapShotTerrainBlend()
{
    // Each snapshot is of one kind. Its id is meant for Restore with the same kind and is freed by
    // ReleaseTerrainSnapshot.
    return m_Terrain->TakeSnapshot(TERRAIN_SNAPSHOT_BLEND);
}

uint32_t GraphicsRoot::SnapShotTerrainHeight()
{
    return m_Terrain->TakeSnapshot(TERRAIN_SNAPSHOT_HEIGHT);
}

uint32_t GraphicsRoot::SnapShotTerrainTunnel()
{
    return m_Terrain->TakeSnapshot(TERRAIN_SNAPSHOT_TUNNEL);
}

bool GraphicsRoot::RestoreTerrainBlend(uint32_t snapshot)
{
    return m_Terrain->Restore(TERRAIN_SNAPSHOT_BLEND, snapshot);
}

bool GraphicsRoot::RestoreTerrainHeight(uint32_t snapshot)
{
    return m_Terrain->Restore(TERRAIN_SNAPSHOT_HEIGHT, snapshot);
}

bool GraphicsRoot::RestoreTerrainTunnel(uint32_t snapshot)
{
    return m_Terrain->Restore(TERRAIN_SNAPSHOT_TUNNEL, snapshot);
}

bool GraphicsRoot::ReleaseTerrainSnapshot(uint32_t snapshot)
{
    return m_Terrain->ReleaseSnapshot(snapshot);
}

size_t GraphicsRoot::GetTerrainSnapshotCount() const
{
    // The count and the byte total both cover every stored snapshot, whatever its kind.
    return m_Terrain->GetSnapshots().GetCount();
}

size_t GraphicsRoot::GetTerrainSnapshotBytes() const
{
    return m_Terrain->GetSnapshots().GetBytes();
}

} // namespace ns_zarn
