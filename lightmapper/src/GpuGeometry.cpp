// GpuGeometry: the GPU copies of a job's geometry and the kd-tree over it.
#include "GpuGeometry.h"

#include "GraphicsLog.h"

#include <cstring>

namespace ns_zarn {

GpuGeometry::GpuGeometry(const std::vector<LightMapGenerator::Vertex>& sourceVertices,
                         const std::vector<LightMapGenerator::Triangle>& sourceTriangles)
    : vertices(sourceVertices.size()), triangles(sourceTriangles.size())
{
    // The bytewise copy depends on the static_assert in KdTree.h that LightMapGenerator::Vertex
    // and VertexD are the same size. The empty check keeps memcpy from being called with an empty
    // vector's data pointer.
    if (!vertices.empty())
        std::memcpy(vertices.data(), sourceVertices.data(), VertexBytes());
    for (size_t i = 0; i < sourceTriangles.size(); ++i)
        triangles[i] = KdTree::TriangleD{sourceTriangles[i].ix, sourceTriangles[i].iy, sourceTriangles[i].iz};
    // InitTree reads vertices at each triangle's indices without checking them, so geometry must
    // pass GeometryIsValid before this constructor runs.
    tree.InitTree(sourceVertices, sourceTriangles);
}

bool GeometryIsValid(const std::vector<LightMapGenerator::Vertex>& vertices,
                     const std::vector<LightMapGenerator::Triangle>& triangles)
{
    for (const LightMapGenerator::Triangle& triangle : triangles) {
        // The indices are unsigned, so only the upper bound needs a test. The first bad triangle
        // ends the scan, and an empty triangle list counts as valid.
        if (triangle.ix >= vertices.size() || triangle.iy >= vertices.size() || triangle.iz >= vertices.size()) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light-map triangle names a vertex beyond the %zu vertices",
                              vertices.size());
            return false;
        }
    }
    return true;
}

} // namespace ns_zarn
