// ResourcePropertyStringCollection: the resource names by handle, with an optional index by name.
#pragma once

#include "ResourceIdTable.h"
#include "ResourcePropertyCollection.h"
#include "VeltaneLock.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

// Resource names by handle, with an optional name-to-handles index for lookups
// by name. Safe to use from several threads.
class ResourcePropertyStringCollection : public ResourcePropertyCollection {
public:
    ResourcePropertyStringCollection();
    ~ResourcePropertyStringCollection() override;
    ResourcePropertyStringCollection(const ResourcePropertyStringCollection&) = delete;
    ResourcePropertyStringCollection& operator=(const ResourcePropertyStringCollection&) = delete;

    void DeleteProperty(const uint32_t& handle) override;
    void Clear() override;
    virtual void CreateSearchIndex();
    virtual void DismissSearchIndex();

    void AddProperty(const std::string& name, const uint32_t& handle);
    void SetProperty(const uint32_t& handle, const std::string& name);
    std::string GetProperty(const uint32_t& handle) const;
    bool HaveString(const uint32_t& handle) const;
    // Replaces the vector by the handles carrying the name when the index is
    // present, else appends them; names compare exactly.
    void GetResourceHandleByName(const std::string& name, std::vector<uint32_t>& handles) const;

private:
    using NameIndex = std::unordered_map<std::string, std::vector<uint32_t>>;

    bool HaveSearchIndex() const { return m_Index != nullptr; }
    void ClearSearchIndex();
    void IndexAdd(const std::string& name, uint32_t handle);
    void IndexRemove(const std::string& name, uint32_t handle);
    void ReleaseAllNames();

    ResourceIdTable<std::string> m_Names;
    std::unique_ptr<NameIndex> m_Index;
    std::unordered_set<uint32_t> m_Handles;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
