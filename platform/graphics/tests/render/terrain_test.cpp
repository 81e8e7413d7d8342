// The terrain on OGRE: making it, brush strokes, snapshots, storing and loading,
// layers, resizing and meeting the ground under a pixel.
#include "FileSizeLimit.h"
#include "FrameDifference.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SimpleWater.h"
#include "TerrainFixture.h"
#include "TerrainHeightUpdate.h"

#include <QDir>

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/Terrain/OgreTerrain.h>
#include <OGRE/Terrain/OgreTerrainQuadTreeNode.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

namespace ns_zarn::test {
namespace {

class Terrains : public TerrainFixture {
protected:
    // The brush on the middle of the view: the terrain point it stands on.
    void BrushToTheMiddle(uint32_t& pointX, uint32_t& pointY)
    {
        ASSERT_TRUE(m_Root.SetTerrainBushPosition(WIDTH / 2, HEIGHT / 2, m_Editor));
        const Vector3 ground = m_Root.GetTerrainBushPosition();
        // One unit between points; the terrain's y runs towards negative z.
        pointX = static_cast<uint32_t>(std::lround(ground.x + SIDE / 2));
        pointY = static_cast<uint32_t>(std::lround(SIDE / 2 - ground.z));
        ASSERT_NEAR(ground.x, 0.0f, 0.6f);
        ASSERT_NEAR(ground.z, 0.0f, 0.6f);
    }
    ResourceManager& Manager() { return m_Resources->Manager(); }
    // Moves (x, y) by (dx, dy) to the first pixel that shows the terrain and puts the
    // brush there: on the terrain's edge when the search starts off it.
    bool FindTerrain(int& x, int& y, int dx, int dy)
    {
        for (; x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT; x += dx, y += dy)
            if (m_Root.SetTerrainBushPosition(x, y, m_Editor))
                return true;
        return false;
    }
};

TEST_F(Terrains, SizesTheTerrainCannotTakeAreRefused)
{
    EXPECT_FALSE(m_Root.InitTerrain("bad", 100, SIDE, Vector4(0, -0.5f, -0.5f, 0), BLEND_SIZE));
    EXPECT_FALSE(m_Root.InitTerrain("bad", 4097, SIDE, Vector4(0, -0.5f, -0.5f, 0), BLEND_SIZE));
    EXPECT_FALSE(m_Root.InitTerrain("bad", 65, SIDE, Vector4(0, -0.5f, -0.5f, 0), 1000));
    EXPECT_FALSE(m_Root.InitTerrain("bad", 65, 0.0f, Vector4(0, -0.5f, -0.5f, 0), BLEND_SIZE));
    EXPECT_FALSE(m_Root.CreateTerrain(1, 0)) << "only the terrain at (0, 0) exists";
    EXPECT_FALSE(m_Root.ResizeTerrain(1000, SIDE));
    EXPECT_EQ(Terrain()->GetPrecision(), PRECISION) << "a refused size leaves the terrain as it was";
}

TEST_F(Terrains, ANewTerrainIsFlatWithItsLayersAndMaterial)
{
    ASSERT_NE(Terrain(), nullptr);
    EXPECT_EQ(m_Root.GetTerrainManager()->GetTerrain(1, 0), nullptr);
    EXPECT_EQ(Terrain()->GetName(), "7");
    EXPECT_EQ(Terrain()->GetWorldSize(), SIDE);
    EXPECT_EQ(Terrain()->GetHeightAtPoint(64, 64), 0.0f);
    ASSERT_EQ(m_Root.GetTerrainLayerNumber(), 3u);
    float worldSize = 0.0f;
    std::string texture;
    ASSERT_TRUE(m_Root.GetTerrainLayer(1, worldSize, texture));
    EXPECT_EQ(texture, "rock.png");
    EXPECT_EQ(worldSize, 3.0f);
    EXPECT_FALSE(m_Root.GetTerrainLayer(3, worldSize, texture));
    ASSERT_TRUE(m_Root.GetTunnelLayer(worldSize, texture));
    EXPECT_EQ(texture, "wall.png");
    EXPECT_NE(m_Root.GetTerrainMaterialIndex(), 0xFFFFFFFFu);

    m_Root.CleanTerrain();
    EXPECT_EQ(Terrain(), nullptr);
    EXPECT_EQ(m_Root.GetTerrainMaterialIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(m_Root.GetTerrainLayerNumber(), 0u);
}

struct FalloffCase {
    const char* name;
    int shape;
    int style;
    // Height at (dx, dy) points from the brush's centre after one raise by 2.
    int dx, dy;
    float height;
};

// A brush of size 16 (radius 8 points) raising by speed 0.125 x size 16 = 2 at the
// centre, each shape and style by its falloff.
TEST_F(Terrains, HeightsChangeUnderTheBrushByItsFalloff)
{
    const FalloffCase cases[] = {
        {"solid ring, inside", 0, 0, 5, 0, 2.0f},
        {"solid ring, beyond the rim on the diagonal", 0, 0, 6, 6, 0.0f},
        {"solid square, the diagonal inside", 1, 0, 6, 6, 2.0f},
        {"solid square, beyond the side", 1, 0, 9, 0, 0.0f},
        {"solid diamond, inside", 2, 0, 4, 3, 2.0f},
        {"solid diamond, beyond its edge", 2, 0, 5, 4, 0.0f},
        {"soft ring, centre", 0, 1, 0, 0, 2.0f},
        {"soft ring, half way", 0, 1, 4, 0, 1.0f},
        {"soft ring, rim", 0, 1, 8, 0, 0.0f},
    };
    uint32_t x = 0, y = 0;
    BrushToTheMiddle(x, y);
    ASSERT_TRUE(m_Root.SetTerrainBushSize(16));
    ASSERT_TRUE(m_Root.SetTerrainBushSpeed(0.125f));
    for (const FalloffCase& c : cases) {
        ASSERT_TRUE(MakeTerrain("7"));
        ASSERT_TRUE(m_Root.SetTerrainBushType(c.shape));
        ASSERT_TRUE(m_Root.SetTerrainBushStyle(c.style));
        ASSERT_TRUE(m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor)) << c.name;
        EXPECT_NEAR(Terrain()->GetHeightAtPoint(x + c.dx, y + c.dy), c.height, 0.2f) << c.name;
    }
    // Lowering: a negative speed.
    ASSERT_TRUE(m_Root.SetTerrainBushSpeed(-0.125f));
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor));
    EXPECT_NEAR(Terrain()->GetHeightAtPoint(x, y), 0.0f, 0.2f);
    EXPECT_FALSE(m_Root.UpdateTerrainHeight(3, WIDTH / 2, HEIGHT / 2, m_Editor)) << "3 is no operation";
    EXPECT_FALSE(m_Root.UpdateTerrainHeight(0, -500, -500, m_Editor)) << "no terrain under the pixel";
}

