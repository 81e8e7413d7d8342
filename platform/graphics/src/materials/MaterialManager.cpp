// The materials by index (their resource handles) and by name.
#include "MaterialManager.h"

#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "LazySingleton.h"
#include "Material.h"
#include "MaterialJson.h"
#include "Resource.h"
#include "ResourceManager.h"

namespace ns_zarn {

namespace {
bool IsOwnName(const std::string& name)
{
    // compare on a shorter string simply fails to match. "Zarn/Sky" is an own name, while
    // "zarn/Sky" is not, because the check is case-sensitive.
    return name.compare(0, 5, "Zarn/") == 0;
}

// The resource manager when it serves material resources.
ResourceManager* MaterialResources()
{
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    // Returns null when there is no manager, when it is not initialised, or when it reports type
    // id 0 for materials.
    return manager != nullptr && manager->IsInitilized() && manager->GetResourceTypeId(RESOURCE_TYPE_MATERIAL) != 0
               ? manager
               : nullptr;
}
} // namespace

MaterialManager::MaterialManager() = default;

MaterialManager::~MaterialManager() = default;

MaterialManager* MaterialManager::GetSingletonPtr()
{
    return LazySingleton<MaterialManager>();
}

Material* MaterialManager::Add(const std::string& name, uint32_t index)
{
    auto material = std::make_unique<Material>(name, index);
    Material* added = material.get();
    // A material already stored at this index is replaced, and the unique_ptr destroys it.
    m_Materials[index] = std::move(material);
    return added;
}

Material* MaterialManager::Create(const std::string& name)
{
    // The mutex is recursive because Create calls GetMaterial, and Recreate calls Create, while
    // already holding it.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (Material* existing = GetMaterial(name))
        return existing;
    ResourceManager* resources = IsOwnName(name) ? nullptr : MaterialResources();
    const uint32_t handle =
        resources != nullptr ? resources->CreateResource(RESOURCE_TYPE_MATERIAL, name, false) : 0xFFFFFFFF;
    // Own names, a missing manager and a failed creation all fall back to the next own index,
    // which is then advanced.
    if (handle == 0xFFFFFFFF)
        return Add(name, m_NextOwnIndex++);
    // Any entity the handle held before is returned by SetResourceEntity and deleted here.
    delete resources->SetResourceEntity(handle, new JsonResource(RESOURCE_TYPE_MATERIAL));
    Material* material = Add(name, handle);
    // Marking the new material means its settings are written into the empty JSON document at the
    // next write.
    material->Changed();
    return material;
}

Material* MaterialManager::Recreate(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    Material* existing = GetMaterial(name);
    if (existing == nullptr)
        return Create(name);
    // The existing object is reset in place, so pointers callers already hold to it stay valid.
    existing->ResetSettings();
    return existing;
}

Material* MaterialManager::GetMaterial(uint32_t index)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto found = m_Materials.find(index);
    if (found != m_Materials.end())
        return found->second.get();
    // Indices at or above OWN_INDEX_BASE that are not in the map yield null without consulting the
    // resource manager.
    ResourceManager* resources = index < OWN_INDEX_BASE ? MaterialResources() : nullptr;
    Resource* resource = resources != nullptr ? resources->GetResource(index) : nullptr;
    if (resource == nullptr ||
        resources->GetResourceTypeName(resources->GetResourceType(index)) != RESOURCE_TYPE_MATERIAL)
        return nullptr;
    // A load is attempted only when the resource has no entity yet.
    if (resources->GetResourceEntity(index) == nullptr && !resources->LoadResource(index, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Material resource %u does not load", index);
        return nullptr;
    }
    const auto* settings = dynamic_cast<const JsonResource*>(resources->GetResourceEntity(index));
    if (settings == nullptr)
        return nullptr;
    Material* material = Add(resource->GetName(), index);
    // Reading goes through the setters, which call Changed. Since this index lies below
    // OWN_INDEX_BASE, a freshly loaded material is marked out of date and its document is
    // rewritten at the next write.
    ReadMaterialJson(settings->GetDocument(), *material);
    return material;
}

Material* MaterialManager::GetMaterial(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // This is a linear scan in index order, so when two materials share a name, the one with the
    // lower index is returned.
    for (const auto& entry : m_Materials)
        if (entry.second->GetName() == name)
            return entry.second.get();
    return nullptr;
}

void MaterialManager::CleanAllResources()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // Each material's changes are written before the map is cleared. After that, every Material
    // pointer handed out earlier is destroyed.
    for (auto& entry : m_Materials)
        entry.second->WriteChangesIntoResource();
    m_Materials.clear();
}

void MaterialManager::WriteChangesIntoResource(uint32_t index)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto found = m_Materials.find(index);
    // Indices with no loaded material are ignored.
    if (found != m_Materials.end())
        found->second->WriteChangesIntoResource();
}

} // namespace ns_zarn
