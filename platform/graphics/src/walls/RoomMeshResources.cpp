// Room meshes kept as mesh resources named by their content.
#include "RoomMeshResources.h"

#include "BinaryResource.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsTypes.h"
#include "ResourceManager.h"

#include <cstdio>
#include <string>

namespace ns_zarn::walls {

namespace {
std::string NameOf(const std::vector<uint8_t>& bytes)
{
    // FNV-1a, 64 bits.
    uint64_t digest = 0xcbf29ce484222325ULL;
    for (uint8_t byte : bytes)
        digest = (digest ^ byte) * 0x100000001b3ULL;
    // "room/", 16 hex digits and the terminator need 22 characters, within the 32-character
    // buffer.
    char name[32];
    std::snprintf(name, sizeof name, "room/%016llx", static_cast<unsigned long long>(digest));
    return name;
}

bool Holds(ResourceManager& resources, uint32_t handle, const std::vector<uint8_t>& bytes)
{
    // A handle of another type that happens to share the name is passed over.
    if (resources.GetResourceTypeName(resources.GetResourceType(handle)) != RESOURCE_TYPE_MESH)
        return false;
    // An entity not yet in memory is loaded before its bytes are compared.
    if (resources.GetResourceEntity(handle) == nullptr && !resources.LoadResource(handle, false, 1))
        return false;
    auto* binary = dynamic_cast<BinaryResource*>(resources.GetResourceEntity(handle));
    // The bytes are compared in full, so meshes with equal digests but different bytes are not
    // mixed up; a new resource under the same name is made instead.
    return binary != nullptr && binary->GetBytes() == bytes;
}
} // namespace

bool RoomMeshResources::Available()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    return resources != nullptr && resources->IsInitilized() && resources->GetResourceTypeId(RESOURCE_TYPE_MESH) != 0;
}

uint32_t RoomMeshResources::Store(const std::vector<uint8_t>& bytes)
{
    if (!Available())
        return GRAPHICS_NONE_ID;
    ResourceManager& resources = ResourceManager::GetSingleton();
    const std::string name = NameOf(bytes);
    // Any resource of this name holding identical bytes is returned, adding nothing and leaving
    // m_Added unchanged.
    for (uint32_t handle : resources.GetResourceByName(name))
        if (Holds(resources, handle, bytes))
            return handle;
    const uint32_t handle = resources.CreateResource(RESOURCE_TYPE_MESH, name, false);
    if (handle == resources.InvalidResourceId()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No mesh resource can be made for the room mesh %s", name.c_str());
        return GRAPHICS_NONE_ID;
    }
    auto* entity = new BinaryResource(RESOURCE_TYPE_MESH);
    entity->GetBytes() = bytes;
    // The manager takes the new entity, and the entity it hands back is deleted here.
    delete resources.SetResourceEntity(handle, entity);
    // When the write fails, the handle is destroyed so that no resource is left without its file.
    if (!resources.DumpResource(handle, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The room mesh %s cannot be written", name.c_str());
        resources.DestoryResource(handle);
        return GRAPHICS_NONE_ID;
    }
    // Only a newly written resource marks the script for saving.
    m_Added = true;
    return handle;
}

bool RoomMeshResources::SaveAdded()
{
    if (!m_Added)
        return true;
    // The flag is cleared before saving, so a later call saves again only after another Store adds
    // a resource.
    m_Added = false;
    return ResourceManager::GetSingleton().Save();
}

} // namespace ns_zarn::walls