TEST_F(Terrains, SmoothingWavesAndAligning)
{
    uint32_t x = 0, y = 0;
    BrushToTheMiddle(x, y);
    m_Root.SetTerrainBushSize(16);
    m_Root.SetTerrainBushSpeed(0.5f);
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(6, WIDTH / 2, HEIGHT / 2, m_Editor));
    EXPECT_GT(Terrain()->GetHeightAtPoint(x, y), 1.0f) << "a wave rises in the middle";
    EXPECT_LT(Terrain()->GetHeightAtPoint(x + 4, y), -1.0f) << "and falls half a radius out";
    const float before = Terrain()->GetHeightAtPoint(x, y);
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(1, WIDTH / 2, HEIGHT / 2, m_Editor));
    EXPECT_LT(Terrain()->GetHeightAtPoint(x, y), before) << "smoothing lowers the crest";

    m_Root.SetTerrainBushSpeed(0.1f); // the whole way in one step
    ASSERT_TRUE(m_Root.AlignTerrainHeight(5.0f, WIDTH / 2, HEIGHT / 2, m_Editor, false));
    EXPECT_FLOAT_EQ(Terrain()->GetHeightAtPoint(x, y), 5.0f);
    EXPECT_FLOAT_EQ(Terrain()->GetHeightAtPoint(x + 3, y + 3), 5.0f);

    // Aligned between two points: a ramp from the start's height (a raised spot) to
    // the reference's (the flat ground), half way up in the middle.
    ASSERT_TRUE(MakeTerrain("7"));
    m_Root.SetTerrainBushSize(10);
    m_Root.SetTerrainBushSpeed(0.4f);
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(0, WIDTH / 2 - 40, HEIGHT / 2, m_Editor));
    ASSERT_TRUE(m_Root.SetTerrainBushPosition(WIDTH / 2 - 40, HEIGHT / 2, m_Editor));
    const float start = m_Root.GetTerrainBushPosition().y;
    ASSERT_GT(start, 2.0f);
    ASSERT_TRUE(m_Root.SetTerrainAxisAlignStartPoint(WIDTH / 2 - 40, HEIGHT / 2, m_Editor));
    ASSERT_TRUE(m_Root.SetTerrainAxisAlignRefPoint(WIDTH / 2 + 40, HEIGHT / 2, m_Editor));
    m_Root.SetTerrainBushSpeed(0.1f);
    ASSERT_TRUE(m_Root.AlignTerrainHeight(5.0f, WIDTH / 2, HEIGHT / 2, m_Editor, true));
    EXPECT_NEAR(Terrain()->GetHeightAtPoint(x, y), start / 2, 0.15f);
    EXPECT_FALSE(m_Root.SetTerrainAxisAlignStartPoint(-500, -500, m_Editor));
}

