// TerrainHeightTiles: a terrain's heights kept in shared square tiles, so a copy costs what changed since the last.
#pragma once

#include "TerrainGrid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ns_zarn {

// The heights of a size x size grid cut into square tiles (the last row and column
// of tiles cut short). A copy of the grid is one pointer per tile; a tile nobody
// changed since the last copy is shared with it, so taking a copy after a brush
// stroke copies only the tiles the stroke reached. The grid's owner says which
// points it changed (MarkChanged); a copy put back rewrites only the tiles that
// differ from the grid and answers the points that changed, so that the renderer is
// handed no more than that.
class TerrainHeightTiles {
public:
    using Tile = std::shared_ptr<const std::vector<float>>;
    using Copy = std::vector<Tile>;

    // Points along a tile's side.
    static constexpr uint32_t TILE_SIDE = 64;

    // Starts over for a grid of that size whose heights are not known yet.
    void Reset(uint32_t size);
    uint32_t GetSize() const { return m_Size; }
    // The grid's owner changed the points of rect (inclusive; clipped to the grid).
    void MarkChanged(const GridRect& rect);
    // A copy of the grid's heights as they stand.
    Copy Take(const float* heights);
    // Writes a copy taken of this grid back into its heights; answers the points that
    // changed (empty when none), or false for a copy of another size.
    bool Restore(const Copy& copy, float* heights, GridRect& changed);

    // Bytes held by the tiles of the copies, each tile counted once.
    static size_t BytesOf(const std::vector<const Copy*>& copies);

private:
    GridRect TileRect(size_t tile) const;
    Tile CopyTile(size_t tile, const float* heights) const;

    uint32_t m_Size = 0;
    uint32_t m_TilesPerSide = 0;
    // What each tile held when the grid was last copied or restored (null: not known),
    // and whether the grid's owner changed it since.
    std::vector<Tile> m_Known;
    std::vector<bool> m_Changed;
};

} // namespace ns_zarn
