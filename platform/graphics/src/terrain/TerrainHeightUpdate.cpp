// Bringing OGRE's terrain up to date after a height edit: vertex blocks, normals and detail errors of the edit.
#include "TerrainHeightUpdate.h"

#include "TerrainDetailErrors.h"
#include "TerrainNormals.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMemoryAllocatorConfig.h>
#include <OGRE/OgrePixelFormat.h>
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

// The largest error of each level of detail in each leaf of the terrain's tree, for
// the leaves in a window of the grid. A point on a leaf's border belongs to every
// leaf it borders (the tree's nodes hold their last row and column too).
class LeafErrors {
public:
    // Leaves of leafStep + 1 points along a side (leafStep a power of two), for the
    // points of window.
    LeafErrors(int leafStep, int leavesAcross, int levels, const GridRect& window)
        : m_Shift(Log2(leafStep)), m_Mask(leafStep - 1), m_Levels(levels),
          m_FirstColumn(std::max(0, (window.left >> m_Shift) - 1)),
          m_FirstRow(std::max(0, (window.top >> m_Shift) - 1)),
          m_Columns(std::min(leavesAcross - 1, window.right >> m_Shift) - m_FirstColumn + 1),
          m_Rows(std::min(leavesAcross - 1, window.bottom >> m_Shift) - m_FirstRow + 1),
          m_Worst(size_t(levels) * size_t(m_Columns) * size_t(m_Rows), NONE)
    {
    }

    void Add(int x, int y, int level, float error)
    {
        const int column = x >> m_Shift, row = y >> m_Shift;
        const bool onColumnBorder = (x & m_Mask) == 0, onRowBorder = (y & m_Mask) == 0;
        AddToLeaf(column, row, level, error);
        if (onColumnBorder)
            AddToLeaf(column - 1, row, level, error);
        if (onRowBorder)
            AddToLeaf(column, row - 1, level, error);
        if (onColumnBorder && onRowBorder)
            AddToLeaf(column - 1, row - 1, level, error);
    }

    // Calls tell(x, y, level, error) once per leaf and level with an error, (x, y)
    // a point inside the leaf.
    template <typename Tell>
    void ForEach(Tell&& tell) const
    {
        const int leafStep = m_Mask + 1;
        for (int level = 0; level < m_Levels; ++level)
            for (int row = 0; row < m_Rows; ++row)
                for (int column = 0; column < m_Columns; ++column) {
                    const float error = m_Worst[Index(column, row, level)];
                    if (error != NONE)
                        tell((m_FirstColumn + column) * leafStep + 1, (m_FirstRow + row) * leafStep + 1, level, error);
                }
    }

private:
    static constexpr float NONE = -std::numeric_limits<float>::infinity();

    static int Log2(int value)
    {
        int power = 0;
        while ((1 << (power + 1)) <= value)
            ++power;
        return power;
    }
    size_t Index(int column, int row, int level) const
    {
        return (size_t(level) * size_t(m_Rows) + size_t(row)) * size_t(m_Columns) + size_t(column);
    }
    void AddToLeaf(int column, int row, int level, float error)
    {
        column -= m_FirstColumn;
        row -= m_FirstRow;
        if (column < 0 || column >= m_Columns || row < 0 || row >= m_Rows)
            return;
        float& worst = m_Worst[Index(column, row, level)];
        worst = std::max(worst, error);
    }

    const int m_Shift, m_Mask, m_Levels;
    const int m_FirstColumn, m_FirstRow, m_Columns, m_Rows;
    std::vector<float> m_Worst;
};

