#include "ResourceDataManager.h"

#include "ResourceEntityCollection.h"
#include "ResourceFileCollection.h"
#include "ResourceGroupManager.h"
#include "ResourcePropertyStringCollection.h"

namespace ns_zarn {

ResourceDataManager::ResourceDataManager()
{
    auto* names = new ResourcePropertyStringCollection();
    auto* entities = new ResourceEntityCollection();
#ifndef VELTANE_RUNTIME_BUILD
    // The runtime build looks resources up by name or entity only by walking.
    names->CreateSearchIndex();
    entities->CreateSearchIndex();
#endif
    m_Collections[RESOURCE_PROPERTY_NAME] = names;
    m_Collections[RESOURCE_PROPERTY_GROUP] = new ResourceGroupManager(RESOURCE_PROPERTY_GROUP);
    m_Collections[RESOURCE_PROPERTY_ENTITY] = entities;
    m_Collections[RESOURCE_PROPERTY_FILE] = new ResourceFileCollection();
}

ResourceDataManager::~ResourceDataManager()
{
    for (ResourcePropertyCollection*& collection : m_Collections) {
        delete collection;
        collection = nullptr;
    }
}

ResourcePropertyCollection* ResourceDataManager::GetPropertyCollection(ENUM_RESOURCE_OBJECT_PROPERTY property) const
{
    return property < RESOURCE_PROPERTY_COUNT ? m_Collections[property] : nullptr;
}

ResourceGroupManager* ResourceDataManager::GetResourceGroupManager() const
{
    return static_cast<ResourceGroupManager*>(m_Collections[RESOURCE_PROPERTY_GROUP]);
}

ResourceFileCollection* ResourceDataManager::GetResourceFileCollection() const
{
    return static_cast<ResourceFileCollection*>(m_Collections[RESOURCE_PROPERTY_FILE]);
}

ResourcePropertyStringCollection* ResourceDataManager::GetResourceNameCollection() const
{
    return static_cast<ResourcePropertyStringCollection*>(m_Collections[RESOURCE_PROPERTY_NAME]);
}

ResourceEntityCollection* ResourceDataManager::GetResourceEntityCollection() const
{
    return static_cast<ResourceEntityCollection*>(m_Collections[RESOURCE_PROPERTY_ENTITY]);
}

void ResourceDataManager::SetRootFolder(const std::string& rootFolder)
{
    GetResourceFileCollection()->SetRootFolder(rootFolder);
}

uint32_t ResourceDataManager::GetResourceByFilePath(const std::string& relativePath) const
{
    return GetResourceFileCollection()->FindResourceFromPath(relativePath);
}

uint32_t ResourceDataManager::GetResourceByEntity(ResourceEntity* entity) const
{
    return GetResourceEntityCollection()->GetResource(entity);
}

void ResourceDataManager::GetResourceByName(const std::string& name, std::vector<uint32_t>& handles) const
{
    GetResourceNameCollection()->GetResourceHandleByName(name, handles);
}

} // namespace ns_zarn
