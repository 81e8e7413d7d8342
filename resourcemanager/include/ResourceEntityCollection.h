// ResourceEntityCollection: the loaded entity of each resource.
#pragma once

#include "ResourceIdTable.h"
#include "ResourcePropertyCollection.h"
#include "VeltaneLock.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace ns_zarn {

class ResourceEntity;

// The loaded entity of each resource by handle, with an optional entity-to-handle
// index. Entities are not owned: their serializers make and delete them.
class ResourceEntityCollection : public ResourcePropertyCollection {
public:
    ResourceEntityCollection();
    ~ResourceEntityCollection() override;
    ResourceEntityCollection(const ResourceEntityCollection&) = delete;
    ResourceEntityCollection& operator=(const ResourceEntityCollection&) = delete;

    void DeleteProperty(const uint32_t& handle) override;
    void Clear() override;
    virtual void CreateSearchIndex();
    virtual void DismissSearchIndex();

    void AddProperty(ResourceEntity* entity, const uint32_t& handle);
    void SetProperty(const uint32_t& handle, ResourceEntity* entity);
    ResourceEntity* GetProperty(const uint32_t& handle) const;
    bool HaveEntity(const uint32_t& handle) const;
    // The handle holding the entity, or 0xFFFFFFFF.
    uint32_t GetResource(ResourceEntity* entity) const;

private:
    using EntityIndex = std::unordered_map<ResourceEntity*, uint32_t>;

    bool HaveSearchIndex() const { return m_Index != nullptr; }
    void ClearSearchIndex();

    ResourceIdTable<ResourceEntity> m_Entities;
    std::unique_ptr<EntityIndex> m_Index;
    std::unordered_set<uint32_t> m_Handles;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
