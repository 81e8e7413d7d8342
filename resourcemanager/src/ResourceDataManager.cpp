// ResourceDataManager: makes and hands out the property collections of the resources.
#include "ResourceDataManager.h"

#include "ResourceEntityCollection.h"
#include "ResourceFileCollection.h"
#include "ResourceGroupManager.h"
#include "ResourcePropertyStringCollection.h"

namespace ns_zarn {

// Each property slot gets its own collection kind. The Get...Collection accessors below
// static_cast the slots back to these kinds, so a slot's kind must not change here without
// changing its accessor.
ResourceDataManager::ResourceDataManager()
{
    auto names = std::make_unique<ResourcePropertyStringCollection>();
    auto entities = std::make_unique<ResourceEntityCollection>();
#ifndef VELTANE_RUNTIME_BUILD
    // The runtime build looks resources up by name or entity only by walking.
    names->CreateSearchIndex();
    // The indexes are made while the collections are still empty, so each later add fills them.
    entities->CreateSearchIndex();
#endif
    m_Collections[RESOURCE_PROPERTY_NAME] = std::move(names);
    // The group manager is given its property id, while the entity and file collections pass their
    // own to the base class.
    m_Collections[RESOURCE_PROPERTY_GROUP] = std::make_unique<ResourceGroupManager>(RESOURCE_PROPERTY_GROUP);
    m_Collections[RESOURCE_PROPERTY_ENTITY] = std::move(entities);
    m_Collections[RESOURCE_PROPERTY_FILE] = std::make_unique<ResourceFileCollection>();
}

ResourceDataManager::~ResourceDataManager()
{
    // Released in the order they were made, not in the reverse order in which an
    // array of members would go.
    for (std::unique_ptr<ResourcePropertyCollection>& collection : m_Collections)
        collection.reset();
}

ResourcePropertyCollection* ResourceDataManager::GetPropertyCollection(ENUM_RESOURCE_OBJECT_PROPERTY property) const
{
    // Any property at or past RESOURCE_PROPERTY_COUNT gives nullptr instead of indexing past the
    // array.
    return property < RESOURCE_PROPERTY_COUNT ? m_Collections[property].get() : nullptr;
}

ResourceGroupManager* ResourceDataManager::GetResourceGroupManager() const
{
    return static_cast<ResourceGroupManager*>(m_Collections[RESOURCE_PROPERTY_GROUP].get());
}

ResourceFileCollection* ResourceDataManager::GetResourceFileCollection() const
{
    return static_cast<ResourceFileCollection*>(m_Collections[RESOURCE_PROPERTY_FILE].get());
}

ResourcePropertyStringCollection* ResourceDataManager::GetResourceNameCollection() const
{
    return static_cast<ResourcePropertyStringCollection*>(m_Collections[RESOURCE_PROPERTY_NAME].get());
}

ResourceEntityCollection* ResourceDataManager::GetResourceEntityCollection() const
{
    return static_cast<ResourceEntityCollection*>(m_Collections[RESOURCE_PROPERTY_ENTITY].get());
}

void ResourceDataManager::SetRootFolder(const std::string& rootFolder)
{
    GetResourceFileCollection()->SetRootFolder(rootFolder);
}

// Gives INVALID_PROPERTY_HANDLE when no file in the tree has that path.
uint32_t ResourceDataManager::GetResourceByFilePath(const std::string& relativePath) const
{
    return GetResourceFileCollection()->FindResourceFromPath(relativePath);
}

// Answers from the entity index when it exists, otherwise by walking every used handle.
uint32_t ResourceDataManager::GetResourceByEntity(ResourceEntity* entity) const
{
    return GetResourceEntityCollection()->GetResource(entity);
}

void ResourceDataManager::GetResourceByName(const std::string& name, std::vector<uint32_t>& handles) const
{
    GetResourceNameCollection()->GetResourceHandleByName(name, handles);
}

} // namespace ns_zarn
