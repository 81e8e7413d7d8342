// TerrainSnapshots: copies of a terrain's data kept under ids for undo and redo.
#pragma once

#include "TerrainBrushTypes.h"
#include "TerrainHeightTiles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ns_zarn {

// Copies of a terrain's heights (in shared tiles), blend weights or tunnel weights
// (as bytes), kept under ids from 1 upward. Each snapshot remembers the terrain it was taken of (a
// generation number the terrain changes whenever it is made, loaded, resized or
// cleaned) so that it is never put back into another. Taking a snapshot whose
// bytes equal the last one of its kind answers that snapshot's id again with one
// more holder (a stroke's "after" is the next stroke's "before"); Release drops one
// holder and the data go with the last.
class TerrainSnapshots {
public:
    using Kind = ENUM_TERRAIN_SNAPSHOT_KIND;

    // Blend or tunnel weights.
    uint32_t Take(Kind kind, uint32_t generation, std::vector<uint8_t> bytes);
    uint32_t TakeHeights(uint32_t generation, TerrainHeightTiles::Copy heights);
    // The data of a snapshot of that kind and terrain; null when the id is unknown
    // or belongs to another kind or terrain.
    const std::vector<uint8_t>* Find(uint32_t id, Kind kind, uint32_t generation) const;
    const TerrainHeightTiles::Copy* FindHeights(uint32_t id, uint32_t generation) const;
    // False for an unknown id.
    bool Release(uint32_t id);
    void Clear();

    size_t GetCount() const { return m_Snapshots.size(); }
    // Bytes held by every snapshot together (a height tile shared by several once).
    size_t GetBytes() const;

private:
    struct Snapshot {
        Kind kind;
        uint32_t generation;
        uint32_t holders;
        std::vector<uint8_t> bytes;
        TerrainHeightTiles::Copy heights;
    };
    // Keeps a snapshot, or holds the last of its kind again when it is equal.
    uint32_t Keep(Snapshot snapshot);
    const Snapshot* FindSnapshot(uint32_t id, Kind kind, uint32_t generation) const;
    std::map<uint32_t, Snapshot> m_Snapshots;
    // The id of the last snapshot taken of each kind (0 when none).
    std::map<Kind, uint32_t> m_Last;
    uint32_t m_NextId = 1;
};

} // namespace ns_zarn
