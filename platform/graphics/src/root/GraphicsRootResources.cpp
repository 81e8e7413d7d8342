// The graphics root's resources: loading, deleting, materials and pictures.
#include "GraphicsRoot.h"

#include "BinaryResource.h"
#include "CharacterClipSet.h"
#include "CharacterJson.h"
#include "CharacterResourceData.h"
#include "GraphicsEntity.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ObjectRegistry.h"
#include "OgreResourceLoader.h"
#include "OgreSystem.h"
#include "OgreTextureLoader.h"
#include "PictureStudio.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SkySystem.h"

#include <OGRE/OgreMaterialManager.h>

#include <functional>
#include <utility>

namespace ns_zarn {

namespace {
// Group type passed to GetGroupByType when TakePicture looks for the photo group of a mesh.
const ENUM_RESOURCE_GROUP_TYPE PHOTO_GROUP = 1;

// Type name of a resource, the form every type comparison in these files uses.
std::string TypeOf(ResourceManager& resources, uint32_t resourceId)
{
    return resources.GetResourceTypeName(resources.GetResourceType(resourceId));
}
} // namespace

// Makes sure a resource's entity is in memory and then checks it by type. A material must become
// showable, and a mesh or skeleton needs a scene and must come out of the loader. Any other type
// counts as loaded once its entity is present.
bool GraphicsRoot::LoadResource(uint32_t resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(resourceId)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No resource %u to load", resourceId);
        return false;
    }
    if (resources->GetResourceEntity(resourceId) == nullptr && !resources->LoadResource(resourceId, false, 1))
        return false;
    const std::string type = TypeOf(*resources, resourceId);
    if (type == RESOURCE_TYPE_MATERIAL)
        return !ShowableMaterial(resourceId).empty();
    if (type == RESOURCE_TYPE_MESH)
        return HasScene() && m_Loader->GetMesh(resourceId, GRAPHICS_NONE_ID) != nullptr;
    if (type == RESOURCE_TYPE_SKELETON)
        return HasScene() && m_Loader->GetSkeleton(resourceId) != nullptr;
    return true;
}

// Success means the resource is gone after DestoryResource, as checked through HaveResource.
bool GraphicsRoot::DeleteResource(uint32_t resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(resourceId))
        return false;
    resources->DestoryResource(resourceId);
    return !resources->HaveResource(resourceId);
}

// materialIndex is used both as the material's index and as its resource id. Changed runs before
// the dump, so the file is written from the material's current state.
bool GraphicsRoot::SaveResource(uint32_t materialIndex)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    Material* material = MaterialManager::GetSingleton().GetMaterial(materialIndex);
    if (material == nullptr || resources == nullptr || !resources->HaveResource(materialIndex)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Material %u has no resource to be saved in", materialIndex);
        return false;
    }
    material->Changed();
    return resources->DumpResource(materialIndex, false, 1);
}

// Returns the material's name once Ogre knows it, reloading the material when Ogre lacks that
// name. The result is empty on failure. When there is no Ogre material manager, the name is
// returned without that check.
std::string GraphicsRoot::ShowableMaterial(uint32_t materialId)
{
    Material* material = MaterialManager::GetSingleton().GetMaterial(materialId);
    if (material == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No material %u", materialId);
        return std::string();
    }
    Ogre::MaterialManager* ogre = Ogre::MaterialManager::getSingletonPtr();
    if (ogre != nullptr && !ogre->resourceExists(material->GetName(), Ogre::RGN_DEFAULT) && !material->Reload())
        return std::string();
    return material->GetName();
}

// Only GraphicsEntity objects take a material; an empty name, meaning an unshowable material,
// gives false.
bool GraphicsRoot::BindMaterial(uint32_t objectId, uint32_t materialId)
{
    auto* entity = HasScene() ? m_Objects->FindAs<GraphicsEntity>(objectId) : nullptr;
    if (entity == nullptr)
        return false;
    const std::string name = ShowableMaterial(materialId);
    return !name.empty() && entity->SetMaterialName(name);
}

// Reloads the material, then sets its name again on every entity already using it so that each one
// picks up the reloaded version. With no scene, the reload alone counts as success.
bool GraphicsRoot::RebindMaterial(uint32_t materialId)
{
    Material* material = MaterialManager::GetSingleton().GetMaterial(materialId);
    if (material == nullptr || !material->Reload())
        return false;
    if (!HasScene())
        return true;
    for (const auto& entry : m_Objects->GetAll())
        if (auto* entity = dynamic_cast<GraphicsEntity*>(entry.second.get()))
            if (entity->GetMaterialName() == material->GetName())
                entity->SetMaterialName(material->GetName());
    return true;
}

bool GraphicsRoot::RefreshRuntimeTexture(const std::string& name)
{
    if (!HasScene())
        return false;
    // The order of checks matters: a name the sky recognises refreshes the sky, then a material
    // with that name is reloaded, and only otherwise is an Ogre texture of that name reloaded.
    if (m_Sky->NamesOuter(name))
        return RefreshSky();
    if (Material* material = MaterialManager::GetSingleton().GetMaterial(name))
        return material->Reload();
    return ReloadOgreTexture(name);
}

// Reports false with a reason in why when the graphics library has not started; otherwise the
// reason comes from DecodesAsTexture.
bool GraphicsRoot::CheckTextureFile(const std::string& path, std::string& why) const
{
    if (!IsInitialised()) {
        why = "the graphics library is not started";
        return false;
    }
    return DecodesAsTexture(path, why);
}