TEST_F(Terrains, PaintingRaisesALayersWeightAndTheBaseLayerTakesItBack)
{
    m_Root.SetTerrainBushSize(32);
    m_Root.SetTerrainBushSpeed(30.0f);
    ASSERT_TRUE(m_Root.UpdateTerrainMap(2, WIDTH / 2, HEIGHT / 2, m_Editor));
    const uint32_t middle = BLEND_SIZE / 2;
    EXPECT_NEAR(Terrain()->GetBlendWeight(2, middle, middle), 0.3f, 0.01f);
    EXPECT_EQ(Terrain()->GetBlendWeight(1, middle, middle), 0.0f);
    EXPECT_EQ(Terrain()->GetBlendWeight(2, 0, 0), 0.0f);
    ASSERT_TRUE(m_Root.UpdateTerrainMap(0, WIDTH / 2, HEIGHT / 2, m_Editor));
    EXPECT_EQ(Terrain()->GetBlendWeight(2, middle, middle), 0.0f);
    EXPECT_FALSE(m_Root.UpdateTerrainMap(3, WIDTH / 2, HEIGHT / 2, m_Editor)) << "there is no layer 3";

    // The tunnel operation paints the tunnel layer (OGRE's layer after the three).
    m_Root.SetTerrainBushSpeed(0.05f);
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(4, WIDTH / 2, HEIGHT / 2, m_Editor));
    EXPECT_NEAR(Terrain()->GetBlendWeight(3, middle, middle), 0.5f, 0.01f);
}

TEST_F(Terrains, SnapshotsRestoreBitExactlyAndOnlyIntoTheirOwnTerrain)
{
    m_Root.SetTerrainBushSize(20);
    m_Root.SetTerrainBushSpeed(0.3f);
    m_Root.UpdateTerrainHeight(6, WIDTH / 2, HEIGHT / 2, m_Editor);
    m_Root.UpdateTerrainMap(1, WIDTH / 2, HEIGHT / 2, m_Editor);
    m_Root.UpdateTerrainHeight(4, WIDTH / 2, HEIGHT / 2, m_Editor);
    const std::vector<float> heights = Heights(), blend = BlendWeights(1), tunnel = BlendWeights(3);
    const uint32_t height = m_Root.SnapShotTerrainHeight();
    const uint32_t paint = m_Root.SnapShotTerrainBlend();
    const uint32_t dug = m_Root.SnapShotTerrainTunnel();
    ASSERT_NE(height, GRAPHICS_NONE_ID);

    m_Root.SetTerrainBushSpeed(0.77f);
    m_Root.UpdateTerrainHeight(0, WIDTH / 2 + 7, HEIGHT / 2 - 3, m_Editor);
    m_Root.UpdateTerrainHeight(1, WIDTH / 2, HEIGHT / 2, m_Editor);
    m_Root.UpdateTerrainMap(1, WIDTH / 2 - 9, HEIGHT / 2, m_Editor);
    m_Root.UpdateTerrainHeight(4, WIDTH / 2 + 9, HEIGHT / 2, m_Editor);
    ASSERT_NE(Heights(), heights);

    EXPECT_FALSE(m_Root.RestoreTerrainBlend(height)) << "a height snapshot is no blend snapshot";
    ASSERT_TRUE(m_Root.RestoreTerrainHeight(height));
    ASSERT_TRUE(m_Root.RestoreTerrainBlend(paint));
    ASSERT_TRUE(m_Root.RestoreTerrainTunnel(dug));
    const std::vector<float> restored = Heights();
    EXPECT_EQ(std::memcmp(restored.data(), heights.data(), heights.size() * sizeof(float)), 0);
    EXPECT_EQ(BlendWeights(1), blend);
    EXPECT_EQ(BlendWeights(3), tunnel);

    // A snapshot equal to the last one shares its id; each holder releases it once.
    EXPECT_EQ(m_Root.SnapShotTerrainHeight(), height);
    const size_t kept = m_Root.GetTerrainSnapshotCount();
    EXPECT_TRUE(m_Root.ReleaseTerrainSnapshot(height));
    EXPECT_EQ(m_Root.GetTerrainSnapshotCount(), kept);
    EXPECT_TRUE(m_Root.ReleaseTerrainSnapshot(height));
    EXPECT_EQ(m_Root.GetTerrainSnapshotCount(), kept - 1);
    EXPECT_FALSE(m_Root.RestoreTerrainHeight(height));

    // Another terrain (made again, resized or cleaned) refuses the snapshots.
    ASSERT_TRUE(MakeTerrain("7"));
    EXPECT_FALSE(m_Root.RestoreTerrainBlend(paint));
    EXPECT_EQ(m_Root.GetTerrainSnapshotCount(), 0u);
    const uint32_t fresh = m_Root.SnapShotTerrainHeight();
    ASSERT_TRUE(m_Root.ResizeTerrain(65, SIDE));
    EXPECT_FALSE(m_Root.RestoreTerrainHeight(fresh));
    m_Root.CleanTerrain();
    EXPECT_EQ(m_Root.SnapShotTerrainHeight(), GRAPHICS_NONE_ID);
    EXPECT_FALSE(m_Root.RestoreTerrainHeight(fresh));
}

