#include "TriangleOctree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ns_zarn {

namespace {
constexpr uint32_t MAX_DEPTH = 6;
constexpr uint32_t TRIANGLES_PER_LEAF = 8;
constexpr float BOX_PADDING = 1e-4f;

struct Cell {
    float low[3];
    float high[3];
    std::vector<uint32_t> triangles;
};

// Depth so that a leaf holds about TRIANGLES_PER_LEAF triangles when they are
// spread evenly; at least one level so that the root is always an inner node.
uint32_t DepthFor(size_t triangleCount)
{
    uint32_t depth = 1;
    size_t capacity = 8 * TRIANGLES_PER_LEAF;
    while (depth < MAX_DEPTH && capacity < triangleCount) {
        ++depth;
        capacity *= 8;
    }
    return depth;
}
} // namespace

void TriangleOctree::Clear()
{
    m_NodeMap.clear();
    m_NextNodeMap.clear();
    m_BoxMin.clear();
    m_BoxMax.clear();
    m_TriNum.clear();
    m_TriOffset.clear();
    m_LookTable.clear();
    m_LastOffset = 0;
}

void TriangleOctree::InitTreeTopDown(const std::vector<LightMapGenerator::Vertex>& vertices,
                                     const std::vector<LightMapGenerator::Triangle>& triangles)
{
    Clear();
    m_Vertices = vertices;
    m_Triangles.clear();
    for (const LightMapGenerator::Triangle& triangle : triangles)
        if (triangle.ix < vertices.size() && triangle.iy < vertices.size() && triangle.iz < vertices.size())
            m_Triangles.push_back(triangle);

    const size_t count = m_Triangles.size();
    std::vector<float> low(count * 3), high(count * 3), centre(count * 3);
    Cell root;
    for (int a = 0; a < 3; ++a) {
        root.low[a] = FLT_MAX;
        root.high[a] = -FLT_MAX;
    }
    for (size_t t = 0; t < count; ++t) {
        const LightMapGenerator::Vertex* corner[3] = {&m_Vertices[m_Triangles[t].ix], &m_Vertices[m_Triangles[t].iy],
                                                      &m_Vertices[m_Triangles[t].iz]};
        for (int a = 0; a < 3; ++a) {
            low[t * 3 + a] = std::min({corner[0]->pos[a], corner[1]->pos[a], corner[2]->pos[a]}) - BOX_PADDING;
            high[t * 3 + a] = std::max({corner[0]->pos[a], corner[1]->pos[a], corner[2]->pos[a]}) + BOX_PADDING;
            centre[t * 3 + a] = (corner[0]->pos[a] + corner[1]->pos[a] + corner[2]->pos[a]) / 3.0f;
            root.low[a] = std::min(root.low[a], centre[t * 3 + a]);
            root.high[a] = std::max(root.high[a], centre[t * 3 + a]);
        }
        root.triangles.push_back(uint32_t(t));
    }
    if (count == 0)
        for (int a = 0; a < 3; ++a)
            root.low[a] = root.high[a] = 0.0f;

    const uint32_t levels = DepthFor(count);
    std::vector<Cell> level;
    level.push_back(std::move(root));
    auto addNode = [&](const Cell& cell) {
        float boxLow[3] = {0, 0, 0}, boxHigh[3] = {0, 0, 0};
        if (!cell.triangles.empty()) {
            for (int a = 0; a < 3; ++a) {
                boxLow[a] = FLT_MAX;
                boxHigh[a] = -FLT_MAX;
            }
            for (uint32_t t : cell.triangles)
                for (int a = 0; a < 3; ++a) {
                    boxLow[a] = std::min(boxLow[a], low[t * 3 + a]);
                    boxHigh[a] = std::max(boxHigh[a], high[t * 3 + a]);
                }
        }
        m_BoxMin.insert(m_BoxMin.end(), {boxLow[0], boxLow[1], boxLow[2], 0.0f});
        m_BoxMax.insert(m_BoxMax.end(), {boxHigh[0], boxHigh[1], boxHigh[2], 0.0f});
        m_NodeMap.push_back(EMPTY_SLOT);
        m_NextNodeMap.push_back(NO_NODE);
    };
    addNode(level[0]);

    uint32_t levelStart = 0;
    for (uint32_t depth = 0; depth < levels; ++depth) {
        std::vector<Cell> next;
        const uint32_t childStart = levelStart + uint32_t(level.size());
        for (size_t i = 0; i < level.size(); ++i) {
            const uint32_t node = levelStart + uint32_t(i);
            const Cell& cell = level[i];
            if (cell.triangles.empty() && node != 0)
                continue;
            const uint32_t first = childStart + uint32_t(next.size());
            m_NodeMap[node] = first;
            float middle[3];
            for (int a = 0; a < 3; ++a)
                middle[a] = (cell.low[a] + cell.high[a]) * 0.5f;
            for (int octant = 0; octant < 8; ++octant) {
                Cell child;
                for (int a = 0; a < 3; ++a) {
                    const bool upper = (octant >> a) & 1;
                    child.low[a] = upper ? middle[a] : cell.low[a];
                    child.high[a] = upper ? cell.high[a] : middle[a];
                }
                for (uint32_t t : cell.triangles) {
                    int pick = 0;
                    for (int a = 0; a < 3; ++a)
                        pick |= (centre[t * 3 + a] >= middle[a] ? 1 : 0) << a;
                    if (pick == octant)
                        child.triangles.push_back(t);
                }
                addNode(child);
                next.push_back(std::move(child));
            }
            // The walk goes from a child to its next non-empty sibling, and from the
            // last one to where the parent's subtree ends.
            uint32_t after = m_NextNodeMap[node];
            for (int octant = 7; octant >= 0; --octant) {
                m_NextNodeMap[first + octant] = after;
                if (!next[first - childStart + octant].triangles.empty())
                    after = first + octant;
            }
        }
        levelStart = childStart;
        level = std::move(next);
    }

    m_LastOffset = levelStart;
    for (size_t i = 0; i < level.size(); ++i) {
        if (!level[i].triangles.empty())
            m_NodeMap[levelStart + i] = LEAF;
        m_TriOffset.push_back(uint32_t(m_LookTable.size()));
        m_TriNum.push_back(uint32_t(level[i].triangles.size()));
        m_LookTable.insert(m_LookTable.end(), level[i].triangles.begin(), level[i].triangles.end());
    }
}

} // namespace ns_zarn
