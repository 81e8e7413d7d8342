// KdTree: a kd-tree over light-map triangles, flattened with ropes for the kernels.
#pragma once

#include "LightMapGenerator.h"
#include "Vector3.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace ns_zarn {

// A midpoint-split kd-tree over light-map triangles, flattened into KDNodeD records
// with ropes (the node across each leaf face) so that the kernels walk it without a
// stack. The records below are shared byte for byte with the OpenCL kernels.
class KdTree {
public:
    // Position, normal and texture coordinates: 32 bytes, copied bytewise from
    // LightMapGenerator::Vertex.
    struct VertexD {
        float pos[3];
        float nx, ny, nz;
        float u, v;
    };
    struct TriangleD {
        uint32_t ix, iy, iz;
    };
    // These fields pack without padding (4 + 12 + 4 = 20 bytes), matching the kernel's typedef.
    struct PixelD {
        uint32_t t;
        float a, b, c;
        uint32_t p;
    };
    // left and right hold preorder indices, or -1 in a leaf. BL and BH are the box bounds, SP the
    // split position, PA the axis (or 3 or 4 in a leaf). Triangles is a table offset or -1, and
    // RopeIndex holds one node index per face, or -1.
    struct KDNodeD {
        int32_t left;
        int32_t right;
        float BL[3];
        float BH[3];
        float SP;
        int32_t PA;
        int32_t Triangles;
        int32_t RopeIndex[6];
    };
    struct TriangleBouding {
        float low[3];
        float high[3];
    };
    // The build-time node. Its triangle list is emptied once the node splits.
    struct KDNode {
        KDNode* left = nullptr;
        KDNode* right = nullptr;
        float BL[3] = {0, 0, 0};
        float BH[3] = {0, 0, 0};
        int index = 0;
        float SP = 0.0f;
        int PA = 0;
        int depth = 0;
        bool isLeaf = true;
        std::list<int> triangles;
        int tableOffset = -1;
    };

    // Depth runs from 0 to 13, so a tree holds at most 2^14 - 1 = 16383 nodes.
    static constexpr int MAX_DEPTH = 13;

    KdTree() = default;
    KdTree(const KdTree&) = default;
    KdTree& operator=(const KdTree&) = default;
    // The destructor frees nothing. Destroy must be called explicitly, as GpuGeometry's destructor
    // does.
    virtual ~KdTree() = default;

    void InitTree(const std::vector<LightMapGenerator::Vertex>& vertices,
                  const std::vector<LightMapGenerator::Triangle>& triangles);
    KDNodeD* GetTreeList() const { return treeList; }
    int GetNodeNum() const { return nodeCount; }
    int* GetTriangleTable() const { return triangleTable; }
    int GetTriangleTableSize() const { return leafCount + leafTriangleCount; }
    // This is one above the largest leaf's count. As GetGPUSearchCode's bound, the kernel loop i =
    // 1..N covers every id slot, since ids sit at offsets 1..count.
    int GetMaxTriangleNumber() const { return maxLeafTriangles + 1; }
    void GetBoundingBox(Vector3& high, Vector3& low) const
    {
        high = sceneHigh;
        low = sceneLow;
    }
    void Destroy();

    static std::string GetGPUSearchCode(int maxTriangles);

protected:
    void BuildTree(const Vector3& low, const Vector3& high);
    void splitNode(KDNode* node, int axis);
    void createIndex(KDNode* node);
    void createTriangleIndx(KDNode* node);
    void linearTree(KDNode* node);
    void InitRope(KDNodeD& record, bool isLeaf);
    void RopeConstruction(KDNodeD& record, int face);
    void DestroyTree(KDNode* node);

    // Indexed by triangle id, and filled in input order by InitTree.
    std::vector<TriangleBouding> triangleBounds;
    std::vector<int> triangleIds;
    Vector3 sceneHigh{0.0f, 0.0f, 0.0f};
    Vector3 sceneLow{0.0f, 0.0f, 0.0f};
    int nodeCount = 0;
    KDNode* root = nullptr;
    KDNodeD* treeList = nullptr;
    // Fill cursors for createIndex and createTriangleIndx. BuildTree resets them before each
    // numbering pass.
    int nextIndex = 0;
    int* triangleTable = nullptr;
    int leafCount = 0;
    int leafTriangleCount = 0;
    int tableFill = 0;
    int maxLeafTriangles = 0;
};

static_assert(sizeof(KdTree::VertexD) == 32, "VertexD is 32 bytes in the kernels");
static_assert(sizeof(KdTree::TriangleD) == 12, "TriangleD is 12 bytes in the kernels");
static_assert(sizeof(KdTree::PixelD) == 20, "PixelD is 20 bytes in the kernels");
static_assert(sizeof(KdTree::KDNodeD) == 68, "KDNodeD is 68 bytes in the kernels");
static_assert(sizeof(LightMapGenerator::Vertex) == sizeof(KdTree::VertexD), "vertices are copied bytewise");

} // namespace ns_zarn
