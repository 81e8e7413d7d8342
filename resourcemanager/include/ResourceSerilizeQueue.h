// ResourceSerilizeQueue: a small three-priority queue of resources offered to hosts.
#pragma once

#include "ResourceSerializeManager.h"
#include "VeltaneLock.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <utility>

namespace ns_zarn {

class Resource;

// A small three-priority queue of resources offered to hosts; priority 2 is
// taken first. The flag stored with each entry is only handed back.
class ResourceSerilizeQueue {
public:
    using Entry = std::pair<Resource*, bool>;

    void Push(Resource* resource, bool flag, ResourceSerializeManager::ENUM_LOAD_PRIORITY priority);
    // The front entry of the highest non-empty priority, or (null, false).
    Entry Pop();
    uint32_t Size() const { return static_cast<uint32_t>(m_Count.load()); }
    bool Empty() const { return m_Count.load() == 0; }

private:
    static constexpr int PRIORITY_COUNT = 3;

    std::deque<Entry> m_Queues[PRIORITY_COUNT];
    VeltaneRWLock m_Locks[PRIORITY_COUNT];
    std::atomic<int32_t> m_Count{0};
};

} // namespace ns_zarn
