// Pixel tests of way-point lines: drawn through the points, shown, hidden, removed.
#include "SceneFixture.h"

#include <memory>

namespace ns_zarn::test {
namespace {

// Tests share one scene root through the fixture; each test builds its own drawer over m_Root and
// reads pixels back from the editor or preview window.
class WaypointLines : public SceneFixture {
protected:
    // Points sit on the plane y = 0, so a pair at x = -2 and x = 2 gives a flat segment 4 units
    // long; the returned id is what the drawer is later handed.
    uint32_t AddPointAt(float x, float z)
    {
        const uint32_t point = m_Root.AddWayPoint();
        m_Root.SetObjectPosition(point, Vector3(x, 0.0f, z));
        return point;
    }
    // Pixels in the lines' yellow; the way-point markers are blue.
    int LinePixels(uint32_t window)
    {
        const QImage frame = Frame(window);
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor colour = PixelAt(frame, x, y);
                // A pixel counts only if red and green are both high and blue is low, so the blue
                // markers add nothing and a count of 0 means no line even while markers are drawn.
                if (colour.red() > 180 && colour.green() > 150 && colour.blue() < 90)
                    ++count;
            }
        return count;
    }
    using Drawer = GraphicsRoot::WaypointLinesDrawer;
};

TEST_F(WaypointLines, ADrawerShowsNothingUntilItIsHandedPoints)
{
    AddPointAt(-2, 0);
    AddPointAt(2, 0);
    Drawer drawer(&m_Root);
    // Points in the scene are not enough: the drawer holds nothing until UpdateWaypointLines is
    // called.
    EXPECT_EQ(drawer.GetPointCount(), 0u);
    EXPECT_EQ(LinePixels(m_Editor), 0);
}

TEST_F(WaypointLines, TheStripRunsThroughThePointsThatNameObjects)
{
    const uint32_t left = AddPointAt(-2, 0);
    const uint32_t right = AddPointAt(2, 0);
    Drawer drawer(&m_Root);
    struct Case {
        const char* what;
        std::vector<unsigned> ids;
        size_t points;
        bool drawn;
    };
    // Each update replaces the points of the one before. Ids that name no object (9999,
    // GRAPHICS_NONE_ID) are dropped, so the second case keeps two of four ids; one surviving point
    // makes no segment and so no pixels.
    const Case cases[] = {
        {"two points", {left, right}, 2, true},
        {"unknown ids are skipped", {left, 9999, right, GRAPHICS_NONE_ID}, 2, true},
        {"one point draws no line", {left, 9999}, 1, false},
        {"no points", {}, 0, false},
    };
    // The cases run on one drawer in this order, so the third case also checks that an update
    // clears the line the second one drew.
    for (const Case& c : cases) {
        drawer.UpdateWaypointLines(c.ids);
        EXPECT_EQ(drawer.GetPointCount(), c.points) << c.what;
        EXPECT_EQ(LinePixels(m_Editor) > 0, c.drawn) << c.what;
    }
}

TEST_F(WaypointLines, LinesFollowThePositionsAtTheUpdate)
{
    const uint32_t near = AddPointAt(-2, 0);
    const uint32_t far = AddPointAt(2, 0);
    Drawer drawer(&m_Root);
    drawer.UpdateWaypointLines({near, far});
    const QImage before = Frame(m_Editor);
    // Moving the object alone is not what is checked; the frame is compared only after a fresh
    // update reads the new position of far.
    m_Root.SetObjectPosition(far, Vector3(2.0f, 0.0f, 3.0f));
    drawer.UpdateWaypointLines({near, far});
    EXPECT_NE(Frame(m_Editor), before);
}

TEST_F(WaypointLines, HiddenLinesComeBackWhenShownAndNeverShowInPreviews)
{
    Drawer drawer(&m_Root);
    drawer.UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    EXPECT_TRUE(drawer.IsShown());
    // The preview window shows no line even while the drawer reports itself shown.
    EXPECT_EQ(LinePixels(m_Preview), 0);
    drawer.HideWaypointLines();
    EXPECT_FALSE(drawer.IsShown());
    EXPECT_EQ(LinePixels(m_Editor), 0);
    drawer.ShowWaypointLines();
    // Showing again brings the line back without a new update.
    EXPECT_GT(LinePixels(m_Editor), 0);
}

TEST_F(WaypointLines, AHiddenDrawerStaysHiddenWhenItsPointsChange)
{
    Drawer drawer(&m_Root);
    drawer.HideWaypointLines();
    // Hiding comes before any points; handing points afterwards must not show the line.
    drawer.UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    EXPECT_EQ(LinePixels(m_Editor), 0);
}

TEST_F(WaypointLines, DestroyingADrawerRemovesItsLines)
{
    auto drawer = std::make_unique<Drawer>(&m_Root);
    drawer->UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    ASSERT_GT(LinePixels(m_Editor), 0);
    // Resetting the pointer runs the destructor mid-test, so the frame can be checked after it.
    drawer.reset();
    EXPECT_EQ(LinePixels(m_Editor), 0);
}

TEST_F(WaypointLines, CleanSceneRemovesTheLinesAndTheDrawerStaysUsable)
{
    Drawer drawer(&m_Root);
    drawer.UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    // CleanScene empties the drawer as well as the scene; the later update must draw again on the
    // same drawer.
    m_Root.CleanScene();
    EXPECT_EQ(drawer.GetPointCount(), 0u);
    EXPECT_EQ(LinePixels(m_Editor), 0);
    drawer.UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    EXPECT_GT(LinePixels(m_Editor), 0);
}

TEST_F(WaypointLines, DrawersOutliveShutDownAndTheirRoot)
{
    auto drawer = std::make_unique<Drawer>(&m_Root);
    drawer->UpdateWaypointLines({AddPointAt(-2, 0), AddPointAt(2, 0)});
    m_Root.ShutDown();
    // After ShutDown the ids handed here are expected to give zero points.
    drawer->UpdateWaypointLines({1, 2});
    EXPECT_EQ(drawer->GetPointCount(), 0u);
    drawer.reset();

    auto root = std::make_unique<GraphicsRoot>();
    Drawer orphan(root.get());
    // The root is destroyed while orphan still holds its address; the calls below must return and
    // keep the count at zero.
    root.reset();
    orphan.UpdateWaypointLines({1});
    orphan.HideWaypointLines();
    EXPECT_EQ(orphan.GetPointCount(), 0u);
}

} // namespace
} // namespace ns_zarn::test