struct BigStrokeCase {
    const char* name;
    int x, y;   // where the search for the terrain starts
    int dx, dy; // the step of the search (none: the pixel itself)
    unsigned brushSize;
};

// A terrain large enough for OGRE to keep its vertices in several blocks: strokes
// over an edge, in the middle and wider than the terrain change the heights (and
// are taken back), and the process lives.
TEST_F(Terrains, StrokesOverTheEdgesOfALargeTerrainChangeItsHeights)
{
    ASSERT_TRUE(m_Root.ResizeTerrain(513, 512.0f));
    m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 1500.0f, 0.0f), Vector3(0.0f, -1.0f, -0.001f));
    m_Root.SetTerrainBushSpeed(0.01f);
    const BigStrokeCase cases[] = {
        {"middle", WIDTH / 2, HEIGHT / 2, 0, 0, 100},
        {"left edge", 0, HEIGHT / 2, 1, 0, 100},
        {"right edge", WIDTH - 1, HEIGHT / 2, -1, 0, 100},
        {"far edge", WIDTH / 2, 0, 0, 1, 100},
        {"near edge", WIDTH / 2, HEIGHT - 1, 0, -1, 100},
        {"corner", 0, 0, 1, 1, 100},
        {"wider than the terrain", WIDTH / 2 + 20, HEIGHT / 2 + 20, 0, 0, 2000},
    };
    for (const BigStrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_Root.SetTerrainBushSize(c.brushSize);
        int pixelX = c.x, pixelY = c.y;
        ASSERT_TRUE(FindTerrain(pixelX, pixelY, c.dx, c.dy));
        const Vector3 ground = m_Root.GetTerrainBushPosition();
        const std::vector<float> before = Heights();
        const uint32_t snapshot = m_Root.SnapShotTerrainHeight();
        ASSERT_TRUE(m_Root.UpdateTerrainHeight(0, pixelX, pixelY, m_Editor));
        EXPECT_GT(Terrain()->GetHeightAtWorldPosition(ground.x, ground.z), 0.0f) << "the ground under the brush rose";
        ASSERT_NE(Heights(), before);
        EXPECT_TRUE(m_Root.RenderOneFrame(m_Editor));
        ASSERT_TRUE(m_Root.RestoreTerrainHeight(snapshot));
        EXPECT_EQ(Heights(), before);
        m_Root.ReleaseTerrainSnapshot(snapshot);
    }
}

// Share of the pixels of two frames that differ by more than a little in a channel.
double ShareOfDifferentPixels(const QImage& a, const QImage& b)
{
    return double(DifferentPixels(a, b, 8)) / double(a.width() * a.height());
}

// On a terrain of several vertex blocks the renderer is handed only what changed:
// the frames after a stroke, its undo and its redo are the frames of the same
// heights made afresh.
TEST_F(Terrains, StrokesUndoAndRedoDrawAsTheSameHeightsMadeAfresh)
{
    ASSERT_TRUE(m_Root.ResizeTerrain(513, 512.0f));
    m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 120.0f, 260.0f), Vector3(0.0f, -0.45f, -1.0f));
    m_Root.SetTerrainBushSize(100);
    m_Root.SetTerrainBushStyle(1);
    m_Root.SetTerrainBushSpeed(0.3f);
    const QImage flat = Frame(m_Editor);
    const uint32_t before = m_Root.SnapShotTerrainHeight();
    // In the middle, where four vertex blocks meet.
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor));
    const uint32_t after = m_Root.SnapShotTerrainHeight();
    const QImage sculpted = Frame(m_Editor);
    ASSERT_GT(ShareOfDifferentPixels(flat, sculpted), 0.02) << "the hill shows";

    ASSERT_TRUE(m_Root.RestoreTerrainHeight(before));
    EXPECT_LT(ShareOfDifferentPixels(Frame(m_Editor), flat), 0.005) << "undone";
    ASSERT_TRUE(m_Root.RestoreTerrainHeight(after));
    EXPECT_LT(ShareOfDifferentPixels(Frame(m_Editor), sculpted), 0.005) << "redone";

    const uint32_t stored = m_Root.SaveTerrain();
    m_Root.CleanTerrain();
    ASSERT_TRUE(m_Root.LoadTerrain(stored));
    const QImage afresh = Frame(m_Editor);
    EXPECT_LT(ShareOfDifferentPixels(afresh, sculpted), 0.005) << "made afresh";
    QDir().mkpath(VELTANE_SCREENSHOT_DIR);
    sculpted.save(QString(VELTANE_SCREENSHOT_DIR) + "/terrain-stroke-updated.png");
    afresh.save(QString(VELTANE_SCREENSHOT_DIR) + "/terrain-stroke-afresh.png");
}

