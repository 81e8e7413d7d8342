#include "ObjectPropertyHashMap.h"

#include <algorithm>

namespace ns_zarn {

namespace {

auto LowerBound(std::vector<std::pair<unsigned int, unsigned int>>& run, unsigned int objectId)
{
    return std::lower_bound(run.begin(), run.end(), objectId,
                            [](const std::pair<unsigned int, unsigned int>& holder, unsigned int id) { return holder.first < id; });
}

} // namespace

void ObjectIdHolderSet::Add(unsigned int objectId)
{
    if (!m_Tree.empty()) {
        ++m_Tree[objectId];
        return;
    }
    auto at = LowerBound(m_Run, objectId);
    if (at != m_Run.end() && at->first == objectId) {
        ++at->second;
        return;
    }
    if (m_Run.size() < RUN_LIMIT) {
        m_Run.insert(at, {objectId, 1});
        return;
    }
    m_Tree.insert(m_Run.begin(), m_Run.end());
    m_Run.clear();
    m_Run.shrink_to_fit();
    m_Tree.emplace(objectId, 1);
}

bool ObjectIdHolderSet::Remove(unsigned int objectId)
{
    if (!m_Tree.empty()) {
        auto holder = m_Tree.find(objectId);
        if (holder == m_Tree.end())
            return false;
        if (--holder->second == 0)
            m_Tree.erase(holder);
        return true;
    }
    auto at = LowerBound(m_Run, objectId);
    if (at == m_Run.end() || at->first != objectId)
        return false;
    if (--at->second == 0)
        m_Run.erase(at);
    return true;
}

void ObjectIdHolderSet::AppendTo(std::vector<unsigned int>& ids) const
{
    for (const auto& holder : m_Run)
        ids.push_back(holder.first);
    for (const auto& holder : m_Tree)
        ids.push_back(holder.first);
}

} // namespace ns_zarn
