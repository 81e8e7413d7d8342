// Picking, the axis gizmo, the band and transforms given for the gizmo's host.
#include "CameraObject.h"
#include "GraphicsObject.h"
#include "SceneFixture.h"

namespace ns_zarn::test {
namespace {

// Adds box placement and colour scanning to SceneFixture for the picking tests.
class Selection : public SceneFixture {
protected:
    // A box on the ground under the pixel of the world editor.
    uint32_t BoxAt(int x, int y)
    {
        // Places a box from the box group on the ground at the point under pixel x, y of the
        // editor window, so the same pixel should pick it.
        const uint32_t box =
            m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, x, y, m_Editor, false, VISIABLE_MASK_SCENE_ENTITY);
        EXPECT_NE(box, GRAPHICS_NONE_ID);
        return box;
    }

    // The first pixel of the row, from x onwards, that is mostly the given primary colour.
    static int FirstPixelOf(const QImage& frame, int y, int x, int channel)
    {
        // Scans the row rightwards from x; channel 0, 1, 2 is red, green, blue, and the other two
        // are reached by modulo, so channel 0 needs red above 150 with green and blue below 100.
        for (; x < frame.width(); ++x) {
            const QColor colour(frame.pixel(x, y));
            const int values[3] = {colour.red(), colour.green(), colour.blue()};
            if (values[channel] > 150 && values[(channel + 1) % 3] < 100 && values[(channel + 2) % 3] < 100)
                return x;
        }
        // -1 when no pixel from x to the row's end passes.
        return -1;
    }
};

TEST_F(Selection, AnObjectIsPickedAtItsPixelAndEmptyGroundIsNothing)
{
    const uint32_t left = BoxAt(80, 150);
    const uint32_t right = BoxAt(240, 150);
    EXPECT_EQ(m_Root.PickObject(80, 150, m_Editor), left);
    EXPECT_EQ(m_Root.PickObject(240, 150, m_Editor), right);
    // Pixel 160, 20 near the top of the frame shows no object.
    EXPECT_EQ(m_Root.PickObject(160, 20, m_Editor), GRAPHICS_PICK_NOTHING);
    EXPECT_EQ(m_Root.PickObject(80, 150, 77), GRAPHICS_PICK_NOTHING) << "an unknown window picks nothing";
    // Hiding the box is enough to stop it being picked; nothing else changes.
    m_Root.GetGraphicsObject(left)->SetVisiable(false);
    EXPECT_EQ(m_Root.PickObject(80, 150, m_Editor), GRAPHICS_PICK_NOTHING) << "hidden objects are not picked";
}

TEST_F(Selection, TheNearerOfTwoObjectsUnderThePixelWins)
{
    const uint32_t far = BoxAt(160, 120);
    // The copy starts at the same place as the box and is then moved nearer.
    const uint32_t near = m_Root.CopyObjects({far}, 0)[0];
    // On the line from the box to the camera (0, 8, 16): nearer, same pixel.
    m_Root.SetObjectPosition(near, 0.0f, 4.0f, 8.0f);
    EXPECT_EQ(m_Root.PickObject(160, 120, m_Editor), near);
    // After the nearer copy is removed, the same pixel picks the far box again.
    m_Root.RemoveObject(near);
    EXPECT_EQ(m_Root.PickObject(160, 120, m_Editor), far);
}

TEST_F(Selection, ACameraIsPickedByItsMarkerAndNotByItsViewVolume)
{
    const uint32_t box = BoxAt(160, 120);
    // Each camera's view volume holds the box; its marker lies off the line of sight to the box.
    const struct {
        const char* where;
        Vector3 position;
        float yaw;
    } placements[] = {
        {"between the view and the box, looking at it", Vector3(0.0f, 1.5f, 5.0f), 0.0f},
        {"beside the box, looking across it", Vector3(3.0f, 0.5f, 0.0f), 90.0f},
        {"behind the box, looking at the view", Vector3(0.0f, 0.5f, -3.0f), 180.0f},
    };
    // Each camera is removed at the end of its turn, so every placement starts with only the box.
    for (const auto& placement : placements) {
        const uint32_t camera = m_Root.AddCamera(VISIABLE_MASK_SCENE_MARKER);
        auto* marker = dynamic_cast<CameraObject*>(m_Root.GetGraphicsObject(camera));
        ASSERT_NE(marker, nullptr);
        marker->SetPosition(placement.position);
        marker->SetRotation(Vector3(0.0f, placement.yaw, 0.0f));
        marker->ShowCameraView(true);
        EXPECT_EQ(m_Root.PickObject(160, 120, m_Editor), box) << placement.where;
        bool markerPicked = false;
        // Every other pixel in both directions, a quarter of the frame, stopping at the first
        // pixel that picks the camera.
        for (int y = 0; y < HEIGHT && !markerPicked; y += 2)
            for (int x = 0; x < WIDTH && !markerPicked; x += 2)
                markerPicked = m_Root.PickObject(x, y, m_Editor) == camera;
        EXPECT_TRUE(markerPicked) << placement.where << ": the marker itself is still picked";
        ASSERT_TRUE(m_Root.RemoveObject(camera));
    }
}

TEST_F(Selection, AnAirWallIsPickedOnItsPanelsAndWhatItEnclosesStaysPickable)
{
    const uint32_t box = BoxAt(160, 120);
    // Half the side of a square round the origin; the five points close it by repeating the first
    // corner.
    const float side = 8.0f;
    const uint32_t wall =
        m_Root.CreateAirWall({Vector3(-side, 0.0f, -side), Vector3(side, 0.0f, -side), Vector3(side, 0.0f, side),
                              Vector3(-side, 0.0f, side), Vector3(-side, 0.0f, -side)});
    ASSERT_NE(wall, GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.PickObject(160, 120, m_Editor), box) << "the box inside the walled area";

    // Down the middle column, which crosses the walled area: the wall is picked
    // where its panels show, and empty space (black) picks nothing. Rows at the
    // edge of either are left out.
    const QImage frame = Frame(m_Editor);
    // What a row of the middle column shows, judged only by the colour of its pixel.
    enum Shows { WALL, EMPTY, OTHER };
    std::vector<Shows> rows;
    for (int y = 0; y < HEIGHT; ++y) {
        const QColor shown(frame.pixel(WIDTH / 2, y));
        // Wall panels are bluish: blue above 150, green above 100 and red below green.
        const bool wallColour = shown.blue() > 150 && shown.green() > 100 && shown.red() < shown.green();
        rows.push_back(wallColour ? WALL : IsBlack(shown) ? EMPTY : OTHER);
    }
    int wallPixels = 0, emptyPixels = 0;
    // The first and last rows and any row whose neighbours differ from it are skipped, so only
    // rows well inside a run of wall or empty space are picked.
    for (int y = 1; y + 1 < HEIGHT; ++y) {
        if (rows[y] == OTHER || rows[y - 1] != rows[y] || rows[y + 1] != rows[y])
            continue;
        const bool onWall = rows[y] == WALL;
        (onWall ? wallPixels : emptyPixels)++;
        EXPECT_EQ(m_Root.PickObject(WIDTH / 2, y, m_Editor), onWall ? wall : GRAPHICS_PICK_NOTHING)
            << "row " << y << (onWall ? " shows the wall" : " shows nothing");
    }
    EXPECT_GT(wallPixels, 0) << "the wall shows in the middle column";
    EXPECT_GT(emptyPixels, 0) << "empty ground shows in the middle column";
}

TEST_F(Selection, AGizmoHandleIsPickedBeforeTheObjectBehindIt)
{
    const uint32_t box = BoxAt(160, 120);
    // Toggling an unselected object answers that object as the gizmo's host.
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(box), box);
    m_Root.SwitchAxisActionMode(AXIS_ACTION_MOVE);
    m_Root.ShowObjectAxis(box);
    // The x handle is red and runs to the right from the box's centre, over the box.
    const int x = FirstPixelOf(Frame(m_Editor), HEIGHT / 2, WIDTH / 2, 0);
    ASSERT_GT(x, 0) << "no red handle in the frame";
    // Two pixels into the handle so the pick does not land on its edge.
    const uint32_t picked = m_Root.PickObject(x + 2, HEIGHT / 2, m_Editor);
    EXPECT_NE(picked, box);
    EXPECT_EQ(m_Root.GetObjectInfo(picked), "AXIS_X");
    EXPECT_EQ(m_Root.GetGraphicsObject(picked)->GetType(), OBJECT_TYPE_AXIS);
    // RemoveObject refuses the handle and answers false.
    EXPECT_FALSE(m_Root.RemoveObject(picked)) << "handles are the library's own";