// The largest error of each level of detail of each node of the terrain's tree, the
// root's first.
void CollectDetailErrors(Ogre::TerrainQuadTreeNode* node, std::vector<float>& errors)
{
    for (Ogre::uint16 level = 0; level < node->getLodCount(); ++level)
        errors.push_back(node->getLodLevel(level)->maxHeightDelta);
    if (!node->isLeaf())
        for (unsigned short child = 0; child < 4; ++child)
            CollectDetailErrors(node->getChild(child), errors);
}

// Ours as OGRE's, but for the last bits of the floats.
void ExpectSameDetailErrors(const std::vector<float>& ours, const std::vector<float>& theirs)
{
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_NEAR(ours[i], theirs[i], 1e-3f + 1e-3f * std::fabs(theirs[i])) << "node level " << i;
}

// The level of detail the renderer draws each part of the terrain at follows the
// errors a stroke leaves in the terrain's tree: they are those OGRE's own
// calculation gives for the same heights.
TEST_F(Terrains, AStrokeLeavesTheDetailErrorsOfOgresOwnCalculation)
{
    ASSERT_TRUE(m_Root.ResizeTerrain(513, 512.0f));
    m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 1500.0f, 0.0f), Vector3(0.0f, -1.0f, -0.001f));
    m_Root.SetTerrainBushSize(2000); // the whole terrain, so that every node is worked out afresh
    m_Root.SetTerrainBushStyle(1);
    m_Root.SetTerrainBushSpeed(0.05f);
    ASSERT_TRUE(m_Root.UpdateTerrainHeight(6, WIDTH / 2 + 7, HEIGHT / 2 + 3, m_Editor)); // rings up and down
    Ogre::Terrain* terrain = Terrain()->GetOgreTerrain();
    std::vector<float> ours, theirs;
    CollectDetailErrors(terrain->getQuadTree(), ours);

    const Ogre::Rect whole(0, 0, terrain->getSize(), terrain->getSize());
    terrain->getQuadTree()->finaliseDeltaValues(terrain->calculateHeightDeltas(whole));
    CollectDetailErrors(terrain->getQuadTree(), theirs);
    EXPECT_GT(*std::max_element(theirs.begin(), theirs.end()), 0.1f) << "the rings have errors to find";
    ExpectSameDetailErrors(ours, theirs);
}

// Every height of the terrain drawn at random between -4 and 4.
void Roughen(Ogre::Terrain* terrain, std::mt19937& random)
{
    std::uniform_real_distribution<float> height(-4.0f, 4.0f);
    float* heights = terrain->getHeightData();
    for (size_t i = 0; i < size_t(terrain->getSize()) * terrain->getSize(); ++i)
        heights[i] = height(random);
}

// On rough ground the largest error of a node's level is as likely on the border it
// shares with the next node as anywhere: the errors an edit of the whole terrain
// leaves are still those of OGRE's own calculation.
TEST_F(Terrains, AnEditOfRoughGroundLeavesTheDetailErrorsOfOgresOwnCalculation)
{
    std::mt19937 random(5);
    for (const unsigned short precision : {PRECISION, (unsigned short)513}) {
        SCOPED_TRACE(precision);
        ASSERT_TRUE(m_Root.ResizeTerrain(precision, float(precision - 1)));
        Ogre::Terrain* terrain = Terrain()->GetOgreTerrain();
        Roughen(terrain, random);
        const int last = int(terrain->getSize()) - 1;
        UpdateTerrainHeights(terrain, {0, 0, last, last});
        std::vector<float> ours, theirs;
        CollectDetailErrors(terrain->getQuadTree(), ours);
        const Ogre::Rect whole(0, 0, last + 1, last + 1);
        terrain->getQuadTree()->finaliseDeltaValues(terrain->calculateHeightDeltas(whole));
        CollectDetailErrors(terrain->getQuadTree(), theirs);
        ExpectSameDetailErrors(ours, theirs);
    }
}

struct DipCase {
    const char* name;
    // The dip's place in leaf widths (the points along a leaf of the terrain's tree, less one) and points.
    int leavesX, pointsX, leavesY, pointsY;
};

