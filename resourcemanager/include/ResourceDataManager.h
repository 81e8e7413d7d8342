// ResourceDataManager: the property collections of the resources (names, files, entities, groups).
#pragma once

#include "ResourcePropertyCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class ResourceEntity;
class ResourceEntityCollection;
class ResourceFileCollection;
class ResourceGroupManager;
class ResourcePropertyStringCollection;

// Owns the four property collections in which resources keep their names, files,
// entities and groups.
class ResourceDataManager {
public:
    ResourceDataManager();
    ~ResourceDataManager();
    ResourceDataManager(const ResourceDataManager&) = delete;
    ResourceDataManager& operator=(const ResourceDataManager&) = delete;

    ResourcePropertyCollection* GetPropertyCollection(ENUM_RESOURCE_OBJECT_PROPERTY property) const;
    ResourceGroupManager* GetResourceGroupManager() const;
    ResourceFileCollection* GetResourceFileCollection() const;
    ResourcePropertyStringCollection* GetResourceNameCollection() const;
    ResourceEntityCollection* GetResourceEntityCollection() const;

    void SetRootFolder(const std::string& rootFolder);
    uint32_t GetResourceByFilePath(const std::string& relativePath) const;
    uint32_t GetResourceByEntity(ResourceEntity* entity) const;
    void GetResourceByName(const std::string& name, std::vector<uint32_t>& handles) const;

private:
    std::unique_ptr<ResourcePropertyCollection> m_Collections[RESOURCE_PROPERTY_COUNT];
};

} // namespace ns_zarn
