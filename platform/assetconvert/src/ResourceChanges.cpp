// Adding resources and groups for a conversion, and taking them back.
#include "ResourceChanges.h"

#include "AssetConvertLog.h"
#include "Resource.h"
#include "ResourceManager.h"

namespace ns_zarn {

ResourceChanges::~ResourceChanges()
{
    if (m_Kept)
        return;
    for (auto id = m_ResourceIds.rbegin(); id != m_ResourceIds.rend(); ++id) {
        // An entity not written yet is still the one handed in (a type may lack the
        // serializer that would unload it).
        delete m_Resources.RemoveResourceEntity(*id);
        m_Resources.DestoryResource(*id);
    }
    for (auto id = m_FileResourceIds.rbegin(); id != m_FileResourceIds.rend(); ++id)
        m_Resources.DestoryResource(*id);
    for (auto id = m_GroupIds.rbegin(); id != m_GroupIds.rend(); ++id)
        m_Resources.DestoryGroup(*id);
}

uint32_t ResourceChanges::AddResource(const char* typeName, const std::string& name, ResourceEntity* entity)
{
    const uint32_t id = m_Resources.CreateResource(typeName, name, false);
    if (id == m_Resources.InvalidResourceId()) {
        delete entity;
        return id;
    }
    m_ResourceIds.push_back(id);
    delete m_Resources.SetResourceEntity(id, entity);
    return id;
}

uint32_t ResourceChanges::AddFileResource(const char* typeName, const std::string& suffix,
                                          const std::vector<uint8_t>& bytes)
{
    const uint32_t id = m_Resources.CreateResourceByBytes(bytes, typeName, std::string(), false);
    if (id == m_Resources.InvalidResourceId())
        return id;
    m_FileResourceIds.push_back(id);
    if (Resource* resource = m_Resources.GetResource(id))
        resource->SetName(std::to_string(id) + "." + suffix);
    return id;
}

uint32_t ResourceChanges::AddGroup(ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name)
{
    const uint32_t id = m_Resources.CreateGroup(groupType, name);
    if (id != m_Resources.InvalidGroupId())
        m_GroupIds.push_back(id);
    return id;
}

void ResourceChanges::Join(uint32_t resource, uint32_t group)
{
    if (Resource* member = m_Resources.GetResource(resource))
        member->AddGroup(group);
}

bool ResourceChanges::Store()
{
    for (uint32_t id : m_ResourceIds) {
        if (!m_Resources.DumpResource(id, false, 1)) {
            VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "The file of resource %u cannot be written", id);
            return false;
        }
        // Written, the entity goes: whoever needs the resource loads it through the
        // manager, which then unloads it at shut-down.
        m_Resources.UnloadResource(id);
    }
    for (uint32_t id : m_GroupIds)
        m_Resources.StoreGroup(id);
    if (!m_Resources.Save()) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "The resource manager script cannot be saved");
        return false;
    }
    return true;
}

} // namespace ns_zarn
