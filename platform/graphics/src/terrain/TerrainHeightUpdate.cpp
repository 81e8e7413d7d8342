// Bringing OGRE's terrain up to date after a height edit: vertex blocks, normals and detail errors of the edit.
#include "TerrainHeightUpdate.h"

#include "TerrainDetailErrors.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreVertexIndexData.h>
#include <OGRE/OgreWorkQueue.h>
#include <OGRE/Terrain/OgreTerrain.h>
#include <OGRE/Terrain/OgreTerrainQuadTreeNode.h>

#include <limits>
#include <thread>
#include <vector>

namespace ns_zarn {

namespace {
using Node = Ogre::TerrainQuadTreeNode;

// OGRE's own vertex update (Terrain::updateGeometry) hands the dirty rectangle to
// every vertex block of the terrain's tree, and a block the rectangle misses fails
// an assertion; a rectangle widened to meet every block makes each edit rewrite
// most of a large terrain. The tree's per-block writer is reached here instead, for
// the blocks the rectangle meets only. Never made: it only names the node's
// protected members.
class NodeInternals : public Node {
public:
    NodeInternals() = delete;

    // The node's bounds on the height grid (right and bottom exclusive).
    static Ogre::Rect Bounds(const Node& node)
    {
        return Ogre::Rect(node.*(&NodeInternals::mOffsetX), node.*(&NodeInternals::mOffsetY),
                          node.*(&NodeInternals::mBoundaryX), node.*(&NodeInternals::mBoundaryY));
    }

    // Writes the vertices of the node's own block (if it has one) for rect, which lies
    // within the node.
    static void WriteOwnVertices(Node& node, const Ogre::Rect& rect)
    {
        VertexDataRecord* record = node.*(&NodeInternals::mVertexDataRecord);
        if (record == nullptr)
            return;
        // The block is on the GPU once the terrain is loaded, in memory before.
        Ogre::VertexData* vertices = record->gpuVertexData ? record->gpuVertexData : record->cpuVertexData;
        if (vertices == nullptr)
            return;
        Ogre::HardwareVertexBufferSharedPtr positions = vertices->vertexBufferBinding->getBuffer(POSITION_BUFFER);
        Ogre::HardwareVertexBufferSharedPtr noDeltas;
        (node.*(&NodeInternals::updateVertexBuffer))(positions, noDeltas, rect);
    }

    // Grows the node's bounds by a child's (which are relative to the child's centre).
    static void MergeChildBounds(Node& node, const Node& child)
    {
        Ogre::AxisAlignedBox box = child.getBoundingBox();
        if (box.isNull())
            return;
        const Ogre::Vector3 offset = child.getLocalCentre() - node.getLocalCentre();
        box.setExtents(box.getMinimum() + offset, box.getMaximum() + offset);
        (node.*(&NodeInternals::mAABB)).merge(box);
    }

    // The scene works out the node's bounds in the world again before it draws.
    static void MarkMoved(Node& node)
    {
        if (Ogre::SceneNode* sceneNode = node.*(&NodeInternals::mLocalNode))
            sceneNode->needUpdate();
    }
};

void UpdateVertices(Node& node, const Ogre::Rect& rect)
{
    const Ogre::Rect within = NodeInternals::Bounds(node).intersect(rect);
    if (within.isNull())
        return;
    NodeInternals::WriteOwnVertices(node, within);
    if (!node.isLeaf())
        for (unsigned short i = 0; i < 4; ++i) {
            UpdateVertices(*node.getChild(i), rect);
            NodeInternals::MergeChildBounds(node, *node.getChild(i));
        }
    NodeInternals::MarkMoved(node);
}

Ogre::Rect ToOgreRect(const GridRect& rect)
{
    return Ogre::Rect(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

// The errors of the levels of detail around the changed points, told to the
// terrain's tree, whose nodes keep the largest error of each of their levels to
// choose a level by. OGRE's own calculation tells the tree of each point apart,
// walking it from the root every time; here the errors are gathered per leaf of the
// tree first and the tree told once per leaf and level. Points on a leaf's border,
// which two leaves share, are told apart.
void UpdateDetailErrors(Ogre::Terrain* terrain, const GridRect& changed)
{
    Node* root = terrain->getQuadTree();
    const Node* leaf = root;
    while (!leaf->isLeaf())
        leaf = leaf->getChild(0);
    const int leafStep = int(NodeInternals::Bounds(*leaf).width()) - 1;
    const int leavesAcross = (int(terrain->getSize()) - 1) / leafStep;
    const int levels = terrain->getNumLodLevels();
    const float none = -std::numeric_limits<float>::infinity();
    std::vector<float> worst(size_t(levels) * size_t(leavesAcross) * size_t(leavesAcross), none);

    root->preDeltaCalculation(ToOgreRect(changed));
    const GridView heights{terrain->getHeightData(), terrain->getSize()};
    const GridRect reached = ForEachDetailError(heights, changed, levels, [&](int x, int y, int level, float error) {
        if (x % leafStep == 0 || y % leafStep == 0) {
            root->notifyDelta(Ogre::uint16(x), Ogre::uint16(y), Ogre::uint16(level), error);
            return;
        }
        float& cell =
            worst[(size_t(level) * leavesAcross + size_t(y / leafStep)) * leavesAcross + size_t(x / leafStep)];
        cell = std::max(cell, error);
    });
    for (int level = 0; level < levels; ++level)
        for (int row = 0; row < leavesAcross; ++row)
            for (int column = 0; column < leavesAcross; ++column) {
                const float error = worst[(size_t(level) * leavesAcross + size_t(row)) * leavesAcross + size_t(column)];
                if (error != none)
                    root->notifyDelta(Ogre::uint16(column * leafStep + 1), Ogre::uint16(row * leafStep + 1),
                                      Ogre::uint16(level), error);
            }
    root->postDeltaCalculation(ToOgreRect(changed));
    root->finaliseDeltaValues(ToOgreRect(reached));
}
} // namespace

void FinishTerrainBackgroundUpdate(Ogre::Terrain* terrain)
{
    Ogre::WorkQueue* queue = Ogre::Root::getSingleton().getWorkQueue();
    while (terrain->isDerivedDataUpdateInProgress()) {
        queue->processResponses();
        std::this_thread::yield();
    }
}

void UpdateTerrainHeights(Ogre::Terrain* terrain, const GridRect& changed)
{
    const GridRect clipped = ClipToGrid(changed, terrain->getSize());
    if (clipped.IsEmpty())
        return;
    FinishTerrainBackgroundUpdate(terrain);
    const Ogre::Rect rect = ToOgreRect(clipped);
    UpdateVertices(*terrain->getQuadTree(), rect);
    // Normals of the changed points and their neighbours.
    Ogre::Rect normalsRect;
    Ogre::PixelBox* normals = terrain->calculateNormals(rect, normalsRect);
    terrain->finaliseNormals(normalsRect, normals);
    UpdateDetailErrors(terrain, clipped);
}

} // namespace ns_zarn