// The errors of the levels of detail around the changed points, told to the
// terrain's tree, whose nodes keep the largest error of each of their levels to
// choose a level by. OGRE's own calculation tells the tree of each point apart,
// walking it from the root every time; here the errors are gathered per leaf of the
// tree first and the tree told once per leaf and level.
void UpdateDetailErrors(Ogre::Terrain* terrain, const GridRect& changed)
{
    Node* root = terrain->getQuadTree();
    const Node* leaf = root;
    while (!leaf->isLeaf())
        leaf = leaf->getChild(0);
    const int leafStep = int(NodeInternals::Bounds(*leaf).width()) - 1;
    const int size = int(terrain->getSize());
    const int levels = terrain->getNumLodLevels();
    // A level's errors reach at most two of its squares beyond the change, and its
    // squares are at most 2^(levels - 1) points wide.
    const int reach = 1 << levels;
    LeafErrors errors(
        leafStep, (size - 1) / leafStep, levels,
        ClipToGrid({changed.left - reach, changed.top - reach, changed.right + reach, changed.bottom + reach},
                   uint32_t(size)));

    root->preDeltaCalculation(ToOgreRect(changed));
    const GridView heights{terrain->getHeightData(), terrain->getSize()};
    // Points come a square's row at a time, so most follow one of the same leaf: their
    // largest error is kept at hand until one of another leaf or a border point comes.
    int runX = -1, runY = 0, runLevel = 0;
    float runWorst = 0.0f;
    const int mask = leafStep - 1;
    const GridRect reached = ForEachDetailError(heights, changed, levels, [&](int x, int y, int level, float error) {
        if ((x & mask) == 0 || (y & mask) == 0) {
            errors.Add(x, y, level, error);
            return;
        }
        if (level == runLevel && (x & ~mask) == (runX & ~mask) && (y & ~mask) == (runY & ~mask)) {
            runWorst = std::max(runWorst, error);
            return;
        }
        if (runX >= 0)
            errors.Add(runX, runY, runLevel, runWorst);
        runX = x;
        runY = y;
        runLevel = level;
        runWorst = error;
    });
    if (runX >= 0)
        errors.Add(runX, runY, runLevel, runWorst);
    errors.ForEach([root](int x, int y, int level, float error) {
        root->notifyDelta(Ogre::uint16(x), Ogre::uint16(y), Ogre::uint16(level), error);
    });
    root->postDeltaCalculation(ToOgreRect(changed));
    root->finaliseDeltaValues(ToOgreRect(reached));
}

// The normals of the changed points and of their neighbours, whose triangles they
// share, into the terrain's normal map. OGRE's own calculation asks the terrain for
// each of the nine points around every normal; here the heights are read straight
// from the grid, with the points' places on the ground looked up once per row and
// column (the terrain is made lying in the x-z plane, its heights along y).
void UpdateNormals(Ogre::Terrain* terrain, const GridRect& changed)
{
    const uint32_t size = terrain->getSize();
    const GridRect rect = ClipToGrid({changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1}, size);
    std::vector<float> columnX(size), rowZ(size);
    Ogre::Vector3 place;
    for (int x = rect.left - 1; x <= rect.right + 1; ++x)
        if (x >= 0 && x < int(size)) {
            terrain->getPoint(x, 0, 0.0f, &place);
            columnX[size_t(x)] = place.x;
        }
    for (int y = rect.top - 1; y <= rect.bottom + 1; ++y)
        if (y >= 0 && y < int(size)) {
            terrain->getPoint(0, y, 0.0f, &place);
            rowZ[size_t(y)] = place.z;
        }
    const Ogre::Rect ogreRect = ToOgreRect(rect);
    // The terrain frees the box and its bytes once it has copied them into the map.
    auto* bytes =
        static_cast<Ogre::uint8*>(OGRE_MALLOC(ogreRect.width() * ogreRect.height() * 3, Ogre::MEMCATEGORY_GENERAL));
    EncodeNormals(GridView{terrain->getHeightData(), size}, GridPlacement{columnX.data(), rowZ.data()}, rect, bytes);
    terrain->finaliseNormals(ogreRect,
                             OGRE_NEW Ogre::PixelBox(Ogre::uint32(ogreRect.width()), Ogre::uint32(ogreRect.height()), 1,
                                                     Ogre::PF_BYTE_RGB, bytes));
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
    UpdateNormals(terrain, clipped);
    UpdateDetailErrors(terrain, clipped);
}

} // namespace ns_zarn
