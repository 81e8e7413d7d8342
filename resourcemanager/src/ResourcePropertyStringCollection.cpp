// ResourcePropertyStringCollection: the resource names and the index by name.
#include "ResourcePropertyStringCollection.h"

#include "ResourceManagerLog.h"

#include <algorithm>

namespace ns_zarn {

ResourcePropertyStringCollection::ResourcePropertyStringCollection()
    : ResourcePropertyCollection(RESOURCE_PROPERTY_NAME)
{
}

ResourcePropertyStringCollection::~ResourcePropertyStringCollection()
{
    // The write lock is held while every stored name is freed and the index is dropped.
    VeltaneWriteGuard guard(m_Lock);
    ReleaseAllNames();
    m_Index.reset();
}

// IndexAdd and IndexRemove expect the caller to hold the write lock, and do nothing when there is
// no index.
void ResourcePropertyStringCollection::IndexAdd(const std::string& name, uint32_t handle)
{
    if (HaveSearchIndex())
        (*m_Index)[name].push_back(handle);
}

void ResourcePropertyStringCollection::IndexRemove(const std::string& name, uint32_t handle)
{
    if (!HaveSearchIndex())
        return;
    auto entry = m_Index->find(name);
    if (entry == m_Index->end())
        return;
    std::vector<uint32_t>& handles = entry->second;
    auto position = std::find(handles.begin(), handles.end(), handle);
    if (position != handles.end())
        handles.erase(position);
    // Names left with no handles are erased, so the index only holds names that still have at
    // least one handle.
    if (handles.empty())
        m_Index->erase(entry);
}

void ResourcePropertyStringCollection::AddProperty(const std::string& name, const uint32_t& handle)
{
    VeltaneWriteGuard guard(m_Lock);
    if (std::string* current = m_Names.Get(handle)) {
        // Callers add a name only once; a second add renames instead of leaking.
        IndexRemove(*current, handle);
        *current = name;
        IndexAdd(name, handle);
        return;
    }
    // Each name is stored as its own heap string; if InsertAt refuses the slot, the copy is freed
    // and nothing else changes.
    std::string* stored = new std::string(name);
    if (!m_Names.InsertAt(handle, stored)) {
        delete stored;
        return;
    }
    IndexAdd(name, handle);
    // m_Handles records every occupied slot; ReleaseAllNames, CreateSearchIndex and the unindexed
    // search walk it.
    m_Handles.insert(handle);
}

void ResourcePropertyStringCollection::SetProperty(const uint32_t& handle, const std::string& name)
{
    VeltaneWriteGuard guard(m_Lock);
    std::string* current = m_Names.Get(handle);
    // Only a handle that already has a name can be renamed; new names come only through
    // AddProperty.
    if (current == nullptr)
        return;
    IndexRemove(*current, handle);
    IndexAdd(name, handle);
    *current = name;
}

std::string ResourcePropertyStringCollection::GetProperty(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    const std::string* name = m_Names.Get(handle);
    // A missing handle gives an empty string, the same as an empty name; HaveString tells the two
    // apart.
    return name != nullptr ? *name : std::string();
}

bool ResourcePropertyStringCollection::HaveString(const uint32_t& handle) const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Names.IsUsed(handle);
}

void ResourcePropertyStringCollection::DeleteProperty(const uint32_t& handle)
{
    VeltaneWriteGuard guard(m_Lock);
    // Release takes the string out of its slot, so it can be unindexed and freed here.
    std::string* name = m_Names.Release(handle);
    if (name == nullptr)
        return;
    IndexRemove(*name, handle);
    delete name;
    m_Handles.erase(handle);
}

// The caller must hold the write lock; each stored string is freed before the slots and the handle
// set are cleared.
void ResourcePropertyStringCollection::ReleaseAllNames()
{
    for (uint32_t handle : m_Handles)
        delete m_Names.Get(handle);
    m_Names.Clear();
    m_Handles.clear();
}

void ResourcePropertyStringCollection::Clear()
{
    VeltaneWriteGuard guard(m_Lock);
    ReleaseAllNames();
    // The index object is kept but emptied, so a collection cleared while indexed stays indexed
    // for later adds.
    ClearSearchIndex();
}

void ResourcePropertyStringCollection::GetResourceHandleByName(const std::string& name,
                                                               std::vector<uint32_t>& handles) const
{
    VeltaneReadGuard guard(m_Lock);
    if (HaveSearchIndex()) {
        auto entry = m_Index->find(name);
        // The indexed path replaces the contents of handles, while the scan below appends to them.
        if (entry != m_Index->end())
            handles = entry->second;
        VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER, "Get Resource by name from index[ResourcePropertyStringCollection]");
        return;
    }
    for (uint32_t handle : m_Handles) {
        const std::string* stored = m_Names.Get(handle);
        if (stored != nullptr && *stored == name)
            handles.push_back(handle);
    }
    VELTANE_LOG_INFO(RESOURCE_MANAGER_LOGGER,
                     "Get Resource by name from iterator all the resource [ResourcePropertyStringCollection]");
}

void ResourcePropertyStringCollection::CreateSearchIndex()
{
    VeltaneWriteGuard guard(m_Lock);
    if (HaveSearchIndex())
        return;
    // The index is built from all current names once; IndexAdd and IndexRemove then keep it
    // current until DismissSearchIndex drops it.
    m_Index = std::make_unique<NameIndex>();
    for (uint32_t handle : m_Handles)
        IndexAdd(*m_Names.Get(handle), handle);
}

void ResourcePropertyStringCollection::DismissSearchIndex()
{
    VeltaneWriteGuard guard(m_Lock);
    m_Index.reset();
}

void ResourcePropertyStringCollection::ClearSearchIndex()
{
    if (HaveSearchIndex())
        m_Index->clear();
}

} // namespace ns_zarn