    // In select mode the same pixel picks the box and no red handle is left in the row.
    m_Root.SwitchAxisActionMode(AXIS_ACTION_SELECT);
    EXPECT_EQ(m_Root.PickObject(x + 2, HEIGHT / 2, m_Editor), box) << "select mode shows no handles";
    EXPECT_EQ(FirstPixelOf(Frame(m_Editor), HEIGHT / 2, WIDTH / 2, 0), -1);
}

TEST_F(Selection, AxisModesReadBackAndUnknownOnesChangeNothing)
{
    const uint32_t box = BoxAt(160, 120);
    m_Root.ToggleObjectFromSelection(box);
    m_Root.ShowObjectAxis(box);
    // Each known mode is switched to and read back; the loop ends in move mode, so the handles are
    // shown for the scan below.
    for (int mode : {AXIS_ACTION_ROTATE, AXIS_ACTION_SCALE, AXIS_ACTION_SELECT, AXIS_ACTION_MOVE}) {
        m_Root.SwitchAxisActionMode(mode);
        EXPECT_EQ(m_Root.GetAxisActionMode(), mode);
    }
    const int x = FirstPixelOf(Frame(m_Editor), HEIGHT / 2, WIDTH / 2, 0);
    ASSERT_GT(x, 0) << "no red handle in the frame";
    m_Root.SwitchAxisActionMode(AXIS_ACTION_SELECT);
    // -1, 4 and 99 are not modes; each is ignored and select mode stays.
    for (int unknown : {-1, 4, 99}) {
        m_Root.SwitchAxisActionMode(unknown);
        EXPECT_EQ(m_Root.GetAxisActionMode(), AXIS_ACTION_SELECT) << unknown;
    }
    // The pixel that held a red handle in move mode picks the box, so select mode hid the handles.
    EXPECT_EQ(m_Root.PickObject(x + 2, HEIGHT / 2, m_Editor), box) << "the handles stay hidden";
}

