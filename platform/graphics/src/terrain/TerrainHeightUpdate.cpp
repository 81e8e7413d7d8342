// Bringing OGRE's terrain up to date after a height edit: vertex blocks, normals and detail errors of the edit.
#include "TerrainHeightUpdate.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreVertexIndexData.h>
#include <OGRE/OgreWorkQueue.h>
#include <OGRE/Terrain/OgreTerrain.h>
#include <OGRE/Terrain/OgreTerrainQuadTreeNode.h>

#include <thread>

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
    const Ogre::Rect rect(clipped.left, clipped.top, clipped.right + 1, clipped.bottom + 1);
    UpdateVertices(*terrain->getQuadTree(), rect);
    // Normals of the changed points and their neighbours.
    Ogre::Rect normalsRect;
    Ogre::PixelBox* normals = terrain->calculateNormals(rect, normalsRect);
    terrain->finaliseNormals(normalsRect, normals);
    // The height errors of each level of detail around the changed points.
    const Ogre::Rect deltasRect = terrain->calculateHeightDeltas(rect);
    terrain->getQuadTree()->finaliseDeltaValues(deltasRect);
}

} // namespace ns_zarn
