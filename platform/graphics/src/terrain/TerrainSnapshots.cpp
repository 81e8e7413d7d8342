// Snapshots of terrain data: taking, sharing equal ones, finding and releasing.
#include "TerrainSnapshots.h"

namespace ns_zarn {

uint32_t TerrainSnapshots::Take(Kind kind, uint32_t generation, std::vector<uint8_t> bytes)
{
    auto last = m_Snapshots.find(m_Last[kind]);
    if (last != m_Snapshots.end() && last->second.generation == generation && last->second.bytes == bytes) {
        ++last->second.holders;
        return last->first;
    }
    const uint32_t id = m_NextId++;
    m_Snapshots.emplace(id, Snapshot{kind, generation, 1, std::move(bytes)});
    m_Last[kind] = id;
    return id;
}

const std::vector<uint8_t>* TerrainSnapshots::Find(uint32_t id, Kind kind, uint32_t generation) const
{
    auto found = m_Snapshots.find(id);
    if (found == m_Snapshots.end() || found->second.kind != kind || found->second.generation != generation)
        return nullptr;
    return &found->second.bytes;
}

bool TerrainSnapshots::Release(uint32_t id)
{
    auto found = m_Snapshots.find(id);
    if (found == m_Snapshots.end())
        return false;
    if (--found->second.holders == 0)
        m_Snapshots.erase(found);
    return true;
}

void TerrainSnapshots::Clear()
{
    m_Snapshots.clear();
    m_Last.clear();
}

size_t TerrainSnapshots::GetBytes() const
{
    size_t bytes = 0;
    for (const auto& [id, snapshot] : m_Snapshots)
        bytes += snapshot.bytes.size();
    return bytes;
}

} // namespace ns_zarn
