// ObjectIdHolderSet: the objects that hold one value in a search index.
#include "ObjectPropertyHashMap.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// The run is kept sorted by object id, and each pair holds an id and how many holds it has. This
// finds where objectId is or would go.
auto LowerBound(std::vector<std::pair<unsigned int, unsigned int>>& run, unsigned int objectId)
{
    return std::lower_bound(
        run.begin(), run.end(), objectId,
        [](const std::pair<unsigned int, unsigned int>& holder, unsigned int id) { return holder.first < id; });
}

} // namespace

// Each call adds one hold. While small, the set is a sorted run of (id, count) pairs. When the run
// already has RUN_LIMIT distinct ids and a new id comes, every id moves to m_Large and any count
// above one goes to m_Repeats as count minus one. For example, (7, 3) becomes 7 in m_Large with
// m_Repeats[7] = 2. The set never goes back to the run.
void ObjectIdHolderSet::Add(unsigned int objectId)
{
    if (!m_Large.empty()) {
        // A false insert means the id was already there, so the hold is counted as a repeat.
        if (!m_Large.insert(objectId))
            ++m_Repeats[objectId];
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
    for (const auto& holder : m_Run) {
        m_Large.insert(holder.first);
        if (holder.second > 1)
            m_Repeats.emplace(holder.first, holder.second - 1);
    }
    m_Run.clear();
    m_Run.shrink_to_fit();
    m_Large.insert(objectId);
}

// Takes away one hold and returns false when objectId has none. In the large form the id leaves
// m_Large only once no repeats are left.
bool ObjectIdHolderSet::Remove(unsigned int objectId)
{
    if (!m_Large.empty()) {
        if (!m_Large.count(objectId))
            return false;
        auto repeat = m_Repeats.find(objectId);
        if (repeat == m_Repeats.end())
            m_Large.erase(objectId);
        else if (--repeat->second == 0)
            m_Repeats.erase(repeat);
        return true;
    }
    auto at = LowerBound(m_Run, objectId);
    if (at == m_Run.end() || at->first != objectId)
        return false;
    if (--at->second == 0)
        m_Run.erase(at);
    return true;
}

// Each holder is appended once, whatever its count. The run form appends in ascending id order.
void ObjectIdHolderSet::AppendTo(std::vector<unsigned int>& ids) const
{
    if (!m_Large.empty()) {
        m_Large.AppendTo(ids);
        return;
    }
    size_t at = ids.size();
    ids.resize(at + m_Run.size());
    for (const auto& holder : m_Run)
        ids[at++] = holder.first;
}

// One distinct holder is kept inline as an id with a count. A second distinct id builds the set
// and replays the single's holds into it one by one, so (4, count 2) plus 9 gives 4 twice and then
// 9.
void ObjectIdHolders::Add(unsigned int objectId)
{
    if (m_Many) {
        m_Many->Add(objectId);
        return;
    }
    if (m_SingleCount == 0 || m_Single == objectId) {
        m_Single = objectId;
        ++m_SingleCount;
        return;
    }
    m_Many = std::make_unique<ObjectIdHolderSet>();
    for (; m_SingleCount > 0; --m_SingleCount)
        m_Many->Add(m_Single);
    m_Many->Add(objectId);
}

bool ObjectIdHolders::Remove(unsigned int objectId)
{
    if (m_Many)
        return m_Many->Remove(objectId);
    // A zero count means there is no holder. m_Single is left as it is and is ignored until the
    // next Add.
    if (m_SingleCount == 0 || m_Single != objectId)
        return false;
    --m_SingleCount;
    return true;
}

void ObjectIdHolders::AppendTo(std::vector<unsigned int>& ids) const
{
    if (m_Many)
        m_Many->AppendTo(ids);
    else if (m_SingleCount > 0)
        ids.push_back(m_Single);
}

} // namespace ns_zarn