TEST_F(Selection, ToggleAnswersTheHostAndHidingTheAxisEmptiesTheSelection)
{
    const uint32_t a = BoxAt(80, 150), b = BoxAt(240, 150);
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(a), a);
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(b), b);
    // 999 is no object; the answer stays b, the last host.
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(999), b) << "an unknown id changes nothing";
    EXPECT_EQ(m_Root.GetSelection(), (std::vector<uint32_t>{a, b}));
    // Toggling b off leaves a alone selected, and a becomes the host again.
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(b), a) << "leaving, the host falls back to the one before";
    m_Root.ShowObjectAxis(a);
    EXPECT_TRUE(m_Root.IsObjectAxisShown());
    // Hiding the gizmo clears the whole selection, not only the handles.
    m_Root.HideObjectAxis();
    EXPECT_FALSE(m_Root.IsObjectAxisShown());
    EXPECT_TRUE(m_Root.GetSelection().empty());
    EXPECT_EQ(m_Root.ToggleObjectFromSelection(b), b);
    // Removing a selected object takes it out of the selection too.
    m_Root.RemoveObject(b);
    EXPECT_TRUE(m_Root.GetSelection().empty()) << "a removed object leaves the selection";
}

TEST_F(Selection, TheBandHoldsTheObjectsWhoseCentreLiesInside)
{
    // The third box, at 250, 200, lies outside every band drawn here.
    const uint32_t first = BoxAt(60, 60), second = BoxAt(110, 100);
    BoxAt(250, 200);
    m_Root.MultiSelectionStart(40, 40, m_Editor);
    // The band from 40, 40 to 80, 80 holds the first box's centre at 60, 60 but not the second's
    // at 110, 100.
    EXPECT_EQ(m_Root.MultiSelectionMoving(80, 80, m_Editor), (std::vector<uint32_t>{first}));
    // Taken while the band is still running, so the band shows in this frame.
    const QImage frame = Frame(m_Editor);
    // Ending at 130, 130 widens the band to hold both centres.
    EXPECT_EQ(m_Root.MultiSelectionEnd(130, 130, m_Editor), (std::vector<uint32_t>{first, second}));
    // After MultiSelectionEnd no band runs, so moving or ending again answers nothing.
    EXPECT_TRUE(m_Root.MultiSelectionMoving(300, 230, m_Editor).empty()) << "the band ended";
    EXPECT_TRUE(m_Root.MultiSelectionEnd(300, 230, m_Editor).empty());
    // The band was drawn over the frame while it ran: its outline is white.
    EXPECT_TRUE(Near(PixelAt(frame, 40, 60), 255, 255, 255, 60));
}

