// GpuGeometry: the GPU copies of a job's geometry and the kd-tree over it.
#pragma once

#include "KdTree.h"
#include "LightMapGenerator.h"

#include <vector>

namespace ns_zarn {

// The GPU copies of a job's geometry and the kd-tree over it; the tree's arrays are
// freed with the object.
struct GpuGeometry {
    std::vector<KdTree::VertexD> vertices;
    std::vector<KdTree::TriangleD> triangles;
    KdTree tree;

    GpuGeometry(const std::vector<LightMapGenerator::Vertex>& sourceVertices,
                const std::vector<LightMapGenerator::Triangle>& sourceTriangles);
    ~GpuGeometry() { tree.Destroy(); }
    GpuGeometry(const GpuGeometry&) = delete;
    GpuGeometry& operator=(const GpuGeometry&) = delete;

    uint64_t VertexBytes() const { return vertices.size() * sizeof(KdTree::VertexD); }
    uint64_t TriangleBytes() const { return triangles.size() * sizeof(KdTree::TriangleD); }
    uint64_t NodeBytes() const { return uint64_t(tree.GetNodeNum()) * sizeof(KdTree::KDNodeD); }
    uint64_t TableBytes() const { return uint64_t(tree.GetTriangleTableSize()) * sizeof(int); }
};

// True when every triangle's indices lie inside the vertex list (logged otherwise).
bool GeometryIsValid(const std::vector<LightMapGenerator::Vertex>& vertices,
                     const std::vector<LightMapGenerator::Triangle>& triangles);

} // namespace ns_zarn