// A dip in flat ground raises the errors of every node of the terrain's tree it
// lies in (the coarser levels pass over it): on the border two leaves share it lies
// in both.
TEST_F(Terrains, ADipOnALeafsBorderRaisesTheErrorsOfEveryLeafItLiesIn)
{
    const DipCase cases[] = {
        {"inside a leaf", 0, 5, 0, 7},
        {"on the border of two leaves side by side", 1, 0, 0, 9},
        {"on the border of two leaves one above the other", 0, 11, 1, 0},
        {"next to the corner four leaves share", 1, 0, 1, 1},
    };
    Ogre::Terrain* terrain = Terrain()->GetOgreTerrain();
    // The leaves of the last node above them lie a leaf's width apart.
    const Ogre::TerrainQuadTreeNode* lastAbove = terrain->getQuadTree();
    ASSERT_FALSE(lastAbove->isLeaf());
    while (!lastAbove->getChild(0)->isLeaf())
        lastAbove = lastAbove->getChild(0);
    int leafWidth = 0;
    for (unsigned short child = 1; child < 4; ++child)
        leafWidth = std::max(leafWidth,
                             int(lastAbove->getChild(child)->getXOffset()) - int(lastAbove->getChild(0)->getXOffset()));
    ASSERT_LT(leafWidth, int(PRECISION) - 1) << "the terrain has more than one leaf";
    for (const DipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MakeTerrain("7"));
        terrain = Terrain()->GetOgreTerrain();
        const int x = c.leavesX * leafWidth + c.pointsX, y = c.leavesY * leafWidth + c.pointsY;
        terrain->getHeightData()[size_t(y) * PRECISION + size_t(x)] = -5.0f;
        UpdateTerrainHeights(terrain, {x, y, x, y});
        std::vector<float> ours, theirs;
        CollectDetailErrors(terrain->getQuadTree(), ours);
        const Ogre::Rect whole(0, 0, PRECISION, PRECISION);
        terrain->getQuadTree()->finaliseDeltaValues(terrain->calculateHeightDeltas(whole));
        CollectDetailErrors(terrain->getQuadTree(), theirs);
        EXPECT_GE(*std::max_element(theirs.begin(), theirs.end()), 5.0f) << "the dip has errors to find";
        ExpectSameDetailErrors(ours, theirs);
    }
}

// The terrain's normal map as the renderer holds it, read back.
std::vector<uint8_t> NormalMap(Ogre::Terrain* terrain)
{
    const uint32_t size = terrain->getSize();
    std::vector<uint8_t> bytes(size_t(size) * size * 3);
    terrain->getTerrainNormalMap()->getBuffer()->blitToMemory(
        Ogre::PixelBox(size, size, 1, Ogre::PF_BYTE_RGB, bytes.data()));
    return bytes;
}

// OGRE's own normals of the whole terrain.
std::vector<uint8_t> OgresOwnNormals(Ogre::Terrain* terrain)
{
    const long size = long(terrain->getSize());
    Ogre::Rect whole;
    Ogre::PixelBox* box = terrain->calculateNormals(Ogre::Rect(0, 0, size, size), whole);
    const auto* data = static_cast<const uint8_t*>(box->data);
    std::vector<uint8_t> bytes(data, data + size_t(size) * size_t(size) * 3);
    OGRE_FREE(box->data, Ogre::MEMCATEGORY_GENERAL);
    OGRE_DELETE box;
    return bytes;
}

struct NormalsCase {
    const char* name;
    unsigned short precision;
    float worldSize;
    // The edits, in grid points (inclusive) from the terrain's left, top, right and bottom edges.
    GridRect edits[3];
};

// After edits of rough ground, in the middle and along the edges, the normal map
// holds the bytes OGRE's own calculation gives for the same heights, byte for byte,
// everywhere on the terrain.
TEST_F(Terrains, NormalsAfterAnEditAreThoseOfOgresOwnCalculation)
{
    const NormalsCase cases[] = {
        {"one unit between points", PRECISION, SIDE, {{30, 40, 60, 50}, {0, 0, 4, 6}, {-1, -1, -1, -1}}},
        {"2.7 units between points", 257, 691.2f, {{0, 100, 256, 120}, {250, 250, 256, 256}, {0, 0, 256, 256}}},
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<float> height(-4.0f, 4.0f);
    for (const NormalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_Root.ResizeTerrain(c.precision, c.worldSize));
        Ogre::Terrain* terrain = Terrain()->GetOgreTerrain();
        const int last = int(terrain->getSize()) - 1;
        for (const GridRect& edit : c.edits) {
            // -1 stands for the last point.
            const GridRect rect{edit.left < 0 ? last : edit.left, edit.top < 0 ? last : edit.top,
                                edit.right < 0 ? last : edit.right, edit.bottom < 0 ? last : edit.bottom};
            for (int y = rect.top; y <= rect.bottom; ++y)
                for (int x = rect.left; x <= rect.right; ++x)
                    terrain->getHeightData()[size_t(y) * terrain->getSize() + size_t(x)] = height(random);
            UpdateTerrainHeights(terrain, rect);
            ASSERT_EQ(NormalMap(terrain), OgresOwnNormals(terrain))
                << "after the edit of (" << rect.left << ", " << rect.top << ") - (" << rect.right << ", "
                << rect.bottom << ")";
        }
    }
}

