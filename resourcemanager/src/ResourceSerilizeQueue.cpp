// ResourceSerilizeQueue: a small three-priority queue of resources offered to hosts.
#include "ResourceSerilizeQueue.h"

namespace ns_zarn {

void ResourceSerilizeQueue::Push(Resource* resource, bool flag, ResourceSerializeManager::ENUM_LOAD_PRIORITY priority)
{
    // Priorities at or past PRIORITY_COUNT go to the last queue; with three queues, priority 5
    // lands at index 2.
    const int index = priority < PRIORITY_COUNT ? priority : PRIORITY_COUNT - 1;
    {
        VeltaneWriteGuard guard(m_Locks[index]);
        m_Queues[index].emplace_back(resource, flag);
    }
    // The count changes after the queue lock is released, outside any lock.
    ++m_Count;
}

ResourceSerilizeQueue::Entry ResourceSerilizeQueue::Pop()
{
    // Queues are scanned from the highest index down and each is first-in first-out; when all are
    // empty the result is (nullptr, false).
    for (int index = PRIORITY_COUNT - 1; index >= 0; --index) {
        VeltaneWriteGuard guard(m_Locks[index]);
        if (m_Queues[index].empty())
            continue;
        Entry entry = m_Queues[index].front();
        m_Queues[index].pop_front();
        --m_Count;
        return entry;
    }
    return Entry(nullptr, false);
}

} // namespace ns_zarn
