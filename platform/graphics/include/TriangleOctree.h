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

    const std::vector<LightMapGenerator::Vertex>& GetVertexList() const { return m_vertices; }
    const std::vector<LightMapGenerator::Triangle>& GetTriangleList() const { return m_triangles; }
    uint32_t GetNodeCount() const { return static_cast<uint32_t>(m_nodeMap.size()); }
    // For each node: LEAF, EMPTY_SLOT, or the first of its eight child slots.
    const std::vector<uint32_t>& GetNodeMap() const { return m_nodeMap; }
    // For each node: where the walk goes on after its subtree, NO_NODE at the end.
    const std::vector<uint32_t>& GetNextNodeMap() const { return m_nextNodeMap; }
    const std::vector<float>& GetNodeBoxMin() const { return m_boxMin; }
    const std::vector<float>& GetNodeBoxMax() const { return m_boxMax; }
    uint32_t GetLastOffset() const { return m_lastOffset; }
    uint32_t GetLeafCount() const { return GetNodeCount() - m_lastOffset; }
    const std::vector<uint32_t>& GetTriangleNumberMap() const { return m_triNum; }
    const std::vector<uint32_t>& GetTriangleOffsetMap() const { return m_triOffset; }
    const std::vector<uint32_t>& GetTriangleLookTable() const { return m_lookTable; }

private:
    void Clear();

    std::vector<LightMapGenerator::Vertex> m_vertices;
    std::vector<LightMapGenerator::Triangle> m_triangles;
    std::vector<uint32_t> m_nodeMap;
    std::vector<uint32_t> m_nextNodeMap;
    // Four floats a node (x, y, z and an unused fourth).
    std::vector<float> m_boxMin;
    std::vector<float> m_boxMax;
    uint32_t m_lastOffset = 0;
    std::vector<uint32_t> m_triNum;
    std::vector<uint32_t> m_triOffset;
    std::vector<uint32_t> m_lookTable;
};

} // namespace ns_zarn