TEST_F(Terrains, SavingAndLoadingKeepHeightsLayersBlendMapsTunnelAndWaters)
{
    m_Root.SetTerrainBushSize(30);
    m_Root.SetTerrainBushSpeed(0.2f);
    m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor);
    m_Root.SetTerrainBushSpeed(40.0f);
    m_Root.UpdateTerrainMap(2, WIDTH / 2, HEIGHT / 2, m_Editor);
    m_Root.UpdateTerrainHeight(4, WIDTH / 2, HEIGHT / 2, m_Editor);
    ASSERT_TRUE(m_Root.EditTerrainLayer(1, 4.0f, "wall.png"));
    SimpleWater* water = Terrain()->GetSimpleWater(Terrain()->CreateSimpleWater());
    water->SetHeight(-2.0f);
    water->SetTexture("path.png");
    water->SetTransparency(0.5f);
    const std::vector<float> heights = Heights(), painted = BlendWeights(2), dug = BlendWeights(3);

    const uint32_t stored = m_Root.SaveTerrain();
    ASSERT_NE(stored, GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.SaveTerrain(), stored) << "the same terrain keeps its resource";
    m_Root.CleanTerrain();
    ASSERT_TRUE(m_Root.LoadTerrain(stored));
    EXPECT_EQ(Heights(), heights);
    EXPECT_EQ(BlendWeights(2), painted);
    EXPECT_EQ(BlendWeights(3), dug);
    float worldSize = 0.0f;
    std::string texture;
    ASSERT_TRUE(m_Root.GetTerrainLayer(1, worldSize, texture));
    EXPECT_EQ(texture, "wall.png");
    EXPECT_EQ(worldSize, 4.0f);
    ASSERT_EQ(Terrain()->GetSimpleWaters().size(), 1u);
    EXPECT_EQ(Terrain()->GetSimpleWaters()[0]->GetTexture(), "path.png");
    EXPECT_EQ(Terrain()->GetSimpleWaters()[0]->GetTransparency(), 0.5f);
    EXPECT_TRUE(Terrain()->GetSimpleWaters()[0]->IsInGraphics());
    EXPECT_EQ(m_Root.SaveTerrain(), stored) << "a loaded terrain saves into the resource it came from";

    // A new terrain gets a resource of its own.
    ASSERT_TRUE(MakeTerrain("8"));
    const uint32_t other = m_Root.SaveTerrain();
    EXPECT_NE(other, stored);
    EXPECT_EQ(Manager().GetResource(other)->GetName(), "8");
    EXPECT_FALSE(m_Root.LoadTerrain(SampleResourceRoot::BOX_MESH)) << "a mesh is no terrain";
    EXPECT_EQ(Terrain(), nullptr);
}

TEST_F(Terrains, AStoredTerrainWhoseHeightsDisagreeWithItsPrecisionFailsToLoad)
{
    const uint32_t stored = m_Root.SaveTerrain();
    ASSERT_NE(stored, GRAPHICS_NONE_ID);
    const std::string path = Manager().GetResource(stored)->GetFileAbsolutePath();
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The precision (after the mark, the version and the name "7") claims 257 points.
    const uint32_t larger = 257;
    std::memcpy(bytes.data() + 13, &larger, sizeof larger);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    EXPECT_FALSE(m_Root.LoadTerrain(stored));
    EXPECT_EQ(Terrain(), nullptr);
}

TEST_F(Terrains, LayerTexturesAreReplacedOnlyByTexturesThatExist)
{
    EXPECT_FALSE(m_Root.EditTerrainLayer(0, 3.0f, "no such texture.png"));
    float worldSize = 0.0f;
    std::string texture;
    m_Root.GetTerrainLayer(0, worldSize, texture);
    EXPECT_EQ(texture, "grass.png");
    EXPECT_FALSE(m_Root.EditTerrainLayer(7, 3.0f, "rock.png"));
    EXPECT_TRUE(m_Root.EditTerrainLayer(0, 3.0f, "rock.png"));
    const QColor middle = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.red(), middle.green()) << "the ground shows the brown rock now";
}

TEST_F(Terrains, ResizingResamplesTheHeights)
{
    m_Root.SetTerrainBushSize(40);
    m_Root.SetTerrainBushSpeed(0.25f);
    uint32_t x = 0, y = 0;
    BrushToTheMiddle(x, y);
    m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor);
    const float peak = Terrain()->GetHeightAtWorldPosition(0.0f, 0.0f);
    ASSERT_TRUE(m_Root.ResizeTerrain(65, SIDE));
    EXPECT_EQ(Terrain()->GetPrecision(), 65u);
    EXPECT_NEAR(Terrain()->GetHeightAtWorldPosition(0.0f, 0.0f), peak, 0.5f);
    ASSERT_TRUE(m_Root.ResizeTerrain(65, SIDE * 2));
    EXPECT_EQ(Terrain()->GetWorldSize(), SIDE * 2);
}

