// Snapshots of terrain data: taking, sharing equal ones, finding and releasing.
#include "TerrainSnapshots.h"

namespace ns_zarn {

// Blend and tunnel snapshots carry their data as bytes and an empty height copy. Each snapshot
// starts with one holder.
uint32_t TerrainSnapshots::Take(Kind kind, uint32_t generation, std::vector<uint8_t> bytes)
{
    return Keep(Snapshot{kind, generation, 1, std::move(bytes), {}});
}

// The bytes stay empty, so only the generation and the tile copy can differ between two height
// snapshots.
uint32_t TerrainSnapshots::TakeHeights(uint32_t generation, TerrainHeightTiles::Copy heights)
{
    return Keep(Snapshot{TERRAIN_SNAPSHOT_HEIGHT, generation, 1, {}, std::move(heights)});
}

uint32_t TerrainSnapshots::Keep(Snapshot snapshot)
{
    // Only the last snapshot of the same kind is compared. `m_Last[kind]` inserts 0 when there is
    // none, and ids start at 1, so the lookup misses and a new snapshot is stored. Equal data
    // taken after a different snapshot of that kind gets a new id.
    auto last = m_Snapshots.find(m_Last[snapshot.kind]);
    if (last != m_Snapshots.end() && last->second.generation == snapshot.generation &&
        last->second.bytes == snapshot.bytes && last->second.heights == snapshot.heights) {
        ++last->second.holders;
        return last->first;
    }
    // `Clear` does not reset `m_NextId`, so an id handed out before a `Clear` is never given out
    // again.
    const uint32_t id = m_NextId++;
    m_Last[snapshot.kind] = id;
    m_Snapshots.emplace(id, std::move(snapshot));
    return id;
}

const TerrainSnapshots::Snapshot* TerrainSnapshots::FindSnapshot(uint32_t id, Kind kind, uint32_t generation) const
{
    // The kind and the generation must both match, so a snapshot of another kind or of an earlier
    // terrain is reported as missing.
    auto found = m_Snapshots.find(id);
    if (found == m_Snapshots.end() || found->second.kind != kind || found->second.generation != generation)
        return nullptr;
    return &found->second;
}

const std::vector<uint8_t>* TerrainSnapshots::Find(uint32_t id, Kind kind, uint32_t generation) const
{
    const Snapshot* snapshot = FindSnapshot(id, kind, generation);
    return snapshot != nullptr ? &snapshot->bytes : nullptr;
}

const TerrainHeightTiles::Copy* TerrainSnapshots::FindHeights(uint32_t id, uint32_t generation) const
{
    const Snapshot* snapshot = FindSnapshot(id, TERRAIN_SNAPSHOT_HEIGHT, generation);
    return snapshot != nullptr ? &snapshot->heights : nullptr;
}

bool TerrainSnapshots::Release(uint32_t id)
{
    auto found = m_Snapshots.find(id);
    if (found == m_Snapshots.end())
        return false;
    // An erased id may still sit in `m_Last`. The next `Keep` of that kind then misses it and
    // stores anew.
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
    // The height copies are counted all together by `BytesOf`, so a tile shared by several
    // snapshots is counted once.
    std::vector<const TerrainHeightTiles::Copy*> heights;
    for (const auto& [id, snapshot] : m_Snapshots) {
        bytes += snapshot.bytes.size();
        heights.push_back(&snapshot.heights);
    }
    return bytes + TerrainHeightTiles::BytesOf(heights);
}

} // namespace ns_zarn