TEST_F(Selection, PickingAndTheBandFollowRemovalsMovesAndHiding)
{
    const uint32_t a = BoxAt(60, 60), b = BoxAt(160, 60), c = BoxAt(260, 60);
    const uint32_t spot = BoxAt(160, 180);
    // The position is read before the box is removed, so c can be put there afterwards.
    const Vector3 spotPosition = m_Root.GetGraphicsObject(spot)->GetPosition();
    // Removing the first and the spot's box reorders what is left internally.
    ASSERT_TRUE(m_Root.RemoveObject(a));
    ASSERT_TRUE(m_Root.RemoveObject(spot));
    // The removed box's pixel picks nothing, while c, which was added after it, is still picked at
    // its own place.
    EXPECT_EQ(m_Root.PickObject(60, 60, m_Editor), GRAPHICS_PICK_NOTHING);
    EXPECT_EQ(m_Root.PickObject(260, 60, m_Editor), c);

    // Moving c to the removed spot's place checks that picking follows the new position.
    m_Root.SetObjectPosition(c, spotPosition.x, spotPosition.y, spotPosition.z);
    EXPECT_EQ(m_Root.PickObject(260, 60, m_Editor), GRAPHICS_PICK_NOTHING) << "a moved object left its place";
    EXPECT_EQ(m_Root.PickObject(160, 180, m_Editor), c);

    const uint32_t d = BoxAt(60, 180);
    m_Root.MultiSelectionStart(0, 0, m_Editor);
    // The boxes come in the order they were created, not in their places on the screen.
    EXPECT_EQ(m_Root.MultiSelectionEnd(WIDTH - 1, HEIGHT - 1, m_Editor), (std::vector<uint32_t>{b, c, d}))
        << "in id order";

    // Hiding and showing b again stops and restores its picking.
    m_Root.GetGraphicsObject(b)->SetVisiable(false);
    EXPECT_EQ(m_Root.PickObject(160, 60, m_Editor), GRAPHICS_PICK_NOTHING);
    m_Root.GetGraphicsObject(b)->SetVisiable(true);
    EXPECT_EQ(m_Root.PickObject(160, 60, m_Editor), b);
    // After CleanScene nothing is left to pick.
    m_Root.CleanScene();
    EXPECT_EQ(m_Root.PickObject(160, 60, m_Editor), GRAPHICS_PICK_NOTHING);
}