// A terrain raised from 65 to 129 points a side and saved when the disk is full: the
// save fails, and the file keeps the terrain saved before, which loads whole.
TEST_F(Terrains, ATerrainSavedOnAFullDiskKeepsTheOneSavedBefore)
{
    m_Root.SetTerrainBushSize(40);
    m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor);
    ASSERT_TRUE(m_Root.ResizeTerrain(65, SIDE));
    const std::vector<float> heights = Heights();
    const uint32_t stored = m_Root.SaveTerrain();
    ASSERT_NE(stored, GRAPHICS_NONE_ID);
    const std::string file = Manager().GetResource(stored)->GetFileAbsolutePath();
    const std::string saved = ReadWholeFile(file);

    ASSERT_TRUE(m_Root.ResizeTerrain(129, SIDE));
    {
        FileSizeLimit fullDisk(saved.size());
        EXPECT_EQ(m_Root.SaveTerrain(), GRAPHICS_NONE_ID);
    }
    EXPECT_EQ(ReadWholeFile(file), saved);
    m_Root.CleanTerrain();
    ASSERT_TRUE(m_Root.LoadTerrain(stored));
    EXPECT_EQ(Terrain()->GetPrecision(), 65u);
    EXPECT_EQ(Heights(), heights);
}

TEST_F(Terrains, ObjectsAndAirWallsMeetTheTerrainUnderThePixel)
{
    m_Root.SetTerrainBushSize(60);
    m_Root.SetTerrainBushSpeed(0.1f);
    m_Root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, m_Editor);
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    ASSERT_TRUE(m_Root.MoveObject(box, WIDTH / 2, HEIGHT / 2, m_Editor, false));
    const Vector3 placed = m_Root.GetObjectPosition(box);
    EXPECT_NEAR(placed.y, Terrain()->GetHeightAtWorldPosition(placed.x, placed.z), 0.05f);
    EXPECT_GT(placed.y, 3.0f);

    const uint32_t wall = m_Root.StartAirWallBuild();
    const Vector3 corner = m_Root.AddAirWall(wall, WIDTH / 2, HEIGHT / 2, m_Editor);
    EXPECT_NEAR(corner.y, placed.y, 0.05f);

    m_Root.CleanTerrain();
    ASSERT_TRUE(m_Root.MoveObject(box, WIDTH / 2, HEIGHT / 2, m_Editor, false));
    EXPECT_EQ(m_Root.GetObjectPosition(box).y, 0.0f) << "without a terrain the ground is the plane y = 0";
}

TEST_F(Terrains, TheBrushKeepsItsSettingsAndRefusesValuesItDoesNotKnow)
{
    EXPECT_TRUE(m_Root.SetTerrainBushOperation(5));
    EXPECT_FALSE(m_Root.SetTerrainBushOperation(3));
    EXPECT_EQ(m_Root.GetTerrainBushOperation(), 5);
    EXPECT_FALSE(m_Root.SetTerrainBushType(3));
    EXPECT_FALSE(m_Root.SetTerrainBushStyle(2));
    EXPECT_FALSE(m_Root.SetTerrainBushSize(0));
    EXPECT_TRUE(m_Root.SetTerrainBushSize(25));
    EXPECT_EQ(m_Root.GetTerrainBushSize(), 25u);
    m_Root.ShowTerrainBush();
    EXPECT_TRUE(m_Root.IsTerrainBushShown());
    m_Root.HideTerrainBush();
    EXPECT_FALSE(m_Root.IsTerrainBushShown());
    EXPECT_FALSE(m_Root.SetTerrainBushPosition(-500, -500, m_Editor)) << "no terrain under the pixel";
}

TEST_F(Terrains, TheTerrainShowsInTheSceneWindowAndNotInPreviews)
{
    const QImage frame = Frame(m_Editor);
    const QColor middle = PixelAt(frame, WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.green(), middle.red() + 30) << "the grass layer";
    m_Root.SetTerrainBushSpeed(100.0f);
    m_Root.SetTerrainBushSize(60);
    m_Root.UpdateTerrainMap(2, WIDTH / 2, HEIGHT / 2, m_Editor);
    const QColor painted = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(painted.red(), middle.red() + 60) << "the light grey path painted over it";
    EXPECT_TRUE(IsBlack(PixelAt(Frame(m_Preview), WIDTH / 2, HEIGHT / 2)));
}

} // namespace
} // namespace ns_zarn::test
