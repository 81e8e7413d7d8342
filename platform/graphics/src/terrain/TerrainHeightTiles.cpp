// A terrain's heights in shared tiles: taking copies that share unchanged tiles, putting them back.
#include "TerrainHeightTiles.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace ns_zarn {

void TerrainHeightTiles::Reset(uint32_t size)
{
    m_Size = size;
    // The count rounds up, so a short last tile is kept. Example: size 129 gives 3 tiles per side,
    // 64, 64 and 1 points wide.
    m_TilesPerSide = (size + TILE_SIDE - 1) / TILE_SIDE;
    const size_t tiles = size_t(m_TilesPerSide) * m_TilesPerSide;
    // Every tile starts unknown and changed, so the first Take copies all of them.
    m_Known.assign(tiles, nullptr);
    m_Changed.assign(tiles, true);
}

void TerrainHeightTiles::MarkChanged(const GridRect& rect)
{
    // Clipping first keeps the tile indices in range. Integer division finds the tiles; for
    // example, x from 60 to 70 marks tile columns 0 and 1.
    const GridRect clipped = ClipToGrid(rect, m_Size);
    if (clipped.IsEmpty())
        return;
    const int side = int(TILE_SIDE);
    for (int row = clipped.top / side; row <= clipped.bottom / side; ++row)
        for (int column = clipped.left / side; column <= clipped.right / side; ++column)
            m_Changed[size_t(row) * m_TilesPerSide + size_t(column)] = true;
}

GridRect TerrainHeightTiles::TileRect(size_t tile) const
{
    // Tiles are numbered row by row, and the last row and column are cut to the grid. Example:
    // size 129, tile column 2 gives left 128 and right min(129, 192) - 1 = 128.
    const int left = int(tile % m_TilesPerSide * TILE_SIDE), top = int(tile / m_TilesPerSide * TILE_SIDE);
    return {left, top, std::min(int(m_Size), left + int(TILE_SIDE)) - 1,
            std::min(int(m_Size), top + int(TILE_SIDE)) - 1};
}

TerrainHeightTiles::Tile TerrainHeightTiles::CopyTile(size_t tile, const float* heights) const
{
    const GridRect rect = TileRect(tile);
    const size_t width = size_t(rect.right - rect.left + 1);
    auto values = std::make_shared<std::vector<float>>();
    values->reserve(width * size_t(rect.bottom - rect.top + 1));
    // The tile's rows are packed one after another at the tile's own width, the order Restore
    // reads them back in.
    for (int y = rect.top; y <= rect.bottom; ++y) {
        const float* row = heights + size_t(y) * m_Size + size_t(rect.left);
        values->insert(values->end(), row, row + width);
    }
    return values;
}

TerrainHeightTiles::Copy TerrainHeightTiles::Take(const float* heights)
{
    // Known, unchanged tiles are not copied. The returned vector holds the same pointers as
    // m_Known, so every copy shares those tiles.
    for (size_t tile = 0; tile < m_Known.size(); ++tile)
        if (m_Changed[tile] || !m_Known[tile]) {
            m_Known[tile] = CopyTile(tile, heights);
            m_Changed[tile] = false;
        }
    return m_Known;
}

bool TerrainHeightTiles::Restore(const Copy& copy, float* heights, GridRect& changed)
{
    changed = GridRect();
    // A different tile count means the copy was taken of a grid of another size.
    if (copy.size() != m_Known.size())
        return false;
    for (size_t tile = 0; tile < copy.size(); ++tile) {
        // A tile the grid still holds unchanged since it was copied needs no look.
        if (copy[tile] == m_Known[tile] && !m_Changed[tile])
            continue;
        const GridRect rect = TileRect(tile);
        const int width = rect.right - rect.left + 1;
        const float* stored = copy[tile]->data();
        // stored moves on by one packed tile row for each grid row.
        for (int y = rect.top; y <= rect.bottom; ++y, stored += width) {
            float* row = heights + size_t(y) * m_Size + size_t(rect.left);
            // memcmp compares bits, so -0.0 and 0.0 count as different and equal NaNs count as the
            // same. Rows that match are not written at all.
            if (std::memcmp(row, stored, size_t(width) * sizeof(float)) == 0)
                continue;
            // The whole row differed above, so both scans stop inside it with first <= last. Only
            // the span between them is written and added to changed.
            int first = 0, last = width - 1;
            while (std::memcmp(row + first, stored + first, sizeof(float)) == 0)
                ++first;
            while (std::memcmp(row + last, stored + last, sizeof(float)) == 0)
                --last;
            std::memcpy(row + first, stored + first, size_t(last - first + 1) * sizeof(float));
            changed.Merge({rect.left + first, y, rect.left + last, y});
        }
        // The tile now matches the copy bit for bit, so it shares the copy's pointer and a later
        // Take need not copy it.
        m_Known[tile] = copy[tile];
        m_Changed[tile] = false;
    }
    return true;
}

size_t TerrainHeightTiles::BytesOf(const std::vector<const Copy*>& copies)
{
    // The set of raw pointers counts a tile shared by several copies only once. Null tiles are
    // skipped.
    std::unordered_set<const std::vector<float>*> counted;
    size_t bytes = 0;
    for (const Copy* copy : copies)
        for (const Tile& tile : *copy)
            if (tile && counted.insert(tile.get()).second)
                bytes += tile->size() * sizeof(float);
    return bytes;
}

} // namespace ns_zarn