TEST_F(Selection, TransformsGivenForTheHostReachTheWholeSelection)
{
    const uint32_t a = BoxAt(80, 150), b = BoxAt(240, 150), alone = BoxAt(160, 60);
    m_Root.ToggleObjectFromSelection(a);
    // b was toggled last, so it is the host.
    const uint32_t host = m_Root.ToggleObjectFromSelection(b);
    const Vector3 beforeA = m_Root.GetObjectPosition(a), beforeB = m_Root.GetObjectPosition(b);
    // A move of 20 given for the host raises both selected boxes by 2.
    ASSERT_TRUE(m_Root.MoveObject(host, 20.0f));
    EXPECT_FLOAT_EQ(m_Root.GetObjectPosition(a).y, beforeA.y + 2.0f);
    EXPECT_FLOAT_EQ(m_Root.GetObjectPosition(b).y, beforeB.y + 2.0f);
    // A scale of 10 given for the host makes both boxes 1.1.
    ASSERT_TRUE(m_Root.ScaleObject(host, 10.0f, 0.0f, Vector3::UNIT_Y, m_Editor));
    EXPECT_FLOAT_EQ(m_Root.GetObjectScale(a), 1.1f);
    EXPECT_FLOAT_EQ(m_Root.GetObjectScale(b), 1.1f);
    // A rotation of 180 given for the host turns both boxes to 90 degrees about y.
    ASSERT_TRUE(m_Root.RotateObject(host, 180.0f, 0.0f, Vector3::UNIT_Y, m_Editor));
    EXPECT_NEAR(m_Root.GetObjectRotation(a).y, 90.0f, 1e-3f);
    EXPECT_NEAR(m_Root.GetObjectRotation(b).y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Root.GetObjectScale(alone), 1.0f) << "an unselected object is left alone";

    // a is selected but not the host, so the move is applied to a only and b stays where the host
    // move left it.
    ASSERT_TRUE(m_Root.MoveObject(a, 1.0f)) << "a transform of another selected object moves that one alone";
    EXPECT_FLOAT_EQ(m_Root.GetObjectPosition(b).y, beforeB.y + 2.0f);
}

TEST_F(Selection, AGizmoDragMovesTheSelectionAlongTheAxisFromWhereItStarted)
{
    const uint32_t a = BoxAt(100, 150), b = BoxAt(220, 150);
    m_Root.ToggleObjectFromSelection(a);
    const uint32_t host = m_Root.ToggleObjectFromSelection(b);
    m_Root.SwitchAxisActionMode(AXIS_ACTION_MOVE);
    m_Root.ShowObjectAxis(host);
    const Vector3 startA = m_Root.GetObjectPosition(a), startB = m_Root.GetObjectPosition(b);
    // Grabbing the host's y handle a little above the box and pulling upwards.
    const uint32_t handle = m_Root.PickObject(220, 140, m_Editor);
    ASSERT_EQ(m_Root.GetObjectInfo(handle), "AXIS_Y");
    // The first drag call at the press pixel sets where the drag starts.
    ASSERT_TRUE(m_Root.MoveObject(Vector3::UNIT_Y, host, 220, 140, m_Editor));
    EXPECT_FLOAT_EQ(m_Root.GetObjectPosition(b).y, startB.y) << "pressing where the drag starts moves nothing";
    // Pulled to 40 pixels above the press, b rises by more than 0.5 along y alone.
    ASSERT_TRUE(m_Root.MoveObject(Vector3::UNIT_Y, host, 220, 100, m_Editor));
    const Vector3 movedA = m_Root.GetObjectPosition(a), movedB = m_Root.GetObjectPosition(b);
    EXPECT_GT(movedB.y, startB.y + 0.5f);
    EXPECT_FLOAT_EQ(movedB.x, startB.x);
    EXPECT_FLOAT_EQ(movedB.z, startB.z);
    // a moves by exactly the same amount as b.
    EXPECT_FLOAT_EQ(movedA.y - startA.y, movedB.y - startB.y) << "the whole selection moves by the same distance";
}

TEST_F(Selection, FocusingTurnsTheCameraToTheObject)
{
    // Pixel 300, 20 lies near the top right corner, away from the middle of the frame.
    const uint32_t box = BoxAt(300, 20);
    // Before focusing, the middle pixel shows something other than the box.
    ASSERT_NE(m_Root.PickObject(160, 120, m_Editor), box);
    // Focusing turns the camera so that the box is under the middle pixel.
    ASSERT_TRUE(m_Root.FocusObject(box, m_Editor));
    EXPECT_EQ(m_Root.PickObject(160, 120, m_Editor), box);
    ASSERT_TRUE(m_Root.FitToWindow(box, m_Editor));
    // An id that is no object cannot be focused.
    EXPECT_FALSE(m_Root.FocusObject(999, m_Editor));
}

} // namespace
} // namespace ns_zarn::test
