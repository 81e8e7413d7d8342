// KdTree: building the midpoint-split kd-tree, flattening it and threading its ropes.
#include "KdTree.h"

#include "VeltaneMath.h"

#include <algorithm>

namespace ns_zarn {

namespace {
// Widening every triangle box by this amount gives a triangle that lies flat on one axis a
// non-zero thickness on that axis, in its own box and in the scene box.
constexpr float BOX_PADDING = 0.0001f;
}

void KdTree::InitTree(const std::vector<LightMapGenerator::Vertex>& vertices,
                      const std::vector<LightMapGenerator::Triangle>& triangles)
{
    // Both bounds start inverted so that the first triangle's box sets them. With no triangles the
    // scene box stays inverted and the root becomes a leaf that holds nothing.
    float low[3] = {Math::POSITIVE_INFINITY, Math::POSITIVE_INFINITY, Math::POSITIVE_INFINITY};
    float high[3] = {Math::NEGATIVE_INFINITY, Math::NEGATIVE_INFINITY, Math::NEGATIVE_INFINITY};
    for (size_t i = 0; i < triangles.size(); ++i) {
        const LightMapGenerator::Triangle& triangle = triangles[i];
        const float* a = vertices[triangle.ix].pos;
        const float* b = vertices[triangle.iy].pos;
        const float* c = vertices[triangle.iz].pos;
        TriangleBouding box;
        for (int axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min({a[axis], b[axis], c[axis]}) - BOX_PADDING;
            box.high[axis] = std::max({a[axis], b[axis], c[axis]}) + BOX_PADDING;
            low[axis] = std::min(low[axis], box.low[axis]);
            high[axis] = std::max(high[axis], box.high[axis]);
        }
        triangleBounds.push_back(box);
        // A triangle's id is its position in the input list, which is also its index in the
        // triangle array the kernels read.
        triangleIds.push_back(int(i));
    }
    sceneLow = Vector3(low[0], low[1], low[2]);
    sceneHigh = Vector3(high[0], high[1], high[2]);
    BuildTree(sceneLow, sceneHigh);
}

void KdTree::BuildTree(const Vector3& low, const Vector3& high)
{
    root = new KDNode();
    root->BL[0] = low.x;
    root->BL[1] = low.y;
    root->BL[2] = low.z;
    root->BH[0] = high.x;
    root->BH[1] = high.y;
    root->BH[2] = high.z;
    root->triangles.assign(triangleIds.begin(), triangleIds.end());
    nodeCount = 1;
    splitNode(root, 0);
    // Each non-empty leaf stores a count followed by its ids. Two leaves holding 3 and 1 triangles
    // therefore need (1 + 3) + (1 + 1) = 6 ints, which equals leafCount + leafTriangleCount.
    triangleTable = new int[size_t(leafCount + leafTriangleCount)];
    nextIndex = 0;
    tableFill = 0;
    // createIndex must run before linearTree. It numbers the nodes in preorder (the root gets 0)
    // and sets the table offsets that linearTree copies. nodeCount is the root plus two per split,
    // so it matches the number of indices handed out.
    createIndex(root);
    treeList = new KDNodeD[size_t(nodeCount)];
    linearTree(root);
}

void KdTree::splitNode(KDNode* node, int axis)
{
    // Depth counts from 0 at the root, so nodes at depth 13 are always leaves. Only leaves that
    // hold triangles add to the table size.
    if (node->depth > MAX_DEPTH - 1 || node->triangles.size() < 2) {
        node->isLeaf = true;
        if (!node->triangles.empty()) {
            ++leafCount;
            leafTriangleCount += int(node->triangles.size());
        }
        return;
    }
    node->isLeaf = false;
    node->PA = axis;
    // The split falls at the midpoint of the node's box, and the axis rotates x, y, z by depth. A
    // box spanning 0..10 on x splits at 5.
    node->SP = (node->BL[axis] + node->BH[axis]) * 0.5f;
    KDNode* children[2] = {new KDNode(), new KDNode()};
    nodeCount += 2;
    for (KDNode* child : children) {
        std::copy(node->BL, node->BL + 3, child->BL);
        std::copy(node->BH, node->BH + 3, child->BH);
        child->depth = node->depth + 1;
    }
    children[0]->BH[axis] = node->SP;
    children[1]->BL[axis] = node->SP;
    for (int triangle : node->triangles) {
        const TriangleBouding& box = triangleBounds[size_t(triangle)];
        // A triangle whose box reaches the plane goes to that side, so a triangle straddling the
        // plane is listed in both children. The kernel later accepts a hit only inside the leaf's
        // own box.
        if (node->SP >= box.low[axis])
            children[0]->triangles.push_back(triangle);
        if (box.high[axis] >= node->SP)
            children[1]->triangles.push_back(triangle);
    }
    // Interior nodes keep no triangles. Only leaves reach the triangle table.
    node->triangles.clear();
    node->left = children[0];
    node->right = children[1];
    splitNode(node->left, (axis + 1) % 3);
    splitNode(node->right, (axis + 1) % 3);
}

void KdTree::createIndex(KDNode* node)
{
    if (node == nullptr)
        return;
    node->index = nextIndex++;
    createTriangleIndx(node);
    createIndex(node->left);
    createIndex(node->right);
}

void KdTree::createTriangleIndx(KDNode* node)
{
    if (!node->isLeaf || node->triangles.empty())
        return;
    // The offset points at the count slot, and the ids follow it.
    node->tableOffset = tableFill;
    triangleTable[tableFill++] = int(node->triangles.size());
    for (int triangle : node->triangles)
        triangleTable[tableFill++] = triangle;
    maxLeafTriangles = std::max(maxLeafTriangles, int(node->triangles.size()));
}

void KdTree::linearTree(KDNode* node)
{
    if (node == nullptr)
        return;
    KDNodeD& record = treeList[node->index];
    std::copy(node->BL, node->BL + 3, record.BL);
    std::copy(node->BH, node->BH + 3, record.BH);
    if (node->isLeaf) {
        record.left = -1;
        record.right = -1;
        record.SP = 0.0f;
        // A PA below 3 is an interior node's split axis. PA 3 marks an empty leaf and 4 a leaf
        // with triangles, matching the kernel's tests PA < 3 and PA > 3.
        record.PA = node->triangles.empty() ? 3 : 4;
        record.Triangles = node->triangles.empty() ? -1 : node->tableOffset;
    } else {
        record.left = node->left->index;
        record.right = node->right->index;
        record.SP = node->SP;
        record.PA = node->PA;
        record.Triangles = -1;
    }
    // Only leaves get ropes. Every rope of an interior node stays -1.
    InitRope(record, node->isLeaf);
    linearTree(node->left);
    linearTree(node->right);
}

void KdTree::InitRope(KDNodeD& record, bool isLeaf)
{
    for (int face = 0; face < 6; ++face) {
        record.RopeIndex[face] = -1;
        if (isLeaf)
            RopeConstruction(record, face);
    }
}

// The smallest node beyond the face whose box still holds the whole face.
void KdTree::RopeConstruction(KDNodeD& record, int face)
{
    // Face numbers are 2 * axis, plus 1 for the high side: face 3 is the high y face. This is the
    // numbering the kernel uses for a ray's exit face.
    const int axis = face / 2;
    const bool highFace = (face % 2) == 1;
    const KDNode* node = root;
    while (node != nullptr && !node->isLeaf) {
        const KDNode* next = nullptr;
        // On the face's own axis the walk steps into the child that holds the space just past the
        // face. For a high face that is the right child once the leaf's high bound reaches the
        // split.
        if (node->PA == axis) {
            if (highFace)
                next = record.BH[axis] >= node->right->BL[axis] ? node->right : node->left;
            else
                next = node->left->BH[axis] >= record.BL[axis] ? node->left : node->right;
        } else {
            const int other = node->PA;
            // On the other axes the walk follows the child whose side of the split holds the
            // face's whole extent. When the split cuts across the face it stops, leaving the node
            // that still holds the whole face.
            if (node->SP <= record.BL[other])
                next = node->right;
            else if (node->SP >= record.BH[other])
                next = node->left;
            else
                break;
        }
        node = next;
        // The rope is updated after every step, so it ends at the last node reached. It stays -1
        // only when the root is a leaf.
        record.RopeIndex[face] = node->index;
    }
}

void KdTree::DestroyTree(KDNode* node)
{
    if (node == nullptr)
        return;
    DestroyTree(node->left);
    DestroyTree(node->right);
    delete node;
}

void KdTree::Destroy()
{
    // Nulling each pointer after freeing it makes a second Destroy do nothing.
    DestroyTree(root);
    root = nullptr;
    delete[] triangleTable;
    triangleTable = nullptr;
    delete[] treeList;
    treeList = nullptr;
}

} // namespace ns_zarn
