// ResourceEntityPool: which resources are loaded, for unloading them all at shut-down.
#pragma once

#include "ResourceSerializer.h"
#include "VeltaneLock.h"

#include <cstdint>
#include <unordered_set>

namespace ns_zarn {

// Remembers which resources are loaded, so that the resource manager can unload
// them all at shut-down.
class ResourceEntityPool : public ResourceSerializer::Listener {
public:
    void LoadComplete(Resource* resource) override;
    void UnloadComplete(Resource* resource) override;
    // Moves the loaded set into the base set; nothing is unloaded.
    void MarkBase();
    // Unloads every resource of the loaded set through the serialize manager.
    void UnloadAll();
    std::unordered_set<uint32_t> GetLoaded() const;

private:
    std::unordered_set<uint32_t> m_Loaded;
    std::unordered_set<uint32_t> m_Base;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
