// TriangleOctree: an octree over light-map triangles, flattened for a stackless GPU walk.
#pragma once

#include "LightMapGenerator.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

// An octree over light-map triangles, flattened for a stackless GPU walk. Nodes are
// stored level by level; the eight children of an inner node are consecutive slots.
// Every leaf lies on the last level, so leaves are numbered node - last offset.
// Each triangle belongs to the one leaf holding its centroid; a node's box is the
// box of the triangles below it, so boxes may overlap.
class TriangleOctree {
public:
    static constexpr uint32_t NO_NODE = 0xFFFFFFFF;
    static constexpr uint32_t LEAF = 0xFFFFFFFF;
    static constexpr uint32_t EMPTY_SLOT = 0;

    // Builds the tree from a copy of the geometry, replacing an earlier build.
    void InitTreeTopDown(const std::vector<LightMapGenerator::Vertex>& vertices,
                         const std::vector<LightMapGenerator::Triangle>& triangles);

    const std::vector<LightMapGenerator::Vertex>& GetVertexList() const { return m_Vertices; }
    const std::vector<LightMapGenerator::Triangle>& GetTriangleList() const { return m_Triangles; }
    uint32_t GetNodeCount() const { return static_cast<uint32_t>(m_NodeMap.size()); }
    // For each node: LEAF, EMPTY_SLOT, or the first of its eight child slots.
    const std::vector<uint32_t>& GetNodeMap() const { return m_NodeMap; }
    // For each node: where the walk goes on after its subtree, NO_NODE at the end.
    const std::vector<uint32_t>& GetNextNodeMap() const { return m_NextNodeMap; }
    const std::vector<float>& GetNodeBoxMin() const { return m_BoxMin; }
    const std::vector<float>& GetNodeBoxMax() const { return m_BoxMax; }
    uint32_t GetLastOffset() const { return m_LastOffset; }
    uint32_t GetLeafCount() const { return GetNodeCount() - m_LastOffset; }
    const std::vector<uint32_t>& GetTriangleNumberMap() const { return m_TriNum; }
    const std::vector<uint32_t>& GetTriangleOffsetMap() const { return m_TriOffset; }
    const std::vector<uint32_t>& GetTriangleLookTable() const { return m_LookTable; }

private:
    // A cube of space being split and the triangles whose centroids it holds.
    struct Cell;
    // Each triangle's padded box and centroid, three floats a triangle.
    struct TriangleBounds;

    void Clear();
    // The build's steps, in the order InitTreeTopDown takes them.
    void KeepTrianglesWithinVertices(const std::vector<LightMapGenerator::Triangle>& triangles);
    TriangleBounds MeasureTriangles() const;
    void AddNode(const Cell& cell, const TriangleBounds& bounds);
    std::vector<Cell> SplitLevel(const std::vector<Cell>& level, uint32_t levelStart, const TriangleBounds& bounds);
    void LinkChildren(uint32_t parent, uint32_t firstChild, const Cell* children);
    void FlattenLeaves(const std::vector<Cell>& leaves, uint32_t levelStart);

    std::vector<LightMapGenerator::Vertex> m_Vertices;
    std::vector<LightMapGenerator::Triangle> m_Triangles;
    std::vector<uint32_t> m_NodeMap;
    std::vector<uint32_t> m_NextNodeMap;
    // Four floats a node (x, y, z and an unused fourth).
    std::vector<float> m_BoxMin;
    std::vector<float> m_BoxMax;
    uint32_t m_LastOffset = 0;
    std::vector<uint32_t> m_TriNum;
    std::vector<uint32_t> m_TriOffset;
    std::vector<uint32_t> m_LookTable;
};

} // namespace ns_zarn