void GraphicsRoot::SetPictureWaiter(PictureWaiter waiter)
{
    ns_zarn::SetPictureWaiter(std::move(waiter));
}

// Writes the picture as PNG bytes into the photo resource, which is created under name when photo
// names no resource. The resource script is only saved when the photo had no file before, so
// rewriting an existing photo leaves the script alone.
uint32_t GraphicsRoot::StorePicture(const QImage& picture, uint32_t photo, const std::string& name)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (picture.isNull() || resources == nullptr)
        return GRAPHICS_NONE_ID;
    if (!resources->HaveResource(photo))
        photo = resources->CreateResource(RESOURCE_TYPE_PHOTO, name, false);
    if (photo == resources->InvalidResourceId())
        return GRAPHICS_NONE_ID;
    // The script only changes when the photo gets its file; a photo written before
    // only has its file rewritten.
    const Resource* entry = resources->GetResource(photo);
    // Recorded before the dump, because after a successful dump the entry has a file.
    const bool newFile = entry == nullptr || !entry->HaveFile();
    auto* bytes = new BinaryResource(RESOURCE_TYPE_PHOTO);
    bytes->GetBytes() = PictureStudio::ToPng(picture);
    delete resources->SetResourceEntity(photo, bytes);
    if (!resources->DumpResource(photo, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Picture %u could not be written", photo);
        return GRAPHICS_NONE_ID;
    }
    if (newFile && !resources->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: picture %u is on disk but only "
                          "listed once a later save of the script succeeds",
                          photo);
    return photo;
}

uint32_t GraphicsRoot::TakePicture(uint32_t meshResource, uint32_t materialResource)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (!HasScene() || resources == nullptr)
        return GRAPHICS_NONE_ID;
    Ogre::MeshPtr mesh = m_Loader->GetMesh(meshResource, GRAPHICS_NONE_ID);
    if (!mesh)
        return GRAPHICS_NONE_ID;
    // None asks for no material; any other id must name a material that shows.
    std::string material;
    // Both GRAPHICS_NONE_ID and the manager's invalid id mean the mesh is shot without a material.
    if (materialResource != GRAPHICS_NONE_ID && materialResource != resources->InvalidResourceId()) {
        material = ShowableMaterial(materialResource);
        if (material.empty())
            return GRAPHICS_NONE_ID;
    }
    // The picture studio is created once, on first use, and then reused.
    if (!m_Studio)
        m_Studio.reset(new PictureStudio(*m_Ogre->GetRoot()));
    const QImage picture = m_Studio->Shoot({{mesh, material}});
    // The mesh's photo group, when it has one, keeps its photo resource.
    uint32_t photo = GRAPHICS_NONE_ID;
    // When several photo groups point at this mesh, the last one found supplies the photo id.
    for (uint32_t group : resources->GetGroupByType(PHOTO_GROUP)) {
        if (resources->GetMeshFromModelGroup(resources->GetModelGroupOfPhotoGroup(group)) == meshResource)
            photo = resources->GetPhoto(group);
    }
    Resource* meshEntry = resources->GetResource(meshResource);
    // The photo is named after the mesh with " photo" appended, or just " photo" when the mesh has
    // no entry.
    return StorePicture(picture, photo, (meshEntry != nullptr ? meshEntry->GetName() : std::string()) + " photo");
}

// A mesh resource is shot on its own. A character resource is shot as the used parts of all its
// components in one picture. Any other type, or a character with no scene, is refused with a log.
uint32_t GraphicsRoot::TakePicture(uint32_t resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const std::string type =
        resources != nullptr && resources->HaveResource(resourceId) ? TypeOf(*resources, resourceId) : std::string();
    if (type == RESOURCE_TYPE_MESH)
        return TakePicture(resourceId, GRAPHICS_NONE_ID);
    if (type != RESOURCE_TYPE_CHARACTER || !HasScene()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is nothing to take a picture of", resourceId);
        return GRAPHICS_NONE_ID;
    }
    // A character: the parts in use of its components, together.
    CharacterResourceData data;
    CharacterClipSet clips;
    auto* document = dynamic_cast<JsonResource*>(resources->GetResourceEntity(resourceId));
    // Uses this class's LoadResource, which for a character succeeds once the entity is in memory.
    if (document == nullptr && LoadResource(resourceId))
        document = dynamic_cast<JsonResource*>(resources->GetResourceEntity(resourceId));
    // When no JSON could be read, data stays at its defaults and the picture is still taken and
    // stored.
    if (document != nullptr)
        ReadCharacterJson(document->GetDocument(), data, clips);
    std::vector<std::pair<Ogre::MeshPtr, std::string>> meshes;
    // Components with no used part, and parts whose mesh does not load, are left out. A part's
    // material is only used when its resource exists.
    for (const std::string& name : data.GetComponentNames())
        if (const CharacterResourceData::Component::Part* part = data.GetComponent(name)->GetUsedPart())
            if (Ogre::MeshPtr mesh = m_Loader->GetMesh(part->mesh, part->skeleton))
                meshes.emplace_back(mesh, resources->HaveResource(part->material) ? ShowableMaterial(part->material)
                                                                                  : std::string());
    if (!m_Studio)
        m_Studio.reset(new PictureStudio(*m_Ogre->GetRoot()));
    // No existing photo is passed, so StorePicture takes its create path and names the new photo
    // after the character.
    return StorePicture(m_Studio->Shoot(meshes), GRAPHICS_NONE_ID,
                        resources->GetResource(resourceId)->GetName() + " photo");
}

} // namespace ns_zarn
