// TriangleOctree: the top-down build of the light-map octree.
#include "TriangleOctree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ns_zarn {

namespace {
constexpr uint32_t MAX_DEPTH = 6;
constexpr uint32_t TRIANGLES_PER_LEAF = 8;
constexpr float BOX_PADDING = 1e-4f;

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

struct TriangleOctree::Cell {
    float low[3];
    float high[3];
    std::vector<uint32_t> triangles;
};

struct TriangleOctree::TriangleBounds {
    std::vector<float> low;
    std::vector<float> high;
    std::vector<float> centre;

    // The cell of all triangles: the box of their centroids (zero when there are none).
    Cell RootCell() const
    {
        Cell root;
        const size_t count = centre.size() / 3;
        for (int a = 0; a < 3; ++a) {
            root.low[a] = count == 0 ? 0.0f : FLT_MAX;
            root.high[a] = count == 0 ? 0.0f : -FLT_MAX;
        }
        for (size_t t = 0; t < count; ++t) {
            for (int a = 0; a < 3; ++a) {
                root.low[a] = std::min(root.low[a], centre[t * 3 + a]);
                root.high[a] = std::max(root.high[a], centre[t * 3 + a]);
            }
            root.triangles.push_back(uint32_t(t));
        }
        return root;
    }

    // The octant (bit a set: upper half on axis a) of the cell split at middle that
    // holds the triangle's centroid.
    int OctantOf(uint32_t triangle, const float middle[3]) const
    {
        int octant = 0;
        for (int a = 0; a < 3; ++a)
            octant |= (centre[triangle * 3 + a] >= middle[a] ? 1 : 0) << a;
        return octant;
    }
};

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
    KeepTrianglesWithinVertices(triangles);
    const TriangleBounds bounds = MeasureTriangles();

    std::vector<Cell> level;
    level.push_back(bounds.RootCell());
    AddNode(level[0], bounds);
    uint32_t levelStart = 0;
    const uint32_t levels = DepthFor(m_Triangles.size());
    for (uint32_t depth = 0; depth < levels; ++depth) {
        std::vector<Cell> next = SplitLevel(level, levelStart, bounds);
        levelStart += uint32_t(level.size());
        level = std::move(next);
    }
    FlattenLeaves(level, levelStart);
}

// Triangles naming a vertex beyond the list are left out of the tree.
void TriangleOctree::KeepTrianglesWithinVertices(const std::vector<LightMapGenerator::Triangle>& triangles)
{
    m_Triangles.clear();
    const size_t vertexCount = m_Vertices.size();
    for (const LightMapGenerator::Triangle& triangle : triangles)
        if (triangle.ix < vertexCount && triangle.iy < vertexCount && triangle.iz < vertexCount)
            m_Triangles.push_back(triangle);
}

TriangleOctree::TriangleBounds TriangleOctree::MeasureTriangles() const
{
    const size_t count = m_Triangles.size();
    TriangleBounds bounds;
    bounds.low.resize(count * 3);
    bounds.high.resize(count * 3);
    bounds.centre.resize(count * 3);
    for (size_t t = 0; t < count; ++t) {
        const LightMapGenerator::Vertex* corner[3] = {&m_Vertices[m_Triangles[t].ix], &m_Vertices[m_Triangles[t].iy],
                                                      &m_Vertices[m_Triangles[t].iz]};
        for (int a = 0; a < 3; ++a) {
            bounds.low[t * 3 + a] = std::min({corner[0]->pos[a], corner[1]->pos[a], corner[2]->pos[a]}) - BOX_PADDING;
            bounds.high[t * 3 + a] = std::max({corner[0]->pos[a], corner[1]->pos[a], corner[2]->pos[a]}) + BOX_PADDING;
            bounds.centre[t * 3 + a] = (corner[0]->pos[a] + corner[1]->pos[a] + corner[2]->pos[a]) / 3.0f;
        }
    }
    return bounds;
}

// Appends the cell as the next node: the box of its triangles (zero when empty),
// no children and no next node yet.
void TriangleOctree::AddNode(const Cell& cell, const TriangleBounds& bounds)
{
    float boxLow[3] = {0, 0, 0}, boxHigh[3] = {0, 0, 0};
    if (!cell.triangles.empty()) {
        for (int a = 0; a < 3; ++a) {
            boxLow[a] = FLT_MAX;
            boxHigh[a] = -FLT_MAX;
        }
        for (uint32_t t : cell.triangles)
            for (int a = 0; a < 3; ++a) {
                boxLow[a] = std::min(boxLow[a], bounds.low[t * 3 + a]);
                boxHigh[a] = std::max(boxHigh[a], bounds.high[t * 3 + a]);
            }
    }
    m_BoxMin.insert(m_BoxMin.end(), {boxLow[0], boxLow[1], boxLow[2], 0.0f});
    m_BoxMax.insert(m_BoxMax.end(), {boxHigh[0], boxHigh[1], boxHigh[2], 0.0f});
    m_NodeMap.push_back(EMPTY_SLOT);
    m_NextNodeMap.push_back(NO_NODE);
}

// Splits every non-empty cell of a level (and the root, even when empty) into its
// eight octants, appending them as the nodes of the next level; returns that level.
std::vector<TriangleOctree::Cell> TriangleOctree::SplitLevel(const std::vector<Cell>& level, uint32_t levelStart,
                                                             const TriangleBounds& bounds)
{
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
            for (uint32_t t : cell.triangles)
                if (bounds.OctantOf(t, middle) == octant)
                    child.triangles.push_back(t);
            AddNode(child, bounds);
            next.push_back(std::move(child));
        }
        LinkChildren(node, first, &next[first - childStart]);
    }
    return next;
}

// The walk goes from a child to its next non-empty sibling, and from the last one
// to where the parent's subtree ends.
void TriangleOctree::LinkChildren(uint32_t parent, uint32_t firstChild, const Cell* children)
{
    uint32_t after = m_NextNodeMap[parent];
    for (int octant = 7; octant >= 0; --octant) {
        m_NextNodeMap[firstChild + octant] = after;
        if (!children[octant].triangles.empty())
            after = firstChild + octant;
    }
}

// Marks the non-empty cells of the last level as leaves and lists their triangles
// leaf by leaf in the look-up table.
void TriangleOctree::FlattenLeaves(const std::vector<Cell>& leaves, uint32_t levelStart)
{
    m_LastOffset = levelStart;
    for (size_t i = 0; i < leaves.size(); ++i) {
        if (!leaves[i].triangles.empty())
            m_NodeMap[levelStart + i] = LEAF;
        m_TriOffset.push_back(uint32_t(m_LookTable.size()));
        m_TriNum.push_back(uint32_t(leaves[i].triangles.size()));
        m_LookTable.insert(m_LookTable.end(), leaves[i].triangles.begin(), leaves[i].triangles.end());
    }
}

} // namespace ns_zarn
