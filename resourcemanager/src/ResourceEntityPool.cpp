// ResourceEntityPool: which resources are loaded, for unloading them all at shut-down.
#include "ResourceEntityPool.h"

#include "Resource.h"
#include "ResourceManager.h"
#include "ResourceSerializeManager.h"

namespace ns_zarn {

void ResourceEntityPool::LoadComplete(Resource* resource)
{
    VeltaneWriteGuard guard(m_Lock);
    m_Loaded.insert(resource->GetId());
}

void ResourceEntityPool::UnloadComplete(Resource* resource)
{
    VeltaneWriteGuard guard(m_Lock);
    m_Loaded.erase(resource->GetId());
}

// What was loaded so far becomes the base and m_Loaded starts empty, so a later UnloadAll unloads
// only what was loaded after this call.
void ResourceEntityPool::MarkBase()
{
    VeltaneWriteGuard guard(m_Lock);
    m_Base = m_Loaded;
    m_Loaded.clear();
}

void ResourceEntityPool::UnloadAll()
{
    ResourceManager& manager = ResourceManager::GetSingleton();
    // Walks a copy, so m_Lock is not held during the unloads and m_Loaded may change meanwhile. A
    // handle that no longer names a resource is skipped.
    for (uint32_t handle : GetLoaded()) {
        if (Resource* resource = manager.GetResource(handle))
            manager.GetResourceSerializeManager()->UnloadResource(resource);
    }
}

std::unordered_set<uint32_t> ResourceEntityPool::GetLoaded() const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Loaded;
}

} // namespace ns_zarn
