// ResourceEntityCollection: the loaded entity of each resource and the index by entity.
#include "ResourceEntityCollection.h"

#include "ResourceManagerLog.h"

namespace ns_zarn {

ResourceEntityCollection::ResourceEntityCollection() : ResourcePropertyCollection(RESOURCE_PROPERTY_ENTITY) {}

// Takes the write lock, then drops the search index entirely rather than only emptying it.
ResourceEntityCollection::~ResourceEntityCollection()
{
    VeltaneWriteGuard guard(m_Lock);
    m_Entities.Clear();
    m_Handles.clear();
    m_Index.reset();
}

// m_Entities holds each handle's entity, m_Handles the used handles so lookups can walk them, and
// m_Index, when built, maps an entity back to its handle. Each change keeps all three in step.
void ResourceEntityCollection::AddProperty(ResourceEntity* entity, const uint32_t& handle)
{
    VeltaneWriteGuard guard(m_Lock);
    if (m_Entities.IsUsed(handle)) {
        // Callers add an entity only once; a second add replaces it.
        ResourceEntity* former = m_Entities.Replace(handle, entity);
        if (HaveSearchIndex()) {
            m_Index->erase(former);
            (*m_Index)[entity] = handle;
        }
        return;
    }
    // A refused insert changes nothing, so the handle stays out of m_Handles and the index.
    if (!m_Entities.InsertAt(handle, entity))
        return;
    if (HaveSearchIndex())
        (*m_Index)[entity] = handle;
    m_Handles.insert(handle);
}

// Only an entity already added is replaced, so m_Handles does not change.
void ResourceEntityCollection::SetProperty(const uint32_t& handle, ResourceEntity* entity)
{
    VeltaneWriteGuard guard(m_Lock);
    if (!m_Entities.IsUsed(handle))
        return;
    ResourceEntity* former = m_Entities.Replace(handle, entity);
    if (HaveSearchIndex()) {
        m_Index->erase(former);
        (*m_Index)[entity] = handle;
    }
}

ResourceEntity* ResourceEntityCollection::GetProperty(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Entities.Get(handle);
}

bool ResourceEntityCollection::HaveEntity(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Entities.IsUsed(handle);
}

void ResourceEntityCollection::DeleteProperty(const uint32_t& handle)
{
    VeltaneWriteGuard guard(m_Lock);
    if (!m_Entities.IsUsed(handle))
        return;
    // The entity leaves the table and the index but is not deleted here.
    ResourceEntity* entity = m_Entities.Release(handle);
    if (HaveSearchIndex())
        m_Index->erase(entity);
    m_Handles.erase(handle);
}

// The index object is kept and only emptied, so later adds and lookups still use it.
void ResourceEntityCollection::Clear()
{
    VeltaneWriteGuard guard(m_Lock);
    m_Entities.Clear();
    m_Handles.clear();
    ClearSearchIndex();
}

// With the index a lookup is one find; without it, the used handles are walked until one holds the
// entity. An unknown entity gives INVALID_PROPERTY_HANDLE either way, and each call logs which
// path it took.
uint32_t ResourceEntityCollection::GetResource(ResourceEntity* entity) const
{
    VeltaneReadGuard guard(m_Lock);
    uint32_t found = INVALID_PROPERTY_HANDLE;
    if (HaveSearchIndex()) {
        auto entry = m_Index->find(entity);
        if (entry != m_Index->end())
            found = entry->second;
        VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER, "Get Resource by entity from index[ResourceEntityCollection]");
        return found;
    }
    for (uint32_t handle : m_Handles) {
        if (m_Entities.Get(handle) == entity) {
            found = handle;
            break;
        }
    }
    VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER,
                     "Get Resource by entity from iterator all the resource [ResourceEntityCollection]");
    return found;
}

// Builds the index from the entries already present; a second call leaves an existing index as it
// is.
void ResourceEntityCollection::CreateSearchIndex()
{
    VeltaneWriteGuard guard(m_Lock);
    if (HaveSearchIndex())
        return;
    m_Index = std::make_unique<EntityIndex>();
    for (uint32_t handle : m_Handles)
        (*m_Index)[m_Entities.Get(handle)] = handle;
}

// Once the index is dropped, GetResource walks m_Handles.
void ResourceEntityCollection::DismissSearchIndex()
{
    VeltaneWriteGuard guard(m_Lock);
    m_Index.reset();
}

// Takes no lock itself, because Clear calls it while holding m_Lock.
void ResourceEntityCollection::ClearSearchIndex()
{
    if (HaveSearchIndex())
        m_Index->clear();
}

} // namespace ns_zarn
